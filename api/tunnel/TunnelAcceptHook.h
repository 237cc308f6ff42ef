#pragma once
// A seam in the TCP tunnel's accepting, for tests: an accept that stops
// (the system refuses it, or its handler escapes with an exception) cannot
// be provoked from outside the process.
//
// The hook runs first in the accept handler of every started tunnel, on the
// tunnel's thread, with the accept's outcome as an error number (0: a
// connection was accepted). It may set a number, which the handler then
// takes as the accept's failure, or throw, as the handler itself might.
//
// Threads: set by tests from any thread; read by the tunnels' threads.
namespace API {
namespace Detail {

using TunnelAcceptHook = void (*)(int& error);

// Installs `hook` (null: none) and returns the one before.
TunnelAcceptHook SetTunnelAcceptHook(TunnelAcceptHook hook) noexcept;

}  // namespace Detail
}  // namespace API
