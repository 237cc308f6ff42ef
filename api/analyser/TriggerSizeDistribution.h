#pragma once
// A port's size-distribution trigger: like the basic trigger, the server
// counts the received frames that match the filter, and also how many had
// each frame size (with separate counts below and above the sizes it
// tracks), from the moment the trigger exists; there is no start or stop.
//
// Mirrors the server-side trigger "SizeDistribution.Create" made under the
// port, which owns it (RxTriggerSizeDistributionAdd, ...Get, ...Remove). A
// new trigger has the empty filter (two requests: create, filter). Kept
// here: the filter the server last accepted. Unlike the basic trigger, a new
// filter clears nothing, the result clear asks the server first, and there
// is no result history.
//
// The result snapshot is made on first use and kept as a child until the
// trigger goes.
//
// Finalize releases the snapshot, then sends "SizeDistribution.Destroy"
// without waiting; after that every operation raises std::runtime_error
// "TriggerSizeDistribution: the trigger has been removed.".
//
// Threads: the thread that runs API calls; each command blocks it.
#include <string>

#include "api/analyser/Trigger.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverPort;
class TriggerSizeDistributionResultSnapshot;

class TriggerSizeDistribution : public Trigger,
                                public Quandrel::RPC::ClientObject<TriggerSizeDistribution>,
                                public proxy::Proxiable<TriggerSizeDistribution> {
public:
    // Sends "SizeDistribution.Create" with the port's identifier; a server
    // error leaves no trigger behind.
    explicit TriggerSizeDistribution(LoadweaverPort& port);
    ~TriggerSizeDistribution() override;

    // Registers "Filter", then sets the empty filter. A failure makes the
    // port discard the trigger, which sends its destroy command.
    bool Initialize() override;
    bool Finalize() override;

    // "SizeDistribution.SetFilter", then keeps the text; the counters and
    // the snapshot are left as they are. A refused filter keeps the old one.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

    // "SizeDistribution.ClearCounters", then, once the server accepted, the
    // local snapshot; a refusal leaves the snapshot as it was.
    void ResultClear();
    // Made on first use (with its first read) and kept; a failing first
    // read leaves none, and the next call tries again.
    TriggerSizeDistributionResultSnapshot* ResultGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
