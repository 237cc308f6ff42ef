"""The emulated server's state and request handling, apart from sockets.

`Emulation` owns the command registry, the object store, the configuration
(equipment, identifier form), the journal of requests, the scripted replies
and the edits of the handshake list. The transport (`server.py`) hands it
each received frame body and carries out the plan it returns. Everything
here runs on the event-loop thread.
"""

import copy
import sys
import traceback

from . import codec, errors, handlers, relay
from .clock import Clock
from .registry import Context, Registry
from .store import ID_INT, ID_STRING, ObjectStore

HANDSHAKE = 'RPC.Server.GetCommands'

# What the emulator stands in for: a traffic server (the default) or a relay
# server with mobile devices behind it; each is one package of areas.
PROFILE_TRAFFIC = 'traffic'
PROFILE_RELAY = 'relay'
PROFILES = {PROFILE_TRAFFIC: handlers, PROFILE_RELAY: relay}

# Scripted reply kinds and the fields each accepts.
SCRIPT_KINDS = ('value', 'error', 'code', 'tree', 'malformed', 'none', 'close', 'default')
MALFORMED = ('body', 'version', 'options', 'short_length', 'huge_length',
             'compression', 'truncated', 'bytes')


class ScriptError(ValueError):
    pass


class Script:
    """One scripted answer to a command, used `times` times (None: until
    cleared)."""

    def __init__(self, fields):
        kind = fields.get('kind')
        if kind not in SCRIPT_KINDS:
            raise ScriptError('kind must be one of %s' % ', '.join(SCRIPT_KINDS))
        self.kind = kind
        self.delay = float(fields.get('delay') or 0)
        if self.delay < 0:
            raise ScriptError('delay must not be negative')
        times = fields.get('times', 1)
        if times is not None and (not isinstance(times, int) or times < 1):
            raise ScriptError('times must be a positive integer or null')
        self.times = times
        self.tree = None  # reply tree for value, error, code, tree
        self.raw = None   # how, data for malformed
        try:
            if kind == 'value':
                self.tree = codec.ok_reply(codec.from_json(fields['value']) if 'value' in fields else None)
            elif kind == 'error':
                names = errors.names_of(fields.get('names', 'TechnicalError'))
                self.tree = codec.error_reply(names, fields.get('message', ''))
            elif kind == 'code':
                payload = codec.from_json(fields['payload']) if 'payload' in fields else None
                self.tree = codec.reply_tree(int(fields['code']), payload)
            elif kind == 'tree':
                self.tree = codec.from_json(fields['tree'])
            elif kind == 'malformed':
                how = fields.get('how', 'body')
                if how not in MALFORMED:
                    raise ScriptError('how must be one of %s' % ', '.join(MALFORMED))
                self.raw = (how, bytes.fromhex(fields.get('data', '')))
        except (KeyError, TypeError, ValueError) as exc:
            if isinstance(exc, ScriptError):
                raise
            raise ScriptError('bad %s script: %s' % (kind, exc)) from None

    def describe(self):
        return {'scripted': self.kind, 'delay': self.delay}


def malformed_frame(how, data, message_id):
    """The bytes of a broken reply frame, for clients' error paths."""
    hdr = codec.HEADER
    if how == 'bytes':
        return data
    if how == 'body':
        body = data or b'\x08\x00'  # type 0: not a valid message
        return hdr.pack(1, 0, 0, message_id, len(body) + 12) + body
    body = codec.encode(codec.ok_reply())
    if how == 'version':
        return hdr.pack(2, 0, 0, message_id, len(body) + 12) + body
    if how == 'options':
        return hdr.pack(1, 0, 0x0100, message_id, len(body) + 12) + body
    if how == 'short_length':
        return hdr.pack(1, 0, 0, message_id, 11)
    if how == 'huge_length':
        return hdr.pack(1, 0, 0, message_id, codec.MAX_TOTAL_LENGTH + 1)
    if how == 'compression':
        body = data or b'not zlib data'
        return hdr.pack(1, codec.FLAG_COMPRESSED, 0, message_id, len(body) + 12) + body
    if how == 'truncated':
        # Announces more than is sent; the transport closes right after.
        return hdr.pack(1, 0, 0, message_id, len(body) + 112) + body
    raise ValueError(how)


