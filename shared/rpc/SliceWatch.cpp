#include "rpc/SliceWatch.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace Quandrel {
namespace RPC {
namespace Detail {

namespace {
// Whether a watcher is installed: the one load of a wait with none.
std::atomic<bool> gWatching{false};

// The installed watcher and the calls running, counted per installation (a
// generation), so that a replacement waits for the calls of the watcher it
// replaced and of no other. It lives on the heap and is never destroyed: a
// thread may still wait while the statics are destroyed at exit.
struct Watch {
    std::mutex mutex;
    std::condition_variable ended;
    SliceWatcher watcher = nullptr;
    std::uint64_t generation = 0;
    std::map<std::uint64_t, int> running;  // generation -> calls running
};

Watch& TheWatch() {
    static Watch* const watch = new Watch();
    return *watch;
}

// The generations of the calls this thread is in, innermost last: a
// watcher may wait, call WatchSlice or replace the watcher from inside.
thread_local std::vector<std::uint64_t> tInside;

int OwnCalls(std::uint64_t generation) {
    int n = 0;
    for (const std::uint64_t g : tInside) n += g == generation;
    return n;
}
}  // namespace

void WatchSlice(std::chrono::duration<double> slice) {
    if (!gWatching.load(std::memory_order_acquire)) return;
    Watch& watch = TheWatch();
    SliceWatcher watcher = nullptr;
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(watch.mutex);
        if (watch.watcher == nullptr) return;
        watcher = watch.watcher;
        generation = watch.generation;
        ++watch.running[generation];
    }
    // Ends the call's count however the watcher leaves.
    struct Leave {
        Watch& watch;
        std::uint64_t generation;
        ~Leave() {
            std::lock_guard<std::mutex> lock(watch.mutex);
            if (--watch.running[generation] == 0) watch.running.erase(generation);
            watch.ended.notify_all();
        }
    } leave{watch, generation};
    struct Inside {
        explicit Inside(std::uint64_t generation) { tInside.push_back(generation); }
        ~Inside() { tInside.pop_back(); }
    } inside(generation);
    watcher(slice);
}

SliceWatcher SetSliceWatcher(SliceWatcher watcher) noexcept {
    Watch& watch = TheWatch();
    std::unique_lock<std::mutex> lock(watch.mutex);
    const SliceWatcher previous = watch.watcher;
    const std::uint64_t replaced = watch.generation;
    watch.watcher = watcher;
    ++watch.generation;
    gWatching.store(watcher != nullptr, std::memory_order_release);
    // No new call of the replaced watcher begins; wait for those running
    // on other threads (this thread's own go on after it returns).
    const int own = OwnCalls(replaced);
    watch.ended.wait(lock, [&] {
        const auto found = watch.running.find(replaced);
        return found == watch.running.end() || found->second == own;
    });
    return previous;
}

}  // namespace Detail
}  // namespace RPC
}  // namespace Quandrel
