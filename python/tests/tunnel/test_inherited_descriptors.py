"""Child processes and the module's descriptors: a program the script starts
holds none of them (they are close-on-exec), and a process forked without
exec lets go of a tunnel's sockets and of a dump's file at once. So a child
that outlives a tunnel keeps neither its port bound nor local programs
connected to nobody, and a forked child's own exit neither waits for
threads it lacks nor touches what is the parent's."""

import os
import signal
import socket
import subprocess
import sys

import pytest

from background import DEADLINE_SECONDS as DEADLINE
from childprocess import run_python
from tunnelchild import TUNNEL, journal_wait

ECHO = 7
CHILD_SECONDS = 20
PCAP_SIZE = 24 + 3 * (16 + 60)  # the emulator's default dump

# Lists the descriptors of the process it runs in, one target a line.
LIST_OWN = """
import os
for name in os.listdir("/proc/self/fd"):
    try:
        print(os.readlink("/proc/self/fd/" + name))
    except OSError:
        pass  # the listing's own
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start(tunnel, local):
    tunnel.LocalPortSet(local)
    tunnel.RemoteAddressSet("127.0.0.1")
    tunnel.RemotePortSet(ECHO)
    tunnel.Start()


def echoes(local):
    with socket.create_connection(("127.0.0.1", local), timeout=DEADLINE) as conn:
        conn.sendall(b"q")
        return conn.recv(1) == b"q"


def own_targets():
    targets = set()
    for name in os.listdir("/proc/self/fd"):
        try:
            targets.add(os.readlink("/proc/self/fd/" + name))
        except OSError:
            pass
    return targets


def tcp_sockets(local_port=None, remote_port=None):
    """The targets ("socket:[inode]") of this host's IPv4 TCP sockets with
    that local or remote port."""
    found = set()
    for line in open("/proc/net/tcp").read().splitlines()[1:]:
        fields = line.split()
        local, remote = (int(f.split(":")[1], 16) for f in fields[1:3])
        if local_port in (None, local) and remote_port in (None, remote):
            found.add("socket:[%s]" % fields[9])
    return found


class Lingering:
    """A child that outlives what the test stops: a program started with
    every inheritable descriptor (exec), or a forked copy of this process
    that waits on a pipe (fork). `targets()` are its descriptors'."""

    def __init__(self, how):
        self.how = how
        if how == "exec":
            self.proc = subprocess.Popen(
                [sys.executable, "-c", LIST_OWN + "\nimport sys\nsys.stdout.flush()\nos.close(1)\nsys.stdin.read()"],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, close_fds=False)
            self.listed = self.proc.stdout
            return
        listed_read, listed_write = os.pipe()
        self.go_read, self.go_write = os.pipe()
        pid = os.fork()
        if pid == 0:
            try:
                signal.alarm(CHILD_SECONDS)
                os.close(listed_read)
                os.close(self.go_write)
                targets = own_targets()
                os.write(listed_write, "".join(t + "\n" for t in sorted(targets)).encode())
                os.close(listed_write)
                os.read(self.go_read, 1)
            finally:
                os._exit(0)
        self.pid = pid
        os.close(listed_write)
        os.close(self.go_read)
        self.listed = os.fdopen(listed_read)

    def targets(self):
        return set(self.listed.read().splitlines())

    def end(self):
        self.listed.close()
        if self.how == "exec":
            self.proc.stdin.close()
            return self.proc.wait(CHILD_SECONDS)
        os.close(self.go_write)
        _, status = os.waitpid(self.pid, 0)
        return os.WEXITSTATUS(status) if os.WIFEXITED(status) else "signal %d" % os.WTERMSIG(status)


