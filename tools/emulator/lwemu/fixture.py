"""Test-side handle of an emulator process, and the pytest fixtures.

The emulator must run in a process of its own: a `_loadweaver` call holds
the Python interpreter lock while it waits for its reply, so a server thread
inside the test process could never answer.

    from lwemu.fixture import emulator, emulator_pool   # in a conftest.py
    def test_x(emulator):
        emulator.reply_error('Server.GetVersion', 'InvalidConfig', 'no')
        ... connect to 127.0.0.1:emulator.port ...
        [req] = emulator.journal('Server.GetVersion')

Trees are `lwemu.codec.Node` values (`codec.L`, `codec.I32`, `codec.I64`,
`codec.DBL`, `codec.STR`); the journal gives them back the same way.
"""

import json
import os
import selectors
import socket
import subprocess
import sys
import time

from . import codec

EMULATOR_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# How long one look of a wait for a sender's requests lasts (wait_requests).
SENDER_LOOK = 0.5


class EmulatorError(Exception):
    """The control channel refused a request."""


class Request:
    """One journal entry: a request in arrival order."""

    __slots__ = ('seq', 'conn', 'id', 'command', 'args', 'flags', 'error', 'reply')

    def __init__(self, entry):
        self.seq = entry['seq']
        self.conn = entry['conn']
        self.id = entry['id']
        self.command = entry['command']
        self.args = codec.from_json(entry['args']) if entry['args'] is not None else None
        self.flags = entry['flags']
        self.error = entry['error']
        self.reply = entry['reply']

    def __repr__(self):
        if self.command is None:
            return 'Request(#%d conn=%s error=%r)' % (self.seq, self.conn, self.error)
        return 'Request(#%d conn=%s id=%s %s %r)' % (self.seq, self.conn, self.id,
                                                      self.command, self.args)


def _tree(value):
    return value if isinstance(value, dict) else codec.to_json(value)


