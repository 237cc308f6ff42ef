"""Area `Capture`: a port's frame captures. A running capture keeps, until
"Capture.Clear", the frames a control request hands it and every send of a
stream on another port (`_traffic.RECEIVERS`): the frame's configured bytes,
stamped with its arrival (send slot plus the receive latency).

Every command but Add takes the capture's id first.

| command | arguments after the id | reply; refusals |
|---|---|---|
| Add | [port id] | new id (class Capture, a child of the port) |
| Destroy | | none; unknown ids tolerated |
| SetFilter | STRING filter | none; a refused filter (`_analyser.bad_filter`): BadFilter |
| Start / Stop | | none; either in any state |
| Clear | | none; the frames and counts go |
| GetStatus | | counter map LIST[INT32 ids, INT64 values]: 100 packets, 110 bytes, 120 CRC errors, 130 duration (ns, on the clock, while running and up to the stop), 140 state (3 running, 2 not) |
| GetFrames | INT64 start, INT64 count | LIST[INT64 time stamp (clock ns), LIST of LIST[INT64 time stamp, STRING bytes]] from index start, at most count of them |

"Capture.GetStatus" and "Capture.GetFrames" are read commands (`lwemu.batch`):
"Capture.GetFrames/Batch" takes [ids, starts, counts].

Control request {"op": "capture", "id": capture id, ...}: "frames": a list of
[time stamp, hex bytes] kept by a running capture (a stopped one drops them);
"reply_limit": at most this many records per "Capture.GetFrames" answer
(0: empty answers; null: no limit); "count_extra": the packet count reports
this many more than the frames held; "status": {id: value} replaces entries
of the status map; "short_values": the status map's value array loses that
many entries at its end. Answers {"held": frames held}.
"""

from .. import codec
from ..codec import I32, I64, L, STR
from ..errors import ServerError
from ..store import ObjectClass
from . import _analyser, _traffic

RUNNING, STOPPED = 3, 2


def _on_create(ctx, obj, args):
    obj.data.update(filter='', running=False, frames=[], started=None, duration=0, errors=0,
                    reply_limit=None, count_extra=0, status={}, short_values=0)


def _capture(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'capture')), 'Capture')


def _set_filter(ctx, args):
    obj = _capture(ctx, args)
    text = codec.read_bytes(codec.arg(args, 1, 'filter'), 'filter').decode('utf-8', 'replace')
    if _analyser.bad_filter(text):
        raise ServerError('BadFilter', text)
    obj.data['filter'] = text


def _duration(ctx, obj):
    if obj.data['running']:
        return obj.data['duration'] + ctx.emulation.clock.now() - obj.data['started']
    return obj.data['duration']


def _start(ctx, args):
    obj = _capture(ctx, args)
    if not obj.data['running']:
        obj.data.update(running=True, started=ctx.emulation.clock.now())


def _stop(ctx, args):
    obj = _capture(ctx, args)
    if obj.data['running']:
        obj.data['duration'] = _duration(ctx, obj)
        obj.data.update(running=False, started=None)


def _clear(ctx, args):
    obj = _capture(ctx, args)
    obj.data.update(frames=[], duration=0, errors=0)
    if obj.data['running']:
        obj.data['started'] = ctx.emulation.clock.now()


def _status(ctx, args):
    obj = _capture(ctx, args)
    frames = obj.data['frames']
    values = {100: len(frames) + obj.data['count_extra'],
              110: sum(len(bytes.fromhex(f[1])) for f in frames),
              120: obj.data['errors'], 130: _duration(ctx, obj),
              140: RUNNING if obj.data['running'] else STOPPED}
    values.update({int(k): v for k, v in obj.data['status'].items()})
    ids = sorted(values)
    numbers = [values[i] for i in ids]
    if obj.data['short_values']:
        numbers = numbers[:max(0, len(numbers) - obj.data['short_values'])]
    return L(I32(*ids), I64(*numbers))


def _frames(ctx, args):
    obj = _capture(ctx, args)
    start = codec.read_int64(codec.arg(args, 1, 'start'), 'start')
    count = codec.read_int64(codec.arg(args, 2, 'count'), 'count')
    if start < 0 or count < 0:
        raise ServerError('InvalidConfig', 'start %d, count %d' % (start, count))
    limit = obj.data['reply_limit']
    if limit is not None:
        count = min(count, limit)
    records = [L(I64(stamp), STR(bytes.fromhex(data))) for stamp, data in obj.data['frames'][start:start + count]]
    return L(I64(ctx.emulation.clock.wall()), L(*records))


def _control(emulation, request):
    obj = emulation.store.get(request['id'], 'Capture')
    if 'frames' in request and obj.data['running']:
        obj.data['frames'].extend([int(stamp), bytes.fromhex(data).hex()] for stamp, data in request['frames'])
    for field in ('reply_limit', 'count_extra', 'status', 'short_values'):
        if field in request:
            obj.data[field] = request[field]
    return {'held': len(obj.data['frames'])}


def _receive(emulation, stream, deliveries):
    captures = [c for c in emulation.store.objects(['Capture'])
                if c.data['running'] and c.parent != stream.parent]
    if not captures:
        return
    latency = emulation.config['rx']['latency']
    for delivery in deliveries:
        frame, n = delivery['frame'], delivery['frames']
        contents = frame.data.get('contents') or bytes(frame.data.get('length', 60)).hex()
        start, end = delivery['start'], delivery['end']
        stamps = [start + (end - start) * i // max(n - 1, 1) + latency for i in range(n)]
        for capture in captures:
            capture.data['frames'].extend([stamp, contents] for stamp in stamps)


_traffic.RECEIVERS.append(_receive)


CAPTURE = ObjectClass('Capture', create='Capture.Add', destroy='Capture.Destroy', parents='Port',
                      on_create=_on_create)


def register(registry):
    registry.object_class(CAPTURE)
    registry.command('Capture.SetFilter', _set_filter)
    registry.command('Capture.Start', _start)
    registry.command('Capture.Stop', _stop)
    registry.command('Capture.Clear', _clear)
    registry.read_command('Capture.GetStatus', _status)
    registry.read_command('Capture.GetFrames', _frames)
    registry.control_op('capture', _control)
