"""Results of the multi-session flows and servers (`http_multi.py`): their
counters on the emulation's clock, as a snapshot and as a history drained
from a circular buffer of samples.

The flow's model. A started flow looks, at its start, for a started
multi-session server of this emulator on its remote address (the IPv4
address of the server's port) and port. From the end of its initial wait
until it finishes or stops it keeps `requests` sessions running: each takes
SESSION_NS and moves `session size` payload bytes (SESSION_BYTES when the
size is 0), so the payload grows evenly over the running time; GET moves it
from the server to the flow, PUT the other way; every session sends a
request head of REQUEST_HEAD bytes and receives a response head of
RESPONSE_HEAD bytes. Without a server every attempt is refused and nothing
moves. A server's counters are the sum of the flows that reached it, with
receive and send swapped.

Counter map (LIST[INT32 ids, INT64 values]), ids in this order:

| id | value |
|---|---|
| 100 Timestamp | wall clock ns: the read's for a snapshot, the interval's end for a sample |
| 110 SnapshotInterval | the sampling interval |
| 120 Finished | flow: 1 once finished or stopped; server: 1 while not started |
| 200, 250 RxBytes, TxBytes | HTTP bytes (heads and payload) |
| 210, 260 RxDuration, TxDuration | ns from the first to the last byte; 0 before any |
| 220, 230, 270, 280 | wall clock ns of the first and last byte; 0 before any |
| 300, 350 RxBytesTCP, TxBytesTCP | the HTTP bytes plus TCP_HEADER per segment |
| 310, 360 RxSegmentsTCP, TxSegmentsTCP | one per SEGMENT bytes begun |
| 320, 370 | the TCP durations (as the HTTP ones) |
| 330, 340, 380, 390 | the TCP first and last times (as the HTTP ones) |
| 400, 410, 420 | round-trip times average, minimum, maximum (RTT_NS, RTT_NS / 2, RTT_NS * 2); 0 before a connection |
| 430 Retransmissions | 0 |
| 510 to 540 | attempts started, succeeded, aborted (the running ones of a stopped flow), refused (server: 0) |
| 550 to 580 | sessions active, finished, aborted, reset by peer (0) |
| 600 to 610 | connections per TCP state: established (604) the active ones, closed (600) the finished ones, the others 0 |
| 700 ConnectionTableSize | `requests` |

Reads (result scripts of `_results.py` apply; "/Batch" forms served):

| command | reply |
|---|---|
| GetCumulativeSnapshot [id] | the counter map alone |
| GetHistory [id] | LIST[INT64 wall clock now, LIST interval maps, LIST cumulative maps]: the samples closed since the last read, oldest first; the buffer holds the newest `buffer length` of them (the oldest are overwritten), and a read empties it |

Samples close at creation + k * interval (the owner's snapshot interval,
from a set on); an interval map holds the counts of its interval (bytes,
segments, attempts, sessions) and otherwise the values at its end.
"""

from . import _results, http

SESSION_NS = 10000000          # 10 ms per session
SESSION_BYTES = 100000
REQUEST_HEAD, RESPONSE_HEAD = 64, 84
SEGMENT, TCP_HEADER = 1460, 40
RTT_NS = 100000

ADDITIVE = (200, 250, 300, 310, 350, 360, 510, 520, 530, 540, 560, 570, 580)


def _sampling(emulation, obj):
    s = obj.data.get('sample_state')
    if s is None:
        s = obj.data['sample_state'] = _Buffer(obj.data.get('created_at', emulation.clock.now()))
    s.interval = obj.data['sampling_interval']
    s.length = obj.data['sampling_length']
    return s


class _Buffer:
    """Where the next sample closes and what was read (handler-private)."""

    __slots__ = ('start', 'fetched', 'interval', 'length')

    def __init__(self, start):
        self.start = start      # a boundary: samples close at start + k * interval
        self.fetched = start    # the last boundary read
        self.interval = self.length = None