class Plan:
    """What the transport does with one request: after `delay` seconds,
    either write `frame` bytes, run the handler (action "run"), send
    nothing, or close the connection."""

    __slots__ = ('delay', 'action', 'frame', 'ctx', 'args', 'close_after')

    def __init__(self, delay=0.0, action='reply', frame=None, ctx=None, args=None,
                 close_after=False):
        self.delay = delay
        self.action = action  # 'reply', 'run', 'none', 'close'
        self.frame = frame
        self.ctx = ctx
        self.args = args
        self.close_after = close_after


class Emulation:
    def __init__(self, registry=None, log=None, profile=PROFILE_TRAFFIC):
        if registry is None:
            registry = Registry()
            PROFILES[profile].load_all(registry)
        self.profile = profile
        self.registry = registry
        self.log = log or (lambda text: None)
        self.journal = []
        self.journal_listeners = []  # the transport's, for as long as it runs
        self.request_watchers = []   # the handlers' (held replies), until a reset
        self.scripts = {}
        self.dropped = set()
        self.added = set()
        self.config = {}
        self.store = None
        self.clock = Clock()
        self.reset()

    # -- state -------------------------------------------------------------

    def reset(self, config=None):
        """Fresh store, journal, scripts and handshake list. `config`
        entries replace the registered defaults ('ids' is 'int' or
        'string'); entries not given fall back to the defaults."""
        config = dict(config or {})
        unknown = set(config) - set(self.registry.defaults) - {'ids'}
        if unknown:
            raise ValueError('unknown config keys: %s' % ', '.join(sorted(unknown)))
        ids = config.pop('ids', ID_INT)
        if ids not in (ID_INT, ID_STRING):
            raise ValueError("ids must be 'int' or 'string'")
        merged = copy.deepcopy(self.registry.defaults)
        merged.update(config)
        merged['ids'] = ids
        previous = (self.config, self.store)
        self.config = merged
        self.store = ObjectStore(ids)
        try:
            for hook in self.registry.reset_hooks:
                hook(self)
        except Exception:
            # A configuration the equipment cannot be built from leaves the
            # emulator as it was.
            self.config, self.store = previous
            raise
        self.journal = []
        self._seq = 0
        self.request_watchers = []
        self.scripts = {}
        self.dropped = set()
        self.added = set()
        self.clock.reset()

    def command_names(self):
        """The handshake list: served commands minus dropped plus added, in
        ascending byte order, the handshake itself included."""
        served = set(self.registry.commands) - self.registry.unlisted
        names = (served | {HANDSHAKE}) - self.dropped | self.added
        return sorted(names, key=lambda n: n.encode('utf-8'))

    def lists(self, name):
        """Whether the handshake list names `name` (handlers that behave as
        an older server when a command is left out ask this)."""
        served = (name in self.registry.commands and name not in self.registry.unlisted
                  or name == HANDSHAKE)
        return (served and name not in self.dropped) or name in self.added

    def edit_commands(self, drop=(), add=(), restore=False):
        if restore:
            self.dropped.clear()
            self.added.clear()
        for name in drop:
            self.dropped.add(name)
            self.added.discard(name)
        for name in add:
            self.added.add(name)
            self.dropped.discard(name)
        return self.command_names()

    def add_script(self, command, fields):
        script = Script(fields)
        self.scripts.setdefault(command, []).append(script)
        return script

    def clear_scripts(self, command=None):
        if command is None:
            self.scripts.clear()
        else:
            self.scripts.pop(command, None)

    def session_closed(self, session_id):
        """A client connection went away: its objects go with it."""
        for hook in self.registry.close_hooks:
            hook(self, session_id)
        return self.store.destroy_owned(session_id)

    # -- requests ----------------------------------------------------------

    def _record(self, entry):
        entry['seq'] = self._seq
        self._seq += 1
        self.journal.append(entry)
        for listener in self.journal_listeners + self.request_watchers:
            listener(entry)

    def frame_error(self, session_id, text):
        """A frame the transport refused (bad header, bad compression)."""
        self._record({'conn': session_id, 'id': None, 'command': None, 'args': None,
                      'flags': None, 'error': text, 'reply': {'closed': True}})

    def accept(self, session_id, message_id, flags, body):
        """Journal one request and decide how to answer it."""
        entry = {'conn': session_id, 'id': message_id, 'command': None, 'args': None,
                 'flags': flags, 'error': None, 'reply': None}
        try:
            name, args = codec.decode_request(body)
        except (codec.DecodeError, codec.ArgumentError) as exc:
            entry['error'] = str(exc)
            entry['reply'] = {'code': codec.RESULT_EXCEPTION}
            self._record(entry)
            frame = codec.build_frame(codec.encode(codec.error_reply(
                ['TechnicalError'], 'Failed to deserialize message.')), message_id)
            return Plan(frame=frame)
        entry['command'] = name
        entry['args'] = codec.to_json(args)
        self._record(entry)

        script = self._take_script(name)
        ctx = Context(self, session_id, message_id, name)
        if script is None:
            entry['reply'] = {'handled': True}
            return Plan(action='run', ctx=ctx, args=args)
        entry['reply'] = script.describe()
        if script.kind == 'default':
            return Plan(script.delay, 'run', ctx=ctx, args=args)
        if script.kind == 'none':
            return Plan(script.delay, 'none')
        if script.kind == 'close':
            return Plan(script.delay, 'close')
        if script.kind == 'malformed':
            how, data = script.raw
            return Plan(script.delay, 'reply', frame=malformed_frame(how, data, message_id),
                        close_after=how == 'truncated')
        return Plan(script.delay, 'reply', frame=codec.build_frame(codec.encode(script.tree), message_id))

    def _take_script(self, name):
        queue = self.scripts.get(name)
        if not queue:
            return None
        script = queue[0]
        if script.times is not None:
            script.times -= 1
            if script.times == 0:
                queue.pop(0)
                if not queue:
                    del self.scripts[name]
        return script

    def run(self, ctx, args):
        """Calls the command's handler: the result tree, or an awaitable of
        it, or raises for the error path (see `error_tree`)."""
        name = ctx.command
        if name == HANDSHAKE and name not in self.dropped:
            return codec.Node(codec.STRING, self.command_names())
        handler = self.registry.commands.get(name)
        if handler is None or not self.lists(name):
            raise errors.ServerError(['UnknownCommand'], name)
        for hook in self.registry.command_hooks:
            hook(ctx)
        return handler(ctx, args)

    def result_tree(self, value):
        return codec.ok_reply(value)

    def error_tree(self, exc):
        """The host's exception mapper: every failure of a command becomes a
        code-101 reply, so that no client waits forever on a bug here."""
        if isinstance(exc, errors.ServerError):
            return codec.error_reply(exc.names, exc.message)
        if isinstance(exc, (codec.ArgumentError, codec.DecodeError)):
            return codec.error_reply(['TechnicalError'], str(exc))
        self.log('handler failure:\n' + ''.join(
            traceback.format_exception(type(exc), exc, exc.__traceback__)))
        return codec.error_reply(['TechnicalError'], '%s: %s' % (type(exc).__name__, exc))

    def note_reply(self, ctx, tree):
        """Completes the journal entry of a handled request with its code."""
        for entry in reversed(self.journal):
            if entry['id'] == ctx.message_id and entry['conn'] == ctx.session_id:
                if entry['reply'] and entry['reply'].get('handled'):
                    entry['reply'] = {'code': tree.items[0].items[0]}
                break


def stderr_log(text):
    sys.stderr.write('lwemu: %s\n' % text)
    sys.stderr.flush()
