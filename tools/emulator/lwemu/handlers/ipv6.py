"""Area `IPv6`: a port's IPv6 host.

"IPv6.AddIPv6Protocol" takes [port id] and answers the IPv6 object's
identifier (a child of the port; one layer 3 object per port, see ipv4.py).
Every other command takes [IPv6 id, ...]. Address lists answer each address
in full, uncompressed form with "/" and its prefix length, as STRING arrays
(empty: STRING []); single addresses come in full form without a suffix.

| command | arguments after the id | reply |
|---|---|---|
| IPv6.AddManualIP | STRING address, INT32 prefix length | none; not an address: BadIPv6Address; prefix outside 0..128: InvalidConfig; an address added again takes the new prefix |
| IPv6.RemoveManualIP | STRING address | none; not an address (a prefix suffix included): BadIPv6Address; one not added: nothing |
| IPv6.ClearManualIPs | | none |
| IPv6.GetManualIPs, GetStatelessIPs, GetDHCPIPs | | STRING array (no DHCPv6 here: always empty) |
| IPv6.GetLinkLocalIP | | STRING: fe80::/64 with the modified EUI-64 of the port's MAC |
| IPv6.SetGateway | STRING address | none; stored in full form; not an address: BadIPv6Address |
| IPv6.GetGateway | | STRING, empty until set |
| IPv6.GetRouters | | STRING array: the routers learnt by autoconfiguration, each with the length of the prefix it advertises |
| IPv6.StatelessAutoconfiguration | | none; without a router: RouterSolicitationFailed |
| IPv6.NeighborDiscovery, IPv6.Resolve | STRING address | STRING MAC |
| IPv6.SelectSourceAddress | STRING destination | STRING source address |

The link is described by the configuration: 'routers', a list of {"address":
link-local address, "mac": MAC, "prefix": "2001:db8:1::/64"} (none by
default), and 'neighbours', {address: MAC} (empty). Autoconfiguration learns
every router and forms an address from each /64 prefix and the port's
interface identifier (other lengths give none, RFC 4862 5.5.3); a repeated
run starts afresh. Resolution works as in ipv4.py: "Resolve" may answer from
the 120-second cache, "NeighborDiscovery" always counts an exchange in data
'exchanges'; routers and neighbours answer, others AddressResolutionFailed;
the unspecified, loopback and multicast addresses InvalidDestination.

Source selection applies only rules 1, 2 and 8 of RFC 6724, section 5 (same
address, appropriate scope, longest matching prefix) over the manual,
stateless and link-local addresses, earlier ones first on a tie; a real
server applies all eight, which the emulated link never needs.
"""

import ipaddress

from .. import codec
from ..codec import STR
from ..errors import ServerError
from ..store import Attribute, ObjectClass
from . import _link, port as port_area
from .ipv4 import refuse_second_layer3

LINK_LOCAL_PREFIX = ipaddress.IPv6Network('fe80::/64')
SCOPE_LINK, SCOPE_GLOBAL = 2, 14


def _ipv6(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'IPv6')), 'IPv6')


def _address(value, what='address'):
    text = codec.read_text(value, what)
    address = _link.parse_ipv6(text)
    if address is None:
        raise ServerError('BadIPv6Address', text)
    return address


def _link_local(ctx, obj):
    port = ctx.store.get(obj.parent, 'Port')
    iid = int.from_bytes(_link.interface_id(port_area.mac_of(port)), 'big')
    return ipaddress.IPv6Address(int(LINK_LOCAL_PREFIX.network_address) | iid)


def _routers(config):
    """The configured routers as (address, MAC, network); ValueError for a
    bad entry."""
    out = []
    for entry in config:
        if not isinstance(entry, dict) or set(entry) != {'address', 'mac', 'prefix'}:
            raise ValueError('routers: entries are {"address", "mac", "prefix"}: %r' % (entry,))
        address = _link.parse_ipv6(entry['address']) if isinstance(entry['address'], str) else None
        if address is None:
            raise ValueError('routers: not an address: %r' % (entry['address'],))
        out.append((address, _link.normal_mac(entry['mac'], 'routers'),
                    ipaddress.IPv6Network(entry['prefix'])))
    return out


def _check_config(emulation):
    _routers(emulation.config['routers'])
    _link.checked_table(emulation.config['neighbours'], _link.parse_ipv6, 'neighbours')


def _add_manual(ctx, args):
    obj = _ipv6(ctx, args)
    address = _address(codec.arg(args, 1, 'address'))
    prefix = codec.read_int(codec.arg(args, 2, 'prefix length'))
    if not 0 <= prefix <= 128:
        raise ServerError('InvalidConfig', 'prefix length out of range: %d' % prefix)
    manual = [e for e in obj.data.get('manual', []) if e[0] != address.exploded]
    obj.data['manual'] = manual + [[address.exploded, prefix]]
    return None


