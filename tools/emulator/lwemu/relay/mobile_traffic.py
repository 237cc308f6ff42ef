"""The traffic objects of a Roamlet on the emulated relay: the traffic
server's Stream and Frame areas (`handlers/stream.py`, `frame.py`) and
their results (`stream_results.py`), with a Roamlet's device object as the
stream's parent, plus what only a Roamlet's stream and frame have:

| command | arguments after the id | reply |
|---|---|---|
| Stream.SetLocalPort, Stream.SetRemotePort | INT32 port | none; below 1: InvalidConfig |
| Stream.GetLocalPort, Stream.GetRemotePort | | INT32: the port set, else 'mobile_stream_defaults' |
| Stream.SetRemoteAddress | STRING address | none |
| Stream.GetRemoteAddress | | STRING: the address set, else the default |
| Stream.SetTypeOfService | INT32 | none |
| Frame.SetPayload | STRING bytes | none; more than 1472: BadFrameLength |

The analysers (`handlers/trigger.py`, `latency.py` and their results) are
made under a device object as well; their filter is fields, each set and
read in its area (Trigger, Latency.Basic, Latency.Tracker):

| command | arguments after the id | reply |
|---|---|---|
| <area>.SetFilterSourceAddress | STRING | none |
| <area>.SetFilterSourceUdpPort, <area>.SetFilterDestinationUdpPort | INT32 | none; below 1: InvalidConfig |
| <area>.SetDuration | INT64 ns | none; below 1: InvalidConfig |
| <area>.Get... | | the value set, else 'mobile_filter_defaults' |

A field set filters what the analyser hears (`_receive.py`).

A Roamlet's HTTP clients are the traffic server's (`handlers/http.py`,
`http_results.py`) under a device object, plus:

| command | arguments after the id | reply |
|---|---|---|
| HTTP.Client.SetRequestInitialTimeToWait | INT64 ns | none |
| HTTP.Client.EnableTcpRestart | INT32 0 or 1 | none |

They need no HTTP server: with the scenario's start (after their initial
wait) they connect and then receive, or send for PUT and POST, at their
rate limit (the link rate without one) for their request duration, so they
move rate × duration bytes on the clock; a stop ends them.

A payload of n bytes sends datagrams of n + 28 bytes (IP and UDP headers),
which is what the counters count. A Roamlet's streams start with its
scenario ("MobileDevice.Start", at the start time it answers) and stop with
"MobileDevice.Stop". Answers of 0, "" or -1 are scripted with the generic
`reply` scripts.
"""

from .. import codec
from ..codec import I32, I64, STR
from ..errors import ServerError
from ..handlers import (_analyser, _traffic, frame, latency, latency_basic_results, latency_distribution_results,
                        http, http_results, stream, stream_results, trigger, trigger_results)

FILTER_DEFAULTS = {'address': '0.0.0.0', 'source_port': 1, 'destination_port': 1, 'duration': 10 ** 10}
# (area, store class) of the analysers a Roamlet carries.
ANALYSERS = (('Trigger', 'Trigger'), ('Latency.Basic', 'LatencyBasic'), ('Latency.Tracker', 'LatencyTracker'))
# Wire name part, field, reader, packer, lowest value.
FILTER_FIELDS = (
    ('FilterSourceAddress', 'address', codec.read_text, STR, None),
    ('FilterSourceUdpPort', 'source_port', codec.read_int, I32, 1),
    ('FilterDestinationUdpPort', 'destination_port', codec.read_int, I32, 1),
    ('Duration', 'duration', codec.read_int64, I64, 1),
)
DEFAULTS = {'local_port': 49152, 'remote_port': 9, 'remote_address': '192.0.2.1'}
HEADERS = 28
MAX_PAYLOAD = 1472


def _stream(ctx, args):
    return stream.stream_of(ctx, args)


def _port_setter(key):
    def handler(ctx, args):
        value = codec.read_int(codec.arg(args, 1, 'port'))
        if value < 1:
            raise ServerError('InvalidConfig', 'port %d out of range' % value)
        _stream(ctx, args).data[key] = value
        return None
    return handler


def _getter(key, pack):
    def handler(ctx, args):
        value = _stream(ctx, args).data.get(key)
        return pack(ctx.config['mobile_stream_defaults'][key] if value is None else value)
    return handler


