/* A stream's frames: contents, the four automatic checksum and length
 * switches, results' reset. Included by stream/stream.i. */

#ifndef LW_STREAM_FRAME_I
#define LW_STREAM_FRAME_I

%{
#include "api/stream/Frame.h"
%}

%include "docs/stream/frame_docs.i"

LW_API_CLASS(Frame)

/* The read-only form of StreamGet has no function of its own. */
%ignore API::Frame::StreamGet() const;

%include "api/stream/Frame.h"

#endif
