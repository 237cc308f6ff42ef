#include "api/results/HTTPResultHistory.h"

#include <string>

#include "api/http/HTTPSessionInfo.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/HistoryCore.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::HTTP::SessionInfo;

// Every stored map has a time stamp: one without gets 0 before it is
// stored, the first of an empty list too (a list whose newest sample had
// none could take no later map).
struct TimestampFill {
    static void Apply(HTTPResultHistory&, Cmd::CounterMap& counters) {
        Detail::CounterSlot(counters, Cmd::TimeSnapshotCreated);
    }
};

// Samples know whether they are cumulative: their durations depend on it.
struct SessionShape : Detail::OneMap<TimestampFill> {
    template <class Sample, class History, class List>
    static Sample* Make(History& history, const List& list, std::size_t i) {
        return new Sample(history, list.MapAt(i, 0), list.Type() == ResultDataType::Cumulative);
    }
};

struct Traits {
    using History = HTTPResultHistory;
    using Sample = HTTPResultData;
    using Get = Cmd::GetCombinedSnapshotHistory;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetBufferLength;
    using SetBufferLength = Cmd::SetIntervalBufferLength;
    using Merge = Detail::AppendOrUpdateLast<Detail::TimestampInsertedAsZero>;
    using Shape = SessionShape;
    static constexpr Detail::SamplingCache kSamplingCache = Detail::SamplingCache::Kept;
    static constexpr const char* kRefreshAttribute = "Refresh timestamp";
    static constexpr const char* kBufferAttribute = "Sampling buffer length";
    static constexpr const char* kIntervalAttribute = "Sampling interval duration";
};
}  // namespace

class HTTPResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "HTTPResultHistory: the history has been removed.";

    Impl(HTTPResultHistory& self, HTTPSessionInfo& info) : HistoryCore(self, info), sessionInfo(info) {}

    HTTPSessionInfo& sessionInfo;
};

HTTPResultHistory::HTTPResultHistory(HTTPSessionInfo& sessionInfo)
    : AbstractRefreshableResult(sessionInfo, "HTTPResultHistory"), fImpl(*this, sessionInfo) {}

// The samples go with the record: the interval ones, then the cumulative.
HTTPResultHistory::~HTTPResultHistory() = default;

bool HTTPResultHistory::Initialize() {
    RegisterAttribute(Traits::kRefreshAttribute, [this] { return std::to_string(RefreshTimestampGet()); });
    RegisterAttribute(Traits::kBufferAttribute, [this] { return SamplingBufferLengthGet(); });
    RegisterAttribute(Traits::kIntervalAttribute, [this] { return Duration(SamplingIntervalDurationGet()); });
    fImpl->Refresh();
    return AbstractObject::Initialize();
}

bool HTTPResultHistory::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

HTTPSessionInfo& HTTPResultHistory::GetHTTPSessionInfo() { return fImpl->sessionInfo; }

LW_HISTORY_FORWARDERS(HTTPResultHistory, HTTPResultData, unsigned int)

}  // namespace API
