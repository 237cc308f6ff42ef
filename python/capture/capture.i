/* Frame captures of a port, their result snapshots and captured frames, and
 * packet dumps of an interface. Python never creates or deletes a capture,
 * a snapshot or a dump: their parents hand them out borrowed, and a removed
 * object's handle raises ReferenceError. A captured frame a snapshot holds
 * is borrowed as well (gone after the snapshot's Clear or the capture's
 * Start); one a script makes with new_CapturedFrame belongs to its Python
 * object and is freed with it (LW_API_CLASS_CONSTRUCTIBLE), delete_CapturedFrame
 * freeing it earlier and nothing else. */

#ifndef LW_CAPTURE_I
#define LW_CAPTURE_I

%{
#include "api/capture/Capture.h"
#include "api/capture/CaptureRawPacket.h"
#include "api/capture/CaptureResultSnapshot.h"
#include "api/capture/CapturedFrame.h"
#include "api/capture/PacketDump.h"
%}

%include "docs/capture/capture_docs.i"

LW_API_CLASS(Capture)
%include "api/capture/Capture.h"

LW_API_CLASS(CaptureRawPacket)
%include "api/capture/CaptureRawPacket.h"

/* The bytes leave as a copy Python owns: a view would outlive the frame a
 * Clear frees. */
%typemap(out) const std::vector< unsigned char > & BufferGet {
  $result = SWIG_NewPointerObj(new std::vector< unsigned char >(*$1), $descriptor(std::vector< unsigned char > *), SWIG_POINTER_OWN);
}
LW_API_CLASS_CONSTRUCTIBLE(CapturedFrame)
/* The script's constructor, its time stamp spelled as the module's other
 * signed 64-bit arguments are. */
%ignore API::CapturedFrame::CapturedFrame(AbstractObject&, long long, std::vector<unsigned char>);
%extend API::CapturedFrame {
  CapturedFrame(API::AbstractObject& parent, int64_t timestamp, std::vector< unsigned char > bytes) {
    return new API::CapturedFrame(parent, timestamp, std::move(bytes));
  }
}
%include "api/capture/CapturedFrame.h"

/* The saves' and the dump's file names. */
LW_FILE_NAMES(path)
LW_API_CLASS(CaptureResultSnapshot)
%ignore API::CaptureResultSnapshot::AppendToBatch;
%ignore API::CaptureResultSnapshot::AcceptResult;
%include "api/capture/CaptureResultSnapshot.h"

LW_API_CLASS(PacketDump)
%ignore API::PacketDump::GetLoadweaverInterface;
%include "api/capture/PacketDump.h"
LW_FILE_NAMES_END(path)

#endif
