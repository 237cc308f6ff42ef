"""Receive results of ports: what every port received of the frames the
streams of the other ports sent, split into unicast and broadcast, as a
counter snapshot and as a history of samples, with the port's two sampling
settings.

Receiving: a frame sent on a port reaches every other port of the same
server (`_traffic.RECEIVERS`, as for the receive analysers of
`_receive.py`), arriving at its send time plus the 'rx' entry's latency
(when an analyser area declared it; else at once). A frame whose first six
bytes (the destination MAC) are all ones counts as broadcast, any other as
unicast. Per port (data 'rx_results', not shown by `objects()`), since the
port's creation or its "Port.ResetCounters": a tally of each kind (frames,
bytes without the frame check sequence, first and last arrival, smallest
and largest size), and the sampling state: the interval (ns) and the
interval count (samples in the buffer, the running one included), the start
of the running interval, the running interval's two tallies and the closed
samples not fetched yet (oldest first, at most count - 1). A port samples
from the last settle of the sending model before it was first seen (so no
later than its first frame); samples close at start + k * interval; the
frames of one send step count in the interval in which the step's first
frame arrived.

| command | arguments after the port id | reply |
|---|---|---|
| Port.GetCounters | | LIST[INT64 time stamp, LIST[unicast map, broadcast map]] |
| Port.GetHistoryCounters | | LIST[INT64 time stamp, LIST of interval pairs, LIST of cumulative pairs]; a pair is LIST[unicast map, broadcast map]. The closed samples (they leave the buffer) and the running one, last |
| Port.GetIntervalDuration | | INT64 ns (the 'sampling' entry's `interval`, 1 s) |
| Port.SetIntervalDuration | INT64 ns | none; -1: the default; outside `interval_range`: InvalidConfig. The buffer empties and a new interval starts |
| Port.GetIntervalCount | | INT64 samples (`buffer`, 10) |
| Port.SetIntervalCount | INT64 samples | none; -1: the default; outside `buffer_range`: InvalidConfig. The oldest samples beyond the new count leave the buffer |

Both reads have their batched form "<name>/Batch" (`lwemu.batch`).
"Port.ResetCounters" (`port.py`) also empties this port's counts and
buffer; the sampling settings stay.

A counter map is LIST[INT32 ids, INT64 values] of the Trigger counters:
100 PacketCount, 110 ByteCount, 120 Timestamp (wall clock ns: the read's
for a snapshot, the interval's end for a sample), 130 TimestampFirst, 140
TimestampLast, 150 FramesizeMinimum, 160 FramesizeMaximum (the four left
out of a map that counted nothing), 170 IntervalDuration.

Scripts (control request `port_result_script`): {"command":
"Port.GetCounters" or "Port.GetHistoryCounters", "id": the port's id,
"times": reads it is used for (null, the default: until cleared), and any
of}:

| field | effect |
|---|---|
| timestamp | the record's time stamp |
| unicast, broadcast | edits of that map (of every pair, for a history): `pairs`, `omit`, `set`, `append`, or `ids` and `values` alone, as for the stream results (`_results.py`) |
| interval, cumulative | histories: the list replaced by [{"unicast": [[id, value], ...], "broadcast": [...]}, ...] (a missing side is an empty map), edited after by unicast and broadcast |
| tree | the whole record as a JSON tree |

Values must fit: ids INT32, values INT64. {"op": "clear_port_result_scripts",
"command": ..., "id": ...} clears those of one port, one command, or all.
{"op": "port_receive"} answers {"clock": ns, "ports": [{"id", "unicast":
tally, "broadcast": tally}, ...]} with the tallies brought up to the clock.
"""

import weakref

from .. import codec
from ..codec import I32, I64, L
from ..errors import ServerError
from . import _results, _traffic

PACKETS, BYTES, TIMESTAMP, FIRST, LAST, SIZE_MIN, SIZE_MAX, INTERVAL = (
    100, 110, 120, 130, 140, 150, 160, 170)
BROADCAST_MAC = b'\xff' * 6
KINDS = ('unicast', 'broadcast')
READS = ('Port.GetCounters', 'Port.GetHistoryCounters')
MAP_EDITS = ('pairs', 'omit', 'set', 'append', 'ids', 'values')

