/* Frame tags: the tag base shared by the transmit tags of frames and the
 * receive tags of analysers, the transmit tag, the receive tag, and the
 * format and metrics objects a tag hands out. Python never creates or
 * deletes any of them: a frame hands out its transmit tags
 * (Frame_FrameTagTimeGet, Frame_FrameTagSequenceGet), a tagged analyser its
 * receive tag (TaggedRx_FrameTagGet), a tag its format and metrics objects,
 * all borrowed. A format or metrics object dropped by FormatDestroy or
 * MetricsDestroy (or replaced by a receive tag's setter) raises
 * ReferenceError afterwards, and so does a tag once its frame is gone.
 *
 * What the tags read from their owner (GetFormat, GetMetrics) and the wire
 * records behind the value objects stay with the library; enumeration
 * values cross as integers (the FrameTagType_, TimeStampFormat_ and
 * SequenceNumberFormat_ constants). */

#ifndef LW_STREAM_FRAMETAG_I
#define LW_STREAM_FRAMETAG_I

%{
#include "api/stream/FrameTag.h"
#include "api/stream/FrameTagFormat.h"
#include "api/stream/FrameTagMetrics.h"
#include "api/stream/FrameTagRx.h"
#include "api/stream/FrameTagTx.h"
%}

%include "docs/stream/frametag_docs.i"

LW_API_CLASS(FrameTag)
LW_API_CLASS(FrameTagFormat)
LW_API_CLASS(FrameTagMetrics)
LW_API_CLASS(FrameTagTx)
LW_API_CLASS(FrameTagRx)

%ignore API::FrameTag::GetFormat;
%ignore API::FrameTag::GetMetrics;
%ignore API::FrameTagFormat::GetPacketTagFormat;
%ignore API::FrameTagFormat::RegisterAttributes;
%ignore API::FrameTagMetrics::GetPacketTagMetrics;
%ignore API::FrameTagMetrics::RegisterAttributes;
/* One FrameTagMetrics_FrameTagGet: the tag as the non-const form gives it. */
%ignore API::FrameTagMetrics::FrameTagGet() const;
/* The transmit tag reads its format and metrics for the base's FormatGet and
 * MetricsGet only. */
%ignore API::FrameTagTx::GetFormat;
%ignore API::FrameTagTx::GetMetrics;
/* The receive tag's helpers: the record-level setter, the name parser and
 * the way back to its analyser. */
%ignore API::FrameTagRx::GetFormat;
%ignore API::FrameTagRx::GetMetrics;
%ignore API::FrameTagRx::SetFormat;
%ignore API::FrameTagRx::GetFormatFromString;
%ignore API::FrameTagRx::GetLoadweaverTaggedRx;

%include "api/stream/FrameTag.h"
%include "api/stream/FrameTagFormat.h"
%include "api/stream/FrameTagMetrics.h"
%include "api/stream/FrameTagTx.h"
%include "api/stream/FrameTagRx.h"

#endif
