"""The emulator's bounded life: it ends with its control connection, its
parent, its time limit or a shutdown request, and exits cleanly."""

import json
import os
import signal
import socket
import subprocess
import sys
import time

import pytest

from lwemu.client import RawClient
from lwemu.fixture import EMULATOR_DIR, Emulator

SCRIPT = os.path.join(EMULATOR_DIR, 'lwemu-server')


def gone(pid, timeout=20):
    """True once the process has ended (a zombie counts as ended)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            with open('/proc/%d/stat' % pid) as stat:
                if stat.read().rsplit(')', 1)[1].split()[0] == 'Z':
                    return True
        except FileNotFoundError:
            return True
        time.sleep(0.05)
    return False


def test_exits_when_the_control_connection_closes():
    emu = Emulator.start()
    with RawClient(emu.port) as client:
        assert client.handshake()
        emu.stop()
        assert emu.proc.returncode == 0  # left by itself, not terminated
        with pytest.raises(ConnectionError):
            client.call('Server.GetVersion')


def test_time_limit_and_the_ports_line_of_the_script():
    proc = subprocess.Popen([sys.executable, SCRIPT, '--time-limit', '0.5'], stdout=subprocess.PIPE)
    try:
        ports = json.loads(proc.stdout.readline())
        assert set(ports) == {'port', 'control', 'pid'} and ports['pid'] == proc.pid
        assert proc.wait(30) == 0
    finally:
        if proc.poll() is None:
            proc.kill()
        proc.stdout.close()


def test_keep_after_control_then_shutdown():
    emu = Emulator.start(extra_args=['--keep-after-control'])
    try:
        emu._control.close()
        emu._lines.close()
        with RawClient(emu.port) as client:
            assert client.call('Server.GetVersion').code == 100
        with socket.create_connection(('127.0.0.1', emu.control_port)) as control:
            control.sendall(b'{"op": "shutdown"}\n')
            assert json.loads(control.makefile().readline()) == {'shutdown': True, 'ok': True}
        assert emu.proc.wait(30) == 0
    finally:
        emu.stop()


def test_exits_when_its_parent_dies():
    parent_code = (
        'import sys, time\n'
        'sys.path.insert(0, %r)\n'
        'from lwemu.fixture import Emulator\n'
        'emu = Emulator.start(extra_args=["--keep-after-control"])\n'
        'print(emu.pid, flush=True)\n'
        'time.sleep(120)\n' % EMULATOR_DIR)
    parent = subprocess.Popen([sys.executable, '-c', parent_code], stdout=subprocess.PIPE)
    emulator_pid = None
    try:
        emulator_pid = int(parent.stdout.readline())
        assert not gone(emulator_pid, timeout=0.3)
        parent.kill()
        parent.wait()
        assert gone(emulator_pid)
    finally:
        parent.stdout.close()
        if parent.poll() is None:
            parent.kill()
            parent.wait()
        if emulator_pid and not gone(emulator_pid, timeout=0):
            os.kill(emulator_pid, signal.SIGTERM)
