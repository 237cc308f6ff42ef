"""Area `IPv4`: a port's IPv4 host.

"IPv4.AddIPv4Protocol" takes [port id] and answers the IPv4 object's
identifier (a child of the port: it goes with "Port.Destroy"; there is no
destroy command of its own). A port takes one layer 3 object, IPv4 or IPv6;
a second is refused with ProtocolInUse. Every other command takes [IPv4 id,
...]:

| command | arguments after the id | reply |
|---|---|---|
| IPv4.SetIP, IPv4.SetGateway | STRING address | none; stored normalised; not an address: BadIPv4Address |
| IPv4.SetNetmask | STRING netmask | none; not an address: BadIPv4Address; not contiguous ones then zeros: InvalidConfig |
| IPv4.GetIP, GetNetmask, GetGateway | | STRING (0.0.0.0, 255.255.255.0, 0.0.0.0 until set) |
| IPv4.ResolveIP | STRING address, INT32 use cache (1) or not (0) | STRING MAC |
| IPv4.SendGratuitousARPRequest, ...Reply | | none; data 'gratuitous_requests', 'gratuitous_replies' |

Resolution answers from the configuration 'arp_table' ({address: MAC},
empty by default) and keeps a cache per IPv4 object whose entries live 120
seconds; each ARP exchange (cache flag 0, or a miss) counts in data
'exchanges'. An address nobody answers for: AddressResolutionFailed with the
address text; an address no host can have (0.0.0.0, broadcast, multicast,
loopback): InvalidDestination.
"""

import ipaddress

from .. import codec
from ..codec import STR
from ..errors import ServerError
from ..store import ObjectClass, accessors
from . import _link

LAYER3_CLASSES = ('IPv4', 'IPv6')


def refuse_second_layer3(ctx, obj, args):
    """on_create of both layer 3 classes: one per port."""
    others = [o for o in ctx.store.children(obj.parent, LAYER3_CLASSES) if o is not obj]
    if others:
        raise ServerError('ProtocolInUse', 'port %s already has a layer 3 protocol'
                          % codec.id_text(obj.parent))


def _address(value, what):
    text = codec.read_text(value, what)
    address = _link.parse_ipv4(text)
    if address is None:
        raise ServerError('BadIPv4Address', text)
    return address


def _check_address(ctx, obj, value):
    return STR(str(_address(value, 'address')))


def _check_netmask(ctx, obj, value):
    mask = int(_address(value, 'netmask'))
    inverted = ~mask & 0xFFFFFFFF
    if inverted & (inverted + 1):  # the zeros must be one run at the end
        raise ServerError('InvalidConfig', 'not a netmask: %s' % codec.read_text(value))
    return STR(str(ipaddress.IPv4Address(mask)))


def _resolve(ctx, args):
    obj = ctx.store.get(codec.read_id(codec.arg(args, 0, 'IPv4')), 'IPv4')
    text = codec.read_text(codec.arg(args, 1, 'address'))
    use_cache = codec.read_int(codec.arg(args, 2, 'cache flag')) != 0
    address = _link.parse_ipv4(text)
    if address is None:
        raise ServerError('BadIPv4Address', text)
    if (address.is_unspecified or address.is_multicast or address.is_loopback
            or address == ipaddress.IPv4Address('255.255.255.255')):
        raise ServerError('InvalidDestination', text)
    table = _link.checked_table(ctx.config['arp_table'], _link.parse_ipv4, 'arp_table')
    return STR(_link.resolve(obj, address, use_cache, table.get, text))


def _count(key):
    def handler(ctx, args):
        obj = ctx.store.get(codec.read_id(codec.arg(args, 0, 'IPv4')), 'IPv4')
        obj.data[key] = obj.data.get(key, 0) + 1
        return None
    return handler


IPV4 = ObjectClass(
    'IPv4', create='IPv4.AddIPv4Protocol', parents='Port', on_create=refuse_second_layer3,
    attributes=accessors('IPv4', {'IP': STR('0.0.0.0'), 'Netmask': STR('255.255.255.0'),
                                  'Gateway': STR('0.0.0.0')},
                         convert={'IP': _check_address, 'Netmask': _check_netmask,
                                  'Gateway': _check_address}))


def register(registry):
    registry.default_config('arp_table', {})
    registry.on_reset(lambda emulation: _link.checked_table(
        emulation.config['arp_table'], _link.parse_ipv4, 'arp_table'))
    registry.object_class(IPV4)
    registry.command('IPv4.ResolveIP', _resolve)
    registry.command('IPv4.SendGratuitousARPRequest', _count('gratuitous_requests'))
    registry.command('IPv4.SendGratuitousARPReply', _count('gratuitous_replies'))
