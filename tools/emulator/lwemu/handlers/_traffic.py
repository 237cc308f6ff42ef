"""The sending model of the emulated server: what the port streams send, on
the emulation's clock (`lwemu.clock`).

Not an area of its own (the leading underscore keeps `load_all` away): the
stream, frame and port handlers call it, and the stream area hooks `settle`
in before every command, so that a command always finds the counters up to
the clock's present reading and a change it makes (a gap, a frame size, the
frame list, a stop) applies to the frames after it only.

A running stream sends "slots" on a schedule:

- the schedule starts at the start command plus the initial wait; slot k
  (k = 1, 2, ...) falls one inter-frame gap after slot k - 1, the first one
  a gap after the wait: after an elapsed time e past the wait, floor(e / gap)
  slots are due, at most the frame count (-1: no limit);
- with a multiple-burst setting, slots come in bursts of the burst size,
  spaced by the inter-frame gap within a burst; the first slot of the next
  burst falls the inter-burst gap after the last slot of the previous one;
- a normal-distribution setting leaves the slots at their mean spacing (the
  counts are those of the plain gap; the emulator draws no gaps);
- gaps are at least 1 ns for the schedule (a gap of 0 is accepted and sends
  one frame per nanosecond), so that an endless stream stays finite;
- when the count is reached the stream stops by itself (data 'finished').

Each slot sends the stream's frames round robin, in creation order; a change
of the frame list while the stream runs restarts the round at the first
frame. A stream without frames has nothing to send: its slots pass and
count toward its frame count, but no frame is counted. A slot's size is the
frame's size setting's next size (a sequence per frame that restarts when
the stream starts and when the setting changes), or the frame's byte count
without one. Sizes are counted as the frame is configured, without the four
bytes of the frame check sequence.

Growing sizes run minimum, minimum + step, ... up to the maximum, each
`iteration` times, then start again at the minimum. Random sizes come from
a generator seeded with the configuration entry 'seed', the frame, the
setting and the round: every round of (maximum - minimum + 1) frames sends
each size of the range once, in shuffled order, so byte totals of any count
cost at most one shuffle.

Counters: per stream and per frame, frames and bytes sent since creation or
the last "Stream.ClearCounters" / "Frame.ClearCounters" (data 'frames' and
'bytes'). Everything here is integer arithmetic on the clock's nanoseconds:
with the clock in a test's hands the counts are exact and repeatable.

Receivers: every function in RECEIVERS is called after each running stream
was brought up to the clock, as `receiver(emulation, stream, deliveries)`,
where `deliveries` lists what each frame of the stream sent meanwhile:
{'frame', 'first' (index of its first send in its size sequence), 'frames',
'bytes', 'start' and 'end' (clock readings of the first and the last slot
of the stream's sends in this step)}. The receive analysers (`_receive.py`)
count from there; `size_counts` gives the sizes of those sends.
"""

import functools
import random

from .. import codec

DEFAULT_COUNT = 100
DEFAULT_GAP = 10000000  # ns
DEFAULT_WAIT = 0
DEFAULT_SEED = 1

# Functions told of every frame sent (see the module's description).
RECEIVERS = []


def new_stream_data(stream):
    stream.data.update({
        'frame_count': DEFAULT_COUNT, 'gap': DEFAULT_GAP, 'wait': DEFAULT_WAIT,
        'timing': None,            # None, {'kind': 'burst', ...} or {'kind': 'normal', ...}
        'running': False, 'finished': False, 'starts': 0,
        'run': None,               # schedule of the running stream, see _due
        'frames': 0, 'bytes': 0,
    })


def new_frame_counters(frame):
    frame.data.update({'frames': 0, 'bytes': 0, 'size_index': 0})


# -- clock ---------------------------------------------------------------

# Functions called as `hook(emulation, now)` at the start of every `settle`,
# while the counters still stand where the previous one left them: the
# result sampling (`_results.py`) looks ahead from there.
SETTLE_HOOKS = []


def settle(emulation):
    """Brings every running stream up to the clock's reading; returns what
    was sent meanwhile: {stream id: [frames, bytes]}, {frame id: [frames,
    bytes]}."""
    now = emulation.clock.now()
    for hook in SETTLE_HOOKS:
        hook(emulation, now)
    seed = emulation.config.get('seed', DEFAULT_SEED)
    streams, frames = {}, {}
    for stream in emulation.store.objects('Stream'):
        if stream.data.get('running'):
            deliveries = []
            _settle_stream(emulation.store, stream, now, seed, streams, frames, deliveries)
            if deliveries:
                for receiver in RECEIVERS:
                    receiver(emulation, stream, deliveries)
    return streams, frames


