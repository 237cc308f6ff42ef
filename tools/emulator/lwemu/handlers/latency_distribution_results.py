"""Results of the latency trackers (area `Latency.Tracker`): what the
trackers count is `_receive.py`'s, how it is sampled and reported
`_rx_samples.py`'s.

Reads, each [tracker id], each with its batched form "<name>/Batch"
[id array] answering a LIST of the records, one per id in order
(`lwemu.batch`), listed in the handshake:

| command | reply record |
|---|---|
| Latency.Tracker.GetCounters | LIST[INT64 time stamp, counter map, INT64 array of frames per bucket] |
| Latency.Tracker.GetHistoryCounters | LIST[INT64 time stamp, LIST of interval counter maps, LIST of cumulative counter maps, LIST of interval bucket arrays, LIST of cumulative bucket arrays]; bucket array i belongs to map i |

Sampling settings: "Latency.Tracker.GetIntervalDuration",
"Latency.Tracker.SetIntervalDuration", "Latency.Tracker.GetIntervalBufferLength"
and "Latency.Tracker.SetIntervalBufferLength", as those of
`out_of_sequence_results.py`.

Result scripts (`_results.py`, record kinds 'tracker' and
'tracker_history': members `timestamp`, `counters`, `buckets`; `interval`,
`cumulative`, `interval_buckets`, `cumulative_buckets`) and read scripts
(`lwemu.batch`) apply to the reads.
"""

from . import _rx_samples


def register(registry):
    _rx_samples.register_area(registry, 'Latency.Tracker', 'LatencyTracker', 'tracker', 'tracker_history')
