"""Command registry: the wire names the emulator serves and their handlers.

Each area module in `lwemu.handlers` has a `register(registry)` function that
adds its commands (one by one or through an `ObjectClass`) and, where it
holds equipment, a reset hook that puts that equipment into a fresh store.
No central switch: a new area is a new module.

A handler is `handler(ctx, args)` where `args` is the argument tree (a LIST)
and `ctx` a `Context`. It returns the result tree, None for a command
without result, or an awaitable of either (for commands that answer
later); it raises `errors.ServerError` to answer with code 101.

Read commands (`read_command`) come with their batched "/Batch" form and
the read scripts of `lwemu.batch`.
"""

from . import batch
from .store import ObjectClass


class Context:
    """What a handler sees of one request."""

    __slots__ = ('emulation', 'session_id', 'message_id', 'command')

    def __init__(self, emulation, session_id, message_id, command):
        self.emulation = emulation
        self.session_id = session_id
        self.message_id = message_id
        self.command = command

    @property
    def store(self):
        return self.emulation.store

    @property
    def config(self):
        return self.emulation.config


class Registry:
    def __init__(self):
        self.commands = {}
        self.classes = {}
        self.reset_hooks = []
        self.defaults = {}
        self.command_hooks = []
        self.close_hooks = []
        self.control_ops = {}
        self.reads = {}         # read command name -> its batched form's name
        self.unlisted = set()   # served, but not in the handshake list until added
        self.control_op('read_script', batch.script_op)
        self.control_op('clear_read_scripts', batch.clear_op)

    def command(self, name, handler=None):
        """Registers `handler` under `name`; usable as a decorator."""
        if handler is None:
            return lambda fn: self.command(name, fn)
        if name in self.commands:
            raise ValueError('command already registered: %s' % name)
        if not callable(handler):
            raise TypeError('handler of %s is not callable' % name)
        self.commands[name] = handler
        return handler

    def read_command(self, name, handler, batch_listed=True, scalar=None):
        """Registers a read command [id, more...] and its batched form
        "<name>/Batch" (see `lwemu.batch`). `scalar` is the node kind of a
        single answer that is one value (its batch answers one array of that
        kind); None for records (a LIST of them). `batch_listed=False`
        leaves the batched form out of the handshake list (and so
        unanswered) until a test adds it."""
        self.command(name, batch.single(name, handler))
        wire = batch.batch_name(name)
        self.command(wire, batch.batched(name, handler, scalar))
        self.reads[name] = wire
        if not batch_listed:
            self.unlisted.add(wire)
        return handler

    def object_class(self, cls):
        if not isinstance(cls, ObjectClass):
            raise TypeError('expected an ObjectClass')
        if cls.name in self.classes:
            raise ValueError('class already registered: %s' % cls.name)
        self.classes[cls.name] = cls
        for name, handler in cls.commands():
            self.command(name, handler)
        return cls

    def on_reset(self, hook):
        """`hook(emulation)` runs after every reset, on the fresh store, in
        registration order (handler modules load in name order)."""
        self.reset_hooks.append(hook)
        return hook

    def on_session_closed(self, hook):
        """`hook(emulation, session_id)` runs when a client connection
        closes, before its objects go."""
        self.close_hooks.append(hook)
        return hook

    def before_command(self, hook):
        """`hook(ctx)` runs before every command's handler (not for
        scripted replies), for state that moves with the clock and must be
        brought up to date before a command looks at it or changes it."""
        self.command_hooks.append(hook)
        return hook

    def control_op(self, op, handler):
        """A control-channel request of an area: `handler(emulation,
        request)` answers a JSON object (raising ValueError, KeyError or
        TypeError refuses the request)."""
        if op in self.control_ops:
            raise ValueError('control op already registered: %s' % op)
        self.control_ops[op] = handler
        return handler

    def default_config(self, key, value):
        """A configuration entry (JSON data) with its default, replaceable
        through the control channel's reset."""
        if key in self.defaults:
            raise ValueError('config key already declared: %s' % key)
        self.defaults[key] = value
