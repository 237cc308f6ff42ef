"""Results of the basic latency analysers (area `Latency.Basic`): the counter
snapshot, the sample history and its sampling settings, counted by the
receive model and sampled on the emulator's clock (`_rx_results.py`).

Reads, each [analyser id], each with its batched form "<name>/Batch" [id
array] answering a LIST of the records, one per id in order (`lwemu.batch`):

| command | reply record |
|---|---|
| Latency.Basic.GetCounters | LIST[INT64 time stamp, counter map] |
| Latency.Basic.GetHistoryCounters | LIST[INT64 time stamp, LIST of interval counter maps, LIST of cumulative counter maps] |

Counter map ids: 100 PacketCount, 110 ByteCount, 120 Timestamp, 130
TimestampFirst, 140 TimestampLast, 150 FramesizeMinimum, 160
FramesizeMaximum (130 to 160 left out while no frame arrived), 170
MinimumLatency, 180 AverageLatency, 190 MaximumLatency, 200 Jitter (170 to
200 left out while no valid frame arrived), 210 PacketCountInvalid, 220
IntervalDuration (the analyser's sampling interval).

Sampling settings: "Latency.Basic.GetIntervalDuration",
"...SetIntervalDuration", "...GetIntervalBufferLength",
"...SetIntervalBufferLength", as the trigger's (`trigger_results.py`).

Result scripts (`result_script`) apply to both reads, by the analyser's id.
"""

from . import _rx_results


def register(registry):
    _rx_results.register_reads(registry, 'Latency.Basic', 'LatencyBasic', (
        ('Latency.Basic.GetCounters', 'snapshot', _rx_results.snapshot),
        ('Latency.Basic.GetHistoryCounters', 'history', _rx_results.history),
    ))
