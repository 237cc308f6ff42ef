"""Area `MobileDevice`: one device behind the relay, through this
connection's object for it (see `_devices.py`).

"MobileDevice.Create" [STRING device identifier, STRING identification]
answers the connection's object for the device (the same one on a second
call; an unknown device: UnknownMobileDevice); every other command takes
[object id, value...]. "Destroy" tolerates unknown identifiers.

States (StateGet, INT32): 100 Unavailable ('unavailable'), 200 Available,
300 Reserved while locked, 500 Starting from a start until its start time,
400 Running from then until the scenario duration passed, Reserved again
after Stop or the end; a device's 'state' entry answers that raw value
instead. Heartbeats count on the emulator's clock from the reset, one per
heartbeat interval.

Locks belong to a connection (unauthenticated). Lock [id, BOOL]: locking a
device another connection holds raises DeviceAlreadyLocked, an unavailable
one DeviceUnavailable, beyond 'max_locks' per connection
MaxNumberOfDevicesLocked; unlocking one this connection does not hold raises
DeviceNotLocked. TryLock [id, BOOL wanted, BOOL expected] is a
compare-and-set: False when the lock state is not the expected one or the
change is refused. LockOwnerGet answers the holder's identification ("" when
free). A closing connection releases its locks unless
'release_locks_on_disconnect' is false.

Prepare, Start and Stop need the lock (DeviceNotLocked); Start answers the
start time (wall-clock ns, now + 'start_delay_ns'). GetResult and
ClearResult answer nothing. The interval setters apply the device's limits:
a heartbeat interval below 'min_heartbeat_interval_ns' takes that value; a
scenario heartbeat interval outside 0 to one day takes the nearest bound,
except the largest INT64, kept as it is.

GetHeartbeatCount is also served batched ("MobileDevice.GetHeartbeatCount/Batch",
[id array] -> INT64 array).

Network reads: NetworkInfoExtendGet LIST[LIST[INT32[], INT64[]],
LIST[INT32[], STRING[]], LIST of interface records], NetworkInfoGet
LIST[STRING ssid, STRING bssid, LIST of plain records], DeviceIPv4Get
STRING. Older relays: drop the commands from the handshake.

Control (fixture `relay_emulator`): `hold(command, device=None)` keeps the
replies of that command (of one device identifier, or all) until
`release(command)`, while every other request is answered; `set_device(id,
**fields)` replaces a device's facts (interfaces coming and going, Wi-Fi
lost, RSSI drift, raw wire values).
"""

import asyncio

from .. import codec
from ..codec import I32, I64, L, Node, STR, STRING
from ..errors import ServerError
from . import _devices, mobile_traffic

INT64_MAX = 2 ** 63 - 1
ONE_DAY = 86400 * 10 ** 9


def _handle(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'device object')), 'MobileDevice')


def _device(ctx, args):
    return _devices.device_of(ctx, _handle(ctx, args))


def locked_device(ctx, handle):
    device = _devices.device_of(ctx, handle)
    if device.data['lock_owner'] != ctx.session_id:
        raise ServerError('DeviceNotLocked', 'Device %s is not locked by this client' % device.data['id'])
    return device


def start_scenario(device, start):
    device.data['phase'] = 'started'
    device.data['start_at'] = start


def _settle(emulation, device):
    if device.data['phase'] == 'started':
        if emulation.clock.now() >= device.data['start_at'] + device.data['scenario_duration']:
            device.data['phase'] = 'idle'


def state_of(emulation, device):
    raw = device.data.get('state')
    if raw is not None:
        return int(raw)
    if device.data['unavailable']:
        return 100
    _settle(emulation, device)
    if device.data['phase'] == 'started':
        return 500 if emulation.clock.now() < device.data['start_at'] else 400
    return 300 if device.data['lock_owner'] is not None else 200


def create(ctx, args):
    name = codec.read_text(codec.arg(args, 0, 'device identifier'))
    identification = codec.read_text(codec.arg(args, 1, 'identification'))
    device = _devices.device_by_name(ctx, name)
    if device is None:
        raise ServerError('UnknownMobileDevice', 'Unknown device: %s' % name)
    return codec.pack_id(_devices.make_handle(ctx, device, identification).id)


