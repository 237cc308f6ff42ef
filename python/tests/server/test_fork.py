"""A process forked while servers are connected (os.fork, a multiprocessing
pool with the fork start method): in the child every inherited server counts
as lost, nothing the child does reaches the server, and the parent's
connection goes on untouched. Traffic goes to 127.0.0.1 only."""

import multiprocessing
import os
import signal

import pytest

from childprocess import run_python

# Forking stress: these run after the other tests, alone.
pytestmark = pytest.mark.serial

# A child that hangs is ended by SIGALRM: a fault, reported by the parent.
CHILD_ALARM_SECONDS = 30
POOL_RESULT_SECONDS = 60

# The objects a pool worker inherits, set by the test before the pool forks.
inherited = {}


def lost_connection_text(lw, call):
    """What `call` raises in a child: the lost-connection error's text."""
    try:
        call()
    except lw.LoadweaverServerUnreachable as e:
        return "unreachable " + e.getInfo()
    except Exception as e:  # noqa: BLE001  (reported to the parent as text)
        return "%s: %s" % (type(e).__name__, e)
    return "answered"


def exit_status(pid):
    _, status = os.waitpid(pid, 0)
    if os.WIFSIGNALED(status):
        return "signal %d" % os.WTERMSIG(status)
    return os.WEXITSTATUS(status)


def test_os_fork_child_sees_the_server_lost_and_the_parent_goes_on(lw, root, server, emulator):
    ports = [server.PortCreate(name) for name in ("trunk-1-1", "nontrunk-1")]
    expected = "unreachable 127.0.0.1:%d" % emulator.port
    read, write = os.pipe()
    pid = os.fork()
    if pid == 0:
        code = 1
        try:
            os.close(read)
            signal.alarm(CHILD_ALARM_SECONDS)
            seen = [lost_connection_text(lw, server.TimestampGet),
                    lost_connection_text(lw, server.UsersGet)]
            root.ServerRemove(server)  # neither waits nor joins; sends no destroy
            seen.append(str(root.ServerCount()))
            os.write(write, "\n".join(seen).encode())
            code = 0
        finally:
            os._exit(code)
    os.close(write)
    with os.fdopen(read) as pipe:
        seen = pipe.read().split("\n")
    assert exit_status(pid) == 0
    assert seen == [expected, expected, "0"]
    # Nothing came from the child; the parent's connection still answers.
    assert emulator.journal("Server.GetCurrentTimestamp") == []
    assert server.TimestampGet() > 0
    assert len(emulator.journal("Server.GetCurrentTimestamp")) == 1
    assert emulator.journal("Port.Destroy") == []
    assert len(emulator.objects("Port")) == len(ports)


def _call_inherited(_):
    root, server = inherited["root"], inherited["server"]
    seen = lost_connection_text(inherited["lw"], server.TimestampGet)
    root.ServerRemove(server)  # neither waits nor joins; sends no destroy
    return "%s, %d left" % (seen, root.ServerCount())


def test_multiprocessing_pool_workers_see_the_server_lost(lw, root, server, emulator):
    inherited.update(lw=lw, root=root, server=server)
    try:
        # One task per worker: each is forked from the parent (by the pool's
        # own thread) while the server is live. Leaving the block on an error
        # terminates the workers (a hung one holds its interpreter lock and
        # would never see a shutdown request).
        with multiprocessing.get_context("fork").Pool(2, maxtasksperchild=1) as pool:
            seen = pool.map_async(_call_inherited, range(4)).get(POOL_RESULT_SECONDS)
            pool.close()
            pool.join()
    finally:
        inherited.clear()
    assert seen == ["unreachable 127.0.0.1:%d, 0 left" % emulator.port] * 4
    assert emulator.journal("Server.GetCurrentTimestamp") == []
    assert server.TimestampGet() > 0
    assert root.ServerCount() == 1


def test_interpreter_exit_in_a_forked_child_neither_waits_nor_crashes(emulator):
    # The child leaves through the interpreter's own exit, which tears the
    # root and its inherited servers down.
    proc = run_python("""
        import os, signal, sys
        import loadweaver as lw
        root = lw.LW()
        servers = [root.ServerAdd("127.0.0.1", %(port)d) for _ in range(2)]
        port = servers[0].PortCreate("trunk-1-1")
        pid = os.fork()
        if pid == 0:
            signal.alarm(%(alarm)d)
            try:
                servers[1].TimestampGet()
                sys.exit(3)
            except lw.LoadweaverServerUnreachable:
                sys.exit(0)
        _, status = os.waitpid(pid, 0)
        print("child", os.WEXITSTATUS(status) if os.WIFEXITED(status) else "signal %%d" %% os.WTERMSIG(status))
        print("parent", servers[0].TimestampGet() > 0, servers[1].TimestampGet() > 0)
    """ % {"port": emulator.port, "alarm": CHILD_ALARM_SECONDS})
    assert proc.stdout.split("\n")[:2] == ["child 0", "parent True True"], proc.stderr
    # Only the parent's exit destroyed the port.
    assert len(emulator.wait_requests(1, "Port.Destroy")) == 1
    assert len(emulator.journal("Server.GetCurrentTimestamp")) == 2
