/* Documentation texts of the latency distribution results: the snapshot's.
 * The samples' and the history's functions carry none. */
LW_DOC(API::LatencyDistributionResultSnapshot::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot; unavailable while no frame was received.

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::TimestampLastGet, "Gets the timestamp [NS] of the last packet in this snapshot; unavailable while no frame was received.

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::PacketCountGet, "Gets the received packet count.

Returns:
  int: packets
")
LW_DOC(API::LatencyDistributionResultSnapshot::ByteCountGet, "Gets the received bytes.

Returns:
  int: bytes
")
LW_DOC(API::LatencyDistributionResultSnapshot::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame received; unavailable while no frame was received.

Returns:
  int: bytes
")
LW_DOC(API::LatencyDistributionResultSnapshot::FramesizeMinimumGet, "Gets the size (in bytes) of the smallest frame received; unavailable while no frame was received.

Returns:
  int: bytes
")
LW_DOC(API::LatencyDistributionResultSnapshot::PacketCountValidGet, "Gets the received valid packets: the packets minus the invalid ones.

Returns:
  int: packets
")
LW_DOC(API::LatencyDistributionResultSnapshot::PacketCountInvalidGet, "Gets the received invalid packets (0 when the server did not report them).

Returns:
  int: packets
")
LW_DOC(API::LatencyDistributionResultSnapshot::LatencyMinimumGet, "Gets the minimum latency measured [NS].

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::LatencyMaximumGet, "Gets the maximum latency measured [NS].

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::LatencyAverageGet, "Gets the average latency measured [NS].

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::JitterGet, "Gets the jitter measured [NS].

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::RangeMinimumGet, "Gets the inclusive lower bound [NS] of the range configured on the analyser.

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::RangeMaximumGet, "Gets the exclusive upper bound [NS] of the configured range.

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::BucketWidthGet, "Gets the width [NS] of one bucket.

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyDistributionResultSnapshot::BucketCountGet, "Gets the number of buckets the range is divided into.

Returns:
  int
")
LW_DOC(API::LatencyDistributionResultSnapshot::PacketCountBelowMinimumGet, "Gets the packets that arrived with a latency below the range (0 when not reported).

Returns:
  int: packets
")
LW_DOC(API::LatencyDistributionResultSnapshot::PacketCountAboveMaximumGet, "Gets the packets that arrived with a latency above the range (0 when not reported).

Returns:
  int: packets
")
LW_DOC(API::LatencyDistributionResultSnapshot::PacketCountBucketsGet, "Gets the packets received per bucket, in bucket order.

Returns:
  Int64List: a copy, one count per bucket
")
LW_DOC(API::LatencyDistributionResultSnapshot::RefreshTimestampGet, "Gets the timestamp [NS] of the last refresh of these counters; not the same as TimestampGet.

Returns:
  int: nanoseconds
")
