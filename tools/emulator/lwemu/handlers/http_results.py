"""Results of one HTTP exchange (area `HTTP.SessionInfo`): the counters of
a session information (`http.py`) as snapshot and sampled history, and the
history's sampling settings.

The counters follow the exchange's model in `http.py`, read at any clock
reading t: a request that connected sent its request head (REQUEST_HEADER
bytes) and received the response head (RESPONSE_HEADER bytes) at the
connect time; the payload flows from the server to the client for every
method but PUT and POST (there the other way), as many bytes as the model
moved by t (up to the stop or the end). The server's side sees the same
exchange with receive and send swapped. A request that never connected
counts nothing.

Counter map (LIST[INT32 ids, INT64 values]), in this order:

| id | counter | value |
|---|---|---|
| 100 | TimeFirstSnapshotCreated | wall clock ns of the session information's creation |
| 110 | IntervalDuration | the sampling interval |
| 120 | TimeSnapshotCreated | the read's wall clock for a snapshot; the interval's end for a sample (also the running one's, so that it keeps its time stamp when it closes) |
| 130 | TimeSnapshotRequested | the read's wall clock |
| 140, 160 | TimeFirstReceived, TimeLastReceived | wall clock ns of the first and last byte received; 0 before any |
| 150, 170 | TimeFirstSent, TimeLastSent | the same for bytes sent |
| 180, 190 | RxHeaderBytes, RxPayloadBytes | bytes received |
| 200, 210 | TxHeaderBytes, TxPayloadBytes | bytes sent |
| 220, 230, 240 | AverageLatency, MinimumLatency, MaximumLatency | LATENCY_NS once the response head arrived, else 0 |
| 250 | Jitter | 0 |
| 260 | LatencySamples | 1 once the response head arrived, else 0 |
| 1000, 1010, 1020 | SessionsStarted, SessionsFinished, SessionsErrored | 1 once the request started, finished, failed |

An interval sample carries the bytes of its interval and otherwise the
cumulative values at its end.

Reads (with their "/Batch" forms; result scripts of `_results.py` apply):

| command | reply |
|---|---|
| GetCumulativeSnapshot [id] | LIST[INT64 time stamp, map]; the time stamp is the reply's, REPLY_DELAY_NS after the request was taken (counter 130), so the two differ |
| GetCombinedSnapshotHistory [id] | LIST[INT64 time stamp, LIST interval maps, LIST cumulative maps]: the closed samples not read before (at most buffer - 1, the oldest leave) and the running one, last in each list |

Sampling: from the creation on, with the owner's history interval and
buffer length ("HTTP.Client.SetHistoryIntervalDuration" ...). Samples close
at start + k * interval. "GetIntervalDuration" / "SetIntervalDuration" and
"GetBufferLength" / "SetIntervalBufferLength" [id, INT64]: a value outside
the 'sampling' entry's `interval_range` or `buffer_range` (`_results.py`)
is refused with InvalidConfig; a new interval empties the buffer and starts
the running interval at the set.
"""

from .. import codec
from ..codec import I64
from ..errors import ServerError
from . import _results, http

REQUEST_HEADER = 64
RESPONSE_HEADER = 84
LATENCY_NS = 1000000
REPLY_DELAY_NS = 1000
UPLOADS = ('PUT', 'POST')

AREA = 'HTTP.SessionInfo.'


class _Sampling:
    """A session information's sampling state (handler-private)."""

    __slots__ = ('exchange', 'interval', 'buffer', 'start', 'fetched')

    def __init__(self, exchange, interval, buffer, start):
        self.exchange = exchange    # the client object whose exchange it is
        self.interval = interval
        self.buffer = buffer
        self.start = start          # clock ns at which the running interval began
        self.fetched = start        # the last boundary whose sample was read


def _sampling(emulation, info):
    s = info.data.get('sampling')
    if s is None:
        store = emulation.store
        owner = store.get(info.parent)
        created = info.data.get('created_at', emulation.clock.now())
        s = info.data['sampling'] = _Sampling(store.find(info.data['client'], 'HTTPClient'),
                                              owner.data['history_interval'], owner.data['history_length'],
                                              created)
    return s


def _moved(d, t):
    """Payload bytes the exchange moved by clock reading t (up to its end or
    stop)."""
    if d['finished_at'] is not None:
        t = min(t, d['finished_at'])
    return http._received(d, t)


def _counts(d, t):
    """The exchange from the client's side at clock reading t: (received,
    sent), each {head, payload, first, last} with clock readings or None."""
    rx = {'head': 0, 'payload': 0, 'first': None, 'last': None}
    tx = dict(rx)
    if d is None or d['connect_at'] is None or t < d['connect_at']:
        return rx, tx
    connect = d['connect_at']
    moved = _moved(d, t)
    last = connect
    if moved:
        end = min(t, d['end_at'])
        if d['finished_at'] is not None:
            end = min(end, d['finished_at'])
        last = end
    payload_side, other = (tx, rx) if d['method'] in UPLOADS else (rx, tx)
    payload_side.update(payload=moved, first=connect, last=last)
    other.update(first=connect, last=connect)
    rx['head'], tx['head'] = RESPONSE_HEADER, REQUEST_HEADER
    return rx, tx


