#pragma once
// The latest cumulative receive counters of one port, as the server
// reported them at the last refresh ("Port.GetCounters", batched as
// "Port.GetCounters/Batch"): the unicast and the broadcast set as received
// and the combined ("all") set merged from them on the client.
//
// The port makes it on its first ResultGet and keeps it as a child; the
// constructor refreshes once, so a new snapshot holds server data, and a
// failing first refresh leaves no snapshot. A refresh updates the three
// sets in place; only Clear replaces them. When neither map holds the
// interval duration, the all set takes the sampling interval of the port's
// result history (made on first use), asked of the server at every such
// refresh.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "api/results/LoadweaverPortResultRxData.h"
#include "communication/PortTypes.h"

namespace API {

class LoadweaverPort;

class LoadweaverPortResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<LoadweaverPortResultSnapshot, Quandrel::Communication::Port::GetCounters>,
      public proxy::Proxiable<LoadweaverPortResultSnapshot> {
public:
    using Refreshing = RefreshableResultImpl<LoadweaverPortResultSnapshot, Quandrel::Communication::Port::GetCounters>;

    explicit LoadweaverPortResultSnapshot(LoadweaverPort& port);
    ~LoadweaverPortResultSnapshot() override;

    bool Initialize() override;
    bool Finalize() override;
    // One "Port.GetCounters", accepted into the three sets.
    void RefreshImpl() override;

    // Local only: refresh time stamp 0 and three new sets from empty maps;
    // the old sets are released.
    void Clear();
    LoadweaverPortResultRxData* RxUnicastGet();
    LoadweaverPortResultRxData* RxBroadcastGet();
    LoadweaverPortResultRxData* RxAllGet();
    // Counter 120 and 170 of the unicast set.
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;
    // The server's time of the last accepted reply, nanoseconds; 0 after Clear.
    int64_t RefreshTimestampGet() const;

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    // The snapshot core's traits, whose accept hook reaches the record.
    struct Traits;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
