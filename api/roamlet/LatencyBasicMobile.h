#pragma once
// The basic latency analyser of a Roamlet: the device measures the latency
// of the time-stamped frames it receives that match its filter, for a
// duration. It mirrors the relay's "Latency.Basic" object made under the
// Roamlet and reads its results with the port analysers' result classes.
//
// The filter as the mobile trigger's (MobileReceiveFilter.h). The receive
// tag's settings are kept only on the relay: every tag operation is one
// command. ResultClear empties the local results first, then sends
// "Latency.Basic.ClearCounters".
//
// Made and owned by its Roamlet; Finalize releases the results, sends
// "Latency.Basic.Destroy" without waiting, then releases the receive tag.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/analyser/Latency.h"
#include "api/detail/MobileReceiveFilter.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LatencyBasicResultHistory;
class LatencyBasicResultSnapshot;
class Roamlet;

class LatencyBasicMobile : public Latency,
                           public Quandrel::RPC::ClientObject<LatencyBasicMobile>,
                           public proxy::Proxiable<LatencyBasicMobile> {
public:
    explicit LatencyBasicMobile(Roamlet& roamlet);
    ~LatencyBasicMobile() override;

    // Registers "Duration" and the three filter fields; sends nothing.
    bool Initialize() override;
    bool Finalize() override;

    LW_MOBILE_FILTER_OPERATIONS

    LatencyBasicResultSnapshot* ResultGet();
    LatencyBasicResultHistory* ResultHistoryGet();
    void ResultClear();

    // The receive tag's commands; a position above 2^31 - 1 travels as the
    // negative INT32 of the same bits.
    LW_RECEIVE_TAG_OVERRIDES

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
