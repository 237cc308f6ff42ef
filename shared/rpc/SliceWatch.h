#pragma once
// The slices of a reply handle's bounded wait (Future::wait_for): a bound
// of any length is waited a day at most at a time, so that no deadline
// overflows the clock. Before each slice the waiting thread reports its
// length to the watcher, when one is installed.
//
// The watcher is a seam: tests install one that fulfils the reply there, and
// so follow a long bound through without waiting on real time. None is
// installed otherwise, and then a report costs one atomic load.
//
// Threads: any thread reports (the script's, a tunnel's, a download's) and
// any thread installs, with the contract of Replaceable.h: once
// SetSliceWatcher has returned, the watcher it replaced runs on no other
// thread and is never called again, so whatever that watcher reaches may go.
// A watcher may report or install from inside; the installing thread's own
// call of the replaced watcher goes on after SetSliceWatcher returns.
#include <chrono>

namespace Quandrel {
namespace RPC {
namespace Detail {

// Called with the length of the slice about to be waited (zero or less
// when the bound is up).
using SliceWatcher = void (*)(std::chrono::duration<double> slice);

// Reports `slice` to the installed watcher; nothing without one.
void WatchSlice(std::chrono::duration<double> slice);

// Installs `watcher` (null: none) and returns the one before, once no
// other thread runs that one any more.
SliceWatcher SetSliceWatcher(SliceWatcher watcher) noexcept;

// Installs a watcher for its lifetime and puts the previous one back.
// Declared after what the watcher reaches, it goes before that does.
class ScopedSliceWatcher {
public:
    explicit ScopedSliceWatcher(SliceWatcher watcher) : previous_(SetSliceWatcher(watcher)) {}
    ~ScopedSliceWatcher() { SetSliceWatcher(previous_); }
    ScopedSliceWatcher(const ScopedSliceWatcher&) = delete;
    ScopedSliceWatcher& operator=(const ScopedSliceWatcher&) = delete;

private:
    SliceWatcher previous_;
};

}  // namespace Detail
}  // namespace RPC
}  // namespace Quandrel
