"""Transmit results of the emulated server: what the streams and frames
sent, as the server counts, samples and reports it, and the scripted
records that override those reports.

Not an area of its own (the leading underscore keeps `load_all` away):
`stream_results.py` serves the read commands built on it.

Counting. At the start of every settle of the sending model
(`_traffic.SETTLE_HOOKS`) a copy of each running stream and its frames is
moved ahead to the clock's reading, stopping at every sampling boundary on
the way; the steps tell, per stream and frame, the frames and bytes sent,
the clock readings of the first and the last of them and their sizes. The
real model then moves the same way, so the tallies here always match its
counters ('frames', 'bytes'); a tally that no longer matches was cleared
("Stream.ClearCounters", "Frame.ClearCounters"), and starts again from the
model's counters, with an empty sample buffer.

Per stream and frame (data 'results', a `Results`, not shown by
`objects()`):

| attribute | meaning |
|---|---|
| tally | since creation or clear: frames, bytes, first and last (clock ns of the first and the last frame sent), min and max (smallest and largest size); the last four None before the first frame |
| interval, buffer | the sampling interval (ns) and buffer length (samples, the running one included) |
| start | clock ns at which the running interval began: the object's creation, the last boundary, or the last "SetIntervalDuration" |
| current | the tally of the running interval |
| closed | closed samples not fetched yet, oldest first, at most buffer - 1: {end, interval, cumulative} |
| modifier, sizes, epoch | frames only: the tally and the frames per size {size: n} since the frame's size setting was made (or the frame cleared), and the setting's number |

Samples close at start + k * interval (k = 1, 2, ...), whether frames went
out or not; a frame sent on a boundary counts in the sample that closes
there. When one closes and the buffer is full, the oldest leaves it.

Counter maps (ids of the Stream and Frame areas), in this order:

| id | counter | value |
|---|---|---|
| 100 | PacketCount | frames |
| 110 | ByteCount | bytes, without the frame check sequence |
| 120 | Timestamp | wall clock ns (the emulator's clock plus its epoch): the read's for a snapshot, the interval's end for a sample (also for the running one, so that it keeps its time stamp when it closes) |
| 130, 140 | TimestampFirst, TimestampLast | wall clock ns of the first and last frame; left out while none was sent |
| 150, 160 | FramesizeMinimum, FramesizeMaximum | smallest and largest size; left out while none was sent |
| 170 | IntervalDuration | the object's sampling interval |

Configuration entry 'sampling' (each field optional): `interval`
(1,000,000,000 ns) and `buffer` (10), what a new stream or frame samples
with; `interval_range` ([1,000,000, 3,600,000,000,000]) and `buffer_range`
([1, 1000]), the values "Set…" accepts besides -1 (back to the default).

Result scripts (control request `result_script`, fixture `result_script`)
replace what one read of one object reports, single or batched: {"command":
the single read's name, "id": the object's id (as `objects()` gives it),
"times": reads it is used for (null, the default: until cleared), and any
of}:

| field | effect |
|---|---|
| timestamp | the record's time stamp (its first member) |
| <map> | edits of a map of the record: `counters` (snapshots), `sizes` (frame-size modifier), `status` (runtime status), `interval` and `cumulative` (histories: every map of the list) |
| tree | the whole record as a JSON tree, shaped as the test likes |

A map edit is an object of: `pairs` [[id, value], ...] (the map as given,
duplicates and unknown ids included), `omit` [ids] (every entry of those
ids left out), `set` [[id, value], ...] (the value of every entry of the id,
appended when absent), `append` [[id, value], ...] (entries added at the
end, duplicates included), applied in that order; or `ids` and `values`,
the two arrays as given (of any length, unequal too), alone. For the
history lists, `maps` [[[id, value], ...], ...] replaces the list. The
latency trackers' bucket arrays are replaced whole: `buckets` {"values":
[n, ...]}, `interval_buckets` and `cumulative_buckets` {"lists": [[n, ...],
...]}. Values
must fit the map's node kinds: ids INT32, values INT64 (INT32 in the status
map). {"op": "clear_result_scripts", "command": ..., "id": ...} clears
those of one object, one command, or all.
"""

import weakref

from .. import codec
from ..codec import I32, I64, L
from ..errors import ServerError
from . import _traffic

PACKETS, BYTES, TIMESTAMP, FIRST, LAST, SIZE_MIN, SIZE_MAX, INTERVAL = (
    100, 110, 120, 130, 140, 150, 160, 170)

DEFAULT_SAMPLING = {'interval': 1000000000, 'buffer': 10,
                    'interval_range': [1000000, 3600000000000], 'buffer_range': [1, 1000]}

