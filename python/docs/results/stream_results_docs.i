/* Documentation texts of the stream and frame results. */

LW_DOC(API::StreamResultSnapshot::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: the time stamp of the counters in nanoseconds
")
LW_DOC(API::StreamResultSnapshot::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::StreamResultSnapshot::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::StreamResultSnapshot::PacketCountGet, "Gets the transmitted packets.

Returns:
  int: the number of packets
")
LW_DOC(API::StreamResultSnapshot::ByteCountGet, "Gets the current transmitted bytes.

Returns:
  int: the number of bytes
")
LW_DOC(API::StreamResultSnapshot::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Returns:
  int: nanoseconds
")
LW_DOC(API::StreamResultSnapshot::FramesizeMaximumGet, "Gets the largest frame size transmitted in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Added in version 2.5.0.

Returns:
  int: bytes
")
LW_DOC(API::StreamResultSnapshot::FramesizeMinimumGet, "Gets the smallest frame size transmitted in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Added in version 2.5.0.

Returns:
  int: bytes
")
LW_DOC(API::StreamResultSnapshot::RefreshTimestampGet, "Returns the timestamp when the counters of this object where last refreshed.

This is not the same as TimestampGet: that is the time stamp of the counters
themselves, this one the time of the last refresh as the server reports it.

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameResultSnapshot::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: the time stamp of the counters in nanoseconds
")
LW_DOC(API::FrameResultSnapshot::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameResultSnapshot::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameResultSnapshot::PacketCountGet, "Gets the transmitted packets.

Returns:
  int: the number of packets
")
LW_DOC(API::FrameResultSnapshot::ByteCountGet, "Gets the current transmitted bytes.

Returns:
  int: the number of bytes
")
LW_DOC(API::FrameResultSnapshot::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameResultSnapshot::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame transmitted in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Added in version 2.5.0.

Returns:
  int: bytes
")
LW_DOC(API::FrameResultSnapshot::FramesizeMinimumGet, "Gets the size (in bytes) of the smallest frame transmitted in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Added in version 2.5.0.

Returns:
  int: bytes
")
LW_DOC(API::FrameResultSnapshot::RefreshTimestampGet, "Returns the timestamp when the counters of this object where last refreshed.

This is not the same as TimestampGet: that is the time stamp of the counters
themselves, this one the time of the last refresh as the server reports it.

Returns:
  int: nanoseconds
")
LW_DOC(API::StreamResultData::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: the time stamp of the counters in nanoseconds
")
LW_DOC(API::StreamResultData::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::StreamResultData::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::StreamResultData::PacketCountGet, "Gets the transmitted packets.

Returns:
  int: the number of packets
")
LW_DOC(API::StreamResultData::ByteCountGet, "Gets the current transmitted bytes.

Returns:
  int: the number of bytes
")
LW_DOC(API::StreamResultData::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

A sample without its own interval duration reports its history's sampling
interval (read from the server on first use).

Returns:
  int: nanoseconds
")
LW_DOC(API::StreamResultData::FramesizeMaximumGet, "Gets the largest framesize transmitted in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Added in version 2.6.4.

Returns:
  int: bytes
")
LW_DOC(API::StreamResultData::FramesizeMinimumGet, "Gets the smallest framesize transmitted in this snapshot

Raises DomainError (CounterUnavailable) when no frames were counted.

Added in version 2.6.4.

Returns:
  int: bytes
")
LW_DOC(API::FrameResultData::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: the time stamp of the counters in nanoseconds
")
LW_DOC(API::FrameResultData::TimestampFirstGet, "Gets  the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameResultData::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameResultData::PacketCountGet, "Gets the transmitted packets.

Returns:
  int: the number of packets
")
LW_DOC(API::FrameResultData::ByteCountGet, "Gets the current transmitted bytes.

Returns:
  int: the number of bytes
")
LW_DOC(API::FrameResultData::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

A sample without its own interval duration reports its history's sampling
interval (read from the server on first use).

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameResultData::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame transmitted in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: bytes
")
LW_DOC(API::StreamResultHistory::SamplingIntervalDurationGet, "Duration of one sampling interval in nanoseconds.

Returns:
  int: nanoseconds
")
LW_DOC(API::StreamResultHistory::SamplingBufferLengthGet, "Number of samples to keep in the buffer.

The server keeps a buffer of samples until they are transferred to the
client. The last sample is always the running one; when a sample closes,
the oldest leaves the buffer.

Returns:
  int: the length of the server's sample buffer
")
LW_DOC(API::StreamResultHistory::SamplingIntervalDurationSet, "Sets the duration of one sampling interval.

Warning: the history collected so far is invalidated: both lists are emptied.

Added in version 2.3.0.

Parameters:
  duration: nanoseconds
")
LW_DOC(API::StreamResultHistory::SamplingBufferLengthSet, "Sets the number of samples to keep in the buffer.

The server keeps a buffer of samples until they are transferred to the
client. The last sample is always the running one; when a sample closes,
the oldest leaves the buffer.

Added in version 2.3.0.

Parameters:
  length: samples
")
LW_DOC(API::StreamResultHistory::Clear, "Clear the history.

Each refresh transfers interval and cumulative counters from the server to
the client; Clear removes all these counter objects from both lists. Every
sample returned by this history before is destroyed. Nothing is sent; the
sampling settings and the refresh timestamp stay.
")
LW_DOC(API::StreamResultHistory::CumulativeGet, "Returns a list of available cumulative counters.

Each item holds the cumulative counters at one point in time; the items
are taken at fixed intervals, whose duration SamplingIntervalDurationGet
gives.

Returns:
  tuple: the StreamResultData samples, first arrived first
")
LW_DOC(API::StreamResultHistory::IntervalGet, "Returns a list of available interval results.

Each item holds the interval counters at one point in time; the items
are taken at fixed intervals, whose duration SamplingIntervalDurationGet
gives.

Returns:
  tuple: the StreamResultData samples, first arrived first
")
LW_DOC(API::StreamResultHistory::CumulativeLengthGet, "Returns the size of the cumulative list.

Returns:
  int: the number of samples
")
LW_DOC(API::StreamResultHistory::IntervalLengthGet, "Returns the size of the interval list.

Returns:
  int: the number of samples
")
LW_DOC(API::StreamResultHistory::CumulativeGetByIndex, "Returns a single item of the cumulative list.

Raises ConfigError when there is no sample at that position.

Parameters:
  index: position in the list (0: first arrived)

Returns:
  StreamResultData: the sample at that position
")
LW_DOC(API::StreamResultHistory::IntervalGetByIndex, "Returns a single item of the interval list.

Raises ConfigError when there is no sample at that position.

Parameters:
  index: position in the list (0: first arrived)

Returns:
  StreamResultData: the sample at that position
")
LW_DOC(API::StreamResultHistory::CumulativeGetByTime, "Returns a single item of the cumulative list using a timestamp.

Raises ConfigError when no sample has that timestamp.

Added in version 2.2.0.

Parameters:
  timestamp: nanoseconds

Returns:
  StreamResultData: the first sample with exactly that timestamp
")
LW_DOC(API::StreamResultHistory::IntervalGetByTime, "Returns a single item of the interval list using a timestamp in nanoseconds.

Raises ConfigError when no sample has that timestamp.

Added in version 2.2.0.

Parameters:
  timestamp: nanoseconds

Returns:
  StreamResultData: the first sample with exactly that timestamp
")
LW_DOC(API::StreamResultHistory::CumulativeLatestGet, "Returns latest closed item of the cumulative list.

Raises ConfigError when the list is empty.

Added in version 2.2.0.

Returns:
  StreamResultData: the newest cumulative sample
")
LW_DOC(API::StreamResultHistory::IntervalLatestGet, "Returns the latest closed item of the interval list.

The newest interval is the running one, so this is the one before it,
unless it is the only one. Raises ConfigError when the list is empty.

Added in version 2.2.0.

Returns:
  StreamResultData: the newest closed interval sample
")
LW_DOC(API::StreamResultHistory::RefreshTimestampGet, "Returns the timestamp on the server when the current history was refreshed.

The server's time of the last refresh.

Returns:
  int: nanoseconds since the epoch
")
LW_DOC(API::FrameResultHistory::SamplingIntervalDurationGet, "Returns the duration of the interval used for the history snapshots.

Returns:
  int: nanoseconds, as used by the server
")
LW_DOC(API::FrameResultHistory::SamplingBufferLengthGet, "Returns the number of the snapshots to keep in the history.

Returns:
  int: the length of the server's sample buffer
")
LW_DOC(API::FrameResultHistory::SamplingIntervalDurationSet, "Sets the duration of one sampling interval.

Warning: the history collected so far is invalidated: both lists are emptied.

Added in version 2.3.0.

Parameters:
  duration: nanoseconds
")
LW_DOC(API::FrameResultHistory::SamplingBufferLengthSet, "Sets the number of samples to keep in the buffer.

The server keeps a buffer of samples until they are transferred to the
client. The last sample is always the running one; when a sample closes,
the oldest leaves the buffer.

Added in version 2.3.0.

Parameters:
  length: samples
")
LW_DOC(API::FrameResultHistory::Clear, "Removes the locally stored history snapshots.

Use it to save memory in long tests that read results at regular
intervals. Every interval or cumulative result object returned by this
history before Clear is destroyed and can no longer be used. Nothing is
sent; the sampling settings and the refresh timestamp stay.
")
LW_DOC(API::FrameResultHistory::CumulativeGet, "Returns a list of available accumulated results.

Returns:
  tuple: the FrameResultData samples, first arrived first
")
LW_DOC(API::FrameResultHistory::IntervalGet, "Returns a list of available interval results.

Returns:
  tuple: the FrameResultData samples, first arrived first
")
LW_DOC(API::FrameResultHistory::CumulativeLengthGet, "Returns the size of the cumulative list.

Returns:
  int: the number of samples
")
LW_DOC(API::FrameResultHistory::IntervalLengthGet, "Returns the size of the interval list.

Returns:
  int: the number of samples
")
LW_DOC(API::FrameResultHistory::CumulativeGetByIndex, "Returns a list of available cumulative counters.

Raises ConfigError when there is no sample at that position.

Parameters:
  index: position in the list (0: first arrived)

Returns:
  FrameResultData: the sample at that position
")
LW_DOC(API::FrameResultHistory::IntervalGetByIndex, "Returns a list of available interval counters.

Raises ConfigError when there is no sample at that position.

Parameters:
  index: position in the list (0: first arrived)

Returns:
  FrameResultData: the sample at that position
")
LW_DOC(API::FrameResultHistory::CumulativeGetByTime, "Returns a single item of the cumulative list using a timestamp nanoseconds.

Raises ConfigError when no sample has that timestamp.

Parameters:
  timestamp: nanoseconds

Returns:
  FrameResultData: the first sample with exactly that timestamp
")
LW_DOC(API::FrameResultHistory::IntervalGetByTime, "Returns a single item of the interval list using a timestamp in nanoseconds.

Raises ConfigError when no sample has that timestamp.

Parameters:
  timestamp: nanoseconds

Returns:
  FrameResultData: the first sample with exactly that timestamp
")
LW_DOC(API::FrameResultHistory::CumulativeLatestGet, "Returns latest closed item of the cumulative list.

Raises ConfigError when the list is empty.

Returns:
  FrameResultData: the newest cumulative sample
")
LW_DOC(API::FrameResultHistory::IntervalLatestGet, "Returns the latest closed item of the interval list.

The newest interval is the running one, so this is the one before it,
unless it is the only one. Raises ConfigError when the list is empty.

Returns:
  FrameResultData: the newest closed interval sample
")
LW_DOC(API::FrameResultHistory::RefreshTimestampGet, "Returns the latest timestamp when the history was refreshed.

Returns:
  int: nanoseconds since the epoch
")
LW_DOC(API::FrameSizeModifierResultSnapshot::TimestampGet, "Gets the snapshot timestamp [NS].

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameSizeModifierResultSnapshot::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameSizeModifierResultSnapshot::TimestampLastGet, "Gets the timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameSizeModifierResultSnapshot::ByteCountGet, "Returns the number of transmitted bytes.

Returns:
  int: bytes
")
LW_DOC(API::FrameSizeModifierResultSnapshot::FramesizeMaximumGet, "Returns the size of the biggest transmitted frame.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: bytes
")
LW_DOC(API::FrameSizeModifierResultSnapshot::FramesizeMinimumGet, "Returns the size of the smallest transmitted frame.

Raises DomainError (CounterUnavailable) when no frames were counted.

Returns:
  int: bytes
")
LW_DOC(API::FrameSizeModifierResultSnapshot::PacketCountGet, "Returns the number of transmitted packets.

PacketCountGet(): every packet transmitted, whatever its size.

Returns:
  int: the number of packets

Returns the number of transmitted packets.

PacketCountGet(frame_size): the packets transmitted with exactly that size
(bytes); 0 for a size that was not sent.

Returns:
  int: the number of packets
")
LW_DOC(API::FrameSizeModifierResultSnapshot::IntervalDurationGet, "Gets the *configured* duration of this results snapshot [NS].

Added in version 2.3.0.

Returns:
  int: nanoseconds
")
LW_DOC(API::FrameSizeModifierResultSnapshot::RefreshTimestampGet, "Returns the timestamp when the counters of this object where last refreshed.

This is not the same as TimestampGet: that is the time stamp of the counters
themselves, this one the time of the last refresh as the server reports it.

Returns:
  int: nanoseconds
")
LW_DOC(API::StreamRuntimeStatus::StatusGet, "Returns the stream status.

Tells whether the stream still runs or has finished.

Returns:
  TransmitStatus: one of the StreamRuntimeStatus_transmit_status_ constants
")
LW_DOC(API::StreamRuntimeStatus::ErrorStatusGet, "Returns error information.

A stream can finish without issue or run into an error condition, such as
running out of resources (offering more than the link carries).

Returns:
  TransmitErrorStatus: one of the StreamRuntimeStatus_transmit_error_status_ constants
")
LW_DOC(API::StreamRuntimeStatus::ErrorSourceGet, "Returns error source information.

When the error status is not NONE, the value tells the reason.

Returns:
  TransmitErrorSource: one of the StreamRuntimeStatus_transmit_error_source_ constants
")
LW_DOC(API::StreamRuntimeStatus::RefreshTimestampGet, "Returns the timestamp when the information was last queried on the server.

Returns:
  int: nanoseconds since the epoch
")
