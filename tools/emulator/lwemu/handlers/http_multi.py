"""Areas `HTTP.MultiClient` and `HTTP.MultiServer`: a port's multi-session
HTTP flows (many requests kept running at once) and the servers they reach.
No packet is sent: a flow moves through its states on the emulation's clock.

Every command but the create commands takes the object's id first.

HTTP.MultiClient (class HTTPMultiClient, a child of the port):

| command | arguments after the id | reply; refusals |
|---|---|---|
| Create | [port id] | new id |
| Destroy | | none; unknown ids tolerated |
| Start | | none; no remote address or port: ConfigError |
| Stop | | none; status 140 unless finished |
| GetStatus | | INT32: 100 configured, 110 initial wait, 120 running, 130 finished (a limit reached), 140 stopped |
| IsFinished | | INT32: 1 in 130 and 140 |
| SetTotalDuration, SetTotalSize, SetSessionDuration, SetSessionSize, SetSessionRateLimit, SetInitialTimeToWait | INT64 | none |
| SetMaximumConcurrentRequests, SetCumulativeConnectionLimit, SetTypeOfService, SetFlowLabel | INT32 | none |
| Set/GetMaximumConcurrentConnectionAttempts | INT32 | 1 at first |
| SetRemoteAddress | STRING | none, kept as given |
| SetRemotePort | INT32 | none, kept as given |
| SetLocalPortRange | INT32 min, INT32 max | none; GetLocalPortRange answers them (empty at first) |
| Set/GetMaximumSegmentSize | INT32 | 65535 at first (0 when the test scripted it: data 'mss') |
| Set/GetInitialWindowSize, Set/GetSlowStartThreshold | INT32 | 65535 at first |
| SetWindowScaleEnabled / IsWindowScaleEnabled | INT32 0 or 1 | 1 at first |
| Set/GetReceiveWindowScale | INT32 | 0..8 else InvalidWindowScaleFactor; 3 at first |
| Set/GetCongestionAvoidanceAlgorithm | STRING | as for the single-session client; "none" at first |
| Set/GetHTTPMethod | STRING | GET or PUT (any case; kept in capitals) else ConfigError; "GET" at first |
| Set/GetSnapshotInterval, Set/GetSnapshotBufferLength | INT64 | 1 s and 600 at first |

A started flow waits its initial time (110), then runs (120) until its
total duration has passed (130) or it is stopped (140). Its counters and
those of the servers it reaches: `http_multi_results.py`.

HTTP.MultiServer (class HTTPMultiServer, a child of the port): Create,
Destroy, Start, Stop (no status command), Set/GetPort (80 at first;
InvalidPortNumber outside 1..65535), the TCP settings as for the flow (the
window scale as Set/GetWindowScaleFactor, IsWindowScaleEnabled answering
INT32), and the two sampling settings.
"""

from .. import codec
from ..codec import I32, I64, STR
from ..errors import ServerError
from ..store import ObjectClass
from . import http_multi_results
from .http import TCP_DEFAULTS, _algorithm, _int, _of, _port_number, _text, _value, _window_scale

CONFIGURED, WAITING, RUNNING, FINISHED, STOPPED = 100, 110, 120, 130, 140
MULTI_METHODS = ('GET', 'PUT')

SAMPLING_DEFAULTS = {'sampling_interval': 1000000000, 'sampling_length': 600}


def _flow_data(ctx, flow, args):
    flow.data.update({k: TCP_DEFAULTS[k] for k in ('mss', 'window', 'scaling', 'scale', 'ssthresh', 'algorithm')})
    flow.data.update(SAMPLING_DEFAULTS)
    flow.data.update({
        'created_at': ctx.emulation.clock.now(), 'stopped_at': None, 'ended_at': None, 'reached': None,
        'status': CONFIGURED, 'started_at': None, 'duration': 0, 'size': 0, 'session_duration': 0,
        'session_size': 0, 'session_rate': 0, 'wait': 0, 'requests': 1, 'connection_limit': 0, 'attempts': 1,
        'remote_address': '', 'remote_port': 0, 'tos': 0, 'flow_label': 0, 'port_range': [], 'method': 'GET',
    })


