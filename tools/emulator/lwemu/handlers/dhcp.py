"""Areas `DHCPv4` and `DHCPv6`: a port's DHCP clients and their session
information, on the generic store.

"DHCPv4.Create" and "DHCPv6.Create" take [port id] and answer the client's
identifier (a child of the port; there is no destroy command). Every other
command takes the client's id first:

| command | arguments after the id | reply; refusals |
|---|---|---|
| Perform | | none, held until the clock passes the perform's end; no pool of the version, or no layer 3 object of it on the port: DHCPFailed |
| Release | | none; the leased address is freed (also when there is none) |
| Set<setting>, Get<setting> | the value (INT32 flags, counts and the policy; INT64 times) | stored as given; the getters answer it |
| SessionInfo.CreateSessionInfo | | the session information's id (a child of the client) |
| SessionInfo.GetCurrentStats | | LIST[INT64 wall-clock time stamp, LIST[STRING keys, INT64 values]] |
| DHCPv4.SessionInfo.GetLeaseTime, GetTransactionID, GetSiAddr, GetGiAddr, GetDHCPServerAddr, GetDHCPOptions | | the lease's values (INT64, INT32, STRING, STRING, STRING, LIST[INT64 numbers, STRING values]) |

Defaults: release on, broadcast flag on, request retries 5, policy 110;
the stage settings of DHCPv6 start at 0. The server stores any policy
number it is sent (115 too), so the client's translation can be tested.

A perform leases the lowest free address of the pool of its version, one
pool per version for all ports (configuration 'dhcp_pools': {"ipv4":
{"first", "count", "netmask", "gateway", "server", "lease_ns"}, "ipv6":
{"first", "count", "prefix"}}; a version left out has none): an IPv4 lease shows in "IPv4.GetIP",
"GetNetmask", "GetGateway", an IPv6 one in "IPv6.GetDHCPIPs". It counts two
messages each way (Tx, Rx) and stamps them on the clock. It lasts
configuration 'dhcp_perform_ns' (0 by default: answered at once); its reply
is held until an `advance` passes its end (real time, before the first
advance). Servers without the broadcast-flag commands or "DHCPv6.Perform":
drop them from the handshake list.
"""

import ipaddress

from .. import codec
from ..codec import I32, I64, L, STR
from ..errors import ServerError
from . import _held, _results

DEFAULT_POOLS = {
    'ipv4': {'first': '198.51.100.100', 'count': 100, 'netmask': '255.255.255.0', 'gateway': '198.51.100.1',
             'server': '198.51.100.1', 'lease_ns': 86400 * 10 ** 9},
    'ipv6': {'first': '2001:db8::100', 'count': 100, 'prefix': 64},
}

V4_SETTINGS = {
    'SetReleaseEnabled': ('GetReleaseEnabled', 'release', I32, 1),
    'SetBroadcastFlag': ('GetBroadcastFlag', 'broadcast', I32, 1),
    'SetInitialDiscoverTimeout': ('GetInitialDiscoverTimeout', 'discover_timeout', I64, 4 * 10 ** 9),
    'SetMaximumDiscoverRetries': ('GetMaximumDiscoverRetries', 'discover_retries', I32, 3),
    'SetInitialRequestTimeout': ('GetInitialRequestTimeout', 'request_timeout', I64, 4 * 10 ** 9),
    'SetMaximumRequestRetries': ('GetMaximumRequestRetries', 'request_retries', I32, 5),
    'SetRetransmissionPolicy': ('GetRetransmissionPolicy', 'policy', I32, 110),
}

V6_SETTINGS = {
    'SetReleaseEnabled': ('GetReleaseEnabled', 'release', I32, 1),
    'SetRetransmissionPolicy': ('GetRetransmissionPolicy', 'policy', I32, 110),
}
for _stage in ('Solicit', 'Request', 'Confirm', 'Renew', 'Inform'):
    for _setting, _kind in (('InitialTimeout', I64), ('MaxTimeout', I64), ('MaxRetries', I32),
                            ('MaxDuration', I64)):
        V6_SETTINGS['Set' + _stage + _setting] = ('Get' + _stage + _setting, _stage + _setting, _kind, 0)

VERSIONS = {
    'DHCPv4': {'cls': 'DHCPv4', 'info': 'DHCPv4SessionInfo', 'layer3': 'IPv4', 'pool': 'ipv4',
               'settings': V4_SETTINGS, 'messages': ('Discover', 'Offer', 'Request', 'Ack')},
    'DHCPv6': {'cls': 'DHCPv6', 'info': 'DHCPv6SessionInfo', 'layer3': 'IPv6', 'pool': 'ipv6',
               'settings': V6_SETTINGS, 'messages': ('Solicit', 'Advertise', 'Request', 'Reply')},
}


def _client(ctx, args, area):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'client')), VERSIONS[area]['cls'])


def _create(area):
    def handler(ctx, args):
        port = ctx.store.get(codec.read_id(codec.arg(args, 0, 'port')), 'Port')
        client = ctx.store.create(VERSIONS[area]['cls'], parent=port.id, owner=ctx.session_id)
        client.data.update({key: default for _, key, _, default in VERSIONS[area]['settings'].values()})
        client.data.update({'lease': None, 'counters': {}})
        return codec.pack_id(client.id)
    return handler


def _setter(area, key, kind):
    read = codec.read_int64 if kind is I64 else codec.read_int

    def handler(ctx, args):
        _client(ctx, args, area).data[key] = read(codec.arg(args, 1, key))
        return None
    return handler


def _getter(area, key, kind):
    def handler(ctx, args):
        return kind(_client(ctx, args, area).data[key])
    return handler


