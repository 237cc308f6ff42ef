#pragma once
// The basic receive counter of a Roamlet: the device counts the frames it
// receives that match its filter (source address, UDP source and
// destination port) for a duration. It mirrors the relay's "Trigger" object
// made under the Roamlet ("Trigger.CreateBasic") and reads its results with
// the port triggers' result classes.
//
// The filter (MobileReceiveFilter.h): values kept once known, asked of the
// relay while not; no free filter text. Nothing is pushed at creation.
// ResultClear empties the local results first, then sends
// "Trigger.ClearCounters" (they stay emptied should it fail).
//
// Made and owned by its Roamlet; Finalize releases the results, then sends
// "Trigger.Destroy" without waiting.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/analyser/Trigger.h"
#include "api/detail/MobileReceiveFilter.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class Roamlet;
class TriggerBasicResultHistory;
class TriggerBasicResultSnapshot;

class TriggerBasicMobile : public Trigger,
                           public Quandrel::RPC::ClientObject<TriggerBasicMobile>,
                           public proxy::Proxiable<TriggerBasicMobile> {
public:
    explicit TriggerBasicMobile(Roamlet& roamlet);
    ~TriggerBasicMobile() override;

    // Registers "Duration" and the three filter fields; sends nothing.
    bool Initialize() override;
    bool Finalize() override;

    LW_MOBILE_FILTER_OPERATIONS

    TriggerBasicResultSnapshot* ResultGet();
    TriggerBasicResultHistory* ResultHistoryGet();
    void ResultClear();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
