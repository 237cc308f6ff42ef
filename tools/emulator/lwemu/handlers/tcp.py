"""Area `TCP.SessionInfo`: the TCP connection behind one HTTP exchange, as
either side sees it (class TCPSessionInfo, a child of its HTTPSessionInfo,
so it goes with it; the area has no destroy command). No segment is sent:
the connection's figures follow the exchange of `http.py` on the
emulation's clock.

Every command but Create takes the TCP session information's id first.

| command | arguments after the id | reply; refusals |
|---|---|---|
| Create | [HTTP session information id] | new id; an unknown id: not found |
| GetConnectionState | | INT32 state number (below) |
| GetMaximumSegmentSize | | INT32, the smaller of the two sides' segment sizes (the side's own without a peer) |
| GetCongestionAvoidanceAlgorithm | | STRING, the side's algorithm ("none" at first) |
| GetCumulativeSnapshot | | LIST[INT64 time stamp, counter map] |
| GetCombinedSnapshotHistory | | LIST[INT64 time stamp, LIST of interval maps, LIST of cumulative maps] |
| GetIntervalDuration / SetIntervalDuration | INT64 ns | the side's TcpHistory interval at first; outside the 'sampling' entry's `interval_range`: InvalidConfig; a set starts a new interval and empties the buffer |
| GetBufferLength / SetIntervalBufferLength | INT64 samples | the side's TcpHistory buffer length at first; outside `buffer_range`: InvalidConfig |

The two reads come with their "/Batch" forms and follow the result scripts
of `_results.py` (by the TCP session information's id).

States (numbers as the client reads them): the client's side is CLOSED (1)
until its request starts, SYN_SENT (4) while connecting, ESTABLISHED (5)
while running, TIME_WAIT (11) once finished or stopped and CLOSED after a
failure; the server's side LISTEN (2), SYN_RECEIVED (3), ESTABLISHED, then
LAST_ACK (10).

Counters (ids of the TCP session area) at a clock reading t, for the bytes
the exchange moved until t: the client sends a request of REQUEST_BYTES and
receives the payload, the server the other way round. Segments: the
payload in segments of the smaller segment size, plus the SYN and, once
finished, the FIN; 20 header bytes each. Windows: the peer's initial window
(receiver), ten segments capped by it (congestion), the side's slow-start
threshold; the flight size is one segment while running, else 0. Round
trips: the config entry 'tcp' `round_trip` (ns, 200 us) for all four; no
retransmissions. Times: 110 is when the connection began (the SYN; the
TCP session information's creation before that), 370/360 the SYN, 380 the
connection, 400/390 and their counts (402/392) the end of the exchange. 100
is the read's wall time (a snapshot) or the end of its interval (a
sample: the running one keeps its time stamp when it closes); 410 the
state, 420 the sampling interval.

Samples close at start + k * interval (start: the connection's SYN, or the
creation when that came first, or the last "SetIntervalDuration"); a history read returns the closed ones not fetched
yet (at most buffer - 1, the newest) and the running one.
"""

from .. import codec
from ..codec import I32, I64, STR
from ..errors import ServerError
from ..store import ObjectClass
from . import _results, http

REQUEST_BYTES = 100
HEADER_BYTES = 20
DEFAULT_TCP = {'round_trip': 200000}

CLOSED, LISTEN, SYN_RECEIVED, SYN_SENT, ESTABLISHED = 1, 2, 3, 4, 5
LAST_ACK, TIME_WAIT = 10, 11

(CREATED, FIRST, REQUESTED, RX_SEGMENTS, RX_OUT_OF_ORDER, TX_SEGMENTS, RX_HEADER, RX_PAYLOAD, TX_HEADER,
 TX_PAYLOAD) = 100, 110, 120, 130, 140, 150, 160, 170, 180, 190
RWND, RWND_MIN, RWND_MAX, CWND, FLIGHT, CWND_MIN, FLIGHT_MIN, CWND_MAX, FLIGHT_MAX = (
    200, 210, 220, 230, 232, 240, 242, 250, 252)
SSTHRESH, SSTHRESH_MIN, SSTHRESH_MAX, RXT_FAST, RXT_EXPIRED = 260, 270, 280, 290, 300
RTT, RTT_AVERAGE, RTT_MIN, RTT_MAX, LAST_RX, LAST_TX = 310, 312, 320, 330, 340, 350
SYN_RX_TIME, SYN_RX, SYN_TX_TIME, SYN_TX, ESTABLISHED_TIME = 360, 362, 370, 372, 380
FIN_RX_TIME, FIN_RX, FIN_TX_TIME, FIN_TX, STATE, INTERVAL = 390, 392, 400, 402, 410, 420


def _sides(ctx, tcp):
    """(the exchange's client, this side's object, the peer's object,
    whether this is the server's side); the client None once gone."""
    info = ctx.store.get(tcp.parent, 'HTTPSessionInfo')
    client = ctx.store.find(info.data['client'], 'HTTPClient')
    server_side = info.data.get('key') is not None
    server = ctx.store.find(client.data['server'], 'HTTPServer') if client is not None else None
    if server_side:
        return client, ctx.store.find(info.parent, 'HTTPServer'), client, True
    return client, client, server, False


