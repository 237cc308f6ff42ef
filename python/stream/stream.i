/* Transmit streams and their frames. Python never creates or deletes a
 * stream or a frame: the port's stream family (TxStreamAdd, TxStreamGet)
 * and the stream's FrameAdd and FrameGet hand them out borrowed, and a
 * removed one's handle raises ReferenceError. The common stream interface
 * has no Python class: every function is generated for the stream itself. */

#ifndef LW_STREAM_I
#define LW_STREAM_I

%{
#include "api/stream/Stream.h"
%}

%include "docs/stream/stream_docs.i"

LW_API_CLASS(Stream)

/* The result getters come with the results' Python layer. */
%ignore API::Stream::ResultGet;
%ignore API::Stream::ResultHistoryGet;
%ignore API::Stream::StatusGet;
/* The read-only form of PortGet has no function of its own. */
%ignore API::Stream::PortGet() const;

%include "api/stream/Stream.h"

%include "stream/frame.i"
%include "stream/modifiers.i"

#endif