# Node kinds of the members of each record kind: 'int64' one value, 'map64'
# INT32 ids with INT64 values, 'map32' INT32 ids with INT32 values, 'maps'
# a LIST of map64.
RECORDS = {
    'snapshot': (('timestamp', 'int64'), ('counters', 'map64')),
    'history': (('timestamp', 'int64'), ('interval', 'maps'), ('cumulative', 'maps')),
    'size_modifier': (('timestamp', 'int64'), ('counters', 'map64'), ('sizes', 'map64')),
    'status': (('timestamp', 'int64'), ('status', 'map32')),
    # The latency tracker's: 'int64s' an INT64 array, 'lists' a LIST of them.
    'tracker': (('timestamp', 'int64'), ('counters', 'map64'), ('buckets', 'int64s')),
    'tracker_history': (('timestamp', 'int64'), ('interval', 'maps'), ('cumulative', 'maps'),
                        ('interval_buckets', 'lists'), ('cumulative_buckets', 'lists')),
    # One counter map alone, not in a record (the multi-session snapshots).
    'bare_map': (('counters', 'map64'),),
}
MAP_EDITS = ('pairs', 'omit', 'set', 'append', 'ids', 'values', 'maps')
# Edits of the array members: {"values": [...]} replaces an 'int64s'
# member, {"lists": [[...], ...]} a 'lists' member.
ARRAY_EDITS = {'int64s': 'values', 'lists': 'lists'}

# Per store (a reset makes a new one): the clock reading of the last
# settle, the wall clock's offset, the result scripts and which read
# command answers which record kind.
_STATE = weakref.WeakKeyDictionary()
_RECORD_OF = {}


def _state(emulation):
    state = _STATE.get(emulation.store)
    if state is None:
        clock = emulation.clock
        state = _STATE[emulation.store] = {'last': None, 'offset': clock.wall() - clock.now(),
                                           'scripts': {}}
    return state


def wall(emulation, reading):
    """Wall clock ns of a clock reading, with one offset per store so that
    equal readings always give equal time stamps."""
    return _state(emulation)['offset'] + reading


# -- tallies ---------------------------------------------------------------

def new_tally(frames=0, bytes_=0):
    return {'frames': frames, 'bytes': bytes_, 'first': None, 'last': None, 'min': None, 'max': None}


def _add(tally, step):
    tally['frames'] += step['frames']
    tally['bytes'] += step['bytes']
    if tally['first'] is None:
        tally['first'] = step['first']
    tally['last'] = step['last']
    tally['min'] = step['min'] if tally['min'] is None else min(tally['min'], step['min'])
    tally['max'] = step['max'] if tally['max'] is None else max(tally['max'], step['max'])


def _settings(emulation):
    return emulation.config['sampling']


class Results:
    """What the server keeps of one stream's or frame's results (see the
    module's description); handler-private, so not in `objects()`."""

    __slots__ = ('tally', 'interval', 'buffer', 'start', 'current', 'closed', 'modifier', 'sizes',
                 'epoch')

    def __init__(self, emulation, obj, start):
        settings = _settings(emulation)
        self.tally = new_tally(obj.data['frames'], obj.data['bytes'])
        self.interval = settings['interval']
        self.buffer = settings['buffer']
        self.start = start
        self.current = new_tally()
        self.closed = []
        self.modifier = self.sizes = self.epoch = None
        if obj.cls == 'Frame':
            self.modifier, self.sizes, self.epoch = new_tally(), {}, obj.data['size_epoch']


def results_of(emulation, obj, since=None):
    """The object's results, made on first use (sampling from `since`,
    else from the clock's reading)."""
    r = obj.data.get('results')
    if r is None:
        r = obj.data['results'] = Results(emulation, obj,
                                          emulation.clock.now() if since is None else since)
    return r


def _check_cleared(obj, r):
    if (obj.data['frames'], obj.data['bytes']) != (r.tally['frames'], r.tally['bytes']):
        r.tally = new_tally(obj.data['frames'], obj.data['bytes'])
        r.current = new_tally()
        r.closed = []
        if r.modifier is not None:
            r.modifier, r.sizes = new_tally(), {}
    if r.epoch is not None and r.epoch != obj.data['size_epoch']:
        r.modifier, r.sizes, r.epoch = new_tally(), {}, obj.data['size_epoch']


def restart_sampling(emulation, r):
    """A new interval: the buffer empties, the running interval starts now."""
    r.start = emulation.clock.now()
    r.current = new_tally()
    r.closed = []


def trim(r):
    del r.closed[:max(len(r.closed) - (r.buffer - 1), 0)]