_SCRIPTS = weakref.WeakKeyDictionary()


# -- counting --------------------------------------------------------------

class PortResults:
    """What the server keeps of one port's receive counters (see the
    module's description)."""

    __slots__ = ('tally', 'interval', 'buffer', 'start', 'current', 'closed')

    def __init__(self, emulation):
        settings = emulation.config['sampling']
        self.interval = settings['interval']
        self.buffer = settings['buffer']
        self.reset(emulation)

    def reset(self, emulation):
        self.tally = {k: _results.new_tally() for k in KINDS}
        self.start = emulation.clock.now()
        self.current = {k: _results.new_tally() for k in KINDS}
        self.closed = []

    def close_until(self, reading):
        """Closes every sample whose end is at or before `reading`."""
        k = (reading - self.start) // self.interval
        if k < 1:
            return
        # Only the newest `buffer` closings can stay in the buffer.
        for j in range(max(1, k - self.buffer), k + 1):
            end = self.start + j * self.interval
            self.closed.append({'end': end, 'interval': self.current,
                                'cumulative': {kind: dict(self.tally[kind]) for kind in KINDS}})
            self.current = {kind: _results.new_tally() for kind in KINDS}
        self.start += k * self.interval
        self.trim()

    def trim(self):
        del self.closed[:max(len(self.closed) - (self.buffer - 1), 0)]

    def restart(self, emulation):
        self.start = emulation.clock.now()
        self.current = {k: _results.new_tally() for k in KINDS}
        self.closed = []


def results_of(emulation, port, since=None):
    """The port's results, made on first use (sampling from `since`, else
    from the clock's reading)."""
    r = port.data.get('rx_results')
    if r is None:
        r = port.data['rx_results'] = PortResults(emulation)
        if since is not None:
            r.start = since
    if port.data.get('counter_resets', 0) != port.data.get('rx_resets_seen', 0):
        port.data['rx_resets_seen'] = port.data.get('counter_resets', 0)
        r.reset(emulation)
    return r


def _is_broadcast(frame):
    return bytes.fromhex(frame.data['contents'][:12]) == BROADCAST_MAC


def _latency(emulation):
    rx = emulation.config.get('rx')
    return rx['latency'] if isinstance(rx, dict) and 'latency' in rx else 0


def _receive(emulation, stream, deliveries):
    ports = [p for p in emulation.store.objects('Port') if p.id != stream.parent]
    if not ports:
        return
    seed = emulation.config.get('seed', _traffic.DEFAULT_SEED)
    latency = _latency(emulation)
    for delivery in deliveries:
        frame, n = delivery['frame'], delivery['frames']
        sizes = _traffic.size_counts(frame, seed, delivery['first'], delivery['first'] + n)
        step = {'frames': n, 'bytes': delivery['bytes'], 'first': delivery['start'] + latency,
                'last': delivery['end'] + latency, 'min': min(sizes), 'max': max(sizes)}
        kind = 'broadcast' if _is_broadcast(frame) else 'unicast'
        for port in ports:
            r = results_of(emulation, port)
            r.close_until(step['first'])
            _results._add(r.tally[kind], step)
            _results._add(r.current[kind], step)


_traffic.RECEIVERS.append(_receive)

# Per store: the clock reading of the last settle, from which a port made
# since samples (so its grid starts no later than its first frame).
_LAST = weakref.WeakKeyDictionary()


def _settle_hook(emulation, now):
    last = _LAST.get(emulation.store, now)
    for port in emulation.store.objects('Port'):
        results_of(emulation, port, since=last)
    _LAST[emulation.store] = now


_traffic.SETTLE_HOOKS.append(_settle_hook)


def _up_to_date(emulation, port):
    _traffic.settle(emulation)
    r = results_of(emulation, port)
    r.close_until(emulation.clock.now())
    return r


# -- records ---------------------------------------------------------------

def _map(emulation, tally, stamp, interval):
    pairs = [(PACKETS, tally['frames']), (BYTES, tally['bytes']), (TIMESTAMP, stamp)]
    if tally['frames']:
        pairs += [(FIRST, _results.wall(emulation, tally['first'])),
                  (LAST, _results.wall(emulation, tally['last'])),
                  (SIZE_MIN, tally['min']), (SIZE_MAX, tally['max'])]
    pairs.append((INTERVAL, interval))
    return pairs


