"""Read commands and their batched "/Batch" forms.

A read command answers one object's data: "<Area>.<Read>" [id, more...].
Its batched form "<Area>.<Read>/Batch" reads many objects in one request:

| | tree |
|---|---|
| arguments | LIST with one array per argument of the single command: [ids], or [ids, INT64 array, ...]; element i of every array makes up call i (an array of LIST kind gives its child i) |
| reply | the single answers in call order: one array of that kind when the command answers a scalar (an INT64 array for "Interface.GetSpeed"), else a LIST of the answers (the records) |

Arrays of unequal length, or no array at all, are refused with
TechnicalError; the empty id list (INT32 []) is a batch of no calls. A call
that fails fails the whole batch with its error (an unknown identifier:
"Remote object not found: <id>"); the answers are computed in call order, so
reads that consume server state (a history's closed samples) consume it for
every object of the batch or, on failure, for those before the failing one.

Whether the batched form is in the handshake list is the read command's
choice (`Registry.read_command(..., batch_listed=...)`); a form left out is
answered as an unknown command until a test adds it (`add_commands`).

Scripts of a read command's shape and timing (control request
`read_script`, fixture `read_script`), each used `times` times (null: until
cleared), the oldest first, for the single or the "/Batch" name given:

| field | meaning |
|---|---|
| drop | "/Batch" only: leave out the last N answers (a short reply) |
| extra | "/Batch" only: repeat the last answer N more times (a long reply) |
| hold_until | hold the reply until `hold_count` (1) requests of this command arrived after it; if they do not within `hold_timeout` seconds (5), answer TechnicalError "held reply of <name>: ..." instead |

The answers are taken when the request arrives; a held reply only leaves
later. So a client that sends batch A, then batch B, and only then waits, is
answered; one that waits for A before sending B sees A's error. Control
request {"op": "clear_read_scripts", "command": name or null}.
"""

import asyncio
import weakref

from . import codec
from .errors import ServerError

BATCH = '/Batch'
SCALAR_KINDS = (codec.INT32, codec.INT64, codec.DOUBLE, codec.STRING)
DEFAULT_HOLD_TIMEOUT = 5.0

# Read scripts per store, so that a reset (a new store) forgets them.
_SCRIPTS = weakref.WeakKeyDictionary()


def batch_name(name):
    return name + BATCH


def split_calls(args, name):
    """The argument LISTs of the single calls of a batch."""
    if not isinstance(args, codec.Node) or args.kind != codec.LIST or not args.items:
        raise ServerError('TechnicalError', '%s: expected LIST of argument arrays' % name)
    arrays = args.items
    lengths = {len(a.items) for a in arrays}
    if len(lengths) != 1:
        raise ServerError('TechnicalError', '%s: argument arrays of unequal length %s'
                          % (name, sorted(len(a.items) for a in arrays)))
    count = lengths.pop()
    return [codec.L(*(a.items[i] if a.kind == codec.LIST else codec.Node(a.kind, [a.items[i]])
                      for a in arrays))
            for i in range(count)]


def pack_answers(answers, scalar):
    """The batch reply of the single answers: one array of kind `scalar`,
    or a LIST."""
    if scalar is None:
        return codec.Node(codec.LIST, answers)
    return codec.Node(scalar, [a.items[0] for a in answers])


class Script:
    __slots__ = ('drop', 'extra', 'hold_until', 'hold_count', 'hold_timeout', 'times')

    def __init__(self, request):
        batched = request['command'].endswith(BATCH)
        self.drop = _count(request, 'drop', 0)
        self.extra = _count(request, 'extra', 0)
        if (self.drop or self.extra) and not batched:
            raise ValueError('drop and extra shape "/Batch" replies only')
        self.hold_until = request.get('hold_until')
        if self.hold_until is not None and not isinstance(self.hold_until, str):
            raise ValueError('hold_until names a command')
        self.hold_count = _count(request, 'hold_count', 1)
        self.hold_timeout = float(request.get('hold_timeout', DEFAULT_HOLD_TIMEOUT))
        if self.hold_timeout < 0:
            raise ValueError('hold_timeout must not be negative')
        times = request.get('times', 1)
        if times is not None and (type(times) is not int or times < 1):
            raise ValueError('times must be a positive integer or null')
        self.times = times


def _count(request, key, default):
    value = request.get(key, default)
    if type(value) is not int or value < 0:
        raise ValueError('%s must be a non-negative integer' % key)
    return value


def _scripts(emulation):
    return _SCRIPTS.setdefault(emulation.store, {})


def _take(emulation, name):
    queue = _scripts(emulation).get(name)
    if not queue:
        return None
    script = queue[0]
    if script.times is not None:
        script.times -= 1
        if script.times == 0:
            queue.pop(0)
    return script


def script_op(emulation, request):
    """Control request `read_script` (see the module's description)."""
    command = request['command']
    if not isinstance(command, str):
        raise ValueError('command must be a text')
    base = command[:-len(BATCH)] if command.endswith(BATCH) else command
    if base not in emulation.registry.reads:
        raise ValueError('%s is not a read command' % command)
    _scripts(emulation).setdefault(command, []).append(Script(request))
    return {}


def clear_op(emulation, request):
    command = request.get('command')
    if command is None:
        _scripts(emulation).clear()
    else:
        _scripts(emulation).pop(command, None)
    return {}


def _held(emulation, name, value, script):
    """The reply `value`, held until the script's requests arrived. The
    count starts now, when the held request is handled: requests read in
    the same pass (a client's whole burst arrives in one read) count too,
    even before the waiting task first runs."""
    arrived = asyncio.get_running_loop().create_future()
    seen = [0]

    def listener(entry):
        if entry['command'] == script.hold_until:
            seen[0] += 1
            if seen[0] >= script.hold_count and not arrived.done():
                arrived.set_result(None)
                emulation.request_watchers.remove(listener)

    emulation.request_watchers.append(listener)
    # A wait cancelled before it ever ran (its session closed) leaves the
    # listener counting, harmlessly, until its requests arrive or a reset.

    async def wait():
        try:
            if script.hold_count:
                await asyncio.wait_for(arrived, script.hold_timeout)
        except asyncio.TimeoutError:
            raise ServerError('TechnicalError', 'held reply of %s: %d of %d %s requests arrived in %g s'
                              % (name, seen[0], script.hold_count, script.hold_until,
                                 script.hold_timeout)) from None
        finally:
            if listener in emulation.request_watchers:
                emulation.request_watchers.remove(listener)
        return value
    return wait()


def _shaped(ctx, name, value, script):
    if script is None or script.hold_until is None:
        return value
    return _held(ctx.emulation, name, value, script)


def single(name, handler):
    """The single read with its scripts."""
    def read(ctx, args):
        script = _take(ctx.emulation, name)
        return _shaped(ctx, name, handler(ctx, args), script)
    return read


def batched(name, handler, scalar=None):
    """The "/Batch" form of the read `handler`."""
    if scalar is not None and scalar not in SCALAR_KINDS:
        raise ValueError('scalar answers are of kind %s' % ', '.join(SCALAR_KINDS))
    wire = batch_name(name)

    def read(ctx, args):
        script = _take(ctx.emulation, wire)
        answers = [handler(ctx, call) for call in split_calls(args, wire)]
        if script is not None:
            if script.drop:
                answers = answers[:max(len(answers) - script.drop, 0)]
            if answers:
                answers += [answers[-1]] * script.extra
        return _shaped(ctx, wire, pack_answers(answers, scalar), script)
    return read
