/* Documentation texts of the basic latency analyser's results. */

LW_DOC(API::LatencyBasicResultSnapshot::TimestampGet, "Gets the snapshot timestamp [NS].

Example:
  print(snapshot.TimestampGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultSnapshot::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Example:
  print(snapshot.TimestampFirstGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultSnapshot::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Example:
  print(snapshot.TimestampLastGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultSnapshot::PacketCountGet, "Gets the received packet count.

Example:
  print(snapshot.PacketCountGet())

Returns:
  int: packets
")
LW_DOC(API::LatencyBasicResultSnapshot::ByteCountGet, "Gets the current received bytes counter.

Example:
  print(snapshot.ByteCountGet())

Returns:
  int: bytes
")
LW_DOC(API::LatencyBasicResultSnapshot::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame received in this snapshot.

Added in version 2.6.4.

Example:
  print(snapshot.FramesizeMaximumGet())

Returns:
  int: bytes
")
LW_DOC(API::LatencyBasicResultSnapshot::FramesizeMinimumGet, "Gets the size (in bytes) of the smallest frame received in this snapshot.

Added in version 2.6.4.

Example:
  print(snapshot.FramesizeMinimumGet())

Returns:
  int: bytes
")
LW_DOC(API::LatencyBasicResultSnapshot::PacketCountValidGet, "Gets the received valid packets: the received packets less the invalid ones
(negative when the server reports more invalid packets than received ones).

Example:
  print(snapshot.PacketCountValidGet())

Returns:
  int: packets
")
LW_DOC(API::LatencyBasicResultSnapshot::PacketCountInvalidGet, "Gets the received invalid packets (a time-stamp tag this analyser could not read).

Example:
  print(snapshot.PacketCountInvalidGet())

Returns:
  int: packets
")
LW_DOC(API::LatencyBasicResultSnapshot::LatencyMinimumGet, "Gets the minimum latency [NS].

Example:
  print(snapshot.LatencyMinimumGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultSnapshot::LatencyMaximumGet, "Gets the maximum latency [NS].

Example:
  print(snapshot.LatencyMaximumGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultSnapshot::LatencyAverageGet, "Gets the average latency [NS].

Example:
  print(snapshot.LatencyAverageGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultSnapshot::JitterGet, "Gets the jitter [NS]: the standard deviation of the latency.

Example:
  print(snapshot.JitterGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultSnapshot::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Example:
  print(snapshot.IntervalDurationGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultSnapshot::RefreshTimestampGet, "Returns the timestamp when the counters of this object were last refreshed.

Example:
  print(snapshot.RefreshTimestampGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultData::TimestampGet, "Gets the snapshot timestamp [NS].

Example:
  print(sample.TimestampGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultData::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Example:
  print(sample.TimestampFirstGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultData::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Example:
  print(sample.TimestampLastGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultData::PacketCountGet, "Gets the received packet count.

Example:
  print(sample.PacketCountGet())

Returns:
  int: packets
")
LW_DOC(API::LatencyBasicResultData::ByteCountGet, "Gets the current received bytes counter.

Example:
  print(sample.ByteCountGet())

Returns:
  int: bytes
")
LW_DOC(API::LatencyBasicResultData::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame received in this snapshot.

Example:
  print(sample.FramesizeMaximumGet())

Returns:
  int: bytes
")
LW_DOC(API::LatencyBasicResultData::FramesizeMinimumGet, "Gets the size (in bytes) of the smallest frame received in this snapshot.

Example:
  print(sample.FramesizeMinimumGet())

Returns:
  int: bytes
")
LW_DOC(API::LatencyBasicResultData::PacketCountValidGet, "Gets the received valid packets: the received packets less the invalid ones
(negative when the server reports more invalid packets than received ones).

Example:
  print(sample.PacketCountValidGet())

Returns:
  int: packets
")
LW_DOC(API::LatencyBasicResultData::PacketCountInvalidGet, "Gets the received invalid packets (a time-stamp tag this analyser could not read).

Example:
  print(sample.PacketCountInvalidGet())

Returns:
  int: packets
")
LW_DOC(API::LatencyBasicResultData::LatencyMinimumGet, "Gets the minimum latency [NS].

Example:
  print(sample.LatencyMinimumGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultData::LatencyMaximumGet, "Gets the maximum latency [NS].

Example:
  print(sample.LatencyMaximumGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultData::LatencyAverageGet, "Gets the average latency [NS].

Example:
  print(sample.LatencyAverageGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultData::JitterGet, "Gets the jitter [NS]: the standard deviation of the latency.

Example:
  print(sample.JitterGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultData::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

A sample without its own interval duration reports its history's sampling
interval (read from the server on first use).

Example:
  print(sample.IntervalDurationGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::LatencyBasicResultHistory::Clear, "Each refresh moves interval and cumulative samples from the server into this
history. Clear removes all of them, from both lists.
")
LW_DOC(API::LatencyBasicResultHistory::CumulativeGet, "Returns the list of available cumulative samples.

Each sample holds the counters at one point in time; samples are taken at
fixed intervals whose length SamplingIntervalDurationGet returns.

Returns:
  tuple: the samples, oldest first
")
LW_DOC(API::LatencyBasicResultHistory::IntervalGet, "Returns the list of available interval samples.

Each sample holds the counters at one point in time; samples are taken at
fixed intervals whose length SamplingIntervalDurationGet returns.

Returns:
  tuple: the samples, oldest first
")
LW_DOC(API::LatencyBasicResultHistory::CumulativeGetByIndex, "Returns one item of the cumulative list.

Parameters:
  index (int): the position in the list, 0 for the oldest
")
LW_DOC(API::LatencyBasicResultHistory::IntervalGetByIndex, "Returns one item of the interval list.

Parameters:
  index (int): the position in the list, 0 for the oldest
")
LW_DOC(API::LatencyBasicResultHistory::CumulativeLengthGet, "Returns the size of the cumulative list.
")
LW_DOC(API::LatencyBasicResultHistory::IntervalLengthGet, "Returns the size of the interval list.
")
LW_DOC(API::LatencyBasicResultHistory::SamplingIntervalDurationGet, "Returns the duration of one sampling interval, in nanoseconds.
")
LW_DOC(API::LatencyBasicResultHistory::SamplingIntervalDurationSet, "Sets the duration of one sampling interval, in nanoseconds.

Added in version 2.3.0.

Warning: the history collected so far becomes invalid; both lists are
emptied.
")
LW_DOC(API::LatencyBasicResultHistory::SamplingBufferLengthGet, "Returns the number of samples the server keeps before they are transferred
to the client. The last sample is always the running sample; when a sample
is closed, the oldest sample in the buffer is removed.
")
LW_DOC(API::LatencyBasicResultHistory::SamplingBufferLengthSet, "Sets the number of samples the server keeps before they are transferred to
the client. The last sample is always the running sample; when a sample is
closed, the oldest sample in the buffer is removed.

Added in version 2.3.0.
")
LW_DOC(API::LatencyBasicResultHistory::RefreshTimestampGet, "Returns the server's timestamp of the last refresh, in nanoseconds since the
epoch.
")
LW_DOC(API::LatencyBasicResultHistory::CumulativeGetByTime, "Returns one item of the cumulative list, chosen by its timestamp.

Added in version 2.2.0.

Parameters:
  timestamp (int): the sample's timestamp in nanoseconds
")
LW_DOC(API::LatencyBasicResultHistory::IntervalGetByTime, "Returns one item of the interval list, chosen by its timestamp.

Added in version 2.2.0.

Parameters:
  timestamp (int): the sample's timestamp in nanoseconds
")
LW_DOC(API::LatencyBasicResultHistory::CumulativeLatestGet, "Returns the latest closed item of the cumulative list.

Added in version 2.2.0.
")
LW_DOC(API::LatencyBasicResultHistory::IntervalLatestGet, "Returns the latest closed item of the interval list.

Added in version 2.2.0.
")