def destroy(ctx, args):
    ctx.store.destroy(codec.read_id(codec.arg(args, 0, 'device object')))
    return None


def device_id(ctx, args):
    return STR(_device(ctx, args).data['id'])


def capabilities(ctx, args):
    configured = _device(ctx, args).data['capabilities']
    kinds = (('booleans', lambda v: I32(1 if v else 0)), ('integers', I64), ('strings', STR))
    return L(*(L(*(L(I32(r[0]), pack(r[1]), STR(r[2]), STR(r[3])) for r in configured.get(kind, [])))
               for kind, pack in kinds))


def _scenario(action):
    def handler(ctx, args):
        device = locked_device(ctx, _handle(ctx, args))
        emulation = ctx.emulation
        if action == 'prepare':
            device.data['prepared'] = True
            return None
        if action == 'start':
            start = emulation.clock.now() + ctx.config['start_delay_ns']
            start_scenario(device, start)
            mobile_traffic.scenario_streams(emulation, _handle(ctx, args), start)
            return I64(emulation.clock.wall() - emulation.clock.now() + start)
        device.data['phase'] = 'idle'
        mobile_traffic.scenario_streams(emulation, _handle(ctx, args))
        return None
    return handler


def get_result(ctx, args):
    _device(ctx, args)
    return None


def state_get(ctx, args):
    return I32(state_of(ctx.emulation, _device(ctx, args)))


def log_get(ctx, args):
    return STR(_device(ctx, args).data['log'])


def log_clear(ctx, args):
    _device(ctx, args).data['log'] = ''
    return None


def log_level_get(ctx, args):
    return I32(int(_device(ctx, args).data['log_level']))


def log_level_set(ctx, args):
    device = _device(ctx, args)
    level = codec.read_int(codec.arg(args, 1, 'level'))
    if level not in (100, 200, 300, 400, 500):
        raise ServerError('InvalidConfig', 'Unknown log level %d' % level)
    device.data['log_level'] = level
    return None


def _locks_of(ctx, session):
    return sum(1 for d in ctx.store.objects('Device') if d.data['lock_owner'] == session)


def _identification(ctx):
    entry = ctx.emulation.relay_users.get(ctx.session_id)
    return entry[1] if entry else ''


def _lock(ctx, device, wanted):
    owner = device.data['lock_owner']
    if wanted:
        if device.data['unavailable']:
            raise ServerError('DeviceUnavailable', 'Device %s is unavailable' % device.data['id'])
        if owner is not None and owner != ctx.session_id:
            raise ServerError('DeviceAlreadyLocked', 'Device %s is locked by %s' % (
                device.data['id'], device.data['lock_user']))
        if owner is None and _locks_of(ctx, ctx.session_id) >= ctx.config['max_locks']:
            raise ServerError('MaxNumberOfDevicesLocked', 'At most %d devices per client' % ctx.config['max_locks'])
        device.data['lock_owner'] = ctx.session_id
        device.data['lock_user'] = _identification(ctx)
    else:
        if owner != ctx.session_id:
            raise ServerError('DeviceNotLocked', 'Device %s is not locked by this client' % device.data['id'])
        device.data['lock_owner'] = None
        device.data['lock_user'] = ''


def lock(ctx, args):
    _lock(ctx, _device(ctx, args), codec.read_bool(codec.arg(args, 1, 'lock')))
    return None


def try_lock(ctx, args):
    device = _device(ctx, args)
    wanted = codec.read_bool(codec.arg(args, 1, 'lock'))
    expected = codec.read_bool(codec.arg(args, 2, 'expected state'))
    if (device.data['lock_owner'] is not None) != expected:
        return I32(0)
    try:
        _lock(ctx, device, wanted)
    except ServerError:
        return I32(0)
    return I32(1)


def lock_get(ctx, args):
    return I32(1 if _device(ctx, args).data['lock_owner'] is not None else 0)


def lock_is_owner(ctx, args):
    return I32(1 if _device(ctx, args).data['lock_owner'] == ctx.session_id else 0)


