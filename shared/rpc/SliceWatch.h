#pragma once
// The slices of a reply handle's bounded wait (Future::wait_for): a bound
// of any length is waited a day at most at a time, so that no deadline
// overflows the clock. Before each slice the waiting thread reports its
// length to the watcher, when one is installed.
//
// The watcher is a seam: tests install one that fulfils the reply there, and
// so follow a long bound through without waiting on real time. None is
// installed otherwise.
//
// Threads: any; a test installs its watcher before the waits it watches.
#include <chrono>

namespace Quandrel {
namespace RPC {
namespace Detail {

// Called with the length of the slice about to be waited (zero or less
// when the bound is up).
using SliceWatcher = void (*)(std::chrono::duration<double> slice);

// Reports `slice` to the installed watcher; nothing without one.
void WatchSlice(std::chrono::duration<double> slice);

// Installs `watcher` (null: none) and returns the one before.
SliceWatcher SetSliceWatcher(SliceWatcher watcher) noexcept;

}  // namespace Detail
}  // namespace RPC
}  // namespace Quandrel
