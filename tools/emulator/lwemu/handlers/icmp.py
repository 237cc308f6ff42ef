"""Areas `ICMPv4` and `ICMPv6`: a port's echo sessions and their counters.

Sessions are children of the port (they go with "Port.Destroy"). Every
command but "CreateSession" takes the session's id first; the two areas are
the same but for the names of the hop and class settings and the header
sizes.

| command | arguments after the id | reply; refusals |
|---|---|---|
| CreateSession | [port id, INT32 echo identifier] | new id |
| DestroySession | | none; unknown ids tolerated |
| SetDestinationIP | STRING | none; not an address of the family: BadIPAddress |
| SetDataSize | INT32 | none; 0..MDL-42 (ICMPv4) or MDL-62 (ICMPv6) else InvalidConfig |
| SetTTL, SetHopLimit | INT32 | none; 0..255 else InvalidConfig |
| SetTypeOfService, SetTrafficClass | INT32 | none; 0..255 else InvalidConfig; once the port started: PortIsStarted |
| SetEchoLoopInterval, SetEchoLoopCount | INT64 | none; below 1: InvalidConfig |
| SendEchoRequest | | none; one request; no destination: NoDestination |
| StartEchoLoop | | none; the loop runs on the clock; no destination: NoDestination |
| StopEchoLoop | | none, also when no loop runs |
| ClearStats | | none; the counters restart at 0 |
| GetStats | | LIST[INT64 rx requests, INT64 rx replies, INT64 tx requests, INT64 tx replies] |
| SessionInfo.GetCumulativeSnapshot (+ "/Batch") | | LIST[INT64 time stamp (wall clock ns), the counters as above] |

A loop sends its first request when it starts and one more every interval,
until its count is reached or it is stopped. Every request to an address
that a port of this emulator has (the IPv4 address of an IPv4 object, a
manual address of an IPv6 object) or that the configuration entry
'echo_responders' lists is answered at once: the session counts one
received reply, and the answering port's own sessions of the family count
one received request and one transmitted reply.
"""

import ipaddress

from .. import codec
from ..codec import I64, L
from ..errors import ServerError
from . import _results

FAMILIES = {
    'ICMPv4': {'cls': 'ICMPv4Session', 'hop': 'SetTTL', 'class': 'SetTypeOfService', 'headers': 42,
               'version': 4},
    'ICMPv6': {'cls': 'ICMPv6Session', 'hop': 'SetHopLimit', 'class': 'SetTrafficClass', 'headers': 62,
               'version': 6},
}

DEFAULT_MDL = 1514


def _session(ctx, args, family):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'session')), FAMILIES[family]['cls'])


def _counters(session):
    return session.data.setdefault('counters', [0, 0, 0, 0])


def _create(family):
    def handler(ctx, args):
        port = ctx.store.get(codec.read_id(codec.arg(args, 0, 'port')), 'Port')
        identifier = codec.read_int(codec.arg(args, 1, 'identifier'), 'identifier')
        session = ctx.store.create(FAMILIES[family]['cls'], parent=port.id, owner=ctx.session_id)
        session.data.update({'identifier': identifier, 'destination': None, 'data_size': 56, 'hop': 64,
                             'class': 0, 'interval': 1000000000, 'count': 2 ** 63 - 1, 'loop': None,
                             'counters': [0, 0, 0, 0]})
        return codec.pack_id(session.id)
    return handler


def _destroy(family):
    def handler(ctx, args):
        ctx.store.destroy(codec.read_id(codec.arg(args, 0, 'session')))
        return None
    return handler


def _int_range(value, low, high, what):
    if not low <= value <= high:
        raise ServerError('InvalidConfig', '%s %d out of range %d..%d' % (what, value, low, high))
    return value


def _setter(family, key, read, check):
    def handler(ctx, args):
        session = _session(ctx, args, family)
        value = read(codec.arg(args, 1, key))
        session.data[key] = check(ctx, session, value)
        return None
    return handler


def _mdl(ctx, session):
    port = ctx.store.get(session.parent, 'Port')
    node = port.attrs.get('MDL')
    return DEFAULT_MDL if node is None else codec.read_int(node)


def _check_destination(family):
    def check(ctx, session, text):
        try:
            address = ipaddress.ip_address(text)
        except ValueError:
            address = None
        if address is None or address.version != FAMILIES[family]['version']:
            raise ServerError('BadIPAddress', text)
        return address.exploded
    return check


def _addresses(store, family):
    """{address text: port id} of the ports of this emulator."""
    out = {}
    if family == 'ICMPv4':
        for obj in store.objects('IPv4'):
            ip = codec.read_text(obj.attrs['IP']) if 'IP' in obj.attrs else '0.0.0.0'
            if ip != '0.0.0.0':
                out[ipaddress.ip_address(ip).exploded] = obj.parent
    else:
        for obj in store.objects('IPv6'):
            for address, _ in obj.data.get('manual', []):
                out[ipaddress.ip_address(address).exploded] = obj.parent
    return out


