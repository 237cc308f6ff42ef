/* Documentation texts of the frame and stream modifiers. The common bases'
 * functions (AbstractModifier, FrameFieldModifier, FrameSizeModifier), the
 * random frame size modifier's StreamGet and ReCommitValues carry none. */

/* ---- Frame field modifiers ---- */

LW_DOC(API::FrameFieldModifierIncremental::OffsetGet, "Returns the field offset, counted from the start of the frame.

Returns:
  int: the offset in bytes
")
LW_DOC(API::FrameFieldModifierIncremental::OffsetSet, "Sets the offset of the field from the start of the frame.

At least zero and below the port's MDL; default 56.

Parameters:
  offset: the offset in bytes

Raises:
  ConfigError: the offset is out of range
")
LW_DOC(API::FrameFieldModifierIncremental::LengthGet, "Returns the field length.

Returns:
  int: the length in bytes
")
LW_DOC(API::FrameFieldModifierIncremental::LengthSet, "Sets the field length.

Above zero and below 8 (servers of version 2.3); default 2.

Parameters:
  length: the length in bytes

Raises:
  ConfigError: the server does not support the length
")
LW_DOC(API::FrameFieldModifierIncremental::InitialValueGet, "Returns the initial field value.

Returns:
  int: the initial value
")
LW_DOC(API::FrameFieldModifierIncremental::InitialValueSet, "Sets the value used when the stream starts.

Below the minimum at start the minimum is used, above the maximum the
maximum; default 0.

Parameters:
  initial: the initial value
")
LW_DOC(API::FrameFieldModifierIncremental::MinimumGet, "Returns the minimum field value.

Returns:
  int: the minimum
")
LW_DOC(API::FrameFieldModifierIncremental::MinimumSet, "Sets the minimum field value.

Signed 64-bit, below the maximum; default 0.

Parameters:
  minimum: the minimum

Raises:
  ConfigError: the value is too small or too big
")
LW_DOC(API::FrameFieldModifierIncremental::MaximumGet, "Returns the maximum field value.

Returns:
  int: the maximum
")
LW_DOC(API::FrameFieldModifierIncremental::MaximumSet, "Sets the maximum field value.

Signed 64-bit, above the minimum; default 65535.

Parameters:
  maximum: the maximum

Raises:
  ConfigError: the value is too big or too small
")
LW_DOC(API::FrameFieldModifierIncremental::StepGet, "Returns the value step.

Returns:
  int: the step
")
LW_DOC(API::FrameFieldModifierIncremental::StepSet, "Sets the amount added at each step, positive or negative.

Default 1.

Parameters:
  step: the step

Raises:
  ConfigError: the step is zero
")
LW_DOC(API::FrameFieldModifierRandom::OffsetGet, "Returns the field offset, counted from the start of the frame.

Returns:
  int: the offset in bytes
")
LW_DOC(API::FrameFieldModifierRandom::OffsetSet, "Sets the offset of the field, as the incremental modifier's offset.

Default 56.

Parameters:
  offset: the offset in bytes
")
LW_DOC(API::FrameFieldModifierRandom::LengthGet, "Returns the field length.

Returns:
  int: the length in bytes
")
LW_DOC(API::FrameFieldModifierRandom::LengthSet, "Sets the field length, as the incremental modifier's length.

Default 2.

Parameters:
  length: the length in bytes
")
LW_DOC(API::FrameFieldModifierRandom::MinimumGet, "Returns the minimum field value.

Returns:
  int: the minimum
")
LW_DOC(API::FrameFieldModifierRandom::MinimumSet, "Sets the minimum field value.

Signed 64-bit, below the maximum; default 0.

Parameters:
  minimum: the minimum
")
LW_DOC(API::FrameFieldModifierRandom::MaximumGet, "Returns the maximum field value.

Returns:
  int: the maximum
")
LW_DOC(API::FrameFieldModifierRandom::MaximumSet, "Sets the maximum field value.

Signed 64-bit, above the minimum; default 65535.

Parameters:
  maximum: the maximum
")

/* ---- Frame size modifiers ---- */

LW_DOC(API::FrameSizeModifierGrowing::MinimumGet, "Returns the minimum frame size.

Returns:
  int: the size in bytes
")
LW_DOC(API::FrameSizeModifierGrowing::MinimumSet, "Sets the first frame size when the stream starts.

Default 60 (FrameSizeModifier_DEFAULT_MIN_SIZE).

Parameters:
  minimum: the size in bytes

Raises:
  ConfigError: the size is too small or too big
")
LW_DOC(API::FrameSizeModifierGrowing::MaximumGet, "Returns the maximum frame size.

Returns:
  int: the size in bytes
")
LW_DOC(API::FrameSizeModifierGrowing::MaximumSet, "Sets the largest frame size.

Default 1514 (FrameSizeModifier_DEFAULT_MAX_SIZE).

Parameters:
  maximum: the size in bytes

Raises:
  ConfigError: the size is too small or too big
")
LW_DOC(API::FrameSizeModifierGrowing::StepGet, "Returns the step size.

Returns:
  int: the step in bytes
")
LW_DOC(API::FrameSizeModifierGrowing::StepSet, "Sets the bytes added at each step.

Default 1 (FrameSizeModifierGrowing_DEFAULT_STEP_SIZE).

Parameters:
  step: the step in bytes

Raises:
  ConfigError: the step is below 1
")
LW_DOC(API::FrameSizeModifierGrowing::IterationGet, "Returns the iteration count.

Returns:
  int: the number of frames sent at one size
")
LW_DOC(API::FrameSizeModifierGrowing::IterationSet, "Sets how many frames use one size before the next.

Default 1 (FrameSizeModifierGrowing_DEFAULT_ITERATION).

Parameters:
  iteration: the number of frames
")
LW_DOC(API::FrameSizeModifierRandom::MinimumGet, "Returns the minimum frame size.

Returns:
  int: the size in bytes
")
LW_DOC(API::FrameSizeModifierRandom::MinimumSet, "Sets the minimum frame size.

Default 60.

Parameters:
  minimum: the size in bytes

Raises:
  ConfigError: the size is too small or too big
")
LW_DOC(API::FrameSizeModifierRandom::MaximumGet, "Returns the maximum frame size.

Returns:
  int: the size in bytes
")
LW_DOC(API::FrameSizeModifierRandom::MaximumSet, "Sets the maximum frame size.

Default 1514.

Parameters:
  maximum: the size in bytes

Raises:
  ConfigError: the size is too small or too big
")

/* ---- Stream size modifiers ---- */

LW_DOC(API::StreamGrowingSizeModifier::MinimumGet, "Returns the minimum frame size.

Returns:
  int: the size in bytes
")
LW_DOC(API::StreamGrowingSizeModifier::MinimumSet, "Sets the first frame size when the stream starts.

Default 60.

Parameters:
  minimum: the size in bytes

Raises:
  ConfigError: the size is too small or too big
")
LW_DOC(API::StreamGrowingSizeModifier::MaximumGet, "Returns the maximum frame size.

Returns:
  int: the size in bytes
")
LW_DOC(API::StreamGrowingSizeModifier::MaximumSet, "Sets the largest frame size.

Default 1514.

Parameters:
  maximum: the size in bytes

Raises:
  ConfigError: the size is too big or too small
")
LW_DOC(API::StreamGrowingSizeModifier::StepGet, "Returns the step size.

Returns:
  int: the step in bytes
")
LW_DOC(API::StreamGrowingSizeModifier::StepSet, "Sets the bytes added at each step.

Default 1.

Parameters:
  step: the step in bytes

Raises:
  ConfigError: the step is below 1, or does not fit in 32 bits
")
LW_DOC(API::StreamGrowingSizeModifier::IterationGet, "Returns the iteration count.

Returns:
  int: the number of frames sent at one size
")
LW_DOC(API::StreamGrowingSizeModifier::IterationSet, "Sets the frames per size before the next.

Default 1.

Parameters:
  iteration: the number of frames

Raises:
  ConfigError: the count does not fit in 32 bits
")
LW_DOC(API::StreamRandomSizeModifier::MinimumGet, "Returns the minimum frame size.

Returns:
  int: the size in bytes
")
LW_DOC(API::StreamRandomSizeModifier::MinimumSet, "Sets the minimum frame size.

Default 60.

Parameters:
  minimum: the size in bytes

Raises:
  ConfigError: the size is too small or too big
")
LW_DOC(API::StreamRandomSizeModifier::MaximumGet, "Returns the maximum frame size.

Returns:
  int: the size in bytes
")
LW_DOC(API::StreamRandomSizeModifier::MaximumSet, "Sets the maximum frame size.

Default 1514.

Parameters:
  maximum: the size in bytes

Raises:
  ConfigError: the size is too small or too big
")

/* ---- Timing modifiers ---- */

LW_DOC(API::MultipleBurstModifier::InterBurstGapGet, "Returns the time between the end of one burst and the start of the next.

Returns:
  int: the gap in nanoseconds
")
LW_DOC(API::MultipleBurstModifier::InterBurstGapSet, "Sets the time between the end of one burst and the start of the next.

Parameters:
  interburstgap: the gap in nanoseconds
")
LW_DOC(API::MultipleBurstModifier::BurstSizeGet, "Returns the number of frames in one burst.

Returns:
  int: the number of frames
")
LW_DOC(API::MultipleBurstModifier::BurstSizeSet, "Sets the number of frames to send in one burst.

Parameters:
  burstsize: the number of frames
")
LW_DOC(API::NormalDistributionTimingModifier::VarianceGet, "Returns the variance of the normal distribution.

Returns:
  int: the variance
")
LW_DOC(API::NormalDistributionTimingModifier::VarianceSet, "Sets the variance of the normal distribution.

Parameters:
  variance: the variance
")