def _pair(emulation, tallies, stamp, interval):
    return {kind: _map(emulation, tallies[kind], stamp, interval) for kind in KINDS}


def snapshot(emulation, port):
    r = _up_to_date(emulation, port)
    now = _results.wall(emulation, emulation.clock.now())
    return {'timestamp': now, 'pair': _pair(emulation, r.tally, now, r.interval)}


def history(emulation, port):
    r = _up_to_date(emulation, port)
    samples = r.closed + [{'end': r.start + r.interval, 'interval': r.current, 'cumulative': r.tally}]
    r.closed = []
    out = {'timestamp': _results.wall(emulation, emulation.clock.now())}
    for list_kind in ('interval', 'cumulative'):
        out[list_kind] = [_pair(emulation, s[list_kind], _results.wall(emulation, s['end']), r.interval)
                          for s in samples]
    return out


def _pack_map(pairs):
    return L(I32(*[p[0] for p in pairs]), I64(*[p[1] for p in pairs]))


def _pack_pair(pair):
    return L(*(_pack_side(pair, kind) for kind in KINDS))


def _pack_side(pair, kind):
    raw = pair.get(kind + '_raw')
    if raw is not None:  # unequal arrays, as a script gave them
        return L(I32(*raw[0]), I64(*raw[1]))
    return _pack_map(pair[kind])


def pack(command, record):
    if 'tree' in record:
        return record['tree']
    if command == 'Port.GetCounters':
        return L(I64(record['timestamp']), _pack_pair(record['pair']))
    return L(I64(record['timestamp']), L(*(_pack_pair(p) for p in record['interval'])),
             L(*(_pack_pair(p) for p in record['cumulative'])))


# -- scripts -----------------------------------------------------------------

def _edit_side(pair, kind, edit):
    pairs = pair[kind]
    if 'ids' in edit or 'values' in edit:
        ids = list(edit.get('ids', [p[0] for p in pairs]))
        values = list(edit.get('values', [p[1] for p in pairs]))
        out = dict(pair)
        out[kind + '_raw'] = (ids, values)
        return out
    ids, values = _results._edit_map(([p[0] for p in pairs], [p[1] for p in pairs]), edit)
    out = dict(pair)
    out[kind] = list(zip(ids, values))
    return out


def _edited(command, record, script):
    if 'tree' in script:
        return {'tree': script['tree']}
    record = dict(record)
    if 'timestamp' in script:
        record['timestamp'] = script['timestamp']
    if command == 'Port.GetCounters':
        targets = ['pair']
    else:
        targets = ['interval', 'cumulative']
        for list_kind in targets:
            if list_kind in script:
                record[list_kind] = [{kind: [tuple(p) for p in given.get(kind, [])] for kind in KINDS}
                                     for given in script[list_kind]]
    for kind in KINDS:
        edit = script.get(kind)
        if edit is None:
            continue
        for target in targets:
            if target == 'pair':
                record['pair'] = _edit_side(record['pair'], kind, edit)
            else:
                record[target] = [_edit_side(p, kind, edit) for p in record[target]]
    return record


def _check_script(command, request):
    script = {k: v for k, v in request.items() if k not in ('op', 'command', 'id', 'times')}
    allowed = {'timestamp', 'tree', 'unicast', 'broadcast'}
    if command == 'Port.GetHistoryCounters':
        allowed |= {'interval', 'cumulative'}
    if set(script) - allowed:
        raise ValueError('%s scripts have no field %s' % (command, sorted(set(script) - allowed)))
    if 'tree' in script:
        script['tree'] = codec.from_json(script['tree'])
    for kind in KINDS:
        edit = script.get(kind)
        if edit is None:
            continue
        if not isinstance(edit, dict) or set(edit) - set(MAP_EDITS):
            raise ValueError('%s: an object of %s' % (kind, ', '.join(MAP_EDITS)))
        if ('ids' in edit or 'values' in edit) and set(edit) - {'ids', 'values'}:
            raise ValueError('%s: ids and values go alone' % kind)
    for list_kind in ('interval', 'cumulative'):
        given = script.get(list_kind)
        if given is not None and (not isinstance(given, list)
                                  or not all(isinstance(p, dict) and not set(p) - set(KINDS) for p in given)):
            raise ValueError('%s: a list of {"unicast": pairs, "broadcast": pairs}' % list_kind)
    blank_pair = {kind: [] for kind in KINDS}
    blank = ({'timestamp': 0, 'pair': blank_pair} if command == 'Port.GetCounters'
             else {'timestamp': 0, 'interval': [blank_pair], 'cumulative': [blank_pair]})
    pack(command, _edited(command, blank, script))  # a misfit raises here
    return script


