"""Results of the out-of-sequence analysers (area `OutOfSequence`): what
the analysers count is `_receive.py`'s, how it is sampled and reported
`_rx_samples.py`'s.

Reads, each [analyser id], each with its batched form "<name>/Batch"
[id array] answering a LIST of the records, one per id in order
(`lwemu.batch`), listed in the handshake:

| command | reply record |
|---|---|
| OutOfSequence.GetCounters | LIST[INT64 time stamp, counter map] |
| OutOfSequence.GetHistoryCounters | LIST[INT64 time stamp, LIST of interval counter maps, LIST of cumulative counter maps] |

Sampling settings:

| command | arguments after the id | reply; refusals |
|---|---|---|
| OutOfSequence.GetIntervalDuration | | INT64 ns (the 'sampling' entry's `interval`, 1 s) |
| OutOfSequence.SetIntervalDuration | INT64 ns | none; -1: back to the default; outside `interval_range`: InvalidConfig. The buffer empties and a new interval starts |
| OutOfSequence.GetIntervalBufferLength | | INT64 samples (`buffer`, 10) |
| OutOfSequence.SetIntervalBufferLength | INT64 samples | none; -1: back to the default; outside `buffer_range`: InvalidConfig. The oldest samples beyond the new length leave the buffer |

Result scripts (`_results.py`, record kinds 'snapshot' and 'history') and
read scripts (`lwemu.batch`) apply to the reads.
"""

from . import _rx_samples


def register(registry):
    _rx_samples.register_area(registry, 'OutOfSequence', 'OutOfSequence', 'snapshot', 'history')
