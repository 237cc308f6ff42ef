#include "api/results/LoadweaverPortResultHistory.h"

#include "api/port/LoadweaverPort.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/HistoryCore.h"
#include "api/results/detail/OrderedInsert.h"
#include "api/results/detail/RxCounterMerge.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::Port;
using Map = Cmd::CounterMap;

// A sample is stored as its unicast and broadcast maps, as received, and the
// combined map merged from them when it arrived (with the merge's warnings,
// and the interval read when neither map holds the interval duration). An
// update in place merges again: the stored sample (and its object, if made)
// takes the unicast and broadcast maps first, then the combined one, so a
// failing merge leaves the combined set as it was.
struct PairsWithCombined {
    using History = LoadweaverPortResultHistory;
    using Sample = LoadweaverPortResultData;
    template <class Record, class>
    using Store = Detail::SampleStore<Map, 3, void, Sample>;

    struct Prepared {
        const Cmd::Snapshot& counters;
        Map combined;
    };

    template <class Record>
    static std::nullptr_t Cumulative(Record&) { return nullptr; }
    template <class Record>
    static std::nullptr_t Interval(Record&) { return nullptr; }
    static const Cmd::Snapshot& Entry(const Cmd::Snapshot& counters, std::nullptr_t, std::size_t) { return counters; }
    static Prepared Prepare(History& history, const Cmd::Snapshot& counters) {
        return {counters, Combined(history, counters)};
    }
    // The unicast time stamp, as the sample's TimestampGet reads it.
    static long long Timestamp(const Prepared& prepared) {
        return GetCounter(prepared.counters.unicast, Quandrel::Communication::Trigger::Timestamp);
    }
    template <class List>
    static void Append(List& list, const Prepared& prepared) {
        list.Append(prepared.counters.unicast, prepared.counters.broadcast, prepared.combined);
    }
    template <class List>
    static void Update(History& history, List& list, std::size_t i, const Cmd::Snapshot& counters) {
        list.Put(i, 0, counters.unicast);
        list.Put(i, 1, counters.broadcast);
        Sample* sample = list.Made(i);
        if (sample != nullptr) sample->UpdateCounters(counters);
        const Map combined = Combined(history, counters);
        list.Put(i, 2, combined);
        if (sample != nullptr) sample->UpdateCombined(combined);
    }
    template <class, class List>
    static Sample* Make(History& history, const List& list, std::size_t i) {
        return new Sample(history, Cmd::Snapshot(list.MapAt(i, 0), list.MapAt(i, 1)), list.MapAt(i, 2), list.Type());
    }

    static Map Combined(History& history, const Cmd::Snapshot& counters) {
        return Detail::MergeRxCounters(counters.unicast, counters.broadcast,
                                       [&history] { return history.SamplingIntervalDurationGet(); });
    }
};

struct Traits {
    using History = LoadweaverPortResultHistory;
    using Sample = LoadweaverPortResultData;
    using Get = Cmd::GetHistoryCounters;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetIntervalCount;
    using SetBufferLength = Cmd::SetIntervalCount;
    using Merge = Detail::OrderedInsert;
    using Shape = PairsWithCombined;
    static constexpr Detail::SamplingCache kSamplingCache = Detail::SamplingCache::None;
    static constexpr bool kIntervalFirst = true;
    static constexpr const char* kRefreshAttribute = "Refresh.Timestamp";
    static constexpr const char* kBufferAttribute = "Sampling.BufferLength";
    static constexpr const char* kIntervalAttribute = "Sampling.IntervalDuration";
};
}  // namespace

class LoadweaverPortResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "LoadweaverPortResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

LoadweaverPortResultHistory::LoadweaverPortResultHistory(LoadweaverPort& port)
    : AbstractRefreshableResult(port, "LoadweaverPortResultHistory"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<LoadweaverPort>&>(port)) {
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
LoadweaverPortResultHistory::~LoadweaverPortResultHistory() = default;

bool LoadweaverPortResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool LoadweaverPortResultHistory::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

LW_HISTORY_FORWARDERS(LoadweaverPortResultHistory, LoadweaverPortResultData, unsigned int)

}  // namespace API
