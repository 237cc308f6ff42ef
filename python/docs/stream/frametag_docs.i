/* Documentation texts of the transmit and receive tags and of the metrics a
 * tag hands out. The tag base's functions, the format's and the metrics'
 * FrameTagGet carry none, nor does the receive tag's FormatSet. */

LW_DOC(API::FrameTagMetrics::LengthGet, "Returns the number of bytes of the frame that the tag overwrites.

With an alignment above one they need not be contiguous (one byte holding
the offset to the aligned tag can lie apart).

Returns:
  int: the length in bytes

Example:
  length = metrics.LengthGet()
")
LW_DOC(API::FrameTagMetrics::AlignmentGet, "Returns the alignment: the tag starts at a multiple of this many bytes
within the frame; default one.

Returns:
  int: the alignment in bytes

Example:
  alignment = metrics.AlignmentGet()
")
LW_DOC(API::FrameTagTx::PositionGet, "Returns the tag's position: the bytes from the end of the frame back to
the first byte of the tag. Asked of the server each time.

The configured position, or the server's default when none was set: at the
end of the frame without overlapping other enabled tags.

Returns:
  int: 0 to 4294967295

Example:
  position = tag.PositionGet()
")
LW_DOC(API::FrameTagTx::PositionSet, "Sets the tag's position, counted in bytes from the end of the frame back
to the first byte of the tag. It must lie between the tag length and the
frame length; the server refuses any other.

Parameters:
  position: a number from 0 to 4294967295

Example:
  tag.PositionSet(12)
")
LW_DOC(API::FrameTagTx::PositionAutomaticSet, "Returns the tag to automatic placement (the default).

Automatic tags go to the end of the frame; with both tags automatic the
sequence-number tag lies in front of the time-stamp tag. A tag with an
explicit position keeps it, and an automatic tag goes behind it when it
fits there, else right in front of it. Tags never overlap.

Example:
  tag.PositionAutomaticSet()
")
LW_DOC(API::FrameTagTx::Enable, "Activates the tag and applies its configuration, or deactivates it.

Default disabled. Disabling one tag can move other enabled tags. The kept
format and metrics objects are not read again.

Parameters:
  enable: True or False

Example:
  tag.Enable(True)
")
LW_DOC(API::FrameTagTx::IsEnabled, "Whether the tag is active; default disabled.

Returns:
  bool: the setting last accepted by the server

Example:
  if not tag.IsEnabled(): tag.Enable(True)
")
LW_DOC(API::FrameTagRx::PositionGet, "Returns the tag's position: the bytes from the end of the frame back to
the first byte of the tag. Asked of the analyser's server each time.

The configured position; the receive default is the tag length, the tag at
the very end of the frame.

Returns:
  int: 0 to 4294967295

Example:
  position = tag.PositionGet()
")
LW_DOC(API::FrameTagRx::PositionSet, "Sets the position where the analyser looks for the tag, counted in bytes
from the end of the frame back to the first byte of the tag. It must lie
between the tag length and the frame length; the server refuses any other.

Parameters:
  position: a number from 0 to 4294967295

Example:
  tag.PositionSet(12)
")
LW_DOC(API::FrameTagRx::PositionDefaultSet, "Restores the default position: the tag at the very end of the frame.

Example:
  tag.PositionDefaultSet()
")
LW_DOC(API::FrameTagRx::FormatSetFromString, "Sets the format by name, for the tag type of the current format.

Names: 'TimeStamp-Microseconds_CRC' (no longer supported since version
2.9.0), 'TimeStamp-10Nanoseconds', 'SequenceNumber-0_CRC'; any mixture of
cases. The format is sent also when it is the current one. Format and
metrics objects obtained from this tag before must not be used afterwards.

Parameters:
  format: the format's name

Raises:
  ConfigError: for a name of no format of the tag's type

Example:
  tag.FormatSetFromString('TimeStamp-10Nanoseconds')
")
LW_DOC(API::FrameTagRx::FormatDefaultSet, "Restores the default format: 'SequenceNumber-0_CRC' for sequence-number
tags, 'TimeStamp-10Nanoseconds' for time-stamp tags (older servers use
'TimeStamp-Microseconds_CRC'). Format and metrics objects obtained from
this tag before must not be used afterwards.

Example:
  tag.FormatDefaultSet()
")
LW_DOC(API::FrameTagRx::MetricsSet, "Copies the metrics of a transmit tag to the receive side.

A metrics object obtained from this tag before must not be used afterwards.

Parameters:
  metrics: a FrameTagMetrics, e.g. a transmit tag's MetricsGet()

Example:
  tag.MetricsSet(frame.FrameTagTimeGet().MetricsGet())
")
LW_DOC(API::FrameTagRx::MetricsDefaultSet, "Restores the default metrics: alignment 1 and length 8 for both tag
types. A metrics object obtained from this tag before must not be used
afterwards.

Example:
  tag.MetricsDefaultSet()
")