def _map(emulation, info, s, t, stamp, since=None):
    d = s.exchange.data if s.exchange is not None else None
    server_side = info.data.get('key') is not None
    rx, tx = _counts(d, t)[::-1] if server_side else _counts(d, t)
    if since is not None:
        rx0, tx0 = _counts(d, since)[::-1] if server_side else _counts(d, since)
        for now_, before in ((rx, rx0), (tx, tx0)):
            now_['head'] -= before['head']
            now_['payload'] -= before['payload']
    wall = lambda reading: 0 if reading is None else _results.wall(emulation, reading)  # noqa: E731
    answered = d is not None and d['connect_at'] is not None and t >= d['connect_at']
    begun = d is not None and d.get('begun_at') is not None and t >= d['begun_at']
    done = d is not None and d.get('finished_at') is not None and t >= d['finished_at']
    now = _results.wall(emulation, emulation.clock.now())
    pairs = [
        (100, wall(info.data.get('created_at', s.start))), (110, s.interval), (120, stamp), (130, now),
        (140, wall(rx['first'])), (150, wall(tx['first'])), (160, wall(rx['last'])), (170, wall(tx['last'])),
        (180, rx['head']), (190, rx['payload']), (200, tx['head']), (210, tx['payload']),
        (220, LATENCY_NS if answered else 0), (230, LATENCY_NS if answered else 0),
        (240, LATENCY_NS if answered else 0), (250, 0), (260, 1 if answered else 0),
        (1000, 1 if begun else 0), (1010, 1 if done and d['status'] == 140 else 0),
        (1020, 1 if begun and d['status'] == 160 else 0),
    ]
    return [p[0] for p in pairs], [p[1] for p in pairs]


def snapshot(emulation, info):
    s = _sampling(emulation, info)
    now = emulation.clock.now()
    stamp = _results.wall(emulation, now)
    return {'timestamp': stamp + REPLY_DELAY_NS, 'counters': _map(emulation, info, s, now, stamp)}


def history(emulation, info):
    s = _sampling(emulation, info)
    now = emulation.clock.now()
    k_max = (now - s.start) // s.interval
    closed = [s.start + k * s.interval for k in range(1, k_max + 1) if s.start + k * s.interval > s.fetched]
    closed = closed[max(len(closed) - (s.buffer - 1), 0):]
    running_start = s.start + k_max * s.interval
    ends = closed + [running_start + s.interval]
    out = {'timestamp': _results.wall(emulation, now), 'interval': [], 'cumulative': []}
    for end in ends:
        at = min(end, now)
        stamp = _results.wall(emulation, end)
        out['cumulative'].append(_map(emulation, info, s, at, stamp))
        out['interval'].append(_map(emulation, info, s, at, stamp, since=max(end - s.interval, s.start)))
    s.fetched = running_start
    return out


# -- sampling settings ---------------------------------------------------------

SETTINGS = (
    ('GetIntervalDuration', 'SetIntervalDuration', 'interval', 'interval_range', 'sampling interval'),
    ('GetBufferLength', 'SetIntervalBufferLength', 'buffer', 'buffer_range', 'sampling buffer length'),
)


def _info(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'session information')), 'HTTPSessionInfo')


def _getter(key):
    def handler(ctx, args):
        return I64(getattr(_sampling(ctx.emulation, _info(ctx, args)), key))
    return handler


def _setter(key, bounds, what):
    def handler(ctx, args):
        s = _sampling(ctx.emulation, _info(ctx, args))
        value = codec.read_int64(codec.arg(args, 1, what), what)
        low, high = ctx.config['sampling'][bounds]
        if not low <= value <= high:
            raise ServerError('InvalidConfig', '%s %d outside %d..%d' % (what, value, low, high))
        setattr(s, key, value)
        if key == 'interval':
            s.start = s.fetched = ctx.emulation.clock.now()
        return None
    return handler


def register(registry):
    _results.register_common(registry)
    for name, kind, build in (('GetCumulativeSnapshot', 'snapshot', snapshot),
                              ('GetCombinedSnapshotHistory', 'history', history)):
        command = AREA + name
        registry.read_command(command, _results.reader(command, 'HTTPSessionInfo', kind, build))
    for get_name, set_name, key, bounds, what in SETTINGS:
        registry.command(AREA + get_name, _getter(key))
        registry.command(AREA + set_name, _setter(key, bounds, what))