def _remove_manual(ctx, args):
    obj = _ipv6(ctx, args)
    address = _address(codec.arg(args, 1, 'address'))
    obj.data['manual'] = [e for e in obj.data.get('manual', []) if e[0] != address.exploded]
    return None


def _clear_manual(ctx, args):
    _ipv6(ctx, args).data['manual'] = []
    return None


def _address_list(key):
    def handler(ctx, args):
        return STR(*('%s/%d' % (text, prefix) for text, prefix in _ipv6(ctx, args).data.get(key, [])))
    return handler


def _autoconfigure(ctx, args):
    obj = _ipv6(ctx, args)
    routers = _routers(ctx.config['routers'])
    if not routers:
        raise ServerError('RouterSolicitationFailed', 'no router advertisement received')
    iid = int(_link_local(ctx, obj)) & ((1 << 64) - 1)
    obj.data['routers'] = [[address.exploded, network.prefixlen] for address, _, network in routers]
    obj.data['stateless'] = [[ipaddress.IPv6Address(int(network.network_address) | iid).exploded, 64]
                             for _, _, network in routers if network.prefixlen == 64]
    return None


def _destination(value):
    address = _address(value)
    if address.is_unspecified or address.is_loopback or address.is_multicast:
        raise ServerError('InvalidDestination', codec.read_text(value))
    return address


def _resolver(use_cache):
    def handler(ctx, args):
        obj = _ipv6(ctx, args)
        value = codec.arg(args, 1, 'address')
        address = _destination(value)
        known = {a: mac for a, mac, _ in _routers(ctx.config['routers'])}
        known.update(_link.checked_table(ctx.config['neighbours'], _link.parse_ipv6, 'neighbours'))
        return STR(_link.resolve(obj, address, use_cache, known.get, codec.read_text(value)))
    return handler


def _scope(address):
    if address.is_multicast:
        return address.packed[1] & 0x0F
    return SCOPE_LINK if address.is_link_local or address.is_loopback else SCOPE_GLOBAL


def _select_source(ctx, args):
    obj = _ipv6(ctx, args)
    destination = _address(codec.arg(args, 1, 'destination'))
    candidates = [(ipaddress.IPv6Address(text), prefix)
                  for key in ('manual', 'stateless') for text, prefix in obj.data.get(key, [])]
    candidates.append((_link_local(ctx, obj), LINK_LOCAL_PREFIX.prefixlen))
    wanted = _scope(destination)

    def preference(indexed):
        index, (source, prefix) = indexed
        scope = _scope(source)
        same = source == destination                                   # rule 1
        scope_rank = (0, scope) if scope >= wanted else (1, -scope)     # rule 2
        common = 128 - (int(source) ^ int(destination)).bit_length()
        return (not same, scope_rank, -min(common, prefix), index)     # rule 8, then order

    _, (source, _) = min(enumerate(candidates), key=preference)
    return STR(source.exploded)


IPV6 = ObjectClass(
    'IPv6', create='IPv6.AddIPv6Protocol', parents='Port', on_create=refuse_second_layer3,
    attributes={'Gateway': Attribute(STR(''), 'IPv6.SetGateway', 'IPv6.GetGateway',
                                     lambda ctx, obj, value: STR(_address(value, 'gateway').exploded))})


def register(registry):
    registry.default_config('routers', [])
    registry.default_config('neighbours', {})
    registry.on_reset(_check_config)
    registry.object_class(IPV6)
    registry.command('IPv6.AddManualIP', _add_manual)
    registry.command('IPv6.RemoveManualIP', _remove_manual)
    registry.command('IPv6.ClearManualIPs', _clear_manual)
    registry.command('IPv6.GetManualIPs', _address_list('manual'))
    registry.command('IPv6.GetStatelessIPs', _address_list('stateless'))
    registry.command('IPv6.GetDHCPIPs', _address_list('dhcp'))
    registry.command('IPv6.GetRouters', _address_list('routers'))
    registry.command('IPv6.GetLinkLocalIP', lambda ctx, args: STR(_link_local(ctx, _ipv6(ctx, args)).exploded))
    registry.command('IPv6.StatelessAutoconfiguration', _autoconfigure)
    registry.command('IPv6.NeighborDiscovery', _resolver(use_cache=False))
    registry.command('IPv6.Resolve', _resolver(use_cache=True))
    registry.command('IPv6.SelectSourceAddress', _select_source)
