/* Documentation texts of the transmit stream (the port's stream family
 * operations are with the port's texts). */

LW_DOC(API::Stream::PortGet, "Returns the port on which the stream was created.

Returns:
  LoadweaverPort: the stream's port
")
LW_DOC(API::Stream::NumberOfFramesGet, "Returns the configured number of frames.

Returns:
  int: the number of frames (100 unless set; -1: until stopped)
")
LW_DOC(API::Stream::NumberOfFramesSet, "Sets the number of frames to send.

-1 sends without end, until Stream_Stop. The value is sent as given; the
server judges it.

Parameters:
  count: the number of frames

Example:
  stream.NumberOfFramesSet(1000)
")
LW_DOC(API::Stream::InterFrameGapGet, "Returns the gap between frames in nanoseconds.

Returns:
  int: the gap in nanoseconds (10,000,000 unless set)
")
LW_DOC(API::Stream::InterFrameGapSet, "Sets the gap between two frames.

Parameters:
  duration: the gap in nanoseconds

Example:
  stream.InterFrameGapSet(1000000)  # 1 ms
")
LW_DOC(API::Stream::InitialTimeToWaitGet, "Returns the wait before the first frame, in nanoseconds.

Returns:
  int: the wait in nanoseconds (0 unless set)
")
LW_DOC(API::Stream::InitialTimeToWaitSet, "Sets a delay before the first frame.

Parameters:
  duration: the delay in nanoseconds
")
LW_DOC(API::Stream::Start, "Starts the stream.

Starting clears the results of the stream and of its frames:
StreamResultSnapshot, StreamResultHistory, FrameResultSnapshot,
FrameResultHistory.
")
LW_DOC(API::Stream::Stop, "Stops the stream.")
LW_DOC(API::Stream::ResultClear, "Sets the stream's counters to zero and empties its history (snapshot and history).

Added in version 2.1.0.
")
LW_DOC(API::Stream::ResultGet, "Returns the current cumulative counters.

Returns:
  StreamResultSnapshot: the stream's snapshot, made and read on the first call
")
LW_DOC(API::Stream::ResultHistoryGet, "Returns the history counters.

Returns:
  StreamResultHistory: the stream's history, made and read on the first call
")
LW_DOC(API::Stream::StatusGet, "Returns status information.

Returns:
  StreamRuntimeStatus: whether the stream transmits, read on the first call
")
LW_DOC(API::Stream::FrameAdd, "Adds a frame and returns it.

A new frame holds 60 zero bytes; set its contents with Frame_BytesSet.

Returns:
  Frame: the new frame

Example:
  frame = stream.FrameAdd()
  frame.BytesSet('ff' * 6 + '00' * 54)
")
LW_DOC(API::Stream::FrameGet, "Returns the list of added frames, in the order in which they were added.

The list is a copy: later adds and removes do not change it.

Returns:
  FrameList: the stream's frames
")
LW_DOC(API::Stream::FrameDestroy, "Removes the frame from the stream.

A frame of another stream is ignored.

Parameters:
  frame: the frame to remove
")

/* ---- Modifiers ---- */

LW_DOC(API::Stream::RandomSizeModifierAdd, "Deprecated since 2.3.0 in favour of Frame_ModifierSizeRandomSet.

A new size modifier replaces the present one.

Returns:
  StreamRandomSizeModifier: the new modifier
")
LW_DOC(API::Stream::GrowingSizeModifierAdd, "Deprecated since 2.3.0 in favour of Frame_ModifierSizeGrowingSet.

A new size modifier replaces the present one.

Returns:
  StreamGrowingSizeModifier: the new modifier
")
LW_DOC(API::Stream::MultipleBurstModifierAdd, "Sets a burst timing modifier.

A new timing modifier replaces the previous one.

Returns:
  MultipleBurstModifier: the new modifier
")
LW_DOC(API::Stream::NormalDistributionTimingModifierAdd, "Sets a normal-distribution timing modifier.

A new timing modifier replaces the previous one.

Returns:
  NormalDistributionTimingModifier: the new modifier
")
LW_DOC(API::Stream::ModifierFrameGet, "Returns the current size modifier.

Deprecated since 2.3.0 in favour of the frame's own size modifiers.

Returns:
  AbstractModifier: the modifier, or None
")
LW_DOC(API::Stream::ModifierFrameDestroy, "Removes the size modifier.

Deprecated since 2.3.0.
")
LW_DOC(API::Stream::ModifierTimingGet, "Returns the current timing modifier.

Returns:
  AbstractModifier: the modifier
")
LW_DOC(API::Stream::ModifierTimingDestroy, "Removes the timing modifier.
")