def _set_address(ctx, args):
    _stream(ctx, args).data['remote_address'] = codec.read_text(codec.arg(args, 1, 'address'))
    return None


def _set_tos(ctx, args):
    _stream(ctx, args).data['tos'] = codec.read_int(codec.arg(args, 1, 'type of service'))
    return None


def _set_payload(ctx, args):
    target = frame.frame_of(ctx, args)
    payload = codec.read_bytes(codec.arg(args, 1, 'payload'))
    if len(payload) > MAX_PAYLOAD:
        raise ServerError('BadFrameLength', 'payload of %d bytes: at most %d' % (len(payload), MAX_PAYLOAD))
    target.data['payload'] = payload.hex()
    target.data['contents'] = (bytes(HEADERS) + payload).hex()
    target.data['length'] = HEADERS + len(payload)
    return None


def _filter_setter(cls, field, read, lowest):
    def handler(ctx, args):
        analyser = _analyser.analyser_of(ctx, args, cls)
        value = read(codec.arg(args, 1, field))
        if lowest is not None and value < lowest:
            raise ServerError('InvalidConfig', '%s %d out of range' % (field, value))
        analyser.data.setdefault('mobile_filter', {})[field] = value
        return None
    return handler


def _filter_getter(cls, field, pack):
    def handler(ctx, args):
        analyser = _analyser.analyser_of(ctx, args, cls)
        value = analyser.data.get('mobile_filter', {}).get(field)
        return pack(ctx.config['mobile_filter_defaults'][field] if value is None else value)
    return handler


def _scenario_http(emulation, handle, start_at):
    for client in emulation.store.children(handle.id, 'HTTPClient'):
        data = client.data
        if start_at is None:
            http._stop(emulation, client)
        elif data['status'] == http.CONFIGURATION:
            begin = start_at + data.get('initial_wait', 0)
            data.update(started=True, begun_at=begin, status=http.CONNECTING, connect_at=begin + http.CONNECT_NS)


def _set_client_value(key, read):
    def handler(ctx, args):
        client = ctx.store.get(codec.read_id(codec.arg(args, 0, 'HTTPClient')), 'HTTPClient')
        client.data[key] = read(codec.arg(args, 1, key))
        return None
    return handler


def scenario_streams(emulation, handle, start_at=None):
    """Starts (at `start_at`, a clock reading) or stops the streams and HTTP
    clients of a device object."""
    _scenario_http(emulation, handle, start_at)
    for member in emulation.store.children(handle.id, 'Stream'):
        if start_at is None:
            _traffic.stop(member)
            continue
        _traffic.start(emulation, member)
        if member.data['running']:
            member.data['run']['anchor'] += start_at - emulation.clock.now()


def register(registry):
    stream.register(registry)
    frame.register(registry)
    stream_results.register(registry)
    http.register(registry)
    http_results.register(registry)
    registry.command('HTTP.Client.SetRequestInitialTimeToWait', _set_client_value('initial_wait', codec.read_int64))
    registry.command('HTTP.Client.EnableTcpRestart', _set_client_value('restart', codec.read_bool))
    for area in (trigger, latency, trigger_results, latency_basic_results, latency_distribution_results):
        area.register(registry)
    registry.default_config('mobile_filter_defaults', FILTER_DEFAULTS)
    for area, cls in ANALYSERS:
        for name, field, read, pack, lowest in FILTER_FIELDS:
            registry.command('%s.Set%s' % (area, name), _filter_setter(cls, field, read, lowest))
            registry.command('%s.Get%s' % (area, name), _filter_getter(cls, field, pack))
    registry.default_config('mobile_stream_defaults', DEFAULTS)
    registry.command('Stream.SetLocalPort', _port_setter('local_port'))
    registry.command('Stream.GetLocalPort', _getter('local_port', I32))
    registry.command('Stream.SetRemotePort', _port_setter('remote_port'))
    registry.command('Stream.GetRemotePort', _getter('remote_port', I32))
    registry.command('Stream.SetRemoteAddress', _set_address)
    registry.command('Stream.GetRemoteAddress', _getter('remote_address', STR))
    registry.command('Stream.SetTypeOfService', _set_tos)
    registry.command('Frame.SetPayload', _set_payload)
