/* Documentation texts of the out-of-sequence results. */
LW_DOC(API::OutOfSequenceResultSnapshot::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: nanoseconds

Example:
  print(analyser.ResultGet().TimestampGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Returns:
  int: nanoseconds

Example:
  print(analyser.ResultGet().TimestampFirstGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Returns:
  int: nanoseconds

Example:
  print(analyser.ResultGet().TimestampLastGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::PacketCountGet, "Gets the received packet count.

Returns:
  int: packets

Example:
  print(analyser.ResultGet().PacketCountGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::ByteCountGet, "Gets the current received bytes counter.

Returns:
  int: bytes

Example:
  print(analyser.ResultGet().ByteCountGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame received in this snapshot.

Added in version 2.6.4.

Returns:
  int: bytes

Example:
  print(analyser.ResultGet().FramesizeMaximumGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::FramesizeMinimumGet, "Gets the size (in bytes) of the smallest frame received in this snapshot.

Added in version 2.6.4.

Returns:
  int: bytes

Example:
  print(analyser.ResultGet().FramesizeMinimumGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::PacketCountOutOfSequenceGet, "Gets the received packet count which were out of sequence.

Returns:
  int: packets

Example:
  print(analyser.ResultGet().PacketCountOutOfSequenceGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::PacketCountValidGet, "Gets the received packet count which for packets which were not corrupted.

Returns:
  int: packets

Example:
  print(analyser.ResultGet().PacketCountValidGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::PacketCountInvalidGet, "Gets the received packet count for the invalid/corrupted packets.

Returns:
  int: packets

Example:
  print(analyser.ResultGet().PacketCountInvalidGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Returns:
  int: nanoseconds

Example:
  print(analyser.ResultGet().IntervalDurationGet())
")
LW_DOC(API::OutOfSequenceResultSnapshot::RefreshTimestampGet, "Gets the timestamp [NS] of the last refresh of these counters.

Not the same as TimestampGet.

Returns:
  int: nanoseconds

Example:
  print(analyser.ResultGet().RefreshTimestampGet())
")
LW_DOC(API::OutOfSequenceResultData::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: nanoseconds

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().TimestampGet())
")
LW_DOC(API::OutOfSequenceResultData::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Returns:
  int: nanoseconds

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().TimestampFirstGet())
")
LW_DOC(API::OutOfSequenceResultData::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Returns:
  int: nanoseconds

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().TimestampLastGet())
")
LW_DOC(API::OutOfSequenceResultData::PacketCountGet, "Gets the received packet count.

Returns:
  int: packets

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().PacketCountGet())
")
LW_DOC(API::OutOfSequenceResultData::ByteCountGet, "Gets the current received bytes counter.

Returns:
  int: bytes

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().ByteCountGet())
")
LW_DOC(API::OutOfSequenceResultData::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame received in this snapshot.

Added in version 2.6.4.

Returns:
  int: bytes

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().FramesizeMaximumGet())
")
LW_DOC(API::OutOfSequenceResultData::FramesizeMinimumGet, "Gets the size (in bytes) of the smallest frame received in this snapshot.

Added in version 2.6.4.

Returns:
  int: bytes

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().FramesizeMinimumGet())
")
LW_DOC(API::OutOfSequenceResultData::PacketCountOutOfSequenceGet, "Gets the received packet count which were out of sequence.

Returns:
  int: packets

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().PacketCountOutOfSequenceGet())
")
LW_DOC(API::OutOfSequenceResultData::PacketCountValidGet, "Gets the received packet count which for packets which were not corrupted.

Returns:
  int: packets

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().PacketCountValidGet())
")
LW_DOC(API::OutOfSequenceResultData::PacketCountInvalidGet, "Gets the received packet count for the invalid/corrupted packets.

Returns:
  int: packets

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().PacketCountInvalidGet())
")
LW_DOC(API::OutOfSequenceResultData::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Returns:
  int: nanoseconds

Example:
  print(analyser.ResultHistoryGet().CumulativeLatestGet().IntervalDurationGet())
")
LW_DOC(API::OutOfSequenceResultHistory::Clear, "Each refresh moves interval and cumulative samples from the server into the history; Clear removes all of them, both lists.

Returns:
  None

Example:
  print(history.Clear())
")
LW_DOC(API::OutOfSequenceResultHistory::CumulativeGet, "Returns the list of available cumulative samples. Each sample holds the counters at one point in time; samples are taken at fixed intervals whose length SamplingIntervalDurationGet returns.

Returns:
  tuple: OutOfSequenceResultData samples, oldest first

Example:
  print(history.CumulativeGet())
")
LW_DOC(API::OutOfSequenceResultHistory::IntervalGet, "Returns the list of available interval samples. Each sample holds the counters at one point in time; samples are taken at fixed intervals whose length SamplingIntervalDurationGet returns.

Returns:
  tuple: OutOfSequenceResultData samples, oldest first

Example:
  print(history.IntervalGet())
")
LW_DOC(API::OutOfSequenceResultHistory::CumulativeGetByIndex, "Returns one item of the cumulative list.

Parameters:
  index (int): position in the list

Returns:
  OutOfSequenceResultData

Example:
  print(history.CumulativeGetByIndex(0))
")
LW_DOC(API::OutOfSequenceResultHistory::IntervalGetByIndex, "Returns one item of the interval list.

Parameters:
  index (int): position in the list

Returns:
  OutOfSequenceResultData

Example:
  print(history.IntervalGetByIndex(0))
")
LW_DOC(API::OutOfSequenceResultHistory::CumulativeLengthGet, "Returns the size of the cumulative list.

Returns:
  int

Example:
  print(history.CumulativeLengthGet())
")
LW_DOC(API::OutOfSequenceResultHistory::IntervalLengthGet, "Returns the size of the interval list.

Returns:
  int

Example:
  print(history.IntervalLengthGet())
")
LW_DOC(API::OutOfSequenceResultHistory::SamplingIntervalDurationGet, "Returns the duration of one sampling interval, in nanoseconds.

Returns:
  int: nanoseconds

Example:
  print(history.SamplingIntervalDurationGet())
")
LW_DOC(API::OutOfSequenceResultHistory::SamplingIntervalDurationSet, "Sets the duration of one sampling interval, in nanoseconds.

Warning: the history collected so far becomes invalid; both lists are emptied.

Added in version 2.3.0.

Returns:
  None

Example:
  print(history.SamplingIntervalDurationSet(1000000000))
")
LW_DOC(API::OutOfSequenceResultHistory::SamplingBufferLengthGet, "Returns the number of samples the server keeps before they are transferred to the client. The last sample is always the running sample; when a sample is closed the oldest sample in the buffer is removed.

Returns:
  int: samples

Example:
  print(history.SamplingBufferLengthGet())
")
LW_DOC(API::OutOfSequenceResultHistory::SamplingBufferLengthSet, "Sets the number of samples the server keeps before they are transferred to the client. The last sample is always the running sample; when a sample is closed the oldest sample in the buffer is removed.

Added in version 2.3.0.

Returns:
  None

Example:
  print(history.SamplingBufferLengthSet(10))
")
LW_DOC(API::OutOfSequenceResultHistory::RefreshTimestampGet, "Returns the server's timestamp of the last refresh, in nanoseconds since the epoch.

Returns:
  int: nanoseconds

Example:
  print(history.RefreshTimestampGet())
")
LW_DOC(API::OutOfSequenceResultHistory::CumulativeGetByTime, "Returns the item of the cumulative list with the given timestamp.

Parameters:
  timestamp (int): nanoseconds

Added in version 2.2.0.

Returns:
  OutOfSequenceResultData

Example:
  print(history.CumulativeGetByTime(t))
")
LW_DOC(API::OutOfSequenceResultHistory::IntervalGetByTime, "Returns the item of the interval list with the given timestamp.

Parameters:
  timestamp (int): nanoseconds

Added in version 2.2.0.

Returns:
  OutOfSequenceResultData

Example:
  print(history.IntervalGetByTime(t))
")
LW_DOC(API::OutOfSequenceResultHistory::CumulativeLatestGet, "Returns the latest closed item of the cumulative list.

Added in version 2.2.0.

Returns:
  OutOfSequenceResultData

Example:
  print(history.CumulativeLatestGet())
")
LW_DOC(API::OutOfSequenceResultHistory::IntervalLatestGet, "Returns the latest closed item of the interval list.

Added in version 2.2.0.

Returns:
  OutOfSequenceResultData

Example:
  print(history.IntervalLatestGet())
")
