#pragma once
// The combined ("all") receive counters of a port, built on the client from
// the unicast map U and the broadcast map B the server sent. Used by the
// port's snapshot and by every sample of its history.
//
// Counters are taken in the order Timestamp, ByteCount, PacketCount,
// FramesizeMaximum, FramesizeMinimum, TimestampLast, TimestampFirst,
// IntervalDuration (the order of the warnings, and the interval source
// asked last); the result lists the counters set in ascending identifier
// order. u and b are a counter's values, 0 for a map without it.
//
// | counter | in neither map | in one map | in both |
// |---|---|---|---|
// | PacketCount, ByteCount | warning A, 0 | that value | u + b (wrapping 64-bit) |
// | TimestampFirst, FramesizeMinimum | not set | that value | the smaller |
// | TimestampLast, FramesizeMaximum | not set | that value | the larger |
// | Timestamp | warning A, 0 | time stamp rule | time stamp rule |
// | IntervalDuration | `interval()` | interval rule | interval rule |
//
// Time stamp rule: u or b 0: warning B, the one that is not 0 (u first);
// u != b: warning C, u; else u. Interval rule: u != 0 and b in {0, u}: u;
// u == 0 and b != 0: b; both non-zero and different: warning D, u; both 0:
// warning D, 0. Where one of two different values must be taken, the
// unicast one is.
//
// Warnings go to the logging facade at WARNING, one per counter that
// triggers them, formatted only when that level passes. `interval()` may
// send a request; its error leaves the function and nothing is returned.
//
// Pure apart from the warnings and `interval`; any thread.
#include <cstddef>

#include "api/results/detail/CounterTable.h"
#include "communication/CounterTypes.h"
#include "rpc/Logging.h"

namespace API {
namespace Detail {

namespace RxMergeText {
constexpr const char* kOldServer = "An old server version is detected! Please update your server!";
constexpr const char* kOldServerTimestamp = "An old server version is detected!  Please update your server!";
constexpr const char* kTimestampMismatch =
    "Invalid unicast/broadcast timestamp received, selecting unicast timestamp. Please update your server!";
constexpr const char* kIntervalMismatch =
    "Invalid unicast/broadcast interval duration received, selecting unicast interval duration. Please update "
    "your server!";
}  // namespace RxMergeText

inline void RxMergeWarning(const char* text) { QLOG(Quandrel::Logging::WARNING) << text; }

template <class Map, class IntervalSource>
Map MergeRxCounters(const Map& unicast, const Map& broadcast, IntervalSource interval) {
    using Id = Quandrel::Communication::Trigger::CounterId;
    enum class Rule { Sum, Smaller, Larger, Timestamp, Interval };
    struct Step {
        Id id;
        Rule rule;
    };
    static constexpr Step kSteps[] = {
        {Id::Timestamp, Rule::Timestamp},       {Id::ByteCount, Rule::Sum},
        {Id::PacketCount, Rule::Sum},           {Id::FramesizeMaximum, Rule::Larger},
        {Id::FramesizeMinimum, Rule::Smaller},  {Id::TimestampLast, Rule::Larger},
        {Id::TimestampFirst, Rule::Smaller},    {Id::IntervalDuration, Rule::Interval},
    };

    // The counters set so far, kept in ascending identifier order.
    struct Entry {
        Id id;
        long long value;
    };
    Entry merged[sizeof(kSteps) / sizeof(kSteps[0])];
    std::size_t count = 0;
    for (const Step& step : kSteps) {
        const long long* uFound = unicast.find(step.id);
        const long long* bFound = broadcast.find(step.id);
        const long long u = uFound != nullptr ? *uFound : 0;
        const long long b = bFound != nullptr ? *bFound : 0;
        const bool neither = uFound == nullptr && bFound == nullptr;
        const bool both = uFound != nullptr && bFound != nullptr;
        long long value = 0;
        switch (step.rule) {
            case Rule::Sum:
                if (neither) RxMergeWarning(RxMergeText::kOldServer);
                value = WrappingSum(u, b);
                break;
            case Rule::Smaller:
                if (neither) continue;
                value = both ? (u < b ? u : b) : (uFound != nullptr ? u : b);
                break;
            case Rule::Larger:
                if (neither) continue;
                value = both ? (u > b ? u : b) : (uFound != nullptr ? u : b);
                break;
            case Rule::Timestamp:
                if (neither) {
                    RxMergeWarning(RxMergeText::kOldServer);
                } else if (u == 0 || b == 0) {
                    RxMergeWarning(RxMergeText::kOldServerTimestamp);
                    value = u != 0 ? u : b;
                } else {
                    if (u != b) RxMergeWarning(RxMergeText::kTimestampMismatch);
                    value = u;
                }
                break;
            case Rule::Interval:
                if (neither) {
                    value = interval();
                } else if (u != 0 && (b == u || b == 0)) {
                    value = u;
                } else if (u == 0 && b != 0) {
                    value = b;
                } else {
                    RxMergeWarning(RxMergeText::kIntervalMismatch);
                    value = u;
                }
                break;
        }
        std::size_t at = count++;
        for (; at > 0 && static_cast<int>(merged[at - 1].id) > static_cast<int>(step.id); --at)
            merged[at] = merged[at - 1];
        merged[at] = {step.id, value};
    }
    Map out;
    for (std::size_t i = 0; i < count; ++i) out[merged[i].id] = merged[i].value;
    return out;
}

}  // namespace Detail
}  // namespace API
