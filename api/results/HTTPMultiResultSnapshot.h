#pragma once
// The current cumulative counters of one multi-session HTTP client or
// server, as the server last reported them ("HTTP.MultiClient.
// GetCumulativeSnapshot" or "HTTP.MultiServer.GetCumulativeSnapshot", one
// bare counter map; batched with "/Batch"), with speeds, guarded time
// stamps, round-trip times and the debug counters
// (api/results/detail/HTTPMultiCounters.h).
//
// Its refresh time stamp is the client host's clock when a reply was taken
// in (every snapshot of a batch takes its own), not the server's counter
// 100 (TimestampGet). A failed refresh changes nothing.
//
// The owner makes it on its first ResultGet (Create, which refreshes once:
// a failing first read leaves no snapshot) and keeps it as a child. The
// class is abstract: Create makes the flavour of the owner's kind, which
// binds the owner's read command.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractRefreshableResult.h"
#include "api/core/DataRate.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/results/HTTPMultiResultCounterGetters.h"
#include "communication/HTTPTypes.h"
#include "rpc/ClientObject.h"

namespace API {

class HTTPMultiClient;
class HTTPMultiServer;

class HTTPMultiResultSnapshot : public AbstractRefreshableResult,
                                public Quandrel::RPC::AbstractClientObject,
                                public proxy::Proxiable<HTTPMultiResultSnapshot> {
public:
    using CounterMap = Quandrel::Communication::HTTP::MultiClient::CounterMap;

    // The flavour of the owner's kind, refreshed once; the caller owns it.
    static HTTPMultiResultSnapshot* Create(HTTPMultiClient& owner);
    static HTTPMultiResultSnapshot* Create(HTTPMultiServer& owner);
    // Abstract: only the flavours are made.
    virtual ~HTTPMultiResultSnapshot() = 0;

    bool Initialize() override;
    bool Finalize() override;

    // Takes one counter map in as a refresh does: the counters whole, the
    // time stamp now, the debug counters.
    void setResult(const CounterMap& counters);
    // Nanoseconds since the epoch on this host's clock, at the last reply
    // taken in.
    int64_t RefreshTimestampGet() const;

    LW_HTTP_MULTI_COUNTER_GETTER_DECLARATIONS

    // The refresh time stamp's clock (the host's wall clock, ns since the
    // epoch); tests put their own in place and null back. Not for scripts.
    static void ClockSet(int64_t (*clock)());

protected:
    HTTPMultiResultSnapshot(HTTPMultiClient& owner);
    HTTPMultiResultSnapshot(HTTPMultiServer& owner);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
