"""Area `Port`: a port on a port-creation interface, its MDL, start and
stop, counters, MAC address and capabilities.

"Port.Create" takes [interface id, STRING identity of the client user] and
answers the new port's identifier; the identity is what "Server.GetUsers"
reports. "Port.Destroy" takes [port id], tolerates unknown identifiers and
takes the port's layer 3 objects along. Every other command takes [port id,
value...]:

| command | arguments after the id | reply |
|---|---|---|
| Port.SetMDL | INT32 MDL | none; below MIN_MDL or above the interface's maximum: InvalidConfig |
| Port.GetMDL, Port.GetMaximumMDL | | INT32 (1514 until set; 'max_mdl' of the interface) |
| Port.Start, Port.Stop | | none; data 'running'; the port's streams start or stop |
| Port.ResetCounters | | none; data 'counter_resets' counts them |
| Port.SetMAC | STRING MAC | none; stored in lower-case colon form; other forms: BadMACAddress |
| Port.CapabilitiesGet | | LIST[booleans, integers, texts] from the configuration 'capabilities' |

Capability records are configured as {"booleans": [[id, value, description,
version added], ...], "integers": [...], "strings": [...]}; a boolean
travels as INT32 0 or 1, an integer as INT64, a text as STRING. The default
is three empty lists (the library then fills in its own defaults). Servers
without the command: drop it from the handshake list.
"""

from .. import codec
from ..codec import I32, I64, L, STR
from ..errors import ServerError
from ..store import Attribute, ObjectClass
from . import _link, _traffic

DEFAULT_MDL = 1514
# A frame shorter than an Ethernet header and the minimum payload (60 bytes
# without FCS) cannot be sent; how a real server bounds the MDL from below
# is not known, so this is the plainest bound.
MIN_MDL = 60

CAPABILITY_KINDS = (('booleans', lambda v: I32(1 if v else 0), bool),
                    ('integers', I64, int),
                    ('strings', STR, str))
DEFAULT_CAPABILITIES = {kind: [] for kind, _, _ in CAPABILITY_KINDS}


def _on_create(ctx, port, args):
    if not args:
        raise codec.ArgumentError('Port.Create: missing user identity')
    port.data['identity'] = codec.read_text(args[0], 'user identity')
    port.data['running'] = False
    port.data['counter_resets'] = 0


def interface_of(ctx, port):
    return ctx.store.get(port.parent, 'Interface')


def mac_of(port):
    return codec.read_text(port.attrs.get('MAC', STR(_link.DEFAULT_MAC)))


def _check_mdl(ctx, port, value):
    mdl = codec.read_int(value, 'MDL')
    maximum = interface_of(ctx, port).data['max_mdl']
    if not MIN_MDL <= mdl <= maximum:
        raise ServerError('InvalidConfig', 'MDL %d out of range %d..%d' % (mdl, MIN_MDL, maximum))
    return value


def _check_mac(ctx, port, value):
    text = codec.read_text(value, 'MAC address')
    mac = _link.parse_mac(text)
    if mac is None:
        raise ServerError('BadMACAddress', text)
    return STR(_link.mac_text(mac))


def _maximum_mdl(ctx, args):
    port = ctx.store.get(codec.read_id(codec.arg(args, 0, 'port')), 'Port')
    return I32(interface_of(ctx, port).data['max_mdl'])


def _port_update(**changes):
    """A command [port id] that changes the port's data and answers nothing;
    a callable value maps the old value to the new."""
    def handler(ctx, args):
        port = ctx.store.get(codec.read_id(codec.arg(args, 0, 'port')), 'Port')
        for key, change in changes.items():
            port.data[key] = change(port.data.get(key)) if callable(change) else change
        return None
    return handler


def _start_stop(running):
    """The port's data 'running', and every stream of the port started or
    stopped with it."""
    update = _port_update(running=running)

    def handler(ctx, args):
        update(ctx, args)
        _traffic.start_port(ctx.emulation, codec.read_id(codec.arg(args, 0, 'port')), running)
    return handler


def _capabilities(ctx, args):
    ctx.store.get(codec.read_id(codec.arg(args, 0, 'port')), 'Port')
    configured = ctx.config['capabilities']
    return L(*(L(*(L(I32(record[0]), pack(record[1]), STR(record[2]), STR(record[3]))
                   for record in configured.get(kind, [])))
               for kind, pack, _ in CAPABILITY_KINDS))


def _check_capabilities(emulation):
    configured = emulation.config['capabilities']
    if not isinstance(configured, dict) or set(configured) - set(DEFAULT_CAPABILITIES):
        raise ValueError('capabilities: an object with the lists %s' % ', '.join(DEFAULT_CAPABILITIES))
    for kind, _, value_type in CAPABILITY_KINDS:
        for record in configured.get(kind, []):
            if (not isinstance(record, list) or len(record) != 4 or type(record[0]) is not int
                    or type(record[1]) is not value_type
                    or not all(isinstance(t, str) for t in record[2:])):
                raise ValueError('capabilities: bad %s record %r' % (kind, record))


PORT = ObjectClass('Port', create='Port.Create', destroy='Port.Destroy',
                   parents='Interface', on_create=_on_create, attributes={
                       'MDL': Attribute(I32(DEFAULT_MDL), 'Port.SetMDL', 'Port.GetMDL', _check_mdl),
                       'MAC': Attribute(STR(_link.DEFAULT_MAC), 'Port.SetMAC', None, _check_mac),
                   })


def register(registry):
    registry.default_config('capabilities', DEFAULT_CAPABILITIES)
    registry.on_reset(_check_capabilities)
    registry.object_class(PORT)
    registry.command('Port.GetMaximumMDL', _maximum_mdl)
    registry.command('Port.Start', _start_stop(True))
    registry.command('Port.Stop', _start_stop(False))
    registry.command('Port.ResetCounters', _port_update(counter_resets=lambda n: n + 1))
    registry.command('Port.CapabilitiesGet', _capabilities)
