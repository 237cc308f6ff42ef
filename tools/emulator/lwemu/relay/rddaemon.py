"""Area `RDDaemon`: the relay as a whole: its clock, users, device list,
starting many devices at once, and the service texts.

| command | arguments | reply |
|---|---|---|
| GetCurrentTimestamp | [] | INT64 wall-clock nanoseconds on the emulator's clock |
| GetUsers | [] | LIST[STRING uuids, LIST of STRING arrays]: one UUID per connection that holds device objects, with the identification it sent |
| GetDevices | [STRING identification] | id array: this connection's object of every registered device (made on first use), in registration order |
| GetRegisteredDeviceIdentifiers | [] | STRING array of the device identifiers |
| GetDeviceListSize | [] | INT64 number of devices |
| StartMobileDevices | [id array] | INT64 start time: now + 'start_delay_ns'; every object must be this connection's and its device locked by it (else DeviceNotLocked; unknown: TechnicalError), an empty list is accepted |
| GetType, GetSeries, GetVersion, GetMachineId, GetServiceID | [] | STRING from 'relay_service' |
| GetManagementIPAddresses | [] | STRING array from 'relay_service' |
"""

from .. import codec
from ..codec import I64, L, Node, STR, STRING
from . import _devices, mobile_device, mobile_traffic

DEFAULT_SERVICE = {
    'type': 'Rendora',
    'series': 'RD-100',
    'version': '2.22.0',
    'machine_id': 'rd-0b2000',
    'service_id': 'rendora:rd-0b2000',
    'management': ['192.0.2.10', '2001:db8::10'],
}


def check_service(emulation):
    unknown = set(emulation.config['relay_service']) - set(DEFAULT_SERVICE)
    if unknown:
        raise ValueError('unknown relay_service keys: %s' % ', '.join(sorted(unknown)))


def get_timestamp(ctx, args):
    return I64(ctx.emulation.clock.wall())


def get_users(ctx, args):
    users = {}
    for obj in ctx.store.objects('MobileDevice'):
        entry = ctx.emulation.relay_users.get(obj.owner)
        if entry is not None:
            users.setdefault(entry[0], [])
            if entry[1] not in users[entry[0]]:
                users[entry[0]].append(entry[1])
    keys = sorted(users)
    return L(Node(STRING, keys), L(*(Node(STRING, users[k]) for k in keys)))


def get_devices(ctx, args):
    identification = codec.read_text(codec.arg(args, 0, 'identification'))
    handles = [_devices.make_handle(ctx, device, identification) for device in ctx.store.objects('Device')]
    return codec.pack_ids([h.id for h in handles])


def get_identifiers(ctx, args):
    return Node(STRING, [d.data['id'] for d in ctx.store.objects('Device')])


def get_size(ctx, args):
    return I64(len(ctx.store.objects('Device')))


def start_devices(ctx, args):
    ids = codec.read_ids(codec.arg(args, 0, 'device list'))
    handles = [ctx.store.get(i, 'MobileDevice') for i in ids]
    devices = [mobile_device.locked_device(ctx, handle) for handle in handles]
    start = ctx.emulation.clock.now() + ctx.config['start_delay_ns']
    for device in devices:
        mobile_device.start_scenario(device, start)
    for handle in handles:
        mobile_traffic.scenario_streams(ctx.emulation, handle, start)
    return I64(ctx.emulation.clock.wall() - ctx.emulation.clock.now() + start)


def _service_text(key):
    def handler(ctx, args):
        return STR(ctx.config['relay_service'].get(key, DEFAULT_SERVICE[key]))
    return handler


def management(ctx, args):
    return Node(STRING, list(ctx.config['relay_service'].get('management', DEFAULT_SERVICE['management'])))


def register(registry):
    registry.default_config('relay_service', DEFAULT_SERVICE)
    registry.on_reset(check_service)
    registry.command('RDDaemon.GetCurrentTimestamp', get_timestamp)
    registry.command('RDDaemon.GetUsers', get_users)
    registry.command('RDDaemon.GetDevices', get_devices)
    registry.command('RDDaemon.GetRegisteredDeviceIdentifiers', get_identifiers)
    registry.command('RDDaemon.GetDeviceListSize', get_size)
    registry.command('RDDaemon.StartMobileDevices', start_devices)
    registry.command('RDDaemon.GetType', _service_text('type'))
    registry.command('RDDaemon.GetSeries', _service_text('series'))
    registry.command('RDDaemon.GetVersion', _service_text('version'))
    registry.command('RDDaemon.GetMachineId', _service_text('machine_id'))
    registry.command('RDDaemon.GetServiceID', _service_text('service_id'))
    registry.command('RDDaemon.GetManagementIPAddresses', management)
