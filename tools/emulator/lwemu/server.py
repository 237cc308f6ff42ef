"""Transport of the emulated traffic server: the traffic listener, the control
listener and the process's bounded life.

One asyncio loop on the main thread owns every socket, the `Emulation` and
its store; nothing else runs. Requests of one connection are read as they
arrive and never wait for an earlier request's answer; replies leave in the
order they are produced (a delayed reply lets later ones pass).

Both listeners bind 127.0.0.1 only.
"""

import asyncio
import inspect
import json
import os
import socket
import sys
import time

from . import codec
from .emulation import Emulation, ScriptError, stderr_log

LOOPBACK = '127.0.0.1'
CONTROL_LINE_LIMIT = 256 * 1024 * 1024  # one JSON request may carry a large tree
# Turns of the loop a reset waits for accepted connections to reach
# on_traffic (an accept takes three: the transport, the protocol, the task).
ACCEPT_TURNS = 10


class TrafficSession:
    """One client connection; owned by the loop."""

    def __init__(self, server, session_id, reader, writer):
        self.server = server
        self.id = session_id
        self.reader = reader
        self.writer = writer
        self.closed = False
        self.discarded = False  # closed by a reset: its end is not reported
        self.tasks = {}  # task of a later answer -> the handler's awaitable

    def write(self, data):
        if not self.closed:
            self.writer.write(data)

    def close(self, discard=False):
        """Closes the connection. `discard` (a reset) also cancels what the
        session still had pending, at once, and keeps its late end from
        touching the state that replaced the one it was opened on."""
        if discard:
            self.discarded = True
            self.cancel_tasks()
        if not self.closed:
            self.closed = True
            self.writer.close()

    async def serve(self):
        emu = self.server.emulation
        try:
            while not self.closed:
                try:
                    header = await self.reader.readexactly(codec.HEADER_SIZE)
                except (asyncio.IncompleteReadError, ConnectionError):
                    return
                try:
                    flags, message_id, length = codec.parse_header(header)
                except codec.FrameError as exc:
                    emu.frame_error(self.id, str(exc))
                    return
                try:
                    body = await self.reader.readexactly(length)
                except (asyncio.IncompleteReadError, ConnectionError):
                    return
                if self.closed:
                    # Bytes read before a close are not requests any more.
                    return
                try:
                    body = codec.open_body(flags, body)
                except codec.FrameError as exc:
                    emu.frame_error(self.id, str(exc))
                    return
                plan = emu.accept(self.id, message_id, flags, body)
                if plan.delay > 0:
                    self.spawn(self.later(plan, message_id))
                else:
                    self.carry_out(plan, message_id)
        finally:
            self.close()
            self.cancel_tasks()
            if not self.discarded:
                emu.session_closed(self.id)
            self.server.sessions.discard(self)

    def spawn(self, coroutine, awaited=None):
        # A request that answers later gets a task of its own, so that the
        # next request is read at once; closing the session cancels it.
        task = asyncio.ensure_future(coroutine)
        self.tasks[task] = awaited  # the handler's awaitable, if any
        task.add_done_callback(self.tasks.pop)

    def cancel_tasks(self):
        current = asyncio.current_task()
        for task, awaited in list(self.tasks.items()):
            if task is current:
                continue
            task.cancel()
            # A handler's coroutine its task never started is closed here,
            # not left to be collected unawaited.
            if inspect.iscoroutine(awaited) and inspect.getcoroutinestate(awaited) == inspect.CORO_CREATED:
                awaited.close()

    async def later(self, plan, message_id):
        await asyncio.sleep(plan.delay)
        if not self.closed:
            self.carry_out(plan, message_id)

    def carry_out(self, plan, message_id):
        """Acts on a plan now. Handlers that return a value are answered
        before the next request is looked at, which keeps their replies in
        arrival order; awaitable results are answered when they complete."""
        if plan.action == 'none':
            return
        if plan.action == 'close':
            self.close()
            return
        if plan.action == 'run':
            emu = self.server.emulation
            try:
                value = emu.run(plan.ctx, plan.args)
            except Exception as exc:  # every failure is answered, never dropped
                self.answer(plan, message_id, error=exc)
                return
            if inspect.isawaitable(value):
                self.spawn(self.await_answer(plan, message_id, value), value)
            else:
                self.answer(plan, message_id, value=value)
            return
        self.write(plan.frame)
        if plan.close_after:
            self.close()

    async def await_answer(self, plan, message_id, awaitable):
        try:
            value = await awaitable
        except asyncio.CancelledError:
            raise
        except Exception as exc:
            self.answer(plan, message_id, error=exc)
        else:
            self.answer(plan, message_id, value=value)

    def answer(self, plan, message_id, value=None, error=None):
        emu = self.server.emulation
        try:
            tree = emu.error_tree(error) if error is not None else emu.result_tree(value)
            frame = codec.build_frame(codec.encode(tree), message_id)
        except (codec.FrameError, TypeError, ValueError) as exc:
            # A result that cannot be sent is still answered.
            tree = emu.error_tree(exc)
            frame = codec.build_frame(codec.encode(tree), message_id)
        emu.note_reply(plan.ctx, tree)
        self.write(frame)


