/* The results of transmit streams and frames: the stream's and the frame's
 * result snapshots, histories and their samples, the frame-size modifier's
 * result snapshot and the stream's runtime status. Their owners' getters
 * (Stream_ResultGet, Frame_ResultHistoryGet, FrameSizeModifier_ResultGet,
 * Stream_StatusGet, ...) hand them out borrowed. */

#ifndef LW_STREAM_RESULTS_I
#define LW_STREAM_RESULTS_I

%{
#include "api/results/FrameResultData.h"
#include "api/results/FrameResultHistory.h"
#include "api/results/FrameResultSnapshot.h"
#include "api/results/FrameSizeModifierResultSnapshot.h"
#include "api/results/StreamResultData.h"
#include "api/results/StreamResultHistory.h"
#include "api/results/StreamResultSnapshot.h"
#include "api/results/StreamRuntimeStatus.h"
%}

%include "results/families.i"
%include "docs/results/stream_results_docs.i"

LW_RESULT_SNAPSHOT(StreamResultSnapshot)
%include "api/results/StreamResultSnapshot.h"
LW_RESULT_SNAPSHOT(FrameResultSnapshot)
%include "api/results/FrameResultSnapshot.h"

LW_RESULT_SAMPLE(StreamResultData)
%include "api/results/StreamResultData.h"
LW_RESULT_SAMPLE(FrameResultData)
%include "api/results/FrameResultData.h"

LW_RESULT_HISTORY(StreamResultHistory, StreamResultData)
%include "api/results/StreamResultHistory.h"
LW_RESULT_HISTORY(FrameResultHistory, FrameResultData)
%include "api/results/FrameResultHistory.h"

LW_RESULT_SNAPSHOT(FrameSizeModifierResultSnapshot)
%include "api/results/FrameSizeModifierResultSnapshot.h"

/* The status codes are plain ints; constants.i installs their names, so the
 * nested enumerations add no constants of their own here. The converters
 * are in functions.i; the stream operators are for C++ callers. */
LW_RESULT_REFRESHABLE(StreamRuntimeStatus)
%ignore API::ConvertRuntimeTransmitStatus;
%ignore API::ConvertRuntimeTransmitErrorStatus;
%ignore API::ConvertRuntimeTransmitErrorSource;
%rename("$ignore", %$isenumitem) "";
%include "api/results/StreamRuntimeStatus.h"
%rename("%s", %$isenumitem) "";
%rename("%s") API::ConvertRuntimeTransmitStatus;
%rename("%s") API::ConvertRuntimeTransmitErrorStatus;
%rename("%s") API::ConvertRuntimeTransmitErrorSource;

#endif
