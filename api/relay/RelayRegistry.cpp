/*
 * Starts and prepares Roamlets for the root. RoamletsStart groups the non-null Roamlets by Rendora
 * and refuses more than one relay. It then has that relay start them and turns the relay-clock
 * start time into local time: local now plus the start time less the relay clock.
 * RoamletsStartAndWait sleeps for whatever remains of that time.
 */
#include "api/relay/RelayRegistry.h"

#include <chrono>
#include <limits>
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

// base + (later - earlier), exact and then held within the signed 64-bit
// range: a relay may answer any time, its start and its clock at opposite
// ends of the range included.
int64_t Shifted(int64_t base, int64_t later, int64_t earlier) {
    // __int128 keeps the difference and sum exact; for example, later at the int64 maximum and
    // earlier at the minimum would overflow int64 before the clamp.
    const __int128 exact = static_cast<__int128>(base) + (static_cast<__int128>(later) - earlier);
    if (exact > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (exact < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(exact);
}

}  // namespace

int64_t RoamletsStart(const std::vector<Roamlet*>& roamlets) {
    std::map<Rendora*, std::vector<Roamlet*>> groups;
    for (Roamlet* roamlet : roamlets)
        if (roamlet != nullptr) groups[roamlet->RendoraGet()].push_back(roamlet);
    if (groups.size() > 1) throw PrivateExceptions::NotImplemented("Unable to start Roamlets across multiple Rendoras");
    if (groups.empty()) return LocalNow();
    Rendora& relay = *groups.begin()->first;
    const int64_t start = relay.DevicesStart(groups.begin()->second);
    const int64_t relayNow = relay.TimestampGet();
    // Example: the relay starts at 1000, its clock then reads 400, and local now is 5000, so the
    // answer is 5600, 600 ns ahead.
    return Shifted(LocalNow(), start, relayNow);
}

void RoamletsStartAndWait(const std::vector<Roamlet*>& roamlets) {
    const int64_t start = RoamletsStart(roamlets);
    const int64_t now = LocalNow();
    // Shifted(0, start, now) is start - now, positive here and clamped to the int64 range.
    if (start > now) SleepFor(Shifted(0, start, now));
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