def lock_owner(ctx, args):
    return STR(_device(ctx, args).data['lock_user'])


def _beats(emulation, device):
    interval = device.data['heartbeat_interval']
    if interval <= 0:
        return 0
    return (emulation.clock.now() - device.data['heartbeat_base']) // interval


def heartbeat_count(ctx, args):
    return I64(_beats(ctx.emulation, _device(ctx, args)))


def heartbeat_last(ctx, args):
    device = _device(ctx, args)
    clock = ctx.emulation.clock
    beats = _beats(ctx.emulation, device)
    if beats == 0:
        return I64(0)
    return I64(clock.wall() - clock.now() + device.data['heartbeat_base'] + beats * device.data['heartbeat_interval'])


def _getter(key):
    def handler(ctx, args):
        return I64(int(_device(ctx, args).data[key]))
    return handler


def _setter(key, limit=None):
    def handler(ctx, args):
        device = _device(ctx, args)
        value = codec.read_int64(codec.arg(args, 1, 'value'))
        if limit is not None:
            value = limit(ctx, value)
        if key == 'heartbeat_interval':
            # Counting starts anew with the new interval.
            device.data['heartbeat_base'] = ctx.emulation.clock.now()
        device.data[key] = value
        return None
    return handler


def _heartbeat_limit(ctx, value):
    return max(value, ctx.config['min_heartbeat_interval_ns'])


def _scenario_heartbeat_limit(ctx, value):
    if value == INT64_MAX:
        return value
    return min(max(value, 0), ONE_DAY)


def _fact(key, pack):
    def handler(ctx, args):
        return pack(_device(ctx, args).data[key])
    return handler


def _texts(entry):
    if 'texts' in entry:
        return {int(k): str(v) for k, v in entry['texts'].items()}
    return {100: '', 101: ''}


def interface_ext(entry):
    ints = sorted((int(k), int(v)) for k, v in entry.get('ints', {}).items())
    texts = sorted(_texts(entry).items())
    return L(I32(int(entry.get('type', 0))), *_plain_members(entry),
             L(Node(codec.INT32, [k for k, _ in ints]), Node(codec.INT64, [v for _, v in ints])),
             L(Node(codec.INT32, [k for k, _ in texts]), Node(STRING, [v for _, v in texts])))


def _plain_members(entry):
    return (STR(entry.get('name', '')), STR(entry.get('display', '')), STR(entry.get('mac', '')),
            Node(STRING, list(entry.get('ipv4', []))), Node(STRING, list(entry.get('ll', []))),
            Node(STRING, list(entry.get('global', []))))


def network_ext(ctx, args):
    device = _device(ctx, args)
    return L(L(I32(), I64()), L(I32(), Node(STRING, [])), L(*(interface_ext(i) for i in device.data['interfaces'])))


def network_plain(ctx, args):
    device = _device(ctx, args)
    return L(STR(device.data['ssid']), STR(device.data['bssid']),
             L(*(L(*_plain_members(i)) for i in device.data['interfaces'])))


def _holdable(name, handler):
    """Answers later while a test holds `name` (for the device, or all)."""
    def run(ctx, args):
        holds = getattr(ctx.emulation, 'relay_holds', {})
        if name not in holds:
            return handler(ctx, args)
        wanted = holds[name]
        if wanted is not None and _device(ctx, args).data['id'] != wanted:
            return handler(ctx, args)
        waiter = asyncio.get_running_loop().create_future()
        ctx.emulation.relay_waiters.setdefault(name, []).append(waiter)

        async def held():
            await waiter
            return handler(ctx, args)
        return held()
    return run


def _hold(emulation, request):
    if not hasattr(emulation, 'relay_holds') or emulation.relay_holds is None:
        emulation.relay_holds = {}
    emulation.relay_holds[str(request['command'])] = request.get('device')
    return {}


def _release(emulation, request):
    command = str(request['command'])
    getattr(emulation, 'relay_holds', {}).pop(command, None)
    waiters = emulation.relay_waiters.pop(command, [])
    for waiter in waiters:
        if not waiter.done():
            waiter.set_result(None)
    return {'released': len(waiters)}


