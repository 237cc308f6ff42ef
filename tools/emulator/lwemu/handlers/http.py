"""Areas `HTTP.Client`, `HTTP.Server` and `HTTP.SessionInfo`: a port's
single-session HTTP clients and servers, and the information on one
exchange. No packet is sent: a client's request moves through its states on
the emulation's clock, and the bytes it receives are counted, not carried.

Every command but the create commands takes the object's id first.

HTTP.Client (class HTTPClient, a child of the port):

| command | arguments after the id | reply; refusals |
|---|---|---|
| Create | [port id] | new id |
| Destroy | | none; unknown ids tolerated; its session information and schedule go with it |
| SetRequestSize, SetRequestDuration | INT64 | none; the request by size (bytes) or duration (ns) |
| SetRateLimit | INT64 bytes/s (0: none) | none |
| SetRequestPage | STRING | none |
| SetMethod | STRING | none; kept in capitals; not an HTTP method: ConfigError |
| SetRequestURI | STRING | LIST[INT32 keys, STRING values]: 10 address, 20 port, 30 page; no scheme "http", no literal address or a bad port: InvalidRequestURI |
| GetRequestURI | | STRING |
| SetRemoteAddress / GetRemoteAddress | STRING | "" until set |
| SetLocalPort, SetRemotePort / Get... | INT32 | 1..65535 else InvalidPortNumber; 49152 and 80 at first |
| SetMaximumSegmentSize, SetInitialWindowSize, SetSlowStartThreshold / Get... | INT32 | 65535 each at first |
| SetWindowScaleEnabled / IsWindowScaleEnabled | INT32 0 or 1 | 1 at first |
| SetReceiveWindowScale / GetReceiveWindowScale | INT32 | 0..8 else InvalidWindowScaleFactor; 3 at first |
| SetCongestionAvoidanceAlgorithm / Get... | STRING | one of the five texts (any case; kept lower-case) else InvalidCongestionAvoider; "none" at first |
| SetTypeOfService, SetFlowLabel, SetLatencyEnabled | INT32 | none |
| SetCaptureEnabled | INT32 0 or 1 | none |
| GetCapture | | STRING, the bytes captured ("" when capture was off) |
| Set/Get History and TcpHistory interval and buffer length | INT64 | 1 s and 600 at first |
| GetClientId, GetServerId, GetServerClientId | | STRING "client-<id>", the service id, and "<service id>/client-<id>" |
| SetRequestStartType | INT32 1 direct, 2 scheduled | none; other values: ConfigError |
| CreatePageRequestSchedule | | new schedule id (class HTTPRequestPage, a "Schedule" kind) |
| StartRequest | | none; once started: HTTPRestartNotAllowed |
| StopRequest | | none; status 150 unless finished or failed |
| GetRequestStatus | | INT32 status code |
| IsFinished | | INT32: 1 in 140, 150, 160 |
| HasSession | | INT32: 1 once connected |
| RethrowException | | the error that failed the request, else none |

The request's states (codes): 100 configured; 110 scheduled, until its
schedule fires; 120 connecting; 130 running; 140 finished; 150 stopped; 160
failed. A start (StartRequest, or the firing of the schedule: the start of
the port, of the schedule or of a group holding the client, plus the
schedule's initial time to wait) connects when a started HTTP server of
this emulator listens on the remote address (the IPv4 address of its port)
and port, else fails with TCPConnectionRefused. Connecting takes
CONNECT_NS; then the client runs until the size is received at the rate
limit (LINK_RATE without one) or the duration has passed. A client in a
schedule group is started (direct) or has its schedule armed (scheduled) by
the group's start and stopped by its stop.

With capture on, the client keeps what it received: an HTTP response head
and the payload, at most CAPTURE_LIMIT payload bytes.

HTTP.Server (class HTTPServer, a child of the port): Create [port id],
Destroy, Start, Stop, GetStatus (INT32 110 until started, then 100; 100
running, 110 stopped, 900 error), GetClientIdentifiers (STRING array of the
server-client ids of the clients that connected), SetPort / GetPort (80 at
first; InvalidPortNumber outside 1..65535), the TCP settings as for the
client (EnableWindowScaling / GetWindowScaling for the switch), StoreSessions
[INT32], and the four history defaults.

HTTP.SessionInfo (class HTTPSessionInfo): CreateClientInfo [client id],
CreateServerInfoForClient [server id, STRING server-client id] (a key the
server does not list: ConfigError), each a child of its owner (so destroyed
with it); GetRequestType (INT32 1 size, 2 duration), GetRequestValue
(INT64), GetMethod (STRING), copied at creation; GetRequestStatus (INT32,
the exchange's status now); Destroy. Its counters, snapshot, history and
sampling settings: `http_results.py`.
"""

