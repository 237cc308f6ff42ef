#pragma once
// A port's basic trigger: the server counts the frames the port receives
// that match the trigger's filter (packets, bytes, first and last arrival,
// smallest and largest size), from the moment the trigger exists; there is
// no start or stop.
//
// Mirrors the server-side trigger "Trigger.CreateBasic" made under the port.
// The port owns it (RxTriggerBasicAdd, RxTriggerBasicGet,
// RxTriggerBasicRemove); a new trigger has the empty filter and cleared
// counters (three requests: create, filter, clear). Kept here: the filter
// the server last accepted; it changes only after the server accepted a new
// one, and every accepted filter clears the results.
//
// The result snapshot and history are made on first use and kept as
// children until the analyser goes.
//
// Finalize releases the results, then sends "Trigger.Destroy" without
// waiting; after that every operation raises std::runtime_error
// "TriggerBasic: the trigger has been removed.".
//
// Threads: the thread that runs API calls; each command blocks it.
#include <string>

#include "api/analyser/Trigger.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverPort;
class TriggerBasicResultSnapshot;
class TriggerBasicResultHistory;

class TriggerBasic : public Trigger,
                     public Quandrel::RPC::ClientObject<TriggerBasic>,
                     public proxy::Proxiable<TriggerBasic> {
public:
    // Sends "Trigger.CreateBasic" with the port's identifier; a server error
    // leaves no trigger behind.
    explicit TriggerBasic(LoadweaverPort& port);
    ~TriggerBasic() override;

    // Registers "Filter", then sets the empty filter (which clears the
    // counters). A failure makes the port discard the trigger, which sends
    // its destroy command.
    bool Initialize() override;
    bool Finalize() override;

    // "Trigger.SetFilter", then keeps the text, then ResultClear. A refused
    // filter (PrivateExceptions::BadFilter for one the server cannot
    // compile) keeps the old one and clears nothing.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

    // The local results first (they stay emptied should the command fail),
    // then "Trigger.ClearCounters".
    void ResultClear();
    // Made on first use (each with its first read) and kept; a failing
    // first read leaves none, and the next call tries again.
    TriggerBasicResultSnapshot* ResultGet();
    TriggerBasicResultHistory* ResultHistoryGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