def _on_create(ctx, tcp, args):
    client, own, _, _ = _sides(ctx, tcp)
    source = own if own is not None else client
    tcp.data.update(created=ctx.emulation.clock.now(),
                    interval=source.data['tcp_history_interval'] if source else 1000000000,
                    buffer=source.data['tcp_history_length'] if source else 600)
    # Sampling runs from the connection's start (the SYN) when it began
    # before this object was made.
    began = client.data['connect_at'] - http.CONNECT_NS if client and client.data['connect_at'] is not None \
        else tcp.data['created']
    tcp.data['start'] = min(began, tcp.data['created'])
    tcp.data['fetched'] = 0     # closed samples (k) already read


def _of(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'identifier')), 'TCPSessionInfo')


def _mss(own, peer):
    sizes = [o.data['mss'] for o in (own, peer) if o is not None]
    return min(sizes) if sizes else 65535


def _state(ctx, tcp, at):
    client, _, _, server_side = _sides(ctx, tcp)
    status = client.data['status'] if client is not None else http.FINISHED
    connect_at, end_at = (client.data['connect_at'], client.data['end_at']) if client is not None else (None, None)
    if status in (http.CONFIGURATION, http.SCHEDULED) or connect_at is None:
        return LISTEN if server_side else CLOSED
    if status == http.FAILED:
        return LISTEN if server_side else CLOSED
    if at < connect_at:
        return SYN_RECEIVED if server_side else SYN_SENT
    if end_at is None or at < end_at or status == http.RUNNING:
        return ESTABLISHED
    return LAST_ACK if server_side else TIME_WAIT


def _segments(payload, mss):
    return (payload + mss - 1) // mss if payload > 0 else 0


def counters(ctx, tcp, at, stamp):
    """The counter pairs at clock reading `at`, time stamp `stamp` (wall)."""
    emulation = ctx.emulation
    client, own, peer, server_side = _sides(ctx, tcp)
    mss = _mss(own, peer)
    data = client.data if client is not None else None
    began = data['connect_at'] - http.CONNECT_NS if data and data['connect_at'] is not None else None
    connected = data is not None and data['connect_at'] is not None and at >= data['connect_at']
    ended = connected and data['end_at'] is not None and at >= data['end_at'] and data['status'] != http.RUNNING
    payload = http._received(data, at) if connected else 0
    if ended and data['status'] == http.FINISHED and data['request_type'] == 1:
        payload = data['request_value']
    request = REQUEST_BYTES if connected else 0
    rx_payload, tx_payload = (request, payload) if server_side else (payload, request)
    handshake = 1 if began is not None and at >= began else 0
    fin = 1 if ended else 0
    rx_segments = _segments(rx_payload, mss) + handshake + fin
    tx_segments = _segments(tx_payload, mss) + handshake + fin
    window = peer.data['window'] if peer is not None else 65535
    cwnd = min(window, 10 * mss)
    ssthresh = own.data['ssthresh'] if own is not None else 65535
    flight = mss if connected and not ended else 0
    rtt = emulation.config['tcp']['round_trip']
    wall = lambda reading: _results.wall(emulation, reading)
    first = wall(began if began is not None else tcp.data['created'])
    last = wall(min(at, data['end_at']) if connected else (began if handshake else tcp.data['created']))
    pairs = [(CREATED, stamp), (FIRST, first), (REQUESTED, wall(emulation.clock.now())),
             (RX_SEGMENTS, rx_segments), (RX_OUT_OF_ORDER, 0), (TX_SEGMENTS, tx_segments),
             (RX_HEADER, HEADER_BYTES * rx_segments), (RX_PAYLOAD, rx_payload),
             (TX_HEADER, HEADER_BYTES * tx_segments), (TX_PAYLOAD, tx_payload),
             (RWND, window), (RWND_MIN, window), (RWND_MAX, window),
             (CWND, cwnd), (FLIGHT, flight), (CWND_MIN, cwnd), (FLIGHT_MIN, 0), (CWND_MAX, cwnd),
             (FLIGHT_MAX, mss if connected else 0),
             (SSTHRESH, ssthresh), (SSTHRESH_MIN, ssthresh), (SSTHRESH_MAX, ssthresh),
             (RXT_FAST, 0), (RXT_EXPIRED, 0),
             (RTT, rtt), (RTT_AVERAGE, rtt), (RTT_MIN, rtt), (RTT_MAX, rtt),
             (LAST_RX, last), (LAST_TX, last)]
    syn = wall(began) if handshake else first
    if server_side:
        pairs += [(SYN_RX_TIME, syn), (SYN_RX, handshake), (SYN_TX_TIME, syn), (SYN_TX, 0)]
    else:
        pairs += [(SYN_RX_TIME, syn), (SYN_RX, 0), (SYN_TX_TIME, syn), (SYN_TX, handshake)]
    pairs.append((ESTABLISHED_TIME, wall(data['connect_at']) if connected else first))
    end = wall(data['end_at']) if ended else first
    pairs += [(FIN_RX_TIME, end), (FIN_RX, fin), (FIN_TX_TIME, end), (FIN_TX, fin),
              (STATE, _state(ctx, tcp, at)), (INTERVAL, tcp.data['interval'])]
    return [p[0] for p in pairs], [p[1] for p in pairs]