class Emulator:
    """A running emulator process and its control connection."""

    def __init__(self, proc, port, control_port):
        self.proc = proc
        self.pid = proc.pid
        self.port = port
        self.control_port = control_port
        self._control = socket.create_connection(('127.0.0.1', control_port), timeout=30)
        self._lines = self._control.makefile('rb')

    @classmethod
    def start(cls, time_limit=600, ids='int', python=None, extra_args=(), startup_timeout=15,
              profile='traffic'):
        env = dict(os.environ)
        # The emulator is the tests' own plain-Python peer: the sanitizer
        # runtimes preloaded for the module under test only slow it down.
        env.pop('LD_PRELOAD', None)
        env['PYTHONPATH'] = EMULATOR_DIR + (os.pathsep + env['PYTHONPATH'] if env.get('PYTHONPATH') else '')
        command = [python or sys.executable, '-m', 'lwemu', '--parent-pid', str(os.getpid()),
                   '--time-limit', str(time_limit), '--ids', ids, '--profile', profile] + list(extra_args)
        proc = subprocess.Popen(command, stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, env=env)
        try:
            line = _read_line(proc, startup_timeout)
            ports = json.loads(line)
            return cls(proc, ports['port'], ports['control'])
        except BaseException:
            _end(proc)
            raise

    def stop(self):
        """Closing the control connection ends the emulator; if it has not
        gone shortly after, it is terminated by its process id."""
        try:
            self._lines.close()
            self._control.close()
        except OSError:
            pass
        _end(self.proc)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    # -- control requests ----------------------------------------------------

    def request(self, op, **fields):
        fields['op'] = op
        self._control.sendall(json.dumps(fields).encode('utf-8') + b'\n')
        line = self._lines.readline()
        if not line:
            raise EmulatorError('emulator closed the control connection')
        response = json.loads(line)
        if not response.pop('ok'):
            raise EmulatorError(response['error'])
        return response

    def script(self, command, kind, times=1, delay=0, **fields):
        """Adds a scripted answer for `command` (used `times` times, None:
        until cleared; scripts of one command are used in the order added)."""
        self.request('script', command=command, kind=kind, times=times, delay=delay, **fields)

    def reply(self, command, value=None, **kw):
        """Code 100 with `value` (a tree; None: the empty default node)."""
        if value is not None:
            kw['value'] = _tree(value)
        self.script(command, 'value', **kw)

    def reply_error(self, command, names='TechnicalError', message='', **kw):
        """Code 101. `names` as a text is expanded to the error's full chain
        ("BadIPv4Address" gives DomainError, ConfigError, BadIPAddress,
        BadIPv4Address); a list is sent exactly as given."""
        self.script(command, 'error', names=names, message=message, **kw)

    def reply_code(self, command, code, payload=None, **kw):
        if payload is not None:
            kw['payload'] = _tree(payload)
        self.script(command, 'code', code=code, **kw)

    def reply_tree(self, command, tree, **kw):
        """Any reply tree, for example a LIST with the code only."""
        self.script(command, 'tree', tree=_tree(tree), **kw)

    def reply_malformed(self, command, how='body', data=b'', **kw):
        """A broken reply frame: 'body' (not a message), 'version',
        'options', 'short_length', 'huge_length', 'compression' (flag set,
        body not zlib), 'truncated' (then closes), 'bytes' (`data` as is)."""
        self.script(command, 'malformed', how=how, data=bytes(data).hex(), **kw)

    def no_reply(self, command, **kw):
        self.script(command, 'none', **kw)

    def close_on(self, command, **kw):
        """Closes the client's connection instead of answering."""
        self.script(command, 'close', **kw)

    def delay(self, command, seconds, **kw):
        """Answers normally, `seconds` later."""
        self.script(command, 'default', delay=seconds, **kw)

    def clear_scripts(self, command=None):
        self.request('clear_scripts', command=command)

    def journal(self, command=None, clear=False):
        """Requests in arrival order (of one command, if given)."""
        return [Request(e) for e in self.request('journal', command=command, clear=clear)['journal']]

    def wait_requests(self, count, command=None, timeout=10, sender=None):
        """Blocks until `count` requests (of `command`) arrived; returns them.
        Raises EmulatorError after `timeout` seconds. With `sender`, the
        process (a subprocess.Popen) that sends them, waits instead for as
        long as it runs: a loaded machine only makes its requests later, and
        a sender that has ended without them fails the wait at once."""
        if sender is None:
            entries = self.request('wait', count=count, command=command, timeout=timeout)['journal']
            return [Request(e) for e in entries]
        while True:
            ended = sender.poll() is not None
            try:
                return self.wait_requests(count, command, timeout=0 if ended else SENDER_LOOK)
            except EmulatorError as e:
                if ended or not str(e).startswith('ValueError: timeout'):
                    raise

    def commands(self):
        return self.request('commands')['commands']

    def drop_commands(self, *names):
        """Removes names from the handshake list; requests for them are then
        answered as unknown commands."""
        return self.request('edit_commands', drop=list(names))['commands']

    def add_commands(self, *names):
        return self.request('edit_commands', add=list(names))['commands']

    def restore_commands(self):
        return self.request('edit_commands', restore=True)['commands']

    def objects(self, cls=None):
        """The store's objects (as dicts: id, id_kind, class, parent, owner,
        attrs as trees in JSON form, data)."""
        return self.request('objects', **{'class': cls})['objects']

    def config(self):
        return self.request('config')['config']

    def reset(self, ids='int', close_connections=False, **config):
        """Fresh store, journal, scripts, handshake list and clock (back
        to real time). `ids` is 'int' or 'string'; `equipment=[...]` and
        `service={...}` replace the emulated equipment (see
        handlers/server.py for the layout); `capabilities`, `arp_table`,
        `neighbours` and `routers` describe the port's capabilities and the
        link; `frame_switches`, `tag_defaults` and `seed` what new frames
        report and how random frame sizes are drawn (see the README).
        `close_connections` also closes every client connection made
        before, with all it had pending, and numbers connections from 1
        again: the emulator is then as a new process (what the pool does
        between tests)."""
        config['ids'] = ids
        self.request('reset', config=config, close_connections=close_connections)

    # -- clock and traffic ---------------------------------------------------

    def advance(self, seconds=None, ns=None):
        """Takes the emulator's clock out of real time (it stays where it
        is between advances) and moves it forward by `seconds` or `ns`.
        Returns the traffic report (see `traffic`), its 'sent_frames' and
        'sent_bytes' what was sent during this advance."""
        if (seconds is None) == (ns is None):
            raise ValueError('give seconds or ns')
        step = {'seconds': seconds} if ns is None else {'ns': ns}
        return self.request('advance', **step)

    def traffic(self):
        """What the streams sent, up to the clock's present reading:
        {'clock': ns since the reset, 'streams': [{'id', 'port', 'running',
        'finished', 'frames', 'bytes', 'sent_frames', 'sent_bytes',
        'frame_list': [{'id', 'frames', 'bytes', 'sent_frames',
        'sent_bytes'}, ...]}, ...]}; 'frames' and 'bytes' count since the
        object's creation or its last clear command."""
        return self.request('traffic')

    def receive(self):
        """What the receive analysers counted, up to the clock's present
        reading: {'clock', 'analysers': [{'id', 'class', 'port', 'filter',
        'counters': {server counter name: value}, 'sizes' or 'buckets'},
        ...]} (see handlers/_receive.py)."""
        return self.request('receive')

    def rx_config(self, **fields):
        """Changes settings of the receiving model during a test (latency,
        size_range, bucket_count, loss_every, reorder_every,
        bogus_tag_type; see handlers/_receive.py); what was sent before
        counts under the old ones. Returns the whole 'rx' entry."""
        return self.request('rx_config', **fields)['rx']

    def clock(self, real=False):
        """{'clock': ns since the reset, 'manual': whether a test holds
        it}; `real=True` lets it run on with real time from its reading."""
        return self.request('clock', real=real)

    # -- results -------------------------------------------------------------

    def result_script(self, command, object_id, times=None, **edits):
        """Replaces or edits what the result read `command` reports of one
        object (single or batched), for `times` reads (None: until
        cleared): `timestamp=`, map edits such as `counters={'omit': [130],
        'append': [[175, 1]]}`, or `tree=` the whole record (a tree); see
        handlers/_results.py."""
        if 'tree' in edits:
            edits['tree'] = _tree(edits['tree'])
        self.request('result_script', command=command, id=object_id, times=times, **edits)

    def clear_result_scripts(self, command=None, object_id=None):
        self.request('clear_result_scripts', command=command, id=object_id)

    def read_script(self, command, times=1, **fields):
        """Shapes the reply of a read command: `drop=N` or `extra=N`
        answers fewer or more records ("/Batch" names), `hold_until=name`
        (with `hold_count`, `hold_timeout`) holds it until requests of that
        command arrived; see lwemu/batch.py."""
        self.request('read_script', command=command, times=times, **fields)

    def clear_read_scripts(self, command=None):
        self.request('clear_read_scripts', command=command)

    # -- relay profile -------------------------------------------------------

    def hold(self, command, device=None):
        """Keeps the replies of a MobileDevice command (of the device with
        that identifier, or of all) until `release`; every other request is
        answered meanwhile."""
        self.request('hold', command=command, device=device)

    def release(self, command):
        """Answers the held requests of `command`; returns how many."""
        return self.request('release', command=command)['released']

    def set_device(self, device_id, **fields):
        """Replaces facts of one device (see lwemu/relay/_devices.py):
        `interfaces=[...]`, `state=600`, `os=600`, `unavailable=True`..."""
        self.request('set_device', id=device_id, **fields)


