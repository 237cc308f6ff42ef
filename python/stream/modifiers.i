/* The modifiers of frames and streams: a frame's field modifiers (a
 * counter or a random value written into one field of every frame sent) and
 * size modifiers, a stream's size modifiers (which configure its frames' own)
 * and timing modifiers. Python never creates or deletes one: the frame's and
 * the stream's modifier operations hand them out borrowed, and a removed or
 * replaced one's handle raises ReferenceError. Included by stream/stream.i.
 *
 * The common base of the stream size modifiers (API::SizeModifier) has no
 * Python class, so those two are not AbstractModifier objects in Python and
 * the AbstractModifier functions refuse them; the stream's ModifierFrameGet
 * hands the same modifier out as an AbstractModifier, which they accept.
 * Their base chain therefore misses AbstractObject, where the import's
 * registration check looks: they are registered all the same. */

#ifndef LW_STREAM_MODIFIERS_I
#define LW_STREAM_MODIFIERS_I

%{
#include "api/stream/AbstractModifier.h"
#include "api/stream/FrameFieldModifier.h"
#include "api/stream/FrameFieldModifierIncremental.h"
#include "api/stream/FrameFieldModifierRandom.h"
#include "api/stream/FrameSizeModifier.h"
#include "api/stream/FrameSizeModifierGrowing.h"
#include "api/stream/FrameSizeModifierRandom.h"
#include "api/stream/MultipleBurstModifier.h"
#include "api/stream/NormalDistributionTimingModifier.h"
#include "api/stream/StreamGrowingSizeModifier.h"
#include "api/stream/StreamRandomSizeModifier.h"
%}

%include "docs/stream/modifiers_docs.i"

/* The fixed-width names as the field modifiers declare them: converted as
 * their global twins, and named as written in argument errors
 * ("std::int32_t"). (A typedef in namespace std would also rename the
 * element types of the module's std:: templates.) */
%apply int32_t { std::int32_t };
%apply int64_t { std::int64_t };

LW_API_CLASS(AbstractModifier)
/* The read-only form of GetLoadweaverStream has no function of its own. */
%ignore API::AbstractModifier::GetLoadweaverStream() const;
%include "api/stream/AbstractModifier.h"

LW_API_CLASS(FrameFieldModifier)
%include "api/stream/FrameFieldModifier.h"
LW_API_CLASS(FrameFieldModifierIncremental)
%include "api/stream/FrameFieldModifierIncremental.h"
LW_API_CLASS(FrameFieldModifierRandom)
%include "api/stream/FrameFieldModifierRandom.h"

LW_API_CLASS(FrameSizeModifier)
/* The local clear of the result is the frame's business. The class
 * constants are installed by constants.i. */
%ignore API::FrameSizeModifier::ResultClear;
%ignore API::FrameSizeModifier::DEFAULT_MIN_SIZE;
%ignore API::FrameSizeModifier::DEFAULT_MAX_SIZE;
%include "api/stream/FrameSizeModifier.h"
LW_API_CLASS(FrameSizeModifierGrowing)
%ignore API::FrameSizeModifierGrowing::DEFAULT_STEP_SIZE;
%ignore API::FrameSizeModifierGrowing::DEFAULT_ITERATION;
%include "api/stream/FrameSizeModifierGrowing.h"
LW_API_CLASS(FrameSizeModifierRandom)
%include "api/stream/FrameSizeModifierRandom.h"

LW_API_CLASS(StreamGrowingSizeModifier)
%include "api/stream/StreamGrowingSizeModifier.h"
LW_API_CLASS(StreamRandomSizeModifier)
%include "api/stream/StreamRandomSizeModifier.h"

LW_API_CLASS(MultipleBurstModifier)
%include "api/stream/MultipleBurstModifier.h"
LW_API_CLASS(NormalDistributionTimingModifier)
%include "api/stream/NormalDistributionTimingModifier.h"

#endif
