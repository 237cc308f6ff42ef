"""Results of the basic triggers (area `Trigger`): the counter snapshot, the
sample history and its sampling settings, counted by the receive model and
sampled on the emulator's clock (`_rx_results.py`).

Reads, each [trigger id], each with its batched form "<name>/Batch" [id
array] answering a LIST of the records, one per id in order (`lwemu.batch`):

| command | reply record |
|---|---|
| Trigger.GetCounters | LIST[INT64 time stamp, counter map] |
| Trigger.GetHistoryCounters | LIST[INT64 time stamp, LIST of interval counter maps, LIST of cumulative counter maps] |

Counter map ids: 100 PacketCount, 110 ByteCount, 120 Timestamp, 130
TimestampFirst, 140 TimestampLast, 150 FramesizeMinimum, 160
FramesizeMaximum (130 to 160 left out while no frame arrived), 170
IntervalDuration (the trigger's sampling interval).

Sampling settings, "Trigger.<command>" [trigger id, ...]:

| command | arguments after the id | reply; refusals |
|---|---|---|
| GetIntervalDuration | | INT64 ns (the 'sampling' entry's `interval`, 1 s) |
| SetIntervalDuration | INT64 ns | none; -1: back to the default; outside `interval_range`: InvalidConfig. The buffer empties and a new interval starts |
| GetIntervalBufferLength | | INT64 samples (`buffer`, 10) |
| SetIntervalBufferLength | INT64 samples | none; -1: back to the default; outside `buffer_range`: InvalidConfig |

Result scripts (`result_script`) apply to both reads, by the trigger's id.
"""

from . import _rx_results


def register(registry):
    _rx_results.register_reads(registry, 'Trigger', 'Trigger', (
        ('Trigger.GetCounters', 'snapshot', _rx_results.snapshot),
        ('Trigger.GetHistoryCounters', 'history', _rx_results.history),
    ))
