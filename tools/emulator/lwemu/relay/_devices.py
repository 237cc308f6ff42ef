"""The devices registered at the emulated relay, and the per-connection
objects ("MobileDevice") through which clients reach them.

A device is built from one entry of the configuration 'devices' on every
reset (class "Device" in the store, never owned by a connection):

    {"id": "dev-1",              # the device identifier (text)
     "type": "EM Phone 7", "os": 200, "os_version": "14", "battery": 80,
     "given_name": "bench phone", "app_version": "3.2.0", "ipv4": "10.20.0.2",
     "unavailable": false,      # state Unavailable: no lock, no start
     "state": null,             # an integer: the raw wire state StateGet answers (0, 600, ...)
     "log_level": null,         # likewise for LogLevelGet
     "capabilities": {"booleans": [[type, value, description, version]], "integers": [], "strings": []},
     "interfaces": [{"type": 300, "name": "wlan0", "display": "Wi-Fi",
                     "mac": "02:00:00:00:01:01", "ipv4": [...], "ll": [...], "global": [...],
                     "ints": {"100": -55, ...}, "texts": {"100": "lab-net", "101": "..."}}],
     "ssid": "", "bssid": ""}   # the device-level texts of the older read

Missing fields take the defaults of DEFAULT_DEVICE. An interface without
'texts' reports key 100 and 101 with empty texts; 'texts' given replaces
them all (so a test can leave a key out).

Per client connection and device there is one "MobileDevice" object, made
by "MobileDevice.Create" or by "RDDaemon.GetDevices" (the same object for
both), destroyed by "MobileDevice.Destroy" or when the connection closes.
Locks, heartbeat settings and the scenario belong to the device.
"""

import copy

from ..errors import ServerError

DEFAULT_DEVICE = {
    'type': 'EM Phone 7',
    'os': 200,
    'os_version': '14',
    'battery': 80,
    'given_name': '',
    'app_version': '3.2.0',
    'ipv4': '10.20.0.2',
    'unavailable': False,
    'state': None,
    'log_level': None,
    'capabilities': {'booleans': [], 'integers': [], 'strings': []},
    'interfaces': [],
    'ssid': '',
    'bssid': '',
}

DEFAULT_DEVICES = [
    {'id': 'em-phone-1', 'given_name': 'bench phone 1',
     'capabilities': {'booleans': [[100, True, 'True when Latency tagging in streams is supported', '1.1.0'],
                                   [150, True, 'True when the device is able to stop a running scenario.',
                                    '2.18.0']],
                      'integers': [], 'strings': []},
     'interfaces': [
        {'type': 100, 'name': 'lo', 'display': 'Loopback', 'mac': '00:00:00:00:00:00',
         'ipv4': ['127.0.0.1'], 'll': [], 'global': []},
        {'type': 300, 'name': 'wlan0', 'display': 'Wi-Fi', 'mac': '02:00:5e:30:00:01',
         'ipv4': ['10.20.0.2'], 'll': ['fe80::5eff:fe30:1'], 'global': ['2001:db8:20::2'],
         'ints': {'100': -55, '101': 433300000, '102': 36, '103': 433300000},
         'texts': {'100': 'lab-net', '101': '02:00:5e:30:ff:01'}}]},
    {'id': 'em-phone-2', 'given_name': 'bench phone 2', 'os': 100, 'os_version': '17.1',
     'type': 'EM Tablet 3', 'battery': 55, 'ipv4': '10.20.0.3', 'interfaces': [
        {'type': 200, 'name': 'eth0', 'display': 'Ethernet', 'mac': '02:00:5e:30:00:02',
         'ipv4': ['10.20.0.3'], 'll': [], 'global': []}]},
]

# Device settings every device starts with (nanoseconds, counts).
DEFAULT_SETTINGS = {
    'heartbeat_interval': 1000000000,
    'heartbeat_max_failcount': 3,
    'scenario_heartbeat_interval': 10000000000,
    'scenario_duration': 10000000000,
    'log_level': 200,
    'log': '',
}

INTERFACE_FIELDS = ('type', 'name', 'display', 'mac', 'ipv4', 'll', 'global', 'ints', 'texts')


def check_device(entry):
    if not isinstance(entry, dict) or not isinstance(entry.get('id'), str):
        raise ValueError('a device is an object with a text "id"')
    unknown = set(entry) - set(DEFAULT_DEVICE) - {'id'}
    if unknown:
        raise ValueError('unknown device keys: %s' % ', '.join(sorted(unknown)))
    for interface in entry.get('interfaces', []):
        if set(interface) - set(INTERFACE_FIELDS):
            raise ValueError('unknown interface keys: %s' % ', '.join(sorted(set(interface) - set(INTERFACE_FIELDS))))


def build_devices(emulation):
    seen = set()
    for entry in emulation.config['devices']:
        check_device(entry)
        if entry['id'] in seen:
            raise ValueError('device %s given twice' % entry['id'])
        seen.add(entry['id'])
        device = emulation.store.create('Device')
        facts = copy.deepcopy(DEFAULT_DEVICE)
        facts.update(copy.deepcopy(entry))
        device.data.update(DEFAULT_SETTINGS)
        # A raw log level given in the entry replaces the setting.
        device.data.update({k: v for k, v in facts.items() if not (k == 'log_level' and v is None)})
        device.data.update({'lock_owner': None, 'lock_user': '', 'phase': 'idle', 'start_at': 0,
                            'heartbeat_base': 0, 'prepared': False})
    emulation.relay_users = {}  # connection -> (uuid, identification)


def device_by_name(ctx, name):
    for device in ctx.store.objects('Device'):
        if device.data['id'] == name:
            return device
    return None


def handle_of(ctx, session, device):
    """The connection's object for the device, if it has one."""
    for obj in ctx.store.objects('MobileDevice'):
        if obj.owner == session and obj.data['device'] == device.id:
            return obj
    return None


def make_handle(ctx, device, identification):
    obj = handle_of(ctx, ctx.session_id, device)
    if obj is None:
        obj = ctx.store.create('MobileDevice', owner=ctx.session_id)
        obj.data['device'] = device.id
    users = ctx.emulation.relay_users
    if ctx.session_id not in users:
        users[ctx.session_id] = ('00000000-0000-4000-8000-%012d' % ctx.session_id, identification)
    return obj


def device_of(ctx, handle):
    device = ctx.store.find(handle.data['device'], 'Device')
    if device is None:
        raise ServerError('UnknownMobileDevice', 'The device is gone')
    return device