# -- the model ------------------------------------------------------------------

def _run(d, t):
    """(running time by t, its start) of a flow."""
    if d.get('started_at') is None:
        return 0, None
    begin = d['started_at'] + d['wait']
    end = t
    if d.get('stopped_at') is not None:
        end = min(end, d['stopped_at'])
    if d['duration']:
        end = min(end, begin + d['duration'])
    return max(end - begin, 0), begin


def _flow_counts(emulation, flow, t):
    """The flow's own view at clock t: {'rx': side, 'tx': side, ...} with a
    side {bytes, first, last, segments}."""
    d = flow.data
    elapsed, begin = _run(d, t)
    requests = max(d['requests'], 0)
    reached = d.get('reached') is not None
    rounds = elapsed // SESSION_NS
    ran = begin is not None and t >= begin and (d['stopped_at'] is None or d['stopped_at'] > begin)
    begun = requests * (rounds + 1) if ran else 0
    if d['connection_limit']:
        begun = min(begun, d['connection_limit'])
    finished = min(requests * rounds, begun) if reached else 0
    stopped = d.get('stopped_at') is not None and t >= d['stopped_at'] and d['status'] == 140
    active = 0 if not reached or stopped else begun - finished
    if reached and begin is not None and d['duration'] and t >= begin + d['duration']:
        active = 0
    aborted = (begun - finished) if reached and stopped else 0
    size = d['session_size'] or SESSION_BYTES
    payload = elapsed * requests * size // SESSION_NS if reached else 0
    heads_out = REQUEST_HEAD * begun if reached else 0
    heads_in = RESPONSE_HEAD * finished
    upload = d['method'] == 'PUT'
    rx_bytes = heads_in + (0 if upload else payload)
    tx_bytes = heads_out + (payload if upload else 0)
    last = begin + elapsed if begin is not None else None

    def side(count):
        if not count:
            return {'bytes': 0, 'first': None, 'last': None, 'segments': 0}
        return {'bytes': count, 'first': begin, 'last': last, 'segments': -(-count // SEGMENT)}

    return {'rx': side(rx_bytes), 'tx': side(tx_bytes), 'begun': begun, 'succeeded': begun if reached else 0,
            'aborted': aborted, 'refused': 0 if reached else begun, 'active': active, 'finished': finished,
            'sessions_aborted': aborted, 'requests': requests, 'connected': reached and begun > 0}


def _merge(total, part):
    for key in ('begun', 'succeeded', 'aborted', 'active', 'finished', 'sessions_aborted', 'requests'):
        total[key] += part[key]
    total['connected'] = total['connected'] or part['connected']
    for name in ('rx', 'tx'):
        a, b = total[name], part[name]
        a['bytes'] += b['bytes']
        a['segments'] += b['segments']
        for key, pick in (('first', min), ('last', max)):
            values = [v for v in (a[key], b[key]) if v is not None]
            a[key] = pick(values) if values else None


def _counts(emulation, obj, t):
    if obj.cls == 'HTTPMultiClient':
        return _flow_counts(emulation, obj, t)
    empty = {'bytes': 0, 'first': None, 'last': None, 'segments': 0}
    total = {'rx': dict(empty), 'tx': dict(empty), 'begun': 0, 'succeeded': 0, 'aborted': 0, 'refused': 0,
             'active': 0, 'finished': 0, 'sessions_aborted': 0, 'requests': 0, 'connected': False}
    for flow in emulation.store.objects('HTTPMultiClient'):
        if flow.data.get('reached') == obj.id:
            part = _flow_counts(emulation, flow, t)
            part['rx'], part['tx'] = part['tx'], part['rx']
            _merge(total, part)
    return total


def _finished(obj, t):
    d = obj.data
    if obj.cls == 'HTTPMultiServer':
        return 0 if d['running'] else 1
    at = d.get('ended_at')
    return 1 if at is not None and t >= at else 0


def _map(emulation, obj, t, stamp, since=None):
    c = _counts(emulation, obj, t)
    wall = lambda reading: 0 if reading is None else _results.wall(emulation, reading)  # noqa: E731
    pairs = [(100, stamp), (110, obj.data['sampling_interval']), (120, _finished(obj, t))]
    for base, name in ((200, 'rx'), (250, 'tx')):
        s = c[name]
        span = s['last'] - s['first'] if s['bytes'] else 0
        pairs += [(base, s['bytes']), (base + 10, span), (base + 20, wall(s['first'])), (base + 30, wall(s['last']))]
    for base, name in ((300, 'rx'), (350, 'tx')):
        s = c[name]
        span = s['last'] - s['first'] if s['bytes'] else 0
        pairs += [(base, s['bytes'] + TCP_HEADER * s['segments']), (base + 10, s['segments']), (base + 20, span),
                  (base + 30, wall(s['first'])), (base + 40, wall(s['last']))]
    rtt = RTT_NS if c['connected'] else 0
    pairs += [(400, rtt), (410, rtt // 2), (420, rtt * 2), (430, 0),
              (510, c['begun']), (520, c['succeeded']), (530, c['aborted']),
              (540, c['refused'] if obj.cls == 'HTTPMultiClient' else 0),
              (550, c['active']), (560, c['finished']), (570, c['sessions_aborted']), (580, 0)]
    states = [0] * 11
    states[0], states[4] = c['finished'], c['active']
    pairs += [(600 + i, n) for i, n in enumerate(states)]
    pairs.append((700, c['requests']))
    if since is not None:
        before = dict(zip(*_map(emulation, obj, since, stamp)))
        pairs = [(k, v - before[k] if k in ADDITIVE else v) for k, v in pairs]
    return [p[0] for p in pairs], [p[1] for p in pairs]


def snapshot(emulation, obj):
    now = emulation.clock.now()
    return {'counters': _map(emulation, obj, now, _results.wall(emulation, now))}


def history(emulation, obj):
    s = _sampling(emulation, obj)
    now = emulation.clock.now()
    k_max = (now - s.start) // s.interval if s.interval > 0 else 0
    ends = [s.start + k * s.interval for k in range(1, k_max + 1) if s.start + k * s.interval > s.fetched]
    ends = ends[max(len(ends) - max(s.length, 0), 0):]
    s.fetched = s.start + k_max * s.interval
    out = {'timestamp': _results.wall(emulation, now), 'interval': [], 'cumulative': []}
    for end in ends:
        stamp = _results.wall(emulation, end)
        out['cumulative'].append(_map(emulation, obj, end, stamp))
        out['interval'].append(_map(emulation, obj, end, stamp, since=end - s.interval))
    return out


# -- hooks of the flow's life (called by http_multi.py) ---------------------------

def flow_started(emulation, flow):
    """Which multi-session server the flow reaches, looked up at its start."""
    d = flow.data
    d['reached'] = None
    for server in emulation.store.objects('HTTPMultiServer'):
        if (server.data['running'] and server.data['port'] == d['remote_port']
                and http._server_address(emulation.store, server) == d['remote_address']):
            d['reached'] = server.id
            return


def sampling_changed(emulation, obj):
    """A new interval: the buffer empties; samples close from now on."""
    s = _sampling(emulation, obj)
    s.start = s.fetched = emulation.clock.now()


def register(registry):
    _results.register_common(registry)
    for area, cls in (('HTTP.MultiClient.', 'HTTPMultiClient'), ('HTTP.MultiServer.', 'HTTPMultiServer')):
        for name, kind, build in (('GetCumulativeSnapshot', 'bare_map', snapshot), ('GetHistory', 'history', history)):
            command = area + name
            registry.read_command(command, _results.reader(command, cls, kind, build))

