#pragma once
// One sample of a TCP result history: the TCP counters of the connection
// cumulative since its start or for one sampling interval (the list that
// holds it says which), as the server reported them.
//
// A local, read-only view of one counter map; it sends nothing. The history
// makes it, updates it in place when a later reply repeats its time stamp,
// and releases it; it is not in the history's list of children, so neither
// the history's description nor its refresh reach it. IntervalDurationGet
// reads the sample's own counter, nothing else.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/results/TCPResultCounterGetters.h"
#include "api/tcp/TCPConnectionState.h"
#include "communication/CounterMap.h"
#include "communication/CounterTypes.h"

namespace API {

class TCPResultHistory;

class TCPResultData : public AbstractObject, public proxy::Proxiable<TCPResultData> {
public:
    // The map as the history keeps it: its entries in identifier order.
    using CounterMap = Quandrel::Communication::FastMap<Quandrel::Communication::TCP::SessionInfo::CounterId, long long>;

    TCPResultData(TCPResultHistory& history, CounterMap counters);
    ~TCPResultData() override;

    bool Initialize() override;
    bool Finalize() override;
    // Nothing: a sample changes only through its history.
    void RefreshImpl() override;

    LW_TCP_COUNTER_GETTER_DECLARATIONS

    // The history's merge: replaces the whole counter map.
    void update(CounterMap counters);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
