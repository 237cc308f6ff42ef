"""Area `Server`: the equipment itself, its interface list, users, clock,
service information and the start and stop of many ports at once.

The equipment lives in the store as objects of the classes "Server" (one),
"PhysicalInterface" and "Interface" (the port-creation interfaces), rebuilt
from the configuration entries 'equipment' and 'service' on every reset.
"""

from .. import codec
from ..codec import I64, L, Node, STR, STRING
from . import _traffic

# One trunk switch with four member interfaces and one interface directly on
# the server: two physical interfaces, five port-creation interfaces.
DEFAULT_EQUIPMENT = [
    {
        'type': 'trunk',
        'link': 'Online',
        'mac': '00:1b:c5:0a:10:00',
        'vendor': 'Emulated Networks',
        'product': 'EM-24 trunk switch',
        'interfaces': [{'speed': 1000000000, 'switch': 1} for _ in range(4)],
    },
    {
        'type': 'nontrunk',
        'link': 'Online',
        'mac': '00:1b:c5:0a:20:00',
        'vendor': 'Emulated Networks',
        'product': 'EM-10G port',
        'interfaces': [{'speed': 10000000000, 'switch': 0}],
    },
]

DEFAULT_SERVICE = {
    'version': '2.10.1',
    'machine_id': 'em-0a1000',
    'service_id': 'loadweaver:em-0a1000',
    'service_type': 'Loadweaver',
    'series': 'EM-2000',
    'type': 'Loadweaver EM-2000',  # the combined form older servers answer
}

PHYSICAL_FIELDS = ('type', 'link', 'mac', 'vendor', 'product')

# Per port-creation interface, besides 'speed' and 'switch': the largest MDL
# a port there may be given ('max_mdl'; on a trunk the switch adds a hidden
# VLAN tag of 4 bytes, so its default is 4 less) and how many VLAN tags a
# port there takes ('max_vlan_tags').
MAX_MDL = {'trunk': 9010}
MAX_MDL_OTHER = 9014
MAX_VLAN_TAGS = 4


def build_equipment(emulation):
    store = emulation.store
    server = store.create('Server')
    for entry in emulation.config['equipment']:
        if not isinstance(entry, dict):
            raise ValueError('equipment entries must be objects')
        physical = store.create('PhysicalInterface', parent=server.id)
        for field in PHYSICAL_FIELDS:
            physical.data[field] = str(entry.get(field, ''))
        for member in entry.get('interfaces', []):
            interface = store.create('Interface', parent=physical.id)
            interface.data['speed'] = int(member.get('speed', 1000000000))
            interface.data['switch'] = int(member.get('switch', 1))
            interface.data['max_mdl'] = int(member.get('max_mdl', MAX_MDL.get(physical.data['type'],
                                                                               MAX_MDL_OTHER)))
            interface.data['max_vlan_tags'] = int(member.get('max_vlan_tags', MAX_VLAN_TAGS))
    service = emulation.config['service']
    unknown = set(service) - set(DEFAULT_SERVICE)
    if unknown:
        raise ValueError('unknown service keys: %s' % ', '.join(sorted(unknown)))


def server_object(ctx):
    return ctx.store.objects('Server')[0]


def descriptor(ctx, physical):
    interfaces = ctx.store.children(physical.id, 'Interface')
    server = server_object(ctx)
    return L(codec.pack_id(server.id),
             codec.pack_id(physical.id),
             codec.pack_ids([i.id for i in interfaces]),
             *(STR(physical.data[field]) for field in PHYSICAL_FIELDS))


def get_interfaces(ctx, args):
    return L(*(descriptor(ctx, p) for p in ctx.store.objects('PhysicalInterface')))


def get_users(ctx, args):
    """Per port-creation interface, one name per client connection that has
    ports there (the identity that connection sent with its ports)."""
    keys, values = [], []
    for interface in ctx.store.objects('Interface'):
        seen = []
        for port in ctx.store.children(interface.id, 'Port'):
            user = (port.owner, port.data.get('identity', ''))
            if user not in seen:
                seen.append(user)
        if seen:
            keys.append(interface.id)
            values.append(Node(STRING, [name for _, name in seen]))
    return L(codec.pack_ids(keys), L(*values))


def get_timestamp(ctx, args):
    # The emulation's clock: the wall clock while it follows real time, and
    # moving with it when a test advances it.
    return I64(ctx.emulation.clock.wall())


def _set_running(running):
    def handler(ctx, args):
        ids = codec.read_ids(codec.arg(args, 0, 'port list'))
        ports = [ctx.store.get(i, 'Port') for i in ids]  # all known, or nothing changes
        for port in ports:
            port.data['running'] = running
            _traffic.start_port(ctx.emulation, port.id, running)
        return None
    return handler


def _service_text(key):
    def handler(ctx, args):
        return STR(ctx.config['service'].get(key, DEFAULT_SERVICE[key]))
    return handler


def register(registry):
    registry.default_config('equipment', DEFAULT_EQUIPMENT)
    registry.default_config('service', DEFAULT_SERVICE)
    registry.on_reset(build_equipment)
    registry.command('Server.GetInterfaces', get_interfaces)
    registry.command('Server.GetUsers', get_users)
    registry.command('Server.GetCurrentTimestamp', get_timestamp)
    registry.command('Server.StartPorts', _set_running(True))
    registry.command('Server.StopPorts', _set_running(False))
    registry.command('Server.GetVersion', _service_text('version'))
    registry.command('Server.GetMachineId', _service_text('machine_id'))
    registry.command('Server.GetServiceID', _service_text('service_id'))
    registry.command('Server.GetServiceType', _service_text('service_type'))
    registry.command('Server.GetSeries', _service_text('series'))
    registry.command('Server.GetType', _service_text('type'))
