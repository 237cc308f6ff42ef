#pragma once
// The cumulative TCP counters of the connection behind one HTTP exchange,
// as the traffic server last reported them ("TCP.SessionInfo.
// GetCumulativeSnapshot", batched as "TCP.SessionInfo.GetCumulativeSnapshot/
// Batch"), addressed to the owning TCP session information: the snapshot has
// no server object of its own.
//
// Every accepted reply replaces the refresh time stamp and the whole
// counter map: a counter the reply lacks is absent afterwards, and its
// getter raises PrivateExceptions::CounterUnavailable naming it. The
// totals, relative times and rates are computed when read.
//
// The TCP session information makes it while it is initialised and keeps it
// as a child; the constructor refreshes once, and a failing first refresh
// leaves no snapshot. Finalize sends nothing.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "api/results/TCPResultCounterGetters.h"
#include "api/tcp/TCPConnectionState.h"
#include "communication/TCPTypes.h"

namespace API {

class TCPSessionInfo;

class TCPResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<TCPResultSnapshot, Quandrel::Communication::TCP::SessionInfo::GetCumulativeSnapshot>,
      public proxy::Proxiable<TCPResultSnapshot> {
public:
    using Refreshing =
        RefreshableResultImpl<TCPResultSnapshot, Quandrel::Communication::TCP::SessionInfo::GetCumulativeSnapshot>;
    using CounterMap = Quandrel::Communication::TCP::SessionInfo::CounterMap;

    explicit TCPResultSnapshot(TCPSessionInfo& sessionInfo);
    ~TCPResultSnapshot() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    // The server's time of the last accepted reply, nanoseconds; not the
    // sample's own time stamp (TimestampGet).
    int64_t RefreshTimestampGet() const;
    LW_TCP_COUNTER_GETTER_DECLARATIONS

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);
    void AcceptResult(Refreshing::Record&& record);
    // Local: replaces the counters, the refresh time stamp stays.
    void update(CounterMap counters);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
