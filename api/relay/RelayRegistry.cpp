#include "api/relay/RelayRegistry.h"

#include <chrono>
#include <map>

#include "api/core/PrivateExceptions.h"
#include "api/detail/Sleep.h"
#include "api/roamlet/Roamlet.h"

namespace API {
namespace Detail {

namespace {

int64_t LocalNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int64_t RoamletsStart(const std::vector<Roamlet*>& roamlets) {
    std::map<Rendora*, std::vector<Roamlet*>> groups;
    for (Roamlet* roamlet : roamlets)
        if (roamlet != nullptr) groups[roamlet->RendoraGet()].push_back(roamlet);
    if (groups.size() > 1) throw PrivateExceptions::NotImplemented("Unable to start Roamlets across multiple Rendoras");
    int64_t offset = 0;
    if (!groups.empty()) {
        Rendora& relay = *groups.begin()->first;
        const int64_t start = relay.DevicesStart(groups.begin()->second);
        offset = start - relay.TimestampGet();
    }
    return LocalNow() + offset;
}

void RoamletsStartAndWait(const std::vector<Roamlet*>& roamlets) {
    const int64_t start = RoamletsStart(roamlets);
    const int64_t now = LocalNow();
    if (start > now) SleepFor(start - now);
}

void RoamletsPrepare(const std::vector<Roamlet*>& roamlets, bool async) {
    for (Roamlet* roamlet : roamlets) {
        if (roamlet == nullptr) continue;
        if (async)
            roamlet->PrepareAsync();
        else
            roamlet->Prepare();
    }
}

}  // namespace Detail
}  // namespace API