def _settle_stream(store, stream, now, seed, stream_sent, frame_sent, deliveries=None):
    data = stream.data
    run = data['run']
    count = data['frame_count']
    remaining = None if count < 0 else max(count - run['slots'], 0)
    before = run['slots']
    start_time = _next_slot(run, max(data['gap'], 1), data['timing'])
    new = _due(run, now, max(data['gap'], 1), data['timing'], remaining)
    frames = store.children(stream.id, 'Frame')
    if new and frames:
        total_frames = total_bytes = 0
        start = before - run['rr_base']
        for position, frame in enumerate(frames):
            n = _in_round(start + new, position, len(frames)) - _in_round(start, position, len(frames))
            if not n:
                continue
            index = frame.data['size_index']
            size = _size_sum(frame, seed, index, index + n)
            frame.data['size_index'] = index + n
            frame.data['frames'] += n
            frame.data['bytes'] += size
            sent = frame_sent.setdefault(frame.id, [0, 0])
            sent[0] += n
            sent[1] += size
            if deliveries is not None:
                deliveries.append({'frame': frame, 'first': index, 'frames': n, 'bytes': size,
                                   'start': start_time, 'end': run['anchor']})
            total_frames += n
            total_bytes += size
        data['frames'] += total_frames
        data['bytes'] += total_bytes
        sent = stream_sent.setdefault(stream.id, [0, 0])
        sent[0] += total_frames
        sent[1] += total_bytes
    if remaining is not None and run['slots'] >= count:
        data['running'] = False
        data['finished'] = True


def _in_round(n, position, size):
    """How many of the slots 0 .. n-1 of a round robin over `size` frames
    fall on `position`."""
    return (n - position + size - 1) // size if n > position else 0


def _next_slot(run, gap, timing):
    """Clock reading of the next slot of the schedule `run` (see _due)."""
    if timing and timing['kind'] == 'burst' and run['slots'] \
            and run['in_burst'] >= timing['burst_size']:
        return run['anchor'] + max(timing['inter_burst_gap'], 1)
    return run['anchor'] + gap


