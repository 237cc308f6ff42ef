/*
 * Holds one history sample of a multi-session HTTP client or server as a private copy of one
 * counter map, with a debug-counter table built from that copy when the sample is made. Every
 * getter reads one of the two, and nothing is sent.
 */
#include "api/results/HTTPMultiResultData.h"

#include "api/results/HTTPMultiResultHistory.h"
#include "api/results/detail/HTTPMultiCounters.h"

namespace API {

class HTTPMultiResultData::Impl {
public:
    static constexpr const char* kFinalized = "HTTPMultiResultData: the sample has been removed.";

    // Rebuilds from the stored member, not from the parameter that shadows it.
    explicit Impl(const CounterMap& counters) : counters(counters) { debug.Rebuild(this->counters); }

    CounterMap counters;
    Detail::HTTPMulti::DebugCounters debug;
};

HTTPMultiResultData::HTTPMultiResultData(HTTPMultiResultHistory& history, const CounterMap& counters)
    : AbstractObject(history, "HTTPMultiResultData"), fImpl(counters) {
    history.UnregisterChild(this);  // the parent link stays
}

HTTPMultiResultData::~HTTPMultiResultData() = default;

bool HTTPMultiResultData::Initialize() {
    Detail::HTTPMulti::RegisterAttributes(*this);
    return AbstractObject::Initialize();
}

bool HTTPMultiResultData::Finalize() { return AbstractObject::Finalize(); }

std::vector<std::string> HTTPMultiResultData::DebugCountersNamesGet() const { return fImpl->debug.Names(); }
int64_t HTTPMultiResultData::DebugCountersGetByName(const std::string& name) const {
    return fImpl->debug.ByName(name);
}

// Defines the shared counter getters over the stored map.
LW_HTTP_MULTI_GETTERS(HTTPMultiResultData, fImpl->counters)

}  // namespace API