def _read_line(proc, timeout):
    selector = selectors.DefaultSelector()
    selector.register(proc.stdout, selectors.EVENT_READ)
    deadline = time.monotonic() + timeout
    data = b''
    try:
        while not data.endswith(b'\n'):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not selector.select(remaining):
                raise EmulatorError('emulator did not report its ports')
            chunk = os.read(proc.stdout.fileno(), 4096)
            if not chunk:
                raise EmulatorError('emulator exited with %s before reporting its ports' % proc.wait())
            data += chunk
    finally:
        selector.close()
    return data.decode('utf-8').splitlines()[0]


def _end(proc, grace=5):
    """Waits for the emulator to go; terminates it by its pid if it does not."""
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.terminate()
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    if proc.stdout:
        proc.stdout.close()


try:
    import pytest
except ImportError:  # the fixture is optional; the Emulator class is not
    pytest = None

# A pooled emulator lives as long as the test process; its own time limit
# only ends one that outlives the process unnoticed.
POOL_TIME_LIMIT = 6 * 3600

# The marker of a test that needs an emulator process of its own (its exit,
# its time limit, a crash, other start options): `emulator` and
# `second_emulator` then start a new process and stop it afterwards.
OWN_PROCESS_MARK = 'own_emulator'


class EmulatorPool:
    """One emulator process per slot and test process, handed to one test
    after another: before each, a complete reset (store, journal, scripts,
    handshake list, configuration, clock, identifiers, and every client
    connection closed with all it had pending) makes it as a new process.
    A process that went away or refuses the reset is replaced."""

    def __init__(self, start=None):
        self._start = start or (lambda: Emulator.start(time_limit=POOL_TIME_LIMIT))
        self._emulators = {}

    def take(self, slot):
        emu = self._emulators.pop(slot, None)
        if emu is not None:
            try:
                if emu.proc.poll() is not None:
                    raise EmulatorError('emulator exited with %s' % emu.proc.returncode)
                emu.reset(close_connections=True)
            except (EmulatorError, OSError, ValueError):
                emu.stop()
                emu = None
        if emu is None:
            emu = self._start()
        self._emulators[slot] = emu
        return emu

    def close(self):
        for emu in self._emulators.values():
            emu.stop()
        self._emulators.clear()


