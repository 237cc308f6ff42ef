#pragma once
// One sample of the result history of a multi-session HTTP client or
// server: a fixed copy of one counter map of the history's reply, read as
// the snapshot reads its counters (api/results/detail/HTTPMultiCounters.h).
// Which list holds it says whether it is cumulative or per interval.
//
// Local and read-only; it sends nothing. Its history makes it, keeps it
// and releases it; it names the history as its parent but is not in the
// history's list of children.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/DataRate.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/results/HTTPMultiResultCounterGetters.h"
#include "communication/ResultRecords.h"

namespace API {

class HTTPMultiResultHistory;

class HTTPMultiResultData : public AbstractObject, public proxy::Proxiable<HTTPMultiResultData> {
public:
    using CounterMap = Quandrel::Communication::HTTP::MultiClient::CounterMap;

    HTTPMultiResultData(HTTPMultiResultHistory& history, const CounterMap& counters);
    ~HTTPMultiResultData() override;

    bool Initialize() override;
    bool Finalize() override;

    LW_HTTP_MULTI_COUNTER_GETTER_DECLARATIONS

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
