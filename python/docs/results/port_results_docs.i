/* Documentation texts of the port results. */

LW_DOC(API::LoadweaverPortResultRxData::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Returns:
  int: nanoseconds
")
LW_DOC(API::LoadweaverPortResultRxData::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Returns:
  int: nanoseconds
")
LW_DOC(API::LoadweaverPortResultRxData::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: nanoseconds
")
LW_DOC(API::LoadweaverPortResultRxData::PacketCountGet, "Gets the received packet count.

Returns:
  int: the number of packets
")
LW_DOC(API::LoadweaverPortResultRxData::ByteCountGet, "Gets the current received bytes counter.

Returns:
  int: the number of bytes, frame check sequence not included
")
LW_DOC(API::LoadweaverPortResultRxData::ByteCountWithCRCGet, "Gets the current received bytes counter with the CRC.

The received bytes plus 4 bytes of frame check sequence per packet.

Returns:
  int: the number of bytes
")
LW_DOC(API::LoadweaverPortResultRxData::FramesizeMinimumGet, "Gets the smallest frame size received in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Returns:
  int: bytes
")
LW_DOC(API::LoadweaverPortResultRxData::FramesizeMaximumGet, "Gets the largest frame size received in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Returns:
  int: bytes
")
LW_DOC(API::LoadweaverPortResultData::RxUnicastGet, "Gets the received unicast counters for the port.

Returns:
  LoadweaverPortResultRxData: the unicast counters of the port
")
LW_DOC(API::LoadweaverPortResultData::RxBroadcastGet, "Gets the received broadcast counters for the port.

Returns:
  LoadweaverPortResultRxData: only the broadcast packets received on the port
")
LW_DOC(API::LoadweaverPortResultData::RxAllGet, "Gets the received counters for the port.

Returns:
  LoadweaverPortResultRxData: all counters of the port (unicast and broadcast together)
")
LW_DOC(API::LoadweaverPortResultData::TimestampGet, "Gets the snapshot timestamp [NS].

Read from the unicast counters.

Returns:
  int: nanoseconds
")
LW_DOC(API::LoadweaverPortResultData::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Returns:
  int: nanoseconds
")
LW_DOC(API::LoadweaverPortResultSnapshot::RxUnicastGet, "Gets the received unicast counters for the port.

Returns:
  LoadweaverPortResultRxData: the unicast counters of the port
")
LW_DOC(API::LoadweaverPortResultSnapshot::RxBroadcastGet, "Gets the received broadcast counters for the port.

Returns:
  LoadweaverPortResultRxData: only the broadcast packets received on the port
")
LW_DOC(API::LoadweaverPortResultSnapshot::RxAllGet, "Gets the received counters for the port.

Returns:
  LoadweaverPortResultRxData: all counters of the port (unicast and broadcast together)
")
LW_DOC(API::LoadweaverPortResultSnapshot::TimestampGet, "Gets the snapshot timestamp [NS].

Read from the unicast counters.

Returns:
  int: nanoseconds
")
LW_DOC(API::LoadweaverPortResultSnapshot::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Returns:
  int: nanoseconds
")
LW_DOC(API::LoadweaverPortResultSnapshot::RefreshTimestampGet, "Returns the timestamp on the server when the current snapshot is requested.

For a snapshot that is part of a history this equals the history's refresh
timestamp. It is not the same as TimestampGet. Nanoseconds since the epoch.

Returns:
  int: nanoseconds since the epoch
")
LW_DOC(API::LoadweaverPortResultHistory::Clear, "Removes the locally stored history snapshots.

Use it to save memory in long tests that read results at regular
intervals. Every interval or cumulative result object returned by this
history before Clear is destroyed and can no longer be used.
")
LW_DOC(API::LoadweaverPortResultHistory::SamplingIntervalDurationGet, "Duration of one sampling interval in nanoseconds.

Returns:
  int: nanoseconds
")
LW_DOC(API::LoadweaverPortResultHistory::SamplingIntervalDurationSet, "Sets the duration of one sampling interval.

This affects all users on the same Loadweaver interface, and the
previously collected history is invalidated.

Added in version 2.3.0.
")
LW_DOC(API::LoadweaverPortResultHistory::SamplingBufferLengthGet, "Number of samples to keep in the buffer.

The server keeps a buffer of samples until they are transferred to the
client. The last sample is always the running one; closing a sample
removes the oldest one from the buffer.

Returns:
  int: the length of the sample buffer
")
LW_DOC(API::LoadweaverPortResultHistory::SamplingBufferLengthSet, "Sets the number of samples to keep in the buffer.

The server keeps a buffer of samples until they are transferred to the
client. The last sample is always the running one; closing a sample
removes the oldest one from the buffer.

Added in version 2.3.0.
")
LW_DOC(API::LoadweaverPortResultHistory::CumulativeGet, "Returns a list of available cumulative counters.

Returns:
  tuple: LoadweaverPortResultData samples, oldest first
")
LW_DOC(API::LoadweaverPortResultHistory::IntervalGet, "Returns a list of available interval counters.

Returns:
  tuple: LoadweaverPortResultData samples, oldest first
")
LW_DOC(API::LoadweaverPortResultHistory::CumulativeGetByIndex, "Returns a single item of the cumulative list.

Returns:
  LoadweaverPortResultData: the cumulative sample at that index
")
LW_DOC(API::LoadweaverPortResultHistory::IntervalGetByIndex, "Returns a single item of the interval list.

Returns:
  LoadweaverPortResultData: the interval sample at that index
")
LW_DOC(API::LoadweaverPortResultHistory::CumulativeGetByTime, "Returns a single item of the cumulative list using a timestamp nanoseconds.

Added in version 2.2.

Returns:
  LoadweaverPortResultData: the sample with exactly that timestamp
")
LW_DOC(API::LoadweaverPortResultHistory::IntervalGetByTime, "Returns a single item of the interval list using a timestamp in nanoseconds.

Added in version 2.2.

Returns:
  LoadweaverPortResultData: the sample with exactly that timestamp
")
LW_DOC(API::LoadweaverPortResultHistory::CumulativeLatestGet, "Returns latest closed item of the cumulative list.

Added in version 2.2.

Returns:
  LoadweaverPortResultData
")
LW_DOC(API::LoadweaverPortResultHistory::IntervalLatestGet, "Returns the latest closed item of the interval list.

Added in version 2.2.

Returns:
  LoadweaverPortResultData
")
LW_DOC(API::LoadweaverPortResultHistory::CumulativeLengthGet, "Returns the size of the cumulative list.

Returns:
  int
")
LW_DOC(API::LoadweaverPortResultHistory::IntervalLengthGet, "Returns the size of the interval list.

Returns:
  int
")
LW_DOC(API::LoadweaverPortResultHistory::RefreshTimestampGet, "Returns the timestamp on the server when the current history is requested.

Nanoseconds since the epoch.

Returns:
  int: nanoseconds since the epoch
")