import ipaddress
import urllib.parse

from .. import codec
from ..codec import I32, I64, L, STR
from ..errors import ServerError
from ..store import ObjectClass
from . import _traffic, schedule

CONFIGURATION, SCHEDULED, CONNECTING, RUNNING, FINISHED, STOPPED, FAILED = 100, 110, 120, 130, 140, 150, 160
SERVER_RUNNING, SERVER_STOPPED = 100, 110

CONNECT_NS = 1000000            # 1 ms from start to connected
LINK_RATE = 125000000           # bytes per second without a rate limit (1 Gbit/s)
CAPTURE_LIMIT = 4 * 1024 * 1024
SERVICE_ID = 'lwemu-server'

METHODS = ('UNDEFINED', 'OPTIONS', 'GET', 'HEAD', 'POST', 'PUT', 'DELETE', 'TRACE')
ALGORITHMS = ('none', 'newreno', 'newreno-with-cubic', 'sack', 'sack-with-cubic')

TCP_DEFAULTS = {'mss': 65535, 'window': 65535, 'scaling': True, 'scale': 3, 'ssthresh': 65535,
                'algorithm': 'none', 'history_interval': 1000000000, 'history_length': 600,
                'tcp_history_interval': 1000000000, 'tcp_history_length': 600}


def _client_data(ctx, client, args):
    client.data.update(dict(TCP_DEFAULTS))
    client.data.update({
        'status': CONFIGURATION, 'request_type': 1, 'request_value': 0, 'rate_limit': 0,
        'page': '/', 'method': 'GET', 'uri': None, 'remote_address': '', 'remote_port': 80,
        'local_port': 49152, 'tos': 0, 'flow_label': 0, 'latency': 0, 'capture_on': False,
        'start_type': 1, 'started': False, 'connected': False, 'error': None,
        'fire_at': None, 'connect_at': None, 'end_at': None, 'received': 0, 'capture': b'',
        'server': None, 'key': '%s/client-%s' % (SERVICE_ID, codec.id_text(client.id)),
        'begun_at': None, 'finished_at': None,
    })


def _server_data(ctx, server, args):
    server.data.update(dict(TCP_DEFAULTS))
    server.data.update({'status': SERVER_STOPPED, 'port': 80, 'clients': [], 'sessions': {},
                        'store_sessions': True})


def _of(ctx, args, cls):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, cls)), cls)


# -- values ---------------------------------------------------------------

def _port_number(value):
    if not 1 <= value <= 65535:
        raise ServerError('InvalidPortNumber', str(value))
    return value


def _window_scale(value):
    if not 0 <= value <= 8:
        raise ServerError('InvalidWindowScaleFactor', str(value))
    return value


def _algorithm(text):
    lowered = text.lower()
    if lowered not in ALGORITHMS:
        raise ServerError('InvalidCongestionAvoider', text)
    return lowered


def _method(text):
    upper = text.upper()
    if upper not in METHODS:
        raise ServerError('ConfigError', 'not an HTTP method: %s' % text)
    return upper


def _value(cls, key, read, pack, check=None):
    """A setter and a getter of data[key]."""
    def setter(ctx, args):
        obj = _of(ctx, args, cls)
        value = read(codec.arg(args, 1, key), key)
        obj.data[key] = check(value) if check else value
        return None

    def getter(ctx, args):
        return pack(_of(ctx, args, cls).data[key])
    return setter, getter


def _text(node, what):
    return codec.read_text(node, what)


def _int(value):
    return I32(int(value))


# -- the request's states -------------------------------------------------

