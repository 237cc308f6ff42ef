/* Documentation texts of the size-distribution trigger's results. The count
 * of packets below the minimum size carries no text, and the refresh
 * timestamp an empty one. */

LW_DOC(API::TriggerSizeDistributionResultSnapshot::TimestampGet, "Gets the snapshot timestamp [NS].

Example:
  print(snapshot.TimestampGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::TriggerSizeDistributionResultSnapshot::TimestampFirstGet, "Gets the timestamp [NS] of the first packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Example:
  print(snapshot.TimestampFirstGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::TriggerSizeDistributionResultSnapshot::TimestampLastGet, "Gets the current timestamp [NS] of the last packet in this snapshot.

Raises DomainError (CounterUnavailable) when no frames were received.

Example:
  print(snapshot.TimestampLastGet())

Returns:
  int: nanoseconds
")
LW_DOC(API::TriggerSizeDistributionResultSnapshot::ByteCountGet, "Gets the current received bytes counter.

Example:
  print(snapshot.ByteCountGet())

Returns:
  int: bytes
")
LW_DOC(API::TriggerSizeDistributionResultSnapshot::FramesizeMaximumGet, "Gets the size (in bytes) of the largest frame received in this snapshot.

Added in version 2.5.0.

Example:
  print(snapshot.FramesizeMaximumGet())

Returns:
  int: bytes
")
LW_DOC(API::TriggerSizeDistributionResultSnapshot::FramesizeMinimumGet, "Gets the size (in bytes) of the smallest frame received in this snapshot.

Added in version 2.5.0.

Example:
  print(snapshot.FramesizeMinimumGet())

Returns:
  int: bytes
")
LW_DOC(API::TriggerSizeDistributionResultSnapshot::PacketCountAboveMaximumGet, "Gets the number of received packets in this snapshot that are too big.

The server decides which frames count as too big.

Example:
  print(snapshot.PacketCountAboveMaximumGet())

Returns:
  int: packets
")
LW_DOC(API::TriggerSizeDistributionResultSnapshot::RefreshTimestampGet, "")
LW_DOC(API::TriggerSizeDistributionResultSnapshot::PacketCountGet, "Gets the received packet count: all of them, or, given a frame size in
bytes, those of exactly that size (0 for a size the server did not report).

Example:
  print(snapshot.PacketCountGet(), snapshot.PacketCountGet(64))

Returns:
  int: packets
")