def _multi_server_data(ctx, server, args):
    server.data.update({k: TCP_DEFAULTS[k] for k in ('mss', 'window', 'scaling', 'scale', 'ssthresh', 'algorithm')})
    server.data.update(SAMPLING_DEFAULTS)
    server.data.update({'running': False, 'port': 80, 'created_at': ctx.emulation.clock.now()})


def _multi_method(text):
    upper = text.upper()
    if upper not in MULTI_METHODS:
        raise ServerError('ConfigError', 'not a method of a multi-session flow: %s' % text)
    return upper


# -- the flow's states ---------------------------------------------------------

def _settle_flow(flow, now):
    data = flow.data
    if data['status'] == WAITING and now >= data['started_at'] + data['wait']:
        data['status'] = RUNNING
    if data['status'] == RUNNING and data['duration'] and now >= data['started_at'] + data['wait'] + data['duration']:
        data['status'] = FINISHED
        data['ended_at'] = data['started_at'] + data['wait'] + data['duration']


def settle(emulation):
    now = emulation.clock.now()
    for flow in emulation.store.objects('HTTPMultiClient'):
        _settle_flow(flow, now)


def _start(ctx, args):
    flow = _of(ctx, args, 'HTTPMultiClient')
    data = flow.data
    if not data['remote_address'] or not data['remote_port']:
        raise ServerError('ConfigError', 'the flow has no remote address or port')
    data.update(started_at=ctx.emulation.clock.now(), status=WAITING if data['wait'] else RUNNING)
    http_multi_results.flow_started(ctx.emulation, flow)
    return None


def _stop(ctx, args):
    data = _of(ctx, args, 'HTTPMultiClient').data
    if data['status'] != FINISHED:
        now = ctx.emulation.clock.now()
        if data['status'] != STOPPED:
            data.update(stopped_at=now, ended_at=now)
        data['status'] = STOPPED
    return None


def _status(ctx, args):
    return I32(_of(ctx, args, 'HTTPMultiClient').data['status'])


def _finished(ctx, args):
    return I32(1 if _of(ctx, args, 'HTTPMultiClient').data['status'] in (FINISHED, STOPPED) else 0)


def _set_port_range(ctx, args):
    flow = _of(ctx, args, 'HTTPMultiClient')
    flow.data['port_range'] = [codec.read_int(codec.arg(args, 1, 'min'), 'min'),
                               codec.read_int(codec.arg(args, 2, 'max'), 'max')]
    return None


def _get_port_range(ctx, args):
    return I32(*_of(ctx, args, 'HTTPMultiClient').data['port_range'])


def _server_run(running):
    def handler(ctx, args):
        _of(ctx, args, 'HTTPMultiServer').data['running'] = running
        return None
    return handler


MULTI_CLIENT = ObjectClass('HTTPMultiClient', create='HTTP.MultiClient.Create', destroy='HTTP.MultiClient.Destroy',
                           parents='Port', on_create=_flow_data)
MULTI_SERVER = ObjectClass('HTTPMultiServer', create='HTTP.MultiServer.Create', destroy='HTTP.MultiServer.Destroy',
                           parents='Port', on_create=_multi_server_data)

_TEXT = (_text, lambda t: STR(t.encode()))
_I32 = (codec.read_int, _int)
_I64 = (codec.read_int64, I64)
_BOOL = (codec.read_bool, _int)

