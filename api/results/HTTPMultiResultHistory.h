#pragma once
// The counters of one multi-session HTTP client or server over time: every
// refresh fetches the samples the server buffered since the last read
// ("HTTP.MultiClient.GetHistory" or "HTTP.MultiServer.GetHistory", batched
// with "/Batch") and appends every map of the reply as a new
// HTTPMultiResultData, cumulative ones first; nothing is compared or
// updated in place, so a sample the server sends twice is kept twice. The
// lists are never trimmed; Clear empties them. The sampling settings are
// the owner's.
//
// The owner makes it on its first ResultHistoryGet (Create, then
// Initialize, which refreshes once: a failing first read leaves no
// history) and keeps it as a child. Describing it (or an ancestor)
// refreshes it first, and so appends one more reply. The class is
// abstract: Create makes the flavour of the owner's kind.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/results/HTTPMultiResultData.h"
#include "communication/HTTPTypes.h"
#include "rpc/ClientObject.h"

namespace API {

class HTTPMultiClient;
class HTTPMultiServer;

class HTTPMultiResultHistory : public AbstractRefreshableResult,
                               public Quandrel::RPC::AbstractClientObject,
                               public proxy::Proxiable<HTTPMultiResultHistory> {
public:
    using Record = Quandrel::Communication::HTTP::MultiClient::History;

    // The flavour of the owner's kind; sends nothing; the caller owns it.
    static HTTPMultiResultHistory* Create(HTTPMultiClient& owner);
    static HTTPMultiResultHistory* Create(HTTPMultiServer& owner);
    // Abstract: only the flavours are made.
    virtual ~HTTPMultiResultHistory() = 0;

    // Registers "RefreshTimestamp", then refreshes once.
    bool Initialize() override;
    bool Finalize() override;

    std::vector<HTTPMultiResultData*> CumulativeGet() const;
    HTTPMultiResultData* CumulativeGetByIndex(unsigned int index) const;
    // The oldest sample of exactly that time stamp (counter 100).
    HTTPMultiResultData* CumulativeGetByTime(int64_t timestamp) const;
    HTTPMultiResultData* CumulativeLatestGet() const;
    size_t CumulativeLengthGet() const;
    std::vector<HTTPMultiResultData*> IntervalGet() const;
    HTTPMultiResultData* IntervalGetByIndex(unsigned int index) const;
    HTTPMultiResultData* IntervalGetByTime(int64_t timestamp) const;
    // The newest interval sample.
    HTTPMultiResultData* IntervalLatestGet() const;
    size_t IntervalLengthGet() const;
    // The server's time stamp of the last reply taken in; 0 before.
    int64_t RefreshTimestampGet() const;
    // Local only: releases every sample; the time stamp stays.
    void Clear();

    // Takes one reply in: the time stamp, then every cumulative map, then
    // every interval map, each a new sample.
    void setResult(const Record& record);

protected:
    HTTPMultiResultHistory(HTTPMultiClient& owner);
    HTTPMultiResultHistory(HTTPMultiServer& owner);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