# -- looking ahead ---------------------------------------------------------

class _Copy:
    __slots__ = ('id', 'cls', 'data')

    def __init__(self, obj):
        self.id = obj.id
        self.cls = obj.cls
        self.data = dict(obj.data)


class _Probe:
    """A copy of one running stream and its frames that the sending model
    moves ahead, step by step, leaving the real ones as they are."""

    def __init__(self, stream, frames, seed):
        self.stream = _Copy(stream)
        self.stream.data['run'] = dict(stream.data['run'])
        self.frames = [_Copy(f) for f in frames]
        self.seed = seed

    def children(self, parent, cls=None):  # what `_traffic` asks of the store
        return self.frames

    def step(self, until):
        """{object id: step} of what the stream and its frames send up to
        `until`; a step is {frames, bytes, first, last, min, max, sizes}."""
        data = self.stream.data
        if not data['running']:
            return {}
        run = dict(data['run'])
        before = [(f.data['frames'], f.data['bytes'], f.data['size_index']) for f in self.frames]
        _traffic._settle_stream(self, self.stream, until, self.seed, {}, {})
        new = data['run']['slots'] - run['slots']
        if not new or not self.frames:
            return {}
        gap = max(data['gap'], 1)
        start = run['slots'] - run['rr_base']
        count = len(self.frames)
        steps = {}
        for position, (frame, (frames, bytes_, index)) in enumerate(zip(self.frames, before)):
            n = frame.data['frames'] - frames
            if not n:
                continue
            sizes = _traffic.size_counts(frame, self.seed, index, frame.data['size_index'])
            first = (position - start) % count
            steps[frame.id] = {
                'frames': n, 'bytes': frame.data['bytes'] - bytes_,
                'first': _slot_time(run, until, gap, data['timing'], first),
                'last': _slot_time(run, until, gap, data['timing'], first + (n - 1) * count),
                'min': min(sizes), 'max': max(sizes), 'sizes': sizes,
            }
        if steps:
            every = list(steps.values())
            steps[self.stream.id] = {
                'frames': sum(s['frames'] for s in every), 'bytes': sum(s['bytes'] for s in every),
                'first': _slot_time(run, until, gap, data['timing'], 0), 'last': data['run']['anchor'],
                'min': min(s['min'] for s in every), 'max': max(s['max'] for s in every),
            }
        return steps


def _slot_time(run, until, gap, timing, j):
    """Clock reading of slot j (0: the first) after the schedule `run`."""
    probe = dict(run)
    _traffic._due(probe, until, gap, timing, j + 1)
    return probe['anchor']


def _boundaries(r, last, now):
    """The object's last `buffer + 1` sampling boundaries in (last, now]
    (earlier ones would leave the buffer anyway)."""
    k_max = (now - r.start) // r.interval
    return [r.start + k * r.interval for k in range(max(1, k_max - r.buffer), k_max + 1)
            if r.start + k * r.interval > last]


def _apply(group, steps):
    for obj, r in group:
        step = steps.get(obj.id)
        if step is None:
            continue
        _add(r.tally, step)
        _add(r.current, step)
        if r.modifier is not None:
            _add(r.modifier, step)
            for size, n in step['sizes'].items():
                r.sizes[size] = r.sizes.get(size, 0) + n


def sample(emulation, now):
    """The settle hook: counts and samples up to `now`."""
    state = _state(emulation)
    last = now if state['last'] is None else state['last']
    store = emulation.store
    seed = emulation.config.get('seed', _traffic.DEFAULT_SEED)
    frames_of = {}
    for frame in store.objects('Frame'):
        frames_of.setdefault(frame.parent, []).append(frame)
    for stream in store.objects('Stream'):
        frames = frames_of.get(stream.id, [])
        group = []
        for obj in [stream] + frames:
            r = results_of(emulation, obj, since=last)
            _check_cleared(obj, r)
            group.append((obj, r))
        closing = {obj.id: set(_boundaries(r, last, now)) for obj, r in group}
        probe = _Probe(stream, frames, seed) if stream.data['running'] else None
        for boundary in sorted(set().union(*closing.values())):
            if probe is not None:
                _apply(group, probe.step(boundary))
            for obj, r in group:
                if boundary in closing[obj.id]:
                    r.closed.append({'end': boundary, 'interval': r.current,
                                        'cumulative': dict(r.tally)})
                    r.current = new_tally()
                    r.start = boundary
                    trim(r)
        if probe is not None:
            _apply(group, probe.step(now))
    state['last'] = now


# -- records ---------------------------------------------------------------

