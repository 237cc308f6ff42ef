#pragma once
// One sample of a port's result history: the port's receive counters
// accumulated since the start (type Cumulative) or counted over one
// sampling interval (type Interval), as the unicast and broadcast sets the
// server sent and the combined ("all") set merged from them.
//
// It talks to no server itself; the one request it can cause is its
// history's sampling-interval read, made whenever it merges a pair of maps
// neither of which holds the interval duration. Only its history (the
// parent) makes it, updates it in place and releases it; the sample is not
// in the history's list of children, so the history's description and
// refresh do not reach it.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/core/ResultDataType.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/results/LoadweaverPortResultRxData.h"
#include "communication/PortResultRecords.h"

namespace API {

class LoadweaverPortResultHistory;

class LoadweaverPortResultData : public AbstractObject, public proxy::Proxiable<LoadweaverPortResultData> {
public:
    using Counters = Quandrel::Communication::Port::Snapshot;

    LoadweaverPortResultData(LoadweaverPortResultHistory& history, const Counters& counters, ResultDataType type);
    ~LoadweaverPortResultData() override;

    bool Initialize() override;
    bool Finalize() override;

    LoadweaverPortResultRxData* RxUnicastGet();
    LoadweaverPortResultRxData* RxBroadcastGet();
    LoadweaverPortResultRxData* RxAllGet();
    // Counter 120 and 170 of the unicast set.
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;

    // The history's merge: new maps for the same three sets; the type stays.
    void UpdateCounters(const Counters& counters);
    void UpdateCounters(const LoadweaverPortResultData& other);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
