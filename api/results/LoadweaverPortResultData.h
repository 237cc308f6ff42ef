#pragma once
// One sample of a port's result history: the port's receive counters
// accumulated since the start (type Cumulative) or counted over one
// sampling interval (type Interval), as the unicast and broadcast sets the
// server sent and the combined ("all") set merged from them.
//
// It talks to no server and merges nothing itself: its history merges the
// combined set from each pair of maps it receives (which asks the history's
// sampling interval of the server whenever neither map holds the interval
// duration) and gives the sample the three maps. Only its history (the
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

    // The unicast and broadcast maps as received, and the combined map the
    // history merged from them.
    LoadweaverPortResultData(LoadweaverPortResultHistory& history, const Counters& counters,
                             const LoadweaverPortResultRxData::CounterMap& combined, ResultDataType type);
    ~LoadweaverPortResultData() override;

    bool Initialize() override;
    bool Finalize() override;

    LoadweaverPortResultRxData* RxUnicastGet();
    LoadweaverPortResultRxData* RxBroadcastGet();
    LoadweaverPortResultRxData* RxAllGet();
    // Counter 120 and 170 of the unicast set.
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;

    // The history's merge: new maps for the same sets, the unicast and
    // broadcast ones first, then the combined one once the history merged
    // it; the type stays.
    void UpdateCounters(const Counters& counters);
    void UpdateCombined(const LoadweaverPortResultRxData::CounterMap& combined);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
