"""Area `Stream`: the transmit streams of a port, their settings, their
timing modifiers, start and stop; and the control-channel requests that
move the clock and report what the streams sent.

"Stream.Create" takes [port id] (or a Roamlet's device object id, on the
relay) and answers the new stream's identifier (a
child of the port: it goes with "Port.Destroy"). "Stream.Destroy" takes
[stream id], tolerates unknown identifiers and takes the stream's frames
(and their field modifiers) along. Every other command takes [stream id,
...] and answers nothing:

| command | arguments after the id | refusals |
|---|---|---|
| Stream.SetNumberOfFrames | INT64 count (100 at first; -1: until stopped) | below -1: InvalidConfig |
| Stream.SetInterFrameGap | INT64 ns (10,000,000 at first) | negative: InvalidConfig |
| Stream.SetInitialTimeToWait | INT64 ns (0 at first) | negative: InvalidConfig |
| Stream.Start, Stream.Stop | | |
| Stream.ClearCounters | | |
| Stream.SetMultipleBurstModifier | INT64 inter-burst gap ns, INT64 burst size | gap negative, size below 1: InvalidConfig |
| Stream.SetNormalDistributionModifier | INT64 variance | negative: InvalidConfig |

An argument of another node kind (INT32 for an INT64) is answered with
TechnicalError, as a server's decoder would. The last timing setting of
either kind is in force; there is no command that removes one. What each
setting does to the sending is told in `_traffic.py`; "Port.Start",
"Port.Stop", "Server.StartPorts" and "Server.StopPorts" start and stop the
streams of their ports too.

The stream's data shows its settings ('frame_count', 'gap', 'wait',
'timing'), its state ('running', 'finished', 'starts', the schedule 'run')
and its counters ('frames', 'bytes').

Control channel (lwemu.fixture: `advance`, `traffic`):

- {"op": "advance", "seconds": S} or {"op": "advance", "ns": N}: takes the
  clock out of real time (if it still follows it) and moves it forward;
  answers the report below, its 'sent_…' fields what was sent during the
  advance;
- {"op": "traffic"}: brings the counters up to the clock (real time, or the
  frozen reading) and answers the report;
- report: {"clock": ns since the reset, "streams": [{"id", "port",
  "running", "finished", "frames", "bytes", "sent_frames", "sent_bytes",
  "frame_list": [{"id", "frames", "bytes", "sent_frames", "sent_bytes"},
  ...]}, ...]} in creation order.
"""

from .. import codec
from ..errors import ServerError
from ..store import DataSetting, ObjectClass, data_accessors
from . import _traffic


def stream_of(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'stream')), 'Stream')


def _at_least(value, lowest, what):
    if value < lowest:
        raise ServerError('InvalidConfig', '%s out of range: %d (at least %d)' % (what, value, lowest))
    return value


def _from(lowest):
    """The check of a setting whose values start at `lowest`."""
    return lambda value, what: _at_least(value, lowest, what)


# Servers refuse what they cannot schedule; the limits the client leaves to
# the server are not documented beyond the count's -1, so these are the
# plainest: no negative durations, no negative counts but the endless one.
# A gap applies from the last frame sent on; a new wait applies at the next
# start; a count at or below what this run has sent ends it.
SETTINGS = data_accessors('Stream', codec.read_int64, {
    'NumberOfFrames': ('frame_count', 'number of frames', _from(-1)),
    'InterFrameGap': ('gap', 'inter-frame gap', _from(0)),
    'InitialTimeToWait': ('wait', 'initial time to wait', _from(0)),
}, then={'NumberOfFrames': _traffic.count_changed})


def _start(ctx, args):
    _traffic.start(ctx.emulation, stream_of(ctx, args))


def _stop(ctx, args):
    _traffic.stop(stream_of(ctx, args))


def _clear(ctx, args):
    # The stream's own counters; those of its frames have their own command.
    stream_of(ctx, args).data.update(frames=0, bytes=0)


def _read_timing(node, what):
    # A value of another kind is refused as an 'argument', not by its name.
    return codec.read_int64(node)


def _burst_restarted(stream):
    if stream.data['running']:
        # The bursts count from the next frame on.
        stream.data['run']['in_burst'] = 0


# The two timing settings share the data key: the last one set is in force.
TIMING = {
    'MultipleBurstModifier': DataSetting('timing', 'Stream.SetMultipleBurstModifier', _read_timing, (
        ('inter_burst_gap', 'inter-burst gap', _from(0)),
        ('burst_size', 'burst size', _from(1)),
    ), kind='burst', then=_burst_restarted),
    'NormalDistributionModifier': DataSetting('timing', 'Stream.SetNormalDistributionModifier', _read_timing, (
        ('variance', 'variance', _from(0)),
    ), kind='normal'),
}

# A Roamlet's streams (relay profile) are children of its device object.
STREAM = ObjectClass('Stream', create='Stream.Create', destroy='Stream.Destroy', parents=('Port', 'MobileDevice'),
                     on_create=lambda ctx, stream, args: _traffic.new_stream_data(stream),
                     attributes=dict(SETTINGS, **TIMING))


def _seconds(request):
    if 'ns' in request:
        value = request['ns']
        if not isinstance(value, int) or isinstance(value, bool):
            raise ValueError('ns must be an integer')
        return value
    seconds = request['seconds']
    if isinstance(seconds, bool) or not isinstance(seconds, (int, float)):
        raise ValueError('seconds must be a number')
    return round(seconds * 1000000000)


def _advance(emulation, request):
    step = _seconds(request)
    _traffic.settle(emulation)  # up to the present reading, not reported
    emulation.clock.advance(step)
    return _traffic.report(emulation, _traffic.settle(emulation))


def _traffic_report(emulation, request):
    return _traffic.report(emulation, _traffic.settle(emulation))


def _check_seed(emulation):
    seed = emulation.config['seed']
    if isinstance(seed, bool) or not isinstance(seed, int):
        raise ValueError('seed must be an integer')


def register(registry):
    registry.default_config('seed', _traffic.DEFAULT_SEED)
    registry.on_reset(_check_seed)
    registry.before_command(lambda ctx: _traffic.settle(ctx.emulation))
    registry.object_class(STREAM)
    registry.command('Stream.Start', _start)
    registry.command('Stream.Stop', _stop)
    registry.command('Stream.ClearCounters', _clear)
    registry.control_op('advance', _advance)
    registry.control_op('traffic', _traffic_report)