def pytest_configure(config):
    """Registers the marker (conftest.py files import this hook)."""
    config.addinivalue_line(
        'markers', '%s: the test gets emulator processes of its own, started for it '
        'and stopped after it' % OWN_PROCESS_MARK)


if pytest is not None:
    @pytest.fixture(scope='session')
    def emulator_pool():
        pool = EmulatorPool()
        try:
            yield pool
        finally:
            pool.close()

    def _emulator_for(request, pool, slot):
        if request.node.get_closest_marker(OWN_PROCESS_MARK) is None:
            yield pool.take(slot)
            return
        emu = Emulator.start()
        try:
            yield emu
        finally:
            emu.stop()

    @pytest.fixture
    def emulator(request, emulator_pool):
        """An emulator in the state of a new process: the test process's
        pooled one after a complete reset, or (marked `own_emulator`) a
        process of the test's own."""
        yield from _emulator_for(request, emulator_pool, 1)

    @pytest.fixture(scope='session')
    def relay_emulator_pool():
        pool = EmulatorPool(lambda: Emulator.start(time_limit=POOL_TIME_LIMIT, profile='relay'))
        try:
            yield pool
        finally:
            pool.close()

    @pytest.fixture
    def relay_emulator(request, relay_emulator_pool):
        """An emulated relay server (`--profile relay`) in the state of a
        new process, with the devices of lwemu/relay/_devices.py unless the
        test resets it with `devices=[...]`."""
        if request.node.get_closest_marker(OWN_PROCESS_MARK) is None:
            yield relay_emulator_pool.take(1)
            return
        emu = Emulator.start(profile='relay')
        try:
            yield emu
        finally:
            emu.stop()

    @pytest.fixture
    def second_emulator(request, emulator_pool, emulator):
        """Another emulator beside `emulator`, for tests with two servers:
        its own port, journal, scripts, store and clock."""
        yield from _emulator_for(request, emulator_pool, 2)
