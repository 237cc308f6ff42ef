/* Documentation texts of the basic trigger's results. A sample's text ends
 * with its example; the snapshot's refresh timestamp, the sample's type and
 * the history's refresh timestamp carry none. */

LW_DOC(API::TriggerBasicResultSnapshot::TimestampGet, "Gets the snapshot timestamp [NS].

Example:
  print(snapshot.TimestampGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::TriggerBasicResultSnapshot::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Example:
  print(snapshot.TimestampFirstGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::TriggerBasicResultSnapshot::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Example:
  print(snapshot.TimestampLastGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::TriggerBasicResultSnapshot::PacketCountGet, "Gets the received packet count.

Example:
  print(snapshot.PacketCountGet())

Returns:
  int: packets
")
LW_DOC(API::TriggerBasicResultSnapshot::ByteCountGet, "Gets the current received bytes counter.

Example:
  print(snapshot.ByteCountGet())

Returns:
  int: bytes
")
LW_DOC(API::TriggerBasicResultSnapshot::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame received in this snapshot.

Added in version 2.5.0.

Example:
  print(snapshot.FramesizeMaximumGet())

Returns:
  int: bytes
")
LW_DOC(API::TriggerBasicResultSnapshot::FramesizeMinimumGet, "Gets the size (in bytes) of the smallest frame received in this snapshot.

Added in version 2.5.0.

Example:
  print(snapshot.FramesizeMinimumGet())

Returns:
  int: bytes
")
LW_DOC(API::TriggerBasicResultSnapshot::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Example:
  print(snapshot.IntervalDurationGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::TriggerBasicResultData::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: nanoseconds

Example:
  print(sample.TimestampGet())
")
LW_DOC(API::TriggerBasicResultData::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Returns:
  int: nanoseconds

Example:
  print(sample.TimestampFirstGet())
")
LW_DOC(API::TriggerBasicResultData::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Returns:
  int: nanoseconds

Example:
  print(sample.TimestampLastGet())
")
LW_DOC(API::TriggerBasicResultData::PacketCountGet, "Gets the received packet count.

Returns:
  int: packets

Example:
  print(sample.PacketCountGet())
")
LW_DOC(API::TriggerBasicResultData::ByteCountGet, "Gets the current received bytes counter.

Returns:
  int: bytes

Example:
  print(sample.ByteCountGet())
")
LW_DOC(API::TriggerBasicResultData::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame received in this snapshot.

Added in version 2.5.0.

Returns:
  int: bytes

Example:
  print(sample.FramesizeMaximumGet())
")
LW_DOC(API::TriggerBasicResultData::FramesizeMinimumGet, "Gets the size (in bytes) of the smallest frame received in this snapshot.

Added in version 2.5.0.

Returns:
  int: bytes

Example:
  print(sample.FramesizeMinimumGet())
")
LW_DOC(API::TriggerBasicResultData::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Returns:
  int: nanoseconds

Example:
  print(sample.IntervalDurationGet())
")
LW_DOC(API::TriggerBasicResultHistory::Clear, "Each refresh moves interval and cumulative samples from the server into this
history. Clear removes all of them, from both lists.
")
LW_DOC(API::TriggerBasicResultHistory::CumulativeGet, "Returns the list of available cumulative samples.

Each sample holds the counters at one point in time; samples are taken at
fixed intervals whose length SamplingIntervalDurationGet returns.

Returns:
  tuple: the samples, oldest first
")
LW_DOC(API::TriggerBasicResultHistory::IntervalGet, "Returns the list of available interval samples.

Each sample holds the counters at one point in time; samples are taken at
fixed intervals whose length SamplingIntervalDurationGet returns.

Returns:
  tuple: the samples, oldest first
")
LW_DOC(API::TriggerBasicResultHistory::CumulativeGetByIndex, "Returns one item of the cumulative list.

Parameters:
  index (int): the position in the list, 0 for the oldest
")
LW_DOC(API::TriggerBasicResultHistory::IntervalGetByIndex, "Returns one item of the interval list.

Parameters:
  index (int): the position in the list, 0 for the oldest
")
LW_DOC(API::TriggerBasicResultHistory::CumulativeLengthGet, "Returns the size of the cumulative list.
")
LW_DOC(API::TriggerBasicResultHistory::IntervalLengthGet, "Returns the size of the interval list.
")
LW_DOC(API::TriggerBasicResultHistory::SamplingIntervalDurationGet, "Returns the duration of one sampling interval, in nanoseconds.
")
LW_DOC(API::TriggerBasicResultHistory::SamplingIntervalDurationSet, "Sets the duration of one sampling interval, in nanoseconds.

Added in version 2.3.0.
")
LW_DOC(API::TriggerBasicResultHistory::SamplingBufferLengthGet, "Returns the number of samples the server keeps before they are transferred
to the client. The last sample is always the running sample; when a sample
is closed, the oldest sample in the buffer is removed.
")
LW_DOC(API::TriggerBasicResultHistory::SamplingBufferLengthSet, "Sets the number of samples the server keeps before they are transferred to
the client. The last sample is always the running sample; when a sample is
closed, the oldest sample in the buffer is removed.

Added in version 2.3.0.
")
LW_DOC(API::TriggerBasicResultHistory::CumulativeGetByTime, "Returns one item of the cumulative list, chosen by its timestamp.

Added in version 2.2.0.

Parameters:
  timestamp (int): the sample's timestamp in nanoseconds
")
LW_DOC(API::TriggerBasicResultHistory::IntervalGetByTime, "Returns one item of the interval list, chosen by its timestamp.

Added in version 2.2.0.

Parameters:
  timestamp (int): the sample's timestamp in nanoseconds
")
LW_DOC(API::TriggerBasicResultHistory::CumulativeLatestGet, "Returns the latest closed item of the cumulative list.

Added in version 2.2.0.
")
LW_DOC(API::TriggerBasicResultHistory::IntervalLatestGet, "Returns the latest closed item of the interval list.

Added in version 2.2.0.
")