def counters(emulation, tally, stamp, interval):
    """The counter map of a tally, as (ids, values)."""
    pairs = [(PACKETS, tally['frames']), (BYTES, tally['bytes']), (TIMESTAMP, stamp)]
    if tally['frames']:
        pairs += [(FIRST, wall(emulation, tally['first'])), (LAST, wall(emulation, tally['last'])),
                  (SIZE_MIN, tally['min']), (SIZE_MAX, tally['max'])]
    pairs.append((INTERVAL, interval))
    return _arrays(pairs)


def _arrays(pairs):
    return [p[0] for p in pairs], [p[1] for p in pairs]


def _pairs(arrays):
    return list(zip(*arrays))


def snapshot(emulation, obj):
    r = results_of(emulation, obj)
    now = wall(emulation, emulation.clock.now())
    return {'timestamp': now, 'counters': counters(emulation, r.tally, now, r.interval)}


def size_modifier(emulation, frame):
    if frame.data.get('size') is None:
        raise ServerError('InvalidConfig', 'frame %s has no frame-size modifier' % codec.id_text(frame.id))
    r = results_of(emulation, frame)
    now = wall(emulation, emulation.clock.now())
    sizes = sorted(r.sizes.items())
    return {'timestamp': now, 'counters': counters(emulation, r.modifier, now, r.interval),
            'sizes': _arrays(sizes)}


def history(emulation, obj):
    """The closed samples (they leave the buffer) and the running one."""
    r = results_of(emulation, obj)
    samples = r.closed + [{'end': r.start + r.interval, 'interval': r.current,
                              'cumulative': r.tally}]
    r.closed = []
    out = {'timestamp': wall(emulation, emulation.clock.now())}
    for kind in ('interval', 'cumulative'):
        out[kind] = [counters(emulation, s[kind], wall(emulation, s['end']), r.interval)
                     for s in samples]
    return out


def runtime_status(emulation, stream):
    running = stream.data['running']
    return {'timestamp': wall(emulation, emulation.clock.now()),
            'status': ([1, 100, 101], [2 if running else 1, 0, 0])}


def _pack_map(arrays, value_kind):
    ids, values = arrays
    return L(I32(*ids), codec.Node(value_kind, values))


def pack(kind, record):
    if 'tree' in record:
        return record['tree']
    if kind == 'bare_map':
        return _pack_map(record['counters'], codec.INT64)
    out = []
    for field, shape in RECORDS[kind]:
        value = record[field]
        if shape == 'int64':
            out.append(I64(value))
        elif shape == 'int64s':
            out.append(I64(*value))
        elif shape == 'lists':
            out.append(L(*(I64(*v) for v in value)))
        elif shape == 'maps':
            out.append(L(*(_pack_map(m, codec.INT64) for m in value)))
        else:
            out.append(_pack_map(value, codec.INT32 if shape == 'map32' else codec.INT64))
    return L(*out)


# -- result scripts ---------------------------------------------------------

def _edit_map(arrays, edit):
    if 'ids' in edit or 'values' in edit:
        return list(edit.get('ids', arrays[0])), list(edit.get('values', arrays[1]))
    pairs = [tuple(p) for p in edit['pairs']] if 'pairs' in edit else _pairs(arrays)
    omit = set(edit.get('omit', ()))
    pairs = [p for p in pairs if p[0] not in omit]
    for key, value in edit.get('set', ()):
        if any(p[0] == key for p in pairs):
            pairs = [(k, value if k == key else v) for k, v in pairs]
        else:
            pairs.append((key, value))
    pairs += [tuple(p) for p in edit.get('append', ())]
    return _arrays(pairs)


def _edited(kind, record, script):
    if 'tree' in script:
        return {'tree': script['tree']}
    record = dict(record)
    if 'timestamp' in script:
        record['timestamp'] = script['timestamp']
    for field, shape in RECORDS[kind]:
        edit = script.get(field)
        if edit is None or shape == 'int64':
            continue
        if shape in ARRAY_EDITS:
            record[field] = edit[ARRAY_EDITS[shape]]
            continue
        if shape == 'maps':
            maps = [_arrays([tuple(p) for p in m]) for m in edit['maps']] if 'maps' in edit \
                else record[field]
            rest = {k: v for k, v in edit.items() if k != 'maps'}
            record[field] = [_edit_map(m, rest) for m in maps] if rest else maps
        else:
            record[field] = _edit_map(record[field], edit)
    return record


