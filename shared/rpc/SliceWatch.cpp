#include "rpc/SliceWatch.h"

#include <atomic>

namespace Quandrel {
namespace RPC {
namespace Detail {

namespace {
std::atomic<SliceWatcher> gSliceWatcher{nullptr};
}  // namespace

void WatchSlice(std::chrono::duration<double> slice) {
    const SliceWatcher watcher = gSliceWatcher.load();
    if (watcher != nullptr) watcher(slice);
}

SliceWatcher SetSliceWatcher(SliceWatcher watcher) noexcept { return gSliceWatcher.exchange(watcher); }

}  // namespace Detail
}  // namespace RPC
}  // namespace Quandrel