def _server_address(store, server):
    ipv4 = store.children(server.parent, 'IPv4')
    if not ipv4:
        return None
    return codec.read_text(ipv4[0].attrs.get('IP', STR('0.0.0.0')))


def _listening(store, client):
    for server in store.objects('HTTPServer'):
        if (server.data['status'] == SERVER_RUNNING and server.data['port'] == client.data['remote_port']
                and _server_address(store, server) == client.data['remote_address']):
            return server
    return None


def _begin(store, client, at):
    data = client.data
    data.update(started=True, fire_at=None, begun_at=at)
    server = _listening(store, client)
    if server is None:
        data.update(status=FAILED, error=('TCPConnectionRefused', ''))
        return
    data.update(status=CONNECTING, server=server.id, connect_at=at + CONNECT_NS)


def _connect(store, client):
    data = client.data
    data.update(status=RUNNING, connected=True)
    start = data['connect_at']
    rate = data['rate_limit'] or LINK_RATE
    if data['request_type'] == 1:
        data['end_at'] = start + (data['request_value'] * 1000000000 + rate - 1) // rate
    else:
        data['end_at'] = start + data['request_value']
    server = store.find(data['server'], 'HTTPServer')
    if server is not None:
        if data['key'] not in server.data['clients']:
            server.data['clients'].append(data['key'])
        server.data['sessions'][data['key']] = client.id


def _received(data, until):
    """Bytes received from the connection until the clock reading `until`."""
    if data['connect_at'] is None or until <= data['connect_at']:
        return 0
    rate = data['rate_limit'] or LINK_RATE
    elapsed = min(until, data['end_at']) - data['connect_at']
    count = elapsed * rate // 1000000000
    if data['request_type'] == 1:
        count = min(count, data['request_value'])
    return count