class EmulatorServer:
    def __init__(self, emulation, exit_on_control_close=True, time_limit=600.0,
                 parent_pid=None, log=stderr_log):
        self.emulation = emulation
        self.exit_on_control_close = exit_on_control_close
        self.time_limit = time_limit
        self.parent_pid = parent_pid
        self.log = log
        self.sessions = set()
        self.next_session = 1
        self.controls = set()
        self.control_seen = False
        self.journal_changed = None
        self.loop = None
        self.traffic = None
        self.resetting = False
        self.stopped = None
        self.stop_reason = None

    # -- lifecycle ---------------------------------------------------------

    def stop_threadsafe(self, reason):
        """`stop` for callers outside the loop's thread."""
        self.loop.call_soon_threadsafe(self.stop, reason)

    def stop(self, reason):
        if not self.stopped.is_set():
            self.stop_reason = reason
            self.log('stopping: %s' % reason)
            self.stopped.set()

    async def watchdog(self):
        deadline = time.monotonic() + self.time_limit
        original_parent = os.getppid()
        while not self.stopped.is_set():
            if time.monotonic() >= deadline:
                self.stop('time limit of %g s reached' % self.time_limit)
            elif self.parent_pid is not None and not _alive(self.parent_pid):
                self.stop('parent %d is gone' % self.parent_pid)
            elif os.getppid() != original_parent:
                self.stop('parent process is gone')
            try:
                await asyncio.wait_for(self.stopped.wait(), 0.2)
            except asyncio.TimeoutError:
                pass

    async def run(self, port=0, control_port=0, announce=None):
        self.loop = asyncio.get_running_loop()
        self.stopped = asyncio.Event()
        self.journal_changed = asyncio.Event()
        self.emulation.journal_listeners.append(lambda entry: self.journal_changed.set())
        traffic = self.traffic = await asyncio.start_server(self.on_traffic, LOOPBACK, port)
        control = await asyncio.start_server(self.on_control, LOOPBACK, control_port,
                                             limit=CONTROL_LINE_LIMIT)
        ports = {'port': traffic.sockets[0].getsockname()[1],
                 'control': control.sockets[0].getsockname()[1],
                 'pid': os.getpid()}
        if announce:
            announce(ports)
        watchdog = asyncio.ensure_future(self.watchdog())
        await self.stopped.wait()
        watchdog.cancel()
        traffic.close()
        control.close()
        for session in list(self.sessions):
            session.close()
        for writer in list(self.controls):
            writer.close()
        return self.stop_reason

    async def reset(self, config, close_connections):
        """The emulation's reset (store, journal, scripts, handshake list,
        configuration, clock, identifiers); with `close_connections`, also
        every client connection made before it, at once and with all it had
        pending, and the connection numbering: the emulator is then as a new
        process."""
        self.emulation.reset(config)
        if not close_connections:
            return
        self.resetting = True
        try:
            for session in list(self.sessions):
                session.close(discard=True)
            self.sessions.clear()
            self.refuse_waiting_connections()
            # Connections the loop accepted but has not handed over yet
            # arrive within a few turns of the loop; on_traffic closes them.
            for _ in range(ACCEPT_TURNS):
                await asyncio.sleep(0)
        finally:
            self.resetting = False
        self.next_session = 1

    def refuse_waiting_connections(self):
        """Closes the connections made before now that the loop has not
        accepted yet."""
        for listening in self.traffic.sockets:
            waiting = socket.socket(fileno=os.dup(listening.fileno()))
            try:
                waiting.setblocking(False)
                while True:
                    try:
                        connection, _ = waiting.accept()
                    except (BlockingIOError, InterruptedError):
                        break
                    connection.close()
            finally:
                waiting.close()

    # -- traffic -----------------------------------------------------------

    async def on_traffic(self, reader, writer):
        if self.resetting:
            writer.close()  # made before the reset that is under way
            return
        session = TrafficSession(self, self.next_session, reader, writer)
        self.next_session += 1
        self.sessions.add(session)
        await session.serve()

    # -- control -----------------------------------------------------------

    async def on_control(self, reader, writer):
        self.controls.add(writer)
        self.control_seen = True
        try:
            while True:
                line = await reader.readline()
                if not line:
                    break
                try:
                    request = json.loads(line)
                    if not isinstance(request, dict):
                        raise ValueError('request must be a JSON object')
                    response = await self.control(request)
                    response['ok'] = True
                except (ValueError, KeyError, TypeError, ScriptError) as exc:
                    response = {'ok': False, 'error': '%s: %s' % (type(exc).__name__, exc)}
                writer.write(json.dumps(response).encode('utf-8') + b'\n')
                if response.get('shutdown'):
                    self.stop('shutdown requested')
        except ConnectionError:
            pass
        finally:
            self.controls.discard(writer)
            writer.close()
            if self.exit_on_control_close and not self.controls:
                self.stop('control connection closed')

    async def control(self, request):
        emu = self.emulation
        op = request.get('op')
        if op == 'ping':
            # Tasks of the loop: a reset leaves none of the connections it
            # closed and nothing they had pending, as in a new process.
            return {'port_sessions': len(self.sessions), 'tasks': len(asyncio.all_tasks())}
        if op == 'script':
            fields = dict(request)
            command = fields.pop('command')
            emu.add_script(command, fields)
            return {}
        if op == 'clear_scripts':
            emu.clear_scripts(request.get('command'))
            return {}
        if op == 'journal':
            entries = _matching(emu.journal, request.get('command'))
            if request.get('clear'):
                emu.journal.clear()
            return {'journal': entries}
        if op == 'wait':
            return await self.wait(int(request['count']), request.get('command'),
                                   float(request.get('timeout', 10)))
        if op == 'commands':
            return {'commands': emu.command_names()}
        if op == 'edit_commands':
            names = emu.edit_commands(request.get('drop', ()), request.get('add', ()),
                                      bool(request.get('restore')))
            return {'commands': names}
        if op == 'objects':
            return {'objects': [o.to_json() for o in emu.store.objects(request.get('class'))]}
        if op == 'config':
            return {'config': emu.config}
        if op == 'reset':
            await self.reset(request.get('config'), bool(request.get('close_connections')))
            return {}
        if op == 'clock':
            if request.get('real'):
                emu.clock.follow_real_time()
            return {'clock': emu.clock.now(), 'manual': emu.clock.manual}
        if op == 'shutdown':
            return {'shutdown': True}
        handler = emu.registry.control_ops.get(op)
        if handler is not None:
            return handler(emu, request)
        raise ValueError('unknown op %r' % (op,))

    async def wait(self, count, command, timeout):
        """Until `count` journal entries (of `command`, if given) exist."""
        deadline = time.monotonic() + timeout
        while True:
            entries = _matching(self.emulation.journal, command)
            if len(entries) >= count:
                return {'journal': entries}
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise ValueError('timeout: %d of %d requests%s arrived' % (
                    len(entries), count, ' of %s' % command if command else ''))
            self.journal_changed.clear()
            try:
                await asyncio.wait_for(self.journal_changed.wait(), remaining)
            except asyncio.TimeoutError:
                pass


def _matching(journal, command):
    return [e for e in journal if command is None or e['command'] == command]


def _alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    return True


def serve(port=0, control_port=0, exit_on_control_close=True, time_limit=600.0,
          parent_pid=None, ids='int', verbose=False, out=sys.stdout, profile='traffic'):
    """Runs the emulator until one of its ends; prints the ports as the first
    line of `out`. Returns the reason it stopped."""
    log = stderr_log if verbose else (lambda text: None)
    emulation = Emulation(log=stderr_log, profile=profile)
    emulation.reset({'ids': ids})
    server = EmulatorServer(emulation, exit_on_control_close, time_limit, parent_pid, log)

    def announce(ports):
        out.write(json.dumps(ports) + '\n')
        out.flush()

    return asyncio.run(server.run(port, control_port, announce))
