#include "rpc/SliceWatch.h"

#include "rpc/Replaceable.h"

namespace Quandrel {
namespace RPC {
namespace Detail {

namespace {
using Watch = Replaceable<SliceWatcher>;

Watch& TheWatch() {
    static Watch* const watch = new Watch;
    return *watch;
}

// Made while the library loads, as every slot is (Replaceable.h).
[[maybe_unused]] Watch& gWatchMadeAtLoad = TheWatch();
}  // namespace

void WatchSlice(std::chrono::duration<double> slice) { TheWatch().call(slice); }

SliceWatcher SetSliceWatcher(SliceWatcher watcher) noexcept { return TheWatch().replace(watcher); }

}  // namespace Detail
}  // namespace RPC
}  // namespace Quandrel