def _set_device(emulation, request):
    fields = dict(request)
    fields.pop('op')
    name = fields.pop('id')
    for device in emulation.store.objects('Device'):
        if device.data['id'] == name:
            _devices.check_device(dict(fields, id=name))
            device.data.update(fields)
            return {}
    raise KeyError('no device %s' % name)


def _advance(emulation, request):
    step = request['ns'] if 'ns' in request else int(round(float(request['seconds']) * 1e9))
    emulation.clock.advance(int(step))
    return {'clock': emulation.clock.now()}


def _reset(emulation):
    emulation.relay_holds = {}
    emulation.relay_waiters = {}


def _closed(emulation, session):
    if not emulation.config['release_locks_on_disconnect']:
        return
    for device in emulation.store.objects('Device'):
        if device.data['lock_owner'] == session:
            device.data['lock_owner'] = None
            device.data['lock_user'] = ''


def register(registry):
    registry.default_config('devices', _devices.DEFAULT_DEVICES)
    registry.default_config('max_locks', 16)
    registry.default_config('start_delay_ns', 1000000000)
    registry.default_config('min_heartbeat_interval_ns', 100000000)
    registry.default_config('release_locks_on_disconnect', True)
    registry.on_reset(_devices.build_devices)
    registry.on_reset(_reset)
    registry.on_session_closed(_closed)
    registry.control_op('hold', _hold)
    registry.control_op('release', _release)
    registry.control_op('set_device', _set_device)
    if 'advance' not in registry.control_ops:  # the traffic areas' settles as well
        registry.control_op('advance', _advance)
    commands = {
        'Create': create,
        'Destroy': destroy,
        'DeviceIdGet': device_id,
        'CapabilitiesGet': capabilities,
        'Prepare': _scenario('prepare'),
        'Start': _scenario('start'),
        'Stop': _scenario('stop'),
        'GetResult': get_result,
        'ClearResult': get_result,
        'StateGet': state_get,
        'LogGet': log_get,
        'LogClear': log_clear,
        'LogLevelGet': log_level_get,
        'LogLevelSet': log_level_set,
        'Lock': lock,
        'LockGet': lock_get,
        'LockIsOwner': lock_is_owner,
        'LockOwnerGet': lock_owner,
        'TryLock': try_lock,
        'GetHeartbeatInterval': _getter('heartbeat_interval'),
        'SetHeartbeatInterval': _setter('heartbeat_interval', _heartbeat_limit),
        'GetHeartbeatMaxFailCount': _getter('heartbeat_max_failcount'),
        'SetHeartbeatMaxFailCount': _setter('heartbeat_max_failcount'),
        'GetHeartbeatLastTimestamp': heartbeat_last,
        'ScenarioDurationGet': _getter('scenario_duration'),
        'ScenarioDurationSet': _setter('scenario_duration'),
        'GetScenarioHeartbeatInterval': _getter('scenario_heartbeat_interval'),
        'SetScenarioHeartbeatInterval': _setter('scenario_heartbeat_interval', _scenario_heartbeat_limit),
        'AppVersionGet': _fact('app_version', STR),
        'DeviceTypeGet': _fact('type', STR),
        'DeviceOsTypeGet': _fact('os', lambda v: I32(int(v))),
        'DeviceBatteryLevelGet': _fact('battery', lambda v: I64(int(v))),
        'DeviceOsVersionGet': _fact('os_version', STR),
        'DeviceGivenNameGet': _fact('given_name', STR),
        'NetworkInfoExtendGet': network_ext,
        'NetworkInfoGet': network_plain,
        'DeviceIPv4Get': _fact('ipv4', STR),
    }
    for name, handler in commands.items():
        wire = 'MobileDevice.' + name
        registry.command(wire, _holdable(wire, handler))
    # A read with its batched form, for the batched refresh of results below
    # Roamlets (the test-support module's result class reads it).
    registry.read_command('MobileDevice.GetHeartbeatCount', heartbeat_count, scalar=codec.INT64)
