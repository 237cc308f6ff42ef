#include "communication/CounterTypes.h"

#include <cstddef>
#include <ostream>

namespace Quandrel {
namespace Communication {
namespace {

// One name table per identifier enumeration, expanded from the area's list in
// CounterTypes.h: LW_COUNTER_NAMES(Id, LIST) makes Names<Id>::table.
struct IdName {
    int value;
    const char* name;
};

// A list is written in value order; that also keeps two identifiers of an
// area from sharing a value, which the enumeration itself would allow.
template <std::size_t N>
constexpr bool StrictlyAscending(const IdName (&table)[N]) {
    for (std::size_t i = 1; i < N; ++i)
        if (table[i - 1].value >= table[i].value) return false;
    return true;
}

template <class Id>
struct Names;

#define LW_COUNTER_NAME(Name, value) IdName{value, #Name},
#define LW_COUNTER_NAMES(Id, LIST)                                                         \
    template <>                                                                            \
    struct Names<Id> {                                                                     \
        static constexpr IdName table[] = {LIST(LW_COUNTER_NAME)};                         \
        static_assert(StrictlyAscending(table), #LIST " is not in ascending value order"); \
    };

LW_COUNTER_NAMES(Frame::CounterId, LW_FLOW_COUNTERS)
LW_COUNTER_NAMES(Stream::CounterId, LW_FLOW_COUNTERS)
LW_COUNTER_NAMES(Trigger::CounterId, LW_FLOW_COUNTERS)
LW_COUNTER_NAMES(SizeDistribution::CounterId, LW_SIZE_DISTRIBUTION_COUNTERS)
LW_COUNTER_NAMES(Latency::Basic::CounterId, LW_LATENCY_BASIC_COUNTERS)
LW_COUNTER_NAMES(Latency::Tracker::CounterId, LW_LATENCY_TRACKER_COUNTERS)
LW_COUNTER_NAMES(OutOfSequence::CounterId, LW_OUT_OF_SEQUENCE_COUNTERS)
LW_COUNTER_NAMES(Capture::StatusInfoId, LW_CAPTURE_STATUS_COUNTERS)
LW_COUNTER_NAMES(HTTP::MultiClient::CounterId, LW_HTTP_MULTI_CLIENT_COUNTERS)
LW_COUNTER_NAMES(HTTP::SessionInfo::CounterId, LW_HTTP_SESSION_INFO_COUNTERS)
LW_COUNTER_NAMES(TCP::SessionInfo::CounterId, LW_TCP_SESSION_INFO_COUNTERS)
LW_COUNTER_NAMES(RTP::InboundResultId, LW_RTP_INBOUND_COUNTERS)
LW_COUNTER_NAMES(RTP::OutboundResultId, LW_RTP_OUTBOUND_COUNTERS)

#undef LW_COUNTER_NAMES
#undef LW_COUNTER_NAME

// The printed name of `id`, or null for a value its area does not list.
template <class Id>
const char* NameOf(Id id) {
    for (const IdName& entry : Names<Id>::table)
        if (entry.value == static_cast<int>(id)) return entry.name;
    return nullptr;
}

// The name, or `prefix`, the value in signed decimal and ")".
template <class Id>
std::string NameOr(Id id, const char* prefix) {
    if (const char* name = NameOf(id)) return name;
    return prefix + std::to_string(static_cast<int>(id)) + ")";
}

// The name, or "CounterId(" and the value formatted by the stream itself.
template <class Id>
std::ostream& PrintWithStreamFormat(std::ostream& os, Id id) {
    if (const char* name = NameOf(id)) return os << name;
    return os << "CounterId(" << static_cast<int>(id) << ")";
}

}  // namespace

namespace Frame {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "Frame.CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace Frame

namespace Stream {
std::string ConvertCounterId(const CounterId& id) {
    const char* name = NameOf(id);
    return name ? name : "UNKNOWN";
}
std::ostream& operator<<(std::ostream& os, const CounterId& id) { return os << ConvertCounterId(id); }
}  // namespace Stream

namespace Trigger {
std::string ConvertTriggerCounterId(CounterId id) { return NameOr(id, "Trigger::CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertTriggerCounterId(id); }
}  // namespace Trigger

namespace SizeDistribution {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace SizeDistribution

namespace Latency {
namespace Basic {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace Basic
namespace Tracker {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace Tracker
}  // namespace Latency

namespace OutOfSequence {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace OutOfSequence

namespace Capture {
std::string ConvertStatusInfoId(StatusInfoId id) { return NameOr(id, "StatusInfoId("); }
std::ostream& operator<<(std::ostream& os, StatusInfoId id) { return os << ConvertStatusInfoId(id); }
}  // namespace Capture

namespace HTTP {
namespace MultiClient {
std::ostream& operator<<(std::ostream& os, CounterId id) { return PrintWithStreamFormat(os, id); }
}  // namespace MultiClient
namespace SessionInfo {
std::ostream& operator<<(std::ostream& os, CounterId id) { return PrintWithStreamFormat(os, id); }
}  // namespace SessionInfo
}  // namespace HTTP

namespace TCP {
namespace SessionInfo {
std::ostream& operator<<(std::ostream& os, CounterId id) { return PrintWithStreamFormat(os, id); }
}  // namespace SessionInfo
}  // namespace TCP

namespace RTP {
std::ostream& operator<<(std::ostream& os, InboundResultId id) { return os << NameOr(id, "InboundResultId("); }
std::ostream& operator<<(std::ostream& os, OutboundResultId id) { return os << NameOr(id, "OutboundResultId("); }
}  // namespace RTP

}  // namespace Communication
}  // namespace Quandrel