def _key(request_id):
    if isinstance(request_id, bool) or not isinstance(request_id, (int, str)):
        raise ValueError('id must be an integer or a text')
    return str(request_id)


def script_op(emulation, request):
    command = request['command']
    if command not in READS:
        raise ValueError('%s is not a port result read' % command)
    times = request.get('times')
    if times is not None and (type(times) is not int or times < 1):
        raise ValueError('times must be a positive integer or null')
    script = _check_script(command, request)
    scripts = _SCRIPTS.setdefault(emulation.store, {})
    scripts.setdefault((command, _key(request['id'])), []).append([script, times])
    return {}


def clear_scripts_op(emulation, request):
    scripts = _SCRIPTS.setdefault(emulation.store, {})
    command, rid = request.get('command'), request.get('id')
    for key in list(scripts):
        if (command is None or key[0] == command) and (rid is None or key[1] == _key(rid)):
            del scripts[key]
    return {}


def _take_script(emulation, command, port):
    queue = _SCRIPTS.setdefault(emulation.store, {}).get((command, codec.id_text(port.id)))
    if not queue:
        return None
    script, times = queue[0]
    if times is not None:
        queue[0][1] -= 1
        if queue[0][1] == 0:
            queue.pop(0)
    return script


def _reader(command, build):
    def handler(ctx, args):
        port = ctx.store.get(codec.read_id(codec.arg(args, 0, 'port')), 'Port')
        record = build(ctx.emulation, port)
        script = _take_script(ctx.emulation, command, port)
        return pack(command, record if script is None else _edited(command, record, script))
    return handler


def _json_id(remote_id):
    return remote_id if isinstance(remote_id, int) else codec.id_text(remote_id)


def report_op(emulation, request=None):
    _traffic.settle(emulation)
    ports = []
    for port in emulation.store.objects('Port'):
        r = results_of(emulation, port)
        r.close_until(emulation.clock.now())
        ports.append({'id': _json_id(port.id), 'unicast': dict(r.tally['unicast']),
                      'broadcast': dict(r.tally['broadcast'])})
    return {'clock': emulation.clock.now(), 'ports': ports}


# -- settings ----------------------------------------------------------------

SETTINGS = (
    ('IntervalDuration', 'interval', 'interval_range', 'sampling interval'),
    ('IntervalCount', 'buffer', 'buffer_range', 'interval count'),
)


def _port_results(ctx, args):
    port = ctx.store.get(codec.read_id(codec.arg(args, 0, 'port')), 'Port')
    return _up_to_date(ctx.emulation, port)


def _getter(key):
    return lambda ctx, args: I64(getattr(_port_results(ctx, args), key))


def _setter(key, bounds, what):
    def handler(ctx, args):
        r = _port_results(ctx, args)
        value = codec.read_int64(codec.arg(args, 1, what), what)
        settings = ctx.config['sampling']
        if value == -1:
            value = settings[key]
        low, high = settings[bounds]
        if not low <= value <= high:
            raise ServerError('InvalidConfig', '%s %d outside %d..%d' % (what, value, low, high))
        setattr(r, key, value)
        if key == 'interval':
            r.restart(ctx.emulation)
        else:
            r.trim()
    return handler


def register(registry):
    _results.register_common(registry)
    registry.read_command('Port.GetCounters', _reader('Port.GetCounters', snapshot))
    registry.read_command('Port.GetHistoryCounters', _reader('Port.GetHistoryCounters', history))
    for name, key, bounds, what in SETTINGS:
        registry.command('Port.Get%s' % name, _getter(key))
        registry.command('Port.Set%s' % name, _setter(key, bounds, what))
    registry.control_op('port_result_script', script_op)
    registry.control_op('clear_port_result_scripts', clear_scripts_op)
    registry.control_op('port_receive', report_op)
