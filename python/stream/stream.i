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

/* The result classes the getters return, declared with the common stream
 * interface (whose header is not read here); results/stream_results.i
 * wraps them. */
namespace API {
class StreamResultSnapshot;
class StreamResultHistory;
}

/* The read-only form of PortGet has no function of its own. */
%ignore API::Stream::PortGet() const;

%include "api/stream/Stream.h"

%include "stream/frame.i"
%include "stream/modifiers.i"

#endif
