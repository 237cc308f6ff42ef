/*
 * Implements the cumulative TCP snapshot on the shared SnapshotCore: Traits names the one server
 * command and the counter table, and Impl adds reads of the held counter map through TcpCounters.
 * The constructor refreshes at once, so a map is held before Initialize registers attributes bound
 * to it. Finalize releases the record before the base finalisation.
 */
#include "api/results/TCPResultSnapshot.h"

#include <utility>

#include "api/results/detail/SnapshotCore.h"
#include "api/results/detail/TcpCounterTable.h"
#include "api/tcp/TCPSessionInfo.h"

namespace API {

namespace {
using Id = Detail::TcpCounterTable::Id;
using Counters = Detail::TcpCounters<Detail::TcpFlatMap>;

struct Traits {
    using Cmd = Quandrel::Communication::TCP::SessionInfo::GetCumulativeSnapshot;
    using Table = Detail::TcpCounterTable;
};
}  // namespace

class TCPResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "TCPResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;

    // Each read goes to Held() at call time, so after a refresh it sees the latest reply's map,
    // not the map that was held when the snapshot was built.
    long long Value(Id id) const { return Counters::Value(Held().counters, id); }
    long long Total(Id a, Id b) const { return Counters::Total(Held().counters, a, b); }
    int State() const { return Counters::State(Held().counters); }
    // Local: the map replaced, the refresh time stamp kept.
    void Update(const CounterMap& counters) { Accept(Record(RefreshTimestamp(), counters)); }
};

TCPResultSnapshot::TCPResultSnapshot(TCPSessionInfo& sessionInfo)
    : AbstractRefreshableResult(sessionInfo, "TCPResultSnapshot"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<TCPSessionInfo>&>(sessionInfo)) {
    fImpl->Refresh();
}

TCPResultSnapshot::~TCPResultSnapshot() = default;

bool TCPResultSnapshot::Initialize() {
    Counters::RegisterAttributes(*this, fImpl->Held().counters, true);
    return AbstractObject::Initialize();
}

bool TCPResultSnapshot::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void TCPResultSnapshot::RefreshImpl() { fImpl->Refresh(); }
int64_t TCPResultSnapshot::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
void TCPResultSnapshot::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void TCPResultSnapshot::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }
// The rvalue overload moves the record into Accept, so the counter map is not copied a second
// time.
void TCPResultSnapshot::AcceptResult(Refreshing::Record&& record) { fImpl->Accept(std::move(record)); }
void TCPResultSnapshot::update(CounterMap counters) { fImpl->Update(counters); }

LW_TCP_COUNTER_GETTERS(TCPResultSnapshot)

}  // namespace API
