"""Results of the size-distribution triggers (area `SizeDistribution`): the
counter snapshot with the frames per size, counted by the receive model
(`_rx_results.py`). The area keeps no history and has no sampling settings.

| command | arguments | reply record |
|---|---|---|
| SizeDistribution.GetCounters | [trigger id] | LIST[INT64 time stamp, counter map, LIST[INT32 sizes, INT64 frames per size]] |
| SizeDistribution.GetCounters/Batch | [id array] | LIST of those records, one per id in order (`lwemu.batch`) |

Counter map ids: 100 PacketCount, 110 ByteCount, 120 Timestamp, 130
TimestampFirst, 140 TimestampLast, 150 FramesizeMinimum, 160
FramesizeMaximum (130 to 160 left out while no frame arrived), 170
PacketCountBelowMinimum, 180 PacketCountAboveMaximum (sizes outside the
'rx' setting 'size_range'). The sizes inside the range, ascending.

Result scripts (`result_script`, record kind of the frame-size modifier:
`counters`, `sizes`) apply by the trigger's id.
"""

from . import _rx_results


def register(registry):
    _rx_results.register_reads(registry, 'SizeDistribution', 'SizeDistribution', (
        ('SizeDistribution.GetCounters', 'size_modifier', _rx_results.size_snapshot),
    ))