def _pool(ctx, port, area):
    return (ctx.config['dhcp_pools'] or {}).get(VERSIONS[area]['pool'])


def _leased(store):
    return {c.data['lease']['address'] for area in VERSIONS for c in store.objects(VERSIONS[area]['cls'])
            if c.data.get('lease')}


def _lease(ctx, client, area):
    """Leases an address and shows it on the layer 3 object; DHCPFailed when
    there is none to lease."""
    port = ctx.store.get(client.parent, 'Port')
    layer3 = ctx.store.children(port.id, VERSIONS[area]['layer3'])
    pool = _pool(ctx, port, area)
    if not layer3 or pool is None:
        raise ServerError('DHCPFailed', 'no offer received in the %s stage' % VERSIONS[area]['messages'][0])
    if client.data['lease']:
        return
    taken = _leased(ctx.store)
    first = ipaddress.ip_address(pool['first'])
    free = [first + n for n in range(pool['count']) if (first + n).exploded not in taken]
    if not free:
        raise ServerError('DHCPFailed', 'no address left in the pool')
    address = free[0]
    lease = {'address': address.exploded, 'pool': pool, 'transaction': -1 if area == 'DHCPv6' else 0x5eed}
    if area == 'DHCPv4':
        layer3[0].attrs.update({'IP': STR(str(address)), 'Netmask': STR(pool['netmask']),
                                'Gateway': STR(pool['gateway'])})
    else:
        layer3[0].data['dhcp'] = [(str(address), pool['prefix'])]
    client.data['lease'] = lease


def _count(ctx, client, area, started, ended):
    counters = client.data['counters']
    first, answer, request, ack = VERSIONS[area]['messages']
    counters['Tx'] = counters.get('Tx', 0) + 2
    counters['Rx'] = counters.get('Rx', 0) + 2
    middle = (started + ended) // 2
    for key, reading in ((first, started), (answer, middle), (request, middle), (ack, ended)):
        counters[key + '.Timestamp.Last'] = _results.wall(ctx.emulation, reading)


def _perform(area):
    def handler(ctx, args):
        client = _client(ctx, args, area)
        emulation = ctx.emulation
        started = emulation.clock.now()
        end = started + ctx.config['dhcp_perform_ns']

        def finish():
            ended = emulation.clock.now()
            _lease(ctx, client, area)
            _count(ctx, client, area, started, ended)
            return None

        return _held.until(ctx, end, finish)
    return handler


def _release(area):
    def handler(ctx, args):
        client = _client(ctx, args, area)
        lease = client.data['lease']
        client.data['lease'] = None
        if lease:
            layer3 = ctx.store.children(client.parent, VERSIONS[area]['layer3'])
            if layer3 and area == 'DHCPv4':
                layer3[0].attrs['IP'] = STR('0.0.0.0')
            elif layer3:
                layer3[0].data['dhcp'] = []
        return None
    return handler


def _info(area):
    return VERSIONS[area]['info']


def _create_info(area):
    def handler(ctx, args):
        client = _client(ctx, args, area)
        info = ctx.store.create(_info(area), parent=client.id, owner=ctx.session_id)
        return codec.pack_id(info.id)
    return handler


def _info_client(ctx, args, area):
    info = ctx.store.get(codec.read_id(codec.arg(args, 0, 'session information')), _info(area))
    return ctx.store.get(info.parent, VERSIONS[area]['cls'])


def _stats(area):
    def handler(ctx, args):
        counters = _info_client(ctx, args, area).data['counters']
        keys = sorted(counters)
        return L(I64(_results.wall(ctx.emulation, ctx.emulation.clock.now())),
                 L(STR(*keys), I64(*(counters[k] for k in keys))))
    return handler


def _lease_value(read):
    def handler(ctx, args):
        lease = _info_client(ctx, args, 'DHCPv4').data['lease'] or {}
        return read(lease)
    return handler


def register(registry):
    registry.default_config('dhcp_pools', DEFAULT_POOLS)
    registry.default_config('dhcp_perform_ns', 0)
    _held.register(registry)
    for area, info in VERSIONS.items():
        registry.command(area + '.Create', _create(area))
        registry.command(area + '.Perform', _perform(area))
        registry.command(area + '.Release', _release(area))
        for setter, (getter, key, kind, _) in info['settings'].items():
            registry.command(area + '.' + setter, _setter(area, key, kind))
            registry.command(area + '.' + getter, _getter(area, key, kind))
        registry.command(area + '.SessionInfo.CreateSessionInfo', _create_info(area))
        registry.command(area + '.SessionInfo.GetCurrentStats', _stats(area))
    pool = lambda lease, key, default: (lease.get('pool') or {}).get(key, default)  # noqa: E731
    registry.command('DHCPv4.SessionInfo.GetLeaseTime',
                     _lease_value(lambda lease: I64(pool(lease, 'lease_ns', 0))))
    registry.command('DHCPv4.SessionInfo.GetTransactionID',
                     _lease_value(lambda lease: I32(lease.get('transaction', 0))))
    registry.command('DHCPv4.SessionInfo.GetSiAddr', _lease_value(lambda lease: STR('0.0.0.0')))
    registry.command('DHCPv4.SessionInfo.GetGiAddr', _lease_value(lambda lease: STR('0.0.0.0')))
    registry.command('DHCPv4.SessionInfo.GetDHCPServerAddr',
                     _lease_value(lambda lease: STR(pool(lease, 'server', '0.0.0.0'))))
    registry.command('DHCPv4.SessionInfo.GetDHCPOptions', _lease_value(
        lambda lease: L(I64(1, 3, 54), STR(pool(lease, 'netmask', ''), pool(lease, 'gateway', ''),
                                          pool(lease, 'server', ''))) if lease else L(I64(), STR())))