def _check_script(kind, request):
    """Refuses a script whose values do not fit the record (by packing a
    record edited with it)."""
    script = {k: v for k, v in request.items() if k not in ('op', 'command', 'id', 'times')}
    if 'tree' in script:
        script['tree'] = codec.from_json(script['tree'])
    fields = dict(RECORDS[kind])
    for field, edit in script.items():
        if field == 'tree':
            continue
        if field not in fields:
            raise ValueError('%s records have no member %r' % (kind, field))
        if field == 'timestamp':
            continue
        if fields[field] in ARRAY_EDITS:
            key = ARRAY_EDITS[fields[field]]
            if not isinstance(edit, dict) or set(edit) != {key}:
                raise ValueError('%s: an object of %s alone' % (field, key))
            continue
        if not isinstance(edit, dict) or set(edit) - set(MAP_EDITS):
            raise ValueError('%s: an object of %s' % (field, ', '.join(MAP_EDITS)))
        if ('ids' in edit or 'values' in edit) and set(edit) - {'ids', 'values'}:
            raise ValueError('%s: ids and values go alone' % field)
        if 'maps' in edit and fields[field] != 'maps':
            raise ValueError('%s: maps replaces a list of maps only' % field)
    blank = {field: (0 if shape == 'int64' else [] if shape in ('maps', 'int64s', 'lists') else ([], []))
             for field, shape in RECORDS[kind]}
    for field, shape in RECORDS[kind]:
        if shape == 'maps':
            blank[field] = [([], [])]
    pack(kind, _edited(kind, blank, script))  # raises ValueError/TypeError on a misfit
    return script


def _key(request_id):
    if isinstance(request_id, bool) or not isinstance(request_id, (int, str)):
        raise ValueError('id must be an integer or a text')
    return str(request_id)


def script_op(emulation, request):
    command = request['command']
    if command not in _RECORD_OF:
        raise ValueError('%s is not a result read' % command)
    times = request.get('times')
    if times is not None and (type(times) is not int or times < 1):
        raise ValueError('times must be a positive integer or null')
    script = _check_script(_RECORD_OF[command], request)
    scripts = _state(emulation)['scripts']
    scripts.setdefault((command, _key(request['id'])), []).append([script, times])
    return {}


def clear_scripts_op(emulation, request):
    scripts = _state(emulation)['scripts']
    command, rid = request.get('command'), request.get('id')
    for key in list(scripts):
        if (command is None or key[0] == command) and (rid is None or key[1] == _key(rid)):
            del scripts[key]
    return {}


def _take_script(emulation, command, obj):
    queue = _state(emulation)['scripts'].get((command, codec.id_text(obj.id)))
    if not queue:
        return None
    script, times = queue[0]
    if times is not None:
        queue[0][1] -= 1
        if queue[0][1] == 0:
            queue.pop(0)
    return script


def reader(command, cls, kind, build):
    """The read handler of `command` [id]: the record `build(emulation,
    obj)` of kind `kind`, as the object's result script has it."""
    _RECORD_OF[command] = kind

    def handler(ctx, args):
        obj = ctx.store.get(codec.read_id(codec.arg(args, 0, 'identifier')), cls)
        record = build(ctx.emulation, obj)
        script = _take_script(ctx.emulation, command, obj)
        return pack(kind, record if script is None else _edited(kind, record, script))
    return handler


# -- registration -------------------------------------------------------------

def _check_config(emulation):
    given = emulation.config['sampling']
    if not isinstance(given, dict) or set(given) - set(DEFAULT_SAMPLING):
        raise ValueError('sampling: an object of %s' % ', '.join(DEFAULT_SAMPLING))
    merged = dict(DEFAULT_SAMPLING, **given)
    for key in ('interval_range', 'buffer_range'):
        bounds = merged[key]
        if (not isinstance(bounds, list) or len(bounds) != 2
                or not all(type(b) is int and b >= 1 for b in bounds) or bounds[0] > bounds[1]):
            raise ValueError('sampling: %s is [lowest, highest], both 1 or more' % key)
    for key, bounds in (('interval', 'interval_range'), ('buffer', 'buffer_range')):
        low, high = merged[bounds]
        if type(merged[key]) is not int or not low <= merged[key] <= high:
            raise ValueError('sampling: %s within %s' % (key, bounds))
    emulation.config['sampling'] = merged


def register_common(registry):
    """What every area of results needs, once."""
    if 'result_script' in registry.control_ops:
        return
    registry.default_config('sampling', DEFAULT_SAMPLING)
    registry.on_reset(_check_config)
    registry.control_op('result_script', script_op)
    registry.control_op('clear_result_scripts', clear_scripts_op)
    if sample not in _traffic.SETTLE_HOOKS:
        _traffic.SETTLE_HOOKS.append(sample)
