"""A background thread whose request the server never answers: a packet
dump's download waiting for a part, a tunnel's thread waiting for the
opening of a relayed connection's socket. Nobody else waits for that reply,
so stopping the dump or the tunnel, removing the server, destroying the root
and the interpreter's exit all end without it: the request is abandoned
(reported once, as the thread's WARNING), the thread ends, and the server
hears the same requests in the same order as when it answers.

Each case runs in a child process that the test steps: a hang is the fault,
and shows as a child that does not finish within CHILD_SECONDS."""

import os

import pytest

from childprocess import SteppedChild
from tunnelchild import TUNNEL_CONNECTED, journal_wait

CHILD_SECONDS = 20
PCAP_SIZE = 24 + 3 * (16 + 60)  # the emulator's default dump

CHILD = """
import json, os, socket, sys
import loadweaver as lw
import lwtest

{record}
root = lw.LW()
server = root.ServerAdd("127.0.0.1", {port})
{setup}
print("waiting", flush=True)
sys.stdin.readline()
{ending}
print("ended", flush=True)
{after}
"""

DUMP = """
dump = server.InterfaceGetByName("trunk-1-1").PacketDumpCreate()
dump.Start(os.path.join({directory!r}, "first.pcap"))
"""

# After Stop the dump starts again, and the next download is answered: its
# first part holds the whole dump, so once the thread asks for the second
# (the third of the journal, after the first download's held part) the
# whole dump has been written, and Stop leaves it in the file.
DUMP_AGAIN = """
second = os.path.join({directory!r}, "second.pcap")
dump.Start(second)
{wait}
dump.Stop()
print("again", os.path.getsize(second))
"""

# The local program that was never relayed sees its connection end; after
# Stop the tunnel starts again and relays the next one.
TUNNEL_AFTER = """
try:
    print("ends", conn.recv(1) == b"")
except ConnectionResetError:
    print("ends", True)
"""
TUNNEL_AGAIN = TUNNEL_AFTER + """
tunnel.Start()
with socket.create_connection(("127.0.0.1", local), timeout=20) as again:
    again.sendall(b"z")
    print("again", again.recv(1).decode())
tunnel.Stop()
"""

ENDINGS = {
    "stop": "{thing}.Stop()",
    "server removed": "root.ServerRemove(server)",
    "root destroyed": "lw.Loadweaver.DestroyInstance()",
    "exit": "",
}

LOGS = """
for line in lwtest.LogRecords().splitlines():
    print(line)
"""

DUMP_NAMES = ("PacketDump.Start", "PacketDump.Stop", "PacketDump.Destroy", "PacketDump.DownloadPart")
SOCKET_SETUP = ["TCP.Socket.Create", "TCP.Socket.SetRemotePort", "TCP.Socket.SetRemoteAddress", "TCP.Socket.Open"]


def run_child(emulator, held, setup, ending, after):
    emulator.no_reply(held)  # this command's first request, for ever
    # At exit the log records would outlive the recorder: not recorded then.
    record = "lwtest.LogRecorderInstall()" if after else ""
    code = CHILD.format(port=emulator.port, record=record, setup=setup, ending=ending, after=after)
    with SteppedChild(code) as child:
        child.expect("waiting")
        emulator.wait_requests(1, held)
        child.go()
        return child.finish(CHILD_SECONDS)


def reason(ending, thing):
    return "the connection is closing" if ending in ("server removed", "root destroyed") else \
        "the %s is stopping" % thing


@pytest.mark.parametrize("ending", sorted(ENDINGS))
def test_a_dump_waiting_for_a_part_ends_without_it(emulator, tmp_path, ending):
    after = "" if ending == "exit" else LOGS
    if ending == "stop":
        wait = journal_wait(emulator.control_port, "PacketDump.DownloadPart", 3)
        after = DUMP_AGAIN.format(directory=str(tmp_path), wait=wait) + after
    lines = run_child(emulator, "PacketDump.DownloadPart", DUMP.format(directory=str(tmp_path)),
                      ENDINGS[ending].format(thing="dump"), after)
    assert lines[0] == "ended"
    if ending == "stop":
        assert lines[1] == "again %d" % PCAP_SIZE
        del lines[1]
    if ending != "exit":
        started = emulator.journal("PacketDump.Start")[0]
        [warning] = lines[1:]
        assert warning == ("WARNING PacketDump %s: downloading into %s stopped. Reason: PacketDump.DownloadPart to "
                           "127.0.0.1:%d: request abandoned without a reply (%s)"
                           % (started.args.items[0].items[0], tmp_path / "first.pcap", emulator.port,
                              reason(ending, "packet dump")))
    if ending != "stop":
        emulator.wait_requests(1, "PacketDump.Destroy")
    names = [r.command for r in emulator.journal() if r.command in DUMP_NAMES]
    # nothing asked for after the held part; the stop before the destroy
    assert names[:3] == ["PacketDump.Start", "PacketDump.DownloadPart", "PacketDump.Stop"]
    if ending != "stop":
        assert names[3:] == ["PacketDump.Destroy"]
    assert os.path.getsize(str(tmp_path / "first.pcap")) == 0


@pytest.mark.parametrize("ending", sorted(ENDINGS))
def test_a_tunnel_waiting_for_an_open_ends_without_it(emulator, ending):
    after = "" if ending == "exit" else (TUNNEL_AGAIN if ending == "stop" else TUNNEL_AFTER) + LOGS
    lines = run_child(emulator, "TCP.Socket.Open", TUNNEL_CONNECTED, ENDINGS[ending].format(thing="tunnel"), after)
    assert lines[0] == "ended"
    if ending != "exit":
        assert lines[1] == "ends True"
        if ending == "stop":
            assert lines[2] == "again z"
            del lines[2]
        assert lines[2:] == [
            "WARNING TCP Tunnel: failed to create a connection to 127.0.0.1:7. Reason: TCP.Socket.Open to "
            "127.0.0.1:%d: request abandoned without a reply (%s)" % (emulator.port, reason(ending, "tunnel"))]
    emulator.wait_requests(1, "TCP.Socket.Destroy" if ending == "stop" else "Port.Destroy")
    commands = [r.command for r in emulator.journal()]
    sockets = [c for c in commands if c.startswith("TCP.Socket.")]
    # the same set-up as ever, and the socket it made destroyed again
    assert sockets[:5] == SOCKET_SETUP + ["TCP.Socket.Destroy"]
    if ending != "stop":
        assert sockets[5:] == []
        assert commands.index("TCP.Socket.Destroy") < commands.index("Port.Destroy")