def _finish(client, status, at):
    data = client.data
    data['received'] = data['request_value'] if status == FINISHED and data['request_type'] == 1 \
        else _received(data, at)
    data['status'] = status
    data['finished_at'] = at
    if data['capture_on']:
        payload = min(data['received'], CAPTURE_LIMIT)
        head = b'HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: %d\r\n\r\n' % (
            data['received'])
        data['capture'] = head + (b'0123456789abcdef' * (payload // 16 + 1))[:payload]


def _settle_client(emulation, client, now):
    data = client.data
    if data['status'] == CONFIGURATION and data['start_type'] == 2:
        for page_schedule in emulation.store.children(client.id, 'HTTPRequestPage'):
            if page_schedule.data['state'] == 'started' and page_schedule.data['due'] is not None:
                data.update(status=SCHEDULED, fire_at=page_schedule.data['due'])
                break
    if data['status'] == SCHEDULED and data['fire_at'] is not None and now >= data['fire_at']:
        _begin(emulation.store, client, data['fire_at'])
    if data['status'] == CONNECTING and now >= data['connect_at']:
        _connect(emulation.store, client)
    if data['status'] == RUNNING and now >= data['end_at']:
        _finish(client, FINISHED, data['end_at'])


def settle(emulation):
    now = emulation.clock.now()
    for client in emulation.store.objects('HTTPClient'):
        _settle_client(emulation, client, now)


def _start(emulation, client):
    if client.data['started'] or client.data['status'] != CONFIGURATION and client.data['status'] != SCHEDULED:
        raise ServerError('HTTPRestartNotAllowed', 'the request was started before')
    _begin(emulation.store, client, emulation.clock.now())


def _stop(emulation, client):
    if client.data['status'] in (SCHEDULED, CONNECTING, RUNNING, CONFIGURATION):
        _finish(client, STOPPED, emulation.clock.now())


def _arm(emulation, client, wait=None):
    """A scheduled client's request fires `wait` (its schedule's) from now."""
    data = client.data
    if data['status'] != CONFIGURATION:
        return
    if wait is None:
        schedules = emulation.store.children(client.id, 'HTTPRequestPage')
        wait = schedules[0].data['wait'] if schedules else 0
    data.update(status=SCHEDULED, fire_at=emulation.clock.now() + wait)


def _port_started(emulation, port_id, running):
    if not running:
        return
    for client in emulation.store.children(port_id, 'HTTPClient'):
        if client.data['start_type'] == 2:
            _arm(emulation, client)


def _group_start(emulation, client):
    if client.data['start_type'] == 2:
        _arm(emulation, client)
    elif not client.data['started']:
        _begin(emulation.store, client, emulation.clock.now())


def _group_prepare(emulation, client):
    client.data['prepares'] = client.data.get('prepares', 0) + 1


# -- client commands --------------------------------------------------------

def _client_command(action):
    def handler(ctx, args):
        action(ctx.emulation, _of(ctx, args, 'HTTPClient'))
        return None
    return handler


def _set_request(kind):
    def handler(ctx, args):
        client = _of(ctx, args, 'HTTPClient')
        client.data.update(request_type=kind,
                           request_value=codec.read_int64(codec.arg(args, 1, 'request value'), 'request value'))
        return None
    return handler


def _set_uri(ctx, args):
    client = _of(ctx, args, 'HTTPClient')
    uri = codec.read_text(codec.arg(args, 1, 'URI'), 'URI')
    try:
        parts = urllib.parse.urlsplit(uri)
        host = parts.hostname
        ipaddress.ip_address(host or '')
        port = parts.port if parts.port is not None else 80
    except ValueError:
        raise ServerError('InvalidRequestURI', uri)
    if parts.scheme != 'http':
        raise ServerError('InvalidRequestURI', uri)
    _port_number(port)
    page = parts.path or '/'
    if parts.query:
        page += '?' + parts.query
    client.data.update(uri=uri, remote_address=host, remote_port=port, page=page)
    return L(I32(10, 20, 30), STR(host.encode(), str(port).encode(), page.encode()))


def _get_uri(ctx, args):
    data = _of(ctx, args, 'HTTPClient').data
    if data['uri'] is not None:
        return STR(data['uri'].encode())
    host = data['remote_address']
    if ':' in host:
        host = '[%s]' % host
    return STR(('http://%s:%d%s' % (host, data['remote_port'], data['page'])).encode())


def _set_start_type(ctx, args):
    client = _of(ctx, args, 'HTTPClient')
    value = codec.read_int(codec.arg(args, 1, 'start type'), 'start type')
    if value not in (1, 2):
        raise ServerError('ConfigError', 'not a request start type: %d' % value)
    client.data['start_type'] = value
    return None


def _rethrow(ctx, args):
    error = _of(ctx, args, 'HTTPClient').data['error']
    if error is not None:
        raise ServerError(error[0], error[1])
    return None


def _client_text(key_of):
    def handler(ctx, args):
        client = _of(ctx, args, 'HTTPClient')
        return STR(key_of(client).encode())
    return handler


def _capture(ctx, args):
    return STR(_of(ctx, args, 'HTTPClient').data['capture'])


def _status(ctx, args):
    return I32(_of(ctx, args, 'HTTPClient').data['status'])


def _flag(test):
    def handler(ctx, args):
        return I32(1 if test(_of(ctx, args, 'HTTPClient').data) else 0)
    return handler


# -- server commands ----------------------------------------------------------

def _server_start(running):
    def handler(ctx, args):
        server = _of(ctx, args, 'HTTPServer')
        server.data['status'] = SERVER_RUNNING if running else SERVER_STOPPED
        return None
    return handler


def _server_status(ctx, args):
    return I32(_of(ctx, args, 'HTTPServer').data['status'])


def _client_ids(ctx, args):
    ids = _of(ctx, args, 'HTTPServer').data['clients']
    return STR(*(i.encode() for i in ids)) if ids else STR()


# -- session information --------------------------------------------------------

def _exchange(ctx, info):
    """The client whose exchange the session information describes, or None
    once it is gone."""
    return ctx.store.find(info.data['client'], 'HTTPClient')


def _session_common(ctx, info, client):
    info.data.update(client=client.id, request_type=client.data['request_type'],
                     request_value=client.data['request_value'], method=client.data['method'],
                     last_status=client.data['status'], created_at=ctx.emulation.clock.now())


def _create_client_info(ctx, info, args):
    _session_common(ctx, info, ctx.store.get(info.parent, 'HTTPClient'))


def _create_server_info(ctx, info, args):
    server = ctx.store.get(info.parent, 'HTTPServer')
    key = codec.read_text(args[0], 'client id') if args else ''
    if key not in server.data['clients']:
        raise ServerError('ConfigError', 'no session of client %s' % key)
    client = ctx.store.find(server.data['sessions'].get(key), 'HTTPClient')
    if client is None:
        raise ServerError('ConfigError', 'no session of client %s' % key)
    _session_common(ctx, info, client)
    info.data['key'] = key


def _info_value(key, pack):
    def handler(ctx, args):
        return pack(_of(ctx, args, 'HTTPSessionInfo').data[key])
    return handler


def _info_status(ctx, args):
    info = _of(ctx, args, 'HTTPSessionInfo')
    client = _exchange(ctx, info)
    if client is not None:
        info.data['last_status'] = client.data['status']
    return I32(info.data['last_status'])


CLIENT = ObjectClass('HTTPClient', create='HTTP.Client.Create', destroy='HTTP.Client.Destroy',
                     parents=('Port', 'MobileDevice'), on_create=_client_data)
SERVER = ObjectClass('HTTPServer', create='HTTP.Server.Create', destroy='HTTP.Server.Destroy',
                     parents='Port', on_create=_server_data)
PAGE_SCHEDULE = ObjectClass('HTTPRequestPage', create='HTTP.Client.CreatePageRequestSchedule',
                            parents='HTTPClient',
                            on_create=lambda ctx, s, args: schedule.new_schedule_data(s))
CLIENT_INFO = ObjectClass('HTTPSessionInfo', create='HTTP.SessionInfo.CreateClientInfo',
                          destroy='HTTP.SessionInfo.Destroy', parents='HTTPClient',
                          on_create=_create_client_info)
# The server's side: objects of the same class, made by a second create
# command (registered by hand: a class is registered once).
SERVER_INFO = ObjectClass('HTTPSessionInfo', create='HTTP.SessionInfo.CreateServerInfoForClient',
                          parents='HTTPServer', on_create=_create_server_info)

# Settings of both areas kept in the object's data: (wire stem of the
# client, of the server, data key, reader, packer, check).
TCP_SETTINGS = [
    ('MaximumSegmentSize', 'MaximumSegmentSize', 'mss', codec.read_int, _int, None),
    ('InitialWindowSize', 'InitialWindowSize', 'window', codec.read_int, _int, None),
    ('ReceiveWindowScale', 'ReceiveWindowScale', 'scale', codec.read_int, _int, _window_scale),
    ('SlowStartThreshold', 'SlowStartThreshold', 'ssthresh', codec.read_int, _int, None),
    ('CongestionAvoidanceAlgorithm', 'CongestionAvoidanceAlgorithm', 'algorithm', _text,
     lambda t: STR(t.encode()), _algorithm),
]
HISTORY_SETTINGS = [
    ('SetHistoryIntervalDuration', 'GetHistoryIntervalDuration', 'history_interval'),
    ('SetHistoryIntervalBufferLength', 'GetHistoryBufferLength', 'history_length'),
    ('SetTcpHistoryIntervalDuration', 'GetTcpHistoryIntervalDuration', 'tcp_history_interval'),
    ('SetTcpHistoryIntervalBufferLength', 'GetTcpHistoryBufferLength', 'tcp_history_length'),
]


def _pair(registry, cls, set_name, get_name, key, read, pack, check=None):
    setter, getter = _value(cls, key, read, pack, check)
    if set_name:
        registry.command(set_name, setter)
    if get_name:
        registry.command(get_name, getter)


def register(registry):
    registry.object_class(CLIENT)
    registry.object_class(SERVER)
    registry.object_class(PAGE_SCHEDULE)
    registry.object_class(CLIENT_INFO)
    for name, handler in SERVER_INFO.commands():
        registry.command(name, handler)
    schedule.schedule_kind('HTTPRequestPage')
    schedule.group_kind('HTTPClient', _group_prepare, _group_start, _stop)
    _traffic.PORT_HOOKS.append(_port_started)
    registry.before_command(lambda ctx: settle(ctx.emulation))

    c, s = 'HTTP.Client.', 'HTTP.Server.'
    for client_stem, server_stem, key, read, pack, check in TCP_SETTINGS:
        _pair(registry, 'HTTPClient', c + 'Set' + client_stem, c + 'Get' + client_stem, key, read, pack, check)
        _pair(registry, 'HTTPServer', s + 'Set' + server_stem, s + 'Get' + server_stem, key, read, pack, check)
    for set_name, get_name, key in HISTORY_SETTINGS:
        _pair(registry, 'HTTPClient', c + set_name, c + get_name, key, codec.read_int64, I64)
        _pair(registry, 'HTTPServer', s + set_name, s + get_name, key, codec.read_int64, I64)
    _pair(registry, 'HTTPClient', c + 'SetWindowScaleEnabled', c + 'IsWindowScaleEnabled', 'scaling',
          codec.read_bool, _int)
    _pair(registry, 'HTTPServer', s + 'EnableWindowScaling', s + 'GetWindowScaling', 'scaling',
          codec.read_bool, _int)
    _pair(registry, 'HTTPClient', c + 'SetLocalPort', c + 'GetLocalPort', 'local_port', codec.read_int, _int,
          _port_number)
    _pair(registry, 'HTTPClient', c + 'SetRemotePort', c + 'GetRemotePort', 'remote_port', codec.read_int, _int,
          _port_number)
    _pair(registry, 'HTTPServer', s + 'SetPort', s + 'GetPort', 'port', codec.read_int, _int, _port_number)
    _pair(registry, 'HTTPServer', s + 'StoreSessions', None, 'store_sessions', codec.read_bool, _int)
    _pair(registry, 'HTTPClient', c + 'SetRemoteAddress', c + 'GetRemoteAddress', 'remote_address', _text,
          lambda t: STR(t.encode()))
    _pair(registry, 'HTTPClient', c + 'SetRequestPage', None, 'page', _text, None)
    _pair(registry, 'HTTPClient', c + 'SetMethod', c + 'GetMethod', 'method', _text,
          lambda t: STR(t.encode()), _method)
    _pair(registry, 'HTTPClient', c + 'SetRateLimit', None, 'rate_limit', codec.read_int64, None)
    _pair(registry, 'HTTPClient', c + 'SetTypeOfService', None, 'tos', codec.read_int, None)
    _pair(registry, 'HTTPClient', c + 'SetFlowLabel', None, 'flow_label', codec.read_int, None)
    _pair(registry, 'HTTPClient', c + 'SetLatencyEnabled', None, 'latency', codec.read_int, None)
    _pair(registry, 'HTTPClient', c + 'SetCaptureEnabled', None, 'capture_on', codec.read_bool, None)
    registry.command(c + 'SetRequestSize', _set_request(1))
    registry.command(c + 'SetRequestDuration', _set_request(2))
    registry.command(c + 'SetRequestURI', _set_uri)
    registry.command(c + 'GetRequestURI', _get_uri)
    registry.command(c + 'SetRequestStartType', _set_start_type)
    registry.command(c + 'StartRequest', _client_command(_start))
    registry.command(c + 'StopRequest', _client_command(_stop))
    registry.command(c + 'GetRequestStatus', _status)
    registry.command(c + 'IsFinished', _flag(lambda d: d['status'] in (FINISHED, STOPPED, FAILED)))
    registry.command(c + 'HasSession', _flag(lambda d: d['connected']))
    registry.command(c + 'RethrowException', _rethrow)
    registry.command(c + 'GetCapture', _capture)
    registry.command(c + 'GetClientId', _client_text(lambda client: 'client-%s' % codec.id_text(client.id)))
    registry.command(c + 'GetServerId', _client_text(lambda client: SERVICE_ID))
    registry.command(c + 'GetServerClientId', _client_text(lambda client: client.data['key']))
    registry.command(s + 'Start', _server_start(True))
    registry.command(s + 'Stop', _server_start(False))
    registry.command(s + 'GetStatus', _server_status)
    registry.command(s + 'GetClientIdentifiers', _client_ids)
    registry.command('HTTP.SessionInfo.GetRequestType', _info_value('request_type', _int))
    registry.command('HTTP.SessionInfo.GetRequestValue', _info_value('request_value', I64))
    registry.command('HTTP.SessionInfo.GetMethod', _info_value('method', lambda t: STR(t.encode())))
    registry.command('HTTP.SessionInfo.GetRequestStatus', _info_status)