def _due(run, now, gap, timing, remaining):
    """Moves the schedule `run` ({'anchor': time of the last slot, or the
    end of the initial wait before the first; 'slots': slots so far;
    'in_burst': slots of the current burst}) up to `now`; returns the number
    of new slots, at most `remaining` (None: no limit)."""
    burst = inter_burst = None
    if timing and timing['kind'] == 'burst':
        burst = timing['burst_size']
        inter_burst = max(timing['inter_burst_gap'], 1)
    total = 0
    # At most three rounds: the rest of the current burst, whole bursts in
    # one step, then a partial burst.
    while remaining is None or total < remaining:
        new_burst = burst is not None and (run['slots'] == 0 or run['in_burst'] >= burst)
        first = run['anchor'] + (inter_burst if new_burst and run['slots'] else gap)
        if first > now:
            break
        in_burst = 0 if new_burst else run['in_burst']
        cap = None if burst is None else burst - in_burst
        if remaining is not None:
            cap = remaining - total if cap is None else min(cap, remaining - total)
        k = (now - first) // gap + 1
        if cap is not None:
            k = min(k, cap)
        run['anchor'] = first + (k - 1) * gap
        run['slots'] += k
        run['in_burst'] = in_burst + k
        total += k
        if burst is None or run['in_burst'] < burst:
            break
        cycle = inter_burst + (burst - 1) * gap  # last slot of one burst to the next's
        whole = (now - run['anchor']) // cycle
        if remaining is not None:
            whole = min(whole, (remaining - total) // burst)
        if whole > 0:
            run['anchor'] += whole * cycle
            run['slots'] += whole * burst
            total += whole * burst
    return total


# -- frame sizes ---------------------------------------------------------

def _size_sum(frame, seed, first, end):
    """Bytes of the frame's sends number `first` .. `end - 1` of its size
    sequence."""
    setting = frame.data.get('size')
    if setting is None:
        return (end - first) * frame.data['length']
    if setting['kind'] == 'growing':
        prefix = functools.partial(_growing_prefix, setting['minimum'], setting['maximum'],
                                   setting['step'], setting['iteration'])
    else:
        key = '%s:%s:%d' % (seed, codec.id_text(frame.id), frame.data['size_epoch'])
        prefix = functools.partial(_random_prefix, key, setting['minimum'], setting['maximum'])
    return prefix(end) - prefix(first)


def size_counts(frame, seed, first, end):
    """{size: number of sends} of the frame's sends number `first` ..
    `end - 1` of its size sequence (the sizes `_size_sum` adds up)."""
    setting = frame.data.get('size')
    if end <= first:
        return {}
    if setting is None:
        return {frame.data['length']: end - first}
    low, high = setting['minimum'], setting['maximum']
    counts = {}
    if setting['kind'] == 'growing':
        step, iteration = setting['step'], setting['iteration']
        sizes = (high - low) // step + 1
        period = sizes * iteration

        def upto(n, k):  # sends of size number k among the first n
            return (n // period) * iteration + min(max(n % period - k * iteration, 0), iteration)
        for k in range(sizes):
            n = upto(end, k) - upto(first, k)
            if n:
                counts[low + k * step] = n
        return counts
    key = '%s:%s:%d' % (seed, codec.id_text(frame.id), frame.data['size_epoch'])
    sizes = high - low + 1
    whole = end // sizes - first // sizes  # whole rounds between the two round starts
    for size in range(low, high + 1):
        counts[size] = whole
    # Take off the part of the first round before `first`, add the part of
    # the last round before `end`.
    for size in _shuffled(key, low, high, first // sizes)[:first % sizes]:
        counts[size] -= 1
    for size in _shuffled(key, low, high, end // sizes)[:end % sizes]:
        counts[size] += 1
    return {size: n for size, n in counts.items() if n}


def _growing_prefix(low, high, step, iteration, n):
    """Sum of the first n sizes of a growing setting."""
    sizes = (high - low) // step + 1
    period = sizes * iteration
    per_period = iteration * (sizes * low + step * sizes * (sizes - 1) // 2)
    rounds, rest = divmod(n, period)
    grown, repeats = divmod(rest, iteration)
    partial = iteration * (grown * low + step * grown * (grown - 1) // 2) + repeats * (low + grown * step)
    return rounds * per_period + partial


def _random_prefix(key, low, high, n):
    """Sum of the first n sizes of a random setting."""
    sizes = high - low + 1
    rounds, rest = divmod(n, sizes)
    total = rounds * (low + high) * sizes // 2
    if rest:
        total += sum(_shuffled(key, low, high, rounds)[:rest])
    return total


@functools.lru_cache(maxsize=16)
def _shuffled(key, low, high, round_number):
    sizes = list(range(low, high + 1))
    random.Random('%s:%d' % (key, round_number)).shuffle(sizes)
    return tuple(sizes)


# -- start and stop ------------------------------------------------------

def start(emulation, stream):
    """Starts a stream that is not running: a new run with the initial
    wait, its frames' size sequences from their start. A running stream
    goes on as it is."""
    if stream.data['running']:
        return
    stream.data.update(running=True, finished=False, starts=stream.data['starts'] + 1,
                       run={'anchor': emulation.clock.now() + stream.data['wait'],
                            'slots': 0, 'in_burst': 0, 'rr_base': 0})
    for frame in emulation.store.children(stream.id, 'Frame'):
        frame.data['size_index'] = 0
    if stream.data['frame_count'] == 0:
        stream.data.update(running=False, finished=True)


def stop(stream):
    stream.data['running'] = False


def frames_changed(emulation, stream_id):
    """The frame list of a stream changed: a running stream's round starts
    again at its first frame with the next slot."""
    stream = emulation.store.find(stream_id, 'Stream')
    if stream is not None and stream.data.get('running'):
        stream.data['run']['rr_base'] = stream.data['run']['slots']


def count_changed(stream):
    """A running stream that has sent its new count stops."""
    count = stream.data['frame_count']
    if stream.data['running'] and 0 <= count <= stream.data['run']['slots']:
        stream.data.update(running=False, finished=True)


# Functions told of every port start and stop, as `hook(emulation, port_id,
# running)`, after the port's streams (the HTTP clients' scheduled requests
# fire from a port's start).
PORT_HOOKS = []


def start_port(emulation, port_id, running):
    """"Port.Start" and "Server.StartPorts" start every stream of the port,
    the stop commands stop them."""
    for stream in emulation.store.children(port_id, 'Stream'):
        if running:
            start(emulation, stream)
        else:
            stop(stream)
    for hook in PORT_HOOKS:
        hook(emulation, port_id, running)


# -- control channel -----------------------------------------------------

def report(emulation, sent=None):
    """Every stream with its counters and those of its frames; `sent` (what
    `settle` returned) adds what each sent during the request."""
    stream_sent, frame_sent = sent or ({}, {})
    out = []
    for stream in emulation.store.objects('Stream'):
        entry = _counters(stream, stream_sent)
        entry.update(port=_json_id(stream.parent), running=stream.data['running'],
                     finished=stream.data['finished'],
                     frame_list=[_counters(f, frame_sent)
                                 for f in emulation.store.children(stream.id, 'Frame')])
        out.append(entry)
    return {'clock': emulation.clock.now(), 'streams': out}


def _counters(obj, sent):
    delta = sent.get(obj.id, [0, 0])
    return {'id': _json_id(obj.id), 'frames': obj.data['frames'], 'bytes': obj.data['bytes'],
            'sent_frames': delta[0], 'sent_bytes': delta[1]}


def _json_id(remote_id):
    return remote_id if isinstance(remote_id, int) else codec.id_text(remote_id)