# (set command, get command or None, data key, (reader, packer), check)
CLIENT_VALUES = [
    ('SetTotalDuration', None, 'duration', _I64, None),
    ('SetTotalSize', None, 'size', _I64, None),
    ('SetSessionDuration', None, 'session_duration', _I64, None),
    ('SetSessionSize', None, 'session_size', _I64, None),
    ('SetSessionRateLimit', None, 'session_rate', _I64, None),
    ('SetInitialTimeToWait', None, 'wait', _I64, None),
    ('SetMaximumConcurrentRequests', None, 'requests', _I32, None),
    ('SetCumulativeConnectionLimit', None, 'connection_limit', _I32, None),
    ('SetMaximumConcurrentConnectionAttempts', 'GetMaximumConcurrentConnectionAttempts', 'attempts', _I32, None),
    ('SetRemoteAddress', None, 'remote_address', _TEXT, None),
    ('SetRemotePort', None, 'remote_port', _I32, None),
    ('SetTypeOfService', None, 'tos', _I32, None),
    ('SetFlowLabel', None, 'flow_label', _I32, None),
    ('SetMaximumSegmentSize', 'GetMaximumSegmentSize', 'mss', _I32, None),
    ('SetInitialWindowSize', 'GetInitialWindowSize', 'window', _I32, None),
    ('SetWindowScaleEnabled', 'IsWindowScaleEnabled', 'scaling', _BOOL, None),
    ('SetReceiveWindowScale', 'GetReceiveWindowScale', 'scale', _I32, _window_scale),
    ('SetSlowStartThreshold', 'GetSlowStartThreshold', 'ssthresh', _I32, None),
    ('SetCongestionAvoidanceAlgorithm', 'GetCongestionAvoidanceAlgorithm', 'algorithm', _TEXT, _algorithm),
    ('SetHTTPMethod', 'GetHTTPMethod', 'method', _TEXT, _multi_method),
    ('SetSnapshotInterval', 'GetSnapshotInterval', 'sampling_interval', _I64, None),
    ('SetSnapshotBufferLength', 'GetSnapshotBufferLength', 'sampling_length', _I64, None),
]
SERVER_VALUES = [
    ('SetPort', 'GetPort', 'port', _I32, _port_number),
    ('SetMaximumSegmentSize', 'GetMaximumSegmentSize', 'mss', _I32, None),
    ('SetInitialWindowSize', 'GetInitialWindowSize', 'window', _I32, None),
    ('SetWindowScaleEnabled', 'IsWindowScaleEnabled', 'scaling', _BOOL, None),
    ('SetWindowScaleFactor', 'GetWindowScaleFactor', 'scale', _I32, _window_scale),
    ('SetSlowStartThreshold', 'GetSlowStartThreshold', 'ssthresh', _I32, None),
    ('SetCongestionAvoidanceAlgorithm', 'GetCongestionAvoidanceAlgorithm', 'algorithm', _TEXT, _algorithm),
    ('SetSnapshotInterval', 'GetSnapshotInterval', 'sampling_interval', _I64, None),
    ('SetSnapshotBufferLength', 'GetSnapshotBufferLength', 'sampling_length', _I64, None),
]


def _restarting(cls, setter):
    """A sampling interval set: samples close from now on."""
    def handler(ctx, args):
        setter(ctx, args)
        http_multi_results.sampling_changed(ctx.emulation, _of(ctx, args, cls))
    return handler


def _values(registry, cls, area, rows):
    for set_name, get_name, key, (read, pack), check in rows:
        setter, getter = _value(cls, key, read, pack, check)
        if key == 'sampling_interval':
            setter = _restarting(cls, setter)
        registry.command(area + set_name, setter)
        if get_name:
            registry.command(area + get_name, getter)


def register(registry):
    registry.object_class(MULTI_CLIENT)
    registry.object_class(MULTI_SERVER)
    registry.before_command(lambda ctx: settle(ctx.emulation))
    c, s = 'HTTP.MultiClient.', 'HTTP.MultiServer.'
    _values(registry, 'HTTPMultiClient', c, CLIENT_VALUES)
    _values(registry, 'HTTPMultiServer', s, SERVER_VALUES)
    registry.command(c + 'Start', _start)
    registry.command(c + 'Stop', _stop)
    registry.command(c + 'GetStatus', _status)
    registry.command(c + 'IsFinished', _finished)
    registry.command(c + 'SetLocalPortRange', _set_port_range)
    registry.command(c + 'GetLocalPortRange', _get_port_range)
    registry.command(s + 'Start', _server_run(True))
    registry.command(s + 'Stop', _server_run(False))
