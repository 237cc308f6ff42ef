// Linked into every C++ test executable. The peers of these tests answer
// every request they read, but on a loaded machine (many test processes, a
// sanitizer build) an answer can take longer than the close of a connection
// waits for it, and the frames the peer had not read then die with the
// connection. The tests therefore close without the close's time bounds; a
// test whose peer neither answers nor closes would set them back for its
// own time (Detail::SetUnboundedClose(false)).
#include "rpc/Client.h"

namespace {
[[maybe_unused]] const bool gUnbounded = (Quandrel::RPC::Detail::SetUnboundedClose(true), true);
}  // namespace