def _difference(later, earlier):
    """An interval's map: counts and bytes as differences, the rest as at
    its end."""
    deltas = {RX_SEGMENTS, RX_OUT_OF_ORDER, TX_SEGMENTS, RX_HEADER, RX_PAYLOAD, TX_HEADER, TX_PAYLOAD,
              RXT_FAST, RXT_EXPIRED, SYN_RX, SYN_TX, FIN_RX, FIN_TX}
    before = dict(zip(*earlier))
    ids, values = later
    return list(ids), [v - before.get(i, 0) if i in deltas else v for i, v in zip(ids, values)]


class _Context:
    """What `counters` needs of a handler's context, for the read builders."""

    def __init__(self, emulation):
        self.emulation = emulation
        self.store = emulation.store


def snapshot(emulation, tcp):
    ctx = _Context(emulation)
    now = emulation.clock.now()
    stamp = _results.wall(emulation, now)
    return {'timestamp': stamp, 'counters': counters(ctx, tcp, now, stamp)}


def history(emulation, tcp):
    ctx = _Context(emulation)
    data = tcp.data
    now = emulation.clock.now()
    interval = data['interval']
    closed = (now - data['start']) // interval
    first = max(data['fetched'], closed - (data['buffer'] - 1))
    out = {'timestamp': _results.wall(emulation, now), 'interval': [], 'cumulative': []}
    for k in range(first, closed + 1):
        begin, end = data['start'] + k * interval, data['start'] + (k + 1) * interval
        at = min(end, now)
        stamp = _results.wall(emulation, end)
        cumulative = counters(ctx, tcp, at, stamp)
        out['cumulative'].append(cumulative)
        # What happened at a boundary counts in the interval that closes
        # there; the first interval counts from before its start (the SYN).
        before = counters(ctx, tcp, begin - 1 if k == 0 else begin, stamp)
        out['interval'].append(_difference(cumulative, before))
    data['fetched'] = closed
    return out


def _setting(key, bounds, what):
    def getter(ctx, args):
        return I64(_of(ctx, args).data[key])

    def setter(ctx, args):
        tcp = _of(ctx, args)
        value = codec.read_int64(codec.arg(args, 1, what), what)
        low, high = ctx.config['sampling'][bounds]
        if not low <= value <= high:
            raise ServerError('InvalidConfig', '%s %d outside %d..%d' % (what, value, low, high))
        tcp.data[key] = value
        if key == 'interval':
            tcp.data.update(start=ctx.emulation.clock.now(), fetched=0)
        return None
    return getter, setter


def _check_config(emulation):
    given = emulation.config['tcp']
    if not isinstance(given, dict) or set(given) - set(DEFAULT_TCP):
        raise ValueError('tcp: an object of %s' % ', '.join(DEFAULT_TCP))
    merged = dict(DEFAULT_TCP, **given)
    if type(merged['round_trip']) is not int or merged['round_trip'] < 0:
        raise ValueError('tcp: round_trip is ns, 0 or more')
    emulation.config['tcp'] = merged


TCP_INFO = ObjectClass('TCPSessionInfo', create='TCP.SessionInfo.Create', parents='HTTPSessionInfo',
                       on_create=_on_create)

READS = (
    ('TCP.SessionInfo.GetCumulativeSnapshot', 'snapshot', snapshot),
    ('TCP.SessionInfo.GetCombinedSnapshotHistory', 'history', history),
)


def register(registry):
    _results.register_common(registry)
    registry.default_config('tcp', DEFAULT_TCP)
    registry.on_reset(_check_config)
    registry.object_class(TCP_INFO)
    t = 'TCP.SessionInfo.'
    registry.command(t + 'GetConnectionState',
                     lambda ctx, args: I32(_state(ctx, _of(ctx, args), ctx.emulation.clock.now())))

    def segment_size(ctx, args):
        _, own, peer, _ = _sides(ctx, _of(ctx, args))
        return I32(_mss(own, peer))

    def algorithm(ctx, args):
        _, own, _, _ = _sides(ctx, _of(ctx, args))
        return STR((own.data['algorithm'] if own is not None else 'none').encode())

    registry.command(t + 'GetMaximumSegmentSize', segment_size)
    registry.command(t + 'GetCongestionAvoidanceAlgorithm', algorithm)
    for command, kind, build in READS:
        registry.read_command(command, _results.reader(command, 'TCPSessionInfo', kind, build))
    for get_name, set_name, key, bounds, what in (
            ('GetIntervalDuration', 'SetIntervalDuration', 'interval', 'interval_range', 'sampling interval'),
            ('GetBufferLength', 'SetIntervalBufferLength', 'buffer', 'buffer_range', 'sampling buffer length')):
        getter, setter = _setting(key, bounds, what)
        registry.command(t + get_name, getter)
        registry.command(t + set_name, setter)
