"""Areas `Latency.Basic` and `Latency.Tracker`: the basic latency analysers
and the latency distribution analysers (trackers) of a port, which read the
time-stamp tag of the matching frames the port receives (see `_receive.py`
for the counts and the configured latency; `_analyser.py` for the filter
rule and the tag commands' refusals).

Both areas ("<area>" below: Latency.Basic, class LatencyBasic, and
Latency.Tracker, class LatencyTracker):

| command | arguments | reply; refusals |
|---|---|---|
| <area>.Create | [port id] | new analyser id (a child of the port); not a port: TechnicalError "Remote object not found: <id>" |
| <area>.SetFilter | [analyser id, STRING filter] | none; a refused filter: BadFilter |
| <area>.SetTagFormat | [analyser id, LIST[INT32 tag type, INT32 format code]] | none; InvalidConfig |
| <area>.SetTagMetrics | [analyser id, LIST[INT32 length, INT32 alignment]] | none; InvalidConfig |
| <area>.SetTagPosition | [analyser id, INT32 position] | none; InvalidConfig |
| <area>.SetDefaultTagFormat, SetDefaultTagMetrics, SetDefaultTagPosition | [analyser id] | none |
| <area>.GetTagFormat | [analyser id] | LIST[INT32 tag type, INT32 format code]: {0, 2} at first |
| <area>.GetTagMetrics | [analyser id] | LIST[INT32 length, INT32 alignment]: {8, 1} at first |
| <area>.GetTagPosition | [analyser id] | INT32: 8 at first (the tag length) |
| <area>.Destroy | [analyser id] | none; unknown ids tolerated |

Clearing: "Latency.Basic.ClearCounters" [analyser id] and
"Latency.Tracker.Reset" [tracker id], none; the counts start again from 0.

The tracker's range and buckets:

| command | arguments | reply; refusals |
|---|---|---|
| Latency.Tracker.GetRange | [tracker id] | LIST[INT64 minimum, INT64 maximum] in ns: [0, 1000000000] at first |
| Latency.Tracker.SetRange | [tracker id, INT64 minimum, INT64 maximum] | none; minimum not below maximum: InvalidRangeBoundaries; the bucket, below and above counts start again |
| Latency.Tracker.GetBucketCount | [tracker id] | INT32: the 'rx' setting 'bucket_count' (1000) |
| Latency.Tracker.GetBucketWidth | [tracker id] | INT64 ns: (maximum - minimum) // bucket count |

The analyser's data: 'filter', 'clears', 'tag' ({'type', 'format',
'length', 'alignment', 'position'}, position None while it follows the
length), 'counts', and the tracker's 'range' [minimum, maximum] and
'buckets' ({"<index>": frames}).
"""

from .. import codec
from ..codec import I32, I64, L
from ..errors import ServerError
from . import _analyser, _receive

TRACKER = 'LatencyTracker'


def _tracker(ctx, args):
    return _analyser.analyser_of(ctx, args, TRACKER)


def _get_range(ctx, args):
    low, high = _tracker(ctx, args).data['range']
    return L(I64(low), I64(high))


def _set_range(ctx, args):
    tracker = _tracker(ctx, args)
    low = codec.read_int64(codec.arg(args, 1, 'range minimum'), 'range minimum')
    high = codec.read_int64(codec.arg(args, 2, 'range maximum'), 'range maximum')
    if low >= high:
        raise ServerError('InvalidRangeBoundaries',
                          'range minimum %d not below the maximum %d' % (low, high))
    tracker.data['range'] = [low, high]
    _receive.clear_buckets(tracker)


def _bucket_count(ctx, args):
    _tracker(ctx, args)
    return I32(ctx.config['rx']['bucket_count'])


def _bucket_width(ctx, args):
    low, high = _tracker(ctx, args).data['range']
    return I64((high - low) // ctx.config['rx']['bucket_count'])


def register(registry):
    _analyser.register_analyser(registry, 'LatencyBasic', 'Latency.Basic', 'Create',
                                'ClearCounters', tagged=True)
    _analyser.register_analyser(registry, TRACKER, 'Latency.Tracker', 'Create', 'Reset',
                                tagged=True)
    registry.command('Latency.Tracker.GetRange', _get_range)
    registry.command('Latency.Tracker.SetRange', _set_range)
    registry.command('Latency.Tracker.GetBucketCount', _bucket_count)
    registry.command('Latency.Tracker.GetBucketWidth', _bucket_width)
