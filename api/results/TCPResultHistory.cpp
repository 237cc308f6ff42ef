/*
 * Binds the TCP session information's sample history to the shared history machinery. Traits names
 * the server commands, the merge rule and the sample shape, and HistoryCore<Traits> inside Impl
 * does the fetching and merging. Each incoming sample is an ordered map: FlatSample flattens it
 * before it is appended or used to update an entry, and Make builds a TCPResultData from the flat
 * map stored at an index. The constructor only builds Impl; Initialize registers the attributes
 * and refreshes once before the base initialisation.
 */
#include "api/results/TCPResultHistory.h"

#include <cstddef>

#include "api/core/Duration.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/HistoryCore.h"
#include "api/results/detail/TcpCounterTable.h"
#include "api/tcp/TCPSessionInfo.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::TCP::SessionInfo;
using Id = Detail::TcpCounterTable::Id;
using WireMap = Cmd::CounterMap;

// The time stamp of an incoming sample, read with the ordered map's own
// checked lookup: a sample without one raises std::out_of_range "map::at".
struct TimestampAt {
    static long long Read(const WireMap& counters) { return counters.at(Id::TimeSnapshotCreated); }
};

// A sample arrives as an ordered map and is kept flat (TcpFlatMap).
struct FlatSample {
    template <class Record, class Sample>
    using Store = Detail::SampleStore<Detail::TcpFlatMap, 1, void, Sample>;

    template <class Record>
    static std::nullptr_t Cumulative(Record&) { return nullptr; }
    template <class Record>
    static std::nullptr_t Interval(Record&) { return nullptr; }
    // The record gives no per-list handle here (Cumulative and Interval return nullptr), so Entry
    // ignores that handle and the index and returns the wire map itself.
    static WireMap& Entry(WireMap& counters, std::nullptr_t, std::size_t) { return counters; }
    static WireMap& Counters(WireMap& counters) { return counters; }
    template <class History>
    static Detail::TcpFlatMap Prepare(History&, WireMap& counters) { return Detail::Flattened(counters); }
    static long long Timestamp(const Detail::TcpFlatMap& counters) {
        return GetCounter(counters, Id::TimeSnapshotCreated);
    }
    template <class List>
    static void Append(List& list, const Detail::TcpFlatMap& counters) { list.Append(counters); }
    template <class History, class List>
    static void Update(History&, List& list, std::size_t i, WireMap& counters) {
        // The map is flattened once and used twice. flat goes to Put as a named value first and
        // only then is moved into a sample that was already made, so Put never sees a moved-from
        // map. A slot with no sample made yet gets only the stored map.
        Detail::TcpFlatMap flat = Detail::Flattened(counters);
        list.Put(i, 0, flat);
        if (auto* sample = list.Made(i)) sample->update(std::move(flat));
    }
    template <class Sample, class History, class List>
    static Sample* Make(History& history, const List& list, std::size_t i) {
        return new Sample(history, list.MapAt(i, 0));
    }
};

struct Traits {
    using History = TCPResultHistory;
    using Sample = TCPResultData;
    using Get = Cmd::GetCombinedSnapshotHistory;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetBufferLength;
    using SetBufferLength = Cmd::SetIntervalBufferLength;
    using Merge = Detail::AppendOrUpdateLast<TimestampAt>;
    using Shape = FlatSample;
    static constexpr Detail::SamplingCache kSamplingCache = Detail::SamplingCache::Kept;
};
}  // namespace

class TCPResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "TCPResultHistory: the history has been removed.";
    Impl(TCPResultHistory& self, TCPSessionInfo& owner)
        : HistoryCore(self, static_cast<Quandrel::RPC::ClientObject<TCPSessionInfo>&>(owner)), owner(owner) {}
    // The owner is kept beside the core so that GetTCPSessionInfo can return it directly.
    TCPSessionInfo& owner;
};

TCPResultHistory::TCPResultHistory(TCPSessionInfo& sessionInfo)
    : AbstractRefreshableResult(sessionInfo, "TCPResultHistory"), fImpl(*this, sessionInfo) {}

// The samples go with the record: the interval ones, then the cumulative.
TCPResultHistory::~TCPResultHistory() = default;

bool TCPResultHistory::Initialize() {
    RegisterAttribute("Refresh timestamp", &TCPResultHistory::RefreshTimestampGet);
    // Only the interval is wrapped in Duration; the time stamp and buffer length are registered as
    // plain member getters. The lambda captures this, so each read asks for the setting current at
    // that moment.
    RegisterAttribute("Sampling interval duration", [this] { return Duration(SamplingIntervalDurationGet()); });
    RegisterAttribute("Sampling buffer length", &TCPResultHistory::SamplingBufferLengthGet);
    // Attributes are registered before the first refresh, and both steps come before the base
    // initialisation, so a refresh that throws leaves before AbstractObject::Initialize runs.
    Refresh();
    return AbstractObject::Initialize();
}

// Unlike the snapshots, this does not release fImpl here; the samples stay until the destructor.
bool TCPResultHistory::Finalize() { return AbstractObject::Finalize(); }

TCPSessionInfo* TCPResultHistory::GetTCPSessionInfo() const { return &fImpl->owner; }

LW_HISTORY_FORWARDERS(TCPResultHistory, TCPResultData, unsigned int)

}  // namespace API