@pytest.mark.parametrize("how", ["exec", "fork"])
def test_a_lingering_child_keeps_no_tunnel_port_nor_dump_file(emulator, server, port, tmp_path, how):
    tunnel = port.TunnelTcpAdd()
    local = free_port()
    start(tunnel, local)
    relayed = socket.create_connection(("127.0.0.1", local), timeout=DEADLINE)
    relayed.sendall(b"r")
    assert relayed.recv(1) == b"r"
    dump = server.InterfaceGetByName("trunk-1-1").PacketDumpCreate()
    path = str(tmp_path / "dump.pcap")
    dump.Start(path)
    # The first part holds the whole dump; the thread writes it out when the
    # second comes back empty, before it asks for the third.
    emulator.wait_requests(3, "PacketDump.DownloadPart")
    assert os.path.getsize(path) == PCAP_SIZE
    mine = own_targets()
    tunnel_sockets = tcp_sockets(local_port=local) & mine  # the listener and the relayed connection
    connection = tcp_sockets(remote_port=emulator.port) & mine
    assert len(tunnel_sockets) == 2 and len(connection) == 1
    child = Lingering(how)
    try:
        held = child.targets()
        assert held & (tunnel_sockets | {path}) == set()
        if how == "exec":  # a forked child keeps its copy of the connection, lost to it (see server/test_fork.py)
            assert held & connection == set()
        # With the child still there: the port is free again after Stop.
        tunnel.Stop()
        relayed.settimeout(DEADLINE)
        try:
            assert relayed.recv(1) == b""
        except ConnectionResetError:
            pass
        relayed.close()
        start(tunnel, local)
        assert echoes(local)
        tunnel.Stop()
        dump.Stop()
        assert open(path, "rb").read()[:4] == bytes.fromhex("d4c3b2a1")
    finally:
        assert child.end() == 0


# The grandchild leaves through the interpreter's exit, which tears down the
# root it inherited with a tunnel and a dump running: their threads are the
# parent's, so nothing is joined, and the parent goes on. The parent's dump
# thread writes the whole dump out (its first part) when the second part
# comes back empty, before it asks for the third.
FORKED = """
import json, os, signal, socket, sys
import loadweaver as lw
root = lw.LW()
server = root.ServerAdd("127.0.0.1", {port})
{tunnel}
dump = server.InterfaceGetByName("trunk-1-1").PacketDumpCreate()
path = os.path.join({directory!r}, "dump.pcap")
dump.Start(path)
pid = os.fork()
if pid == 0:
    signal.alarm({alarm})
    sys.exit(0)
_, status = os.waitpid(pid, 0)
print("child", os.WEXITSTATUS(status) if os.WIFEXITED(status) else "signal %d" % os.WTERMSIG(status))
{wait}
with socket.create_connection(("127.0.0.1", local), timeout=20) as conn:
    conn.sendall(b"p")
    print("parent", conn.recv(1) == b"p", os.path.getsize(path))
"""


# The sanitizer runtime's allocator has no fork handlers: a fork copies its
# locks as the parent's other threads held them, and the child's interpreter
# then waits for ever in a free of its own finalisation (no lock of the
# module's involved). The C library's allocator hands a child unlocked ones,
# so the test runs against the normal build only.
UNDER_ASAN = "libasan" in os.environ.get("LD_PRELOAD", "")


@pytest.mark.skipif(UNDER_ASAN, reason="the sanitizer's allocator keeps its locks across a fork")
def test_a_forked_childs_exit_leaves_the_running_tunnel_and_dump_alone(emulator, tmp_path):
    wait = journal_wait(emulator.control_port, "PacketDump.DownloadPart", 3)
    proc = run_python(FORKED.format(port=emulator.port, tunnel=TUNNEL, directory=str(tmp_path), alarm=CHILD_SECONDS,
                                    wait=wait),
                      timeout=2 * CHILD_SECONDS + 10)
    assert proc.stdout.splitlines() == ["child 0", "parent True %d" % PCAP_SIZE], proc.stderr
    assert proc.stderr == ""
    # Only the parent's teardown reached the server.
    assert len(emulator.wait_requests(1, "PacketDump.Destroy")) == 1
    commands = [r.command for r in emulator.journal()]
    assert commands.count("PacketDump.Stop") == commands.count("Port.Destroy") == 1
