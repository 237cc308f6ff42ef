/* Packet dumps, as far as the server connection hands them out: the class
 * itself, so that the operations creating and destroying dumps can take and
 * return it. Its own operations come with the capture area. */

#ifndef LW_CAPTURE_I
#define LW_CAPTURE_I

%{
#include "api/capture/PacketDump.h"
%}

LW_API_CLASS(PacketDump)
%ignore API::PacketDump::GetLoadweaverInterface;

%include "api/capture/PacketDump.h"

#endif
