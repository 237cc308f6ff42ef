"""Network-information monitors of a device behind the relay (area
`MobileDevice`, the monitor commands).

"MobileDevice.NetworkInfoMonitorCreate" [device object id] answers a new
monitor's own id (class "NetworkInfoMonitor", owned by the connection,
gone when it closes); "…Destroy" [monitor id] tolerates unknown ids.

Sampling on the emulator's clock: a monitor's intervals close at start + k
* interval (k = 1, 2, ...), start being its creation or its last interval
set. "…HistoryGet" [monitor id] answers LIST[INT64 refresh time stamp
(wall ns of the read), LIST of samples], the samples those closed since the
last read (at most 'monitor_buffer', the newest), then the running one;
a sample is LIST[INT64 time stamp (wall ns of the interval's end, the
running one's too, so it keeps it when it closes), INT64 interval,
NetworkInfoExt of the device's interfaces at the read]. Its batched form
"…HistoryGet/Batch" is a read command (`lwemu.batch`: droppable, longer).

"…IntervalDurationGet" answers the interval (1 s at first);
"…IntervalDurationSet" [id, INT64] refuses values below 'monitor_min_interval_ns'
(InvalidConfig) and otherwise starts sampling anew.

Control `result_script` {command "MobileDevice.NetworkInfoMonitorHistoryGet",
id (the monitor's, as `objects()` gives it), tree, times (null: until
cleared)} answers that tree instead of the history (equal or older time
stamps, disorder, missing keys, unequal arrays: whatever the test writes);
`clear_result_scripts` {id or null}.
"""

from .. import codec
from ..codec import I64, L
from ..errors import ServerError
from . import _devices, mobile_device

COMMAND = 'MobileDevice.NetworkInfoMonitorHistoryGet'


def _monitor(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'monitor')), 'NetworkInfoMonitor')


def create(ctx, args):
    handle = ctx.store.get(codec.read_id(codec.arg(args, 0, 'device object')), 'MobileDevice')
    _devices.device_of(ctx, handle)
    monitor = ctx.store.create('NetworkInfoMonitor', owner=ctx.session_id)
    monitor.data.update({'handle': handle.id, 'interval': ctx.config['monitor_interval_ns'],
                         'start': ctx.emulation.clock.now(), 'fetched': 0})
    return codec.pack_id(monitor.id)


def destroy(ctx, args):
    ctx.store.destroy(codec.read_id(codec.arg(args, 0, 'monitor')))
    return None


def _network(ctx, monitor):
    handle = ctx.store.get(monitor.data['handle'], 'MobileDevice')
    device = _devices.device_of(ctx, handle)
    return L(L(codec.I32(), I64()), L(codec.I32(), codec.Node(codec.STRING, [])),
             L(*(mobile_device.interface_ext(i) for i in device.data['interfaces'])))


def history(ctx, args):
    monitor = _monitor(ctx, args)
    scripted = _scripted(ctx.emulation, monitor.id)
    if scripted is not None:
        return scripted
    clock = ctx.emulation.clock
    now, epoch = clock.now(), clock.wall() - clock.now()
    data = monitor.data
    interval = data['interval']
    closed = (now - data['start']) // interval
    first = max(data['fetched'], closed - ctx.config['monitor_buffer'])
    data['fetched'] = closed
    network = _network(ctx, monitor)
    ends = [data['start'] + (k + 1) * interval for k in range(first, closed + 1)]
    return L(I64(epoch + now), L(*(L(I64(epoch + end), I64(interval), network) for end in ends)))


def interval_get(ctx, args):
    return I64(_monitor(ctx, args).data['interval'])


def interval_set(ctx, args):
    monitor = _monitor(ctx, args)
    value = codec.read_int64(codec.arg(args, 1, 'interval'))
    if value < ctx.config['monitor_min_interval_ns']:
        raise ServerError('InvalidConfig', 'Interval %d ns is too short' % value)
    monitor.data.update({'interval': value, 'start': ctx.emulation.clock.now(), 'fetched': 0})
    return None


def _scripts(emulation):
    if getattr(emulation, 'monitor_scripts', None) is None:
        emulation.monitor_scripts = {}
    return emulation.monitor_scripts


def _scripted(emulation, monitor_id):
    queue = _scripts(emulation).get(codec.id_text(monitor_id))
    if not queue:
        return None
    script = queue[0]
    if script['times'] is not None:
        script['times'] -= 1
        if script['times'] <= 0:
            queue.pop(0)
    return script['tree']


def _result_script(emulation, request):
    if 'tree' not in request:
        raise ValueError('a monitor script is a whole tree')
    times = request.get('times')
    _scripts(emulation).setdefault(str(request['id']), []).append(
        {'tree': codec.from_json(request['tree']), 'times': times})
    return {}


def _clear_scripts(emulation, request):
    if request.get('command') not in (None, COMMAND):
        return {}
    if request.get('id') is None:
        emulation.monitor_scripts = {}
    else:
        _scripts(emulation).pop(str(request['id']), None)
    return {}


def _join_control(registry, op, handler, mine):
    """Serves `op` for the monitors' requests (`mine(request)`) and hands
    the others to the traffic results' handler of that name, if any; a
    clear goes to both."""
    other = registry.control_ops.pop(op, None)

    def joined(emulation, request):
        if other is None:
            return handler(emulation, request)
        if op.startswith('clear'):
            handler(emulation, request)
            return other(emulation, request)
        return handler(emulation, request) if mine(request) else other(emulation, request)
    registry.control_op(op, joined)


def _reset(emulation):
    emulation.monitor_scripts = {}


def register(registry):
    registry.default_config('monitor_interval_ns', 1000000000)
    registry.default_config('monitor_min_interval_ns', 1000000)
    registry.default_config('monitor_buffer', 60)
    registry.on_reset(_reset)
    _join_control(registry, 'result_script', _result_script, lambda request: request.get('command') == COMMAND)
    _join_control(registry, 'clear_result_scripts', _clear_scripts, lambda request: True)
    registry.command('MobileDevice.NetworkInfoMonitorCreate', create)
    registry.command('MobileDevice.NetworkInfoMonitorDestroy', destroy)
    registry.command('MobileDevice.NetworkInfoMonitorIntervalDurationGet', interval_get)
    registry.command('MobileDevice.NetworkInfoMonitorIntervalDurationSet', interval_set)
    registry.read_command(COMMAND, history)