def _send(emulation, session, family, requests):
    """`requests` echo requests of the session, answered where someone has
    the destination."""
    counters = _counters(session)
    counters[2] += requests
    destination = session.data['destination']
    responders = {ipaddress.ip_address(a).exploded for a in emulation.config.get('echo_responders', [])}
    owners = _addresses(emulation.store, family)
    if destination in responders or destination in owners:
        counters[1] += requests
        answering = owners.get(destination)
        if answering is not None:
            for other in emulation.store.children(answering, FAMILIES[family]['cls']):
                theirs = _counters(other)
                theirs[0] += requests
                theirs[3] += requests


def _settle(emulation):
    now = emulation.clock.now()
    for family, info in FAMILIES.items():
        for session in emulation.store.objects(info['cls']):
            loop = session.data.get('loop')
            if loop is None:
                continue
            due = min(session.data['count'], (now - loop['start']) // max(session.data['interval'], 1) + 1)
            if due > loop['sent']:
                _send(emulation, session, family, due - loop['sent'])
                loop['sent'] = due
            if loop['sent'] >= session.data['count']:
                session.data['loop'] = None


def _require_destination(session):
    if session.data['destination'] is None:
        raise ServerError('NoDestination', 'no destination set for session %s' % codec.id_text(session.id))


def _echo_request(family):
    def handler(ctx, args):
        session = _session(ctx, args, family)
        _require_destination(session)
        _send(ctx.emulation, session, family, 1)
        return None
    return handler


def _start_loop(family):
    def handler(ctx, args):
        session = _session(ctx, args, family)
        _require_destination(session)
        session.data['loop'] = {'start': ctx.emulation.clock.now(), 'sent': 0}
        _settle(ctx.emulation)
        return None
    return handler


def _stop_loop(family):
    def handler(ctx, args):
        _session(ctx, args, family).data['loop'] = None
        return None
    return handler


def _clear(family):
    def handler(ctx, args):
        _session(ctx, args, family).data['counters'] = [0, 0, 0, 0]
        return None
    return handler


def _snapshot(counters):
    return L(*(I64(c) for c in counters))


def _stats(family):
    def handler(ctx, args):
        return _snapshot(_counters(_session(ctx, args, family)))
    return handler


def _cumulative(family):
    def handler(ctx, args):
        session = _session(ctx, args, family)
        return L(I64(_results.wall(ctx.emulation, ctx.emulation.clock.now())), _snapshot(_counters(session)))
    return handler


def register(registry):
    registry.default_config('echo_responders', [])
    registry.before_command(lambda ctx: _settle(ctx.emulation))
    for family, info in FAMILIES.items():
        def data_size(ctx, session, value, family=family):
            return _int_range(value, 0, _mdl(ctx, session) - FAMILIES[family]['headers'], 'data size')

        def traffic_class(ctx, session, value):
            port = ctx.store.get(session.parent, 'Port')
            if port.data.get('running'):
                raise ServerError('PortIsStarted', 'the port has started')
            return _int_range(value, 0, 255, 'class')

        def positive(ctx, session, value):
            return _int_range(value, 1, 2 ** 63 - 1, 'value')

        read_int = lambda node: codec.read_int(node)  # noqa: E731
        read_int64 = lambda node: codec.read_int64(node)  # noqa: E731
        read_text = lambda node: codec.read_text(node)  # noqa: E731
        registry.command(family + '.CreateSession', _create(family))
        registry.command(family + '.DestroySession', _destroy(family))
        registry.command(family + '.SetDestinationIP',
                         _setter(family, 'destination', read_text, _check_destination(family)))
        registry.command(family + '.SetDataSize', _setter(family, 'data_size', read_int, data_size))
        registry.command(family + '.' + info['hop'],
                         _setter(family, 'hop', read_int, lambda c, s, v: _int_range(v, 0, 255, 'hop')))
        registry.command(family + '.' + info['class'], _setter(family, 'class', read_int, traffic_class))
        registry.command(family + '.SetEchoLoopInterval', _setter(family, 'interval', read_int64, positive))
        registry.command(family + '.SetEchoLoopCount', _setter(family, 'count', read_int64, positive))
        registry.command(family + '.SendEchoRequest', _echo_request(family))
        registry.command(family + '.StartEchoLoop', _start_loop(family))
        registry.command(family + '.StopEchoLoop', _stop_loop(family))
        registry.command(family + '.ClearStats', _clear(family))
        registry.read_command(family + '.GetStats', _stats(family))
        registry.read_command(family + '.SessionInfo.GetCumulativeSnapshot', _cumulative(family))
