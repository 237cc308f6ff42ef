/*
 * Keeps the history of a multi-session HTTP client or server. Create picks a flavour bound to the
 * owner's GetHistory command, and Initialize refreshes once. Each reply, fetched alone or in a
 * batch, reaches setResult, which hands it to a HistoryCore that appends every map as a new
 * HTTPMultiResultData. The public accessors only forward to that core, and Finalize releases it,
 * with every sample, before the base finalizes.
 */
#include "api/results/HTTPMultiResultHistory.h"

#include <string>

#include "api/detail/RefreshableResultImpl.h"
#include "api/http/HTTPMultiClient.h"
#include "api/http/HTTPMultiServer.h"
#include "api/results/detail/HistoryCore.h"

namespace API {

namespace {
namespace MC = Quandrel::Communication::HTTP::MultiClient;
namespace MS = Quandrel::Communication::HTTP::MultiServer;

// Makes sample i from the first map of list entry i and names the history as its parent; unlike
// the session samples, it gets no cumulative flag.
struct MultiShape : Detail::OneMap<> {
    template <class Sample, class History, class List>
    static Sample* Make(History& history, const List& list, std::size_t i) {
        return new Sample(history, list.MapAt(i, 0));
    }
};

// The reads go through the flavours (RefreshImpl below), so the core's own
// read command is never sent; the owner keeps the sampling settings.
struct Traits {
    using History = HTTPMultiResultHistory;
    using Sample = HTTPMultiResultData;
    using Get = MC::GetHistory;
    using Merge = Detail::AppendEvery;
    using Shape = MultiShape;
    // IntervalLatest gives the newest interval sample, not the one before it as the session
    // history does.
    static constexpr bool kIntervalLatestIsNewest = true;
};

// Binds the owner's kind to its read command for single and batched refresh; RefreshableResultImpl
// is a private base and a friend so that it can reach the private batch hooks.
template <class Owner, class Cmd>
class Flavour : public HTTPMultiResultHistory, private RefreshableResultImpl<Flavour<Owner, Cmd>, Cmd> {
public:
    using Refreshing = RefreshableResultImpl<Flavour<Owner, Cmd>, Cmd>;
    friend Refreshing;

    explicit Flavour(Owner& owner) : HTTPMultiResultHistory(owner) {}

    // Sends the command to the owner's remote object and feeds the reply to setResult; a send that
    // throws appends nothing.
    void RefreshImpl() override { setResult(getClient().template send<Cmd>(getRemoteId())); }

private:
    void AppendToBatch(typename Refreshing::BatchType& batch) { batch.append(getRemoteId()); }
    void AcceptResult(const typename Refreshing::Record& record) { setResult(record); }
};

using HTTPMultiResultHistory_Client = Flavour<HTTPMultiClient, MC::GetHistory>;
using HTTPMultiResultHistory_Server = Flavour<HTTPMultiServer, MS::GetHistory>;

}  // namespace

class HTTPMultiResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "HTTPMultiResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

HTTPMultiResultHistory* HTTPMultiResultHistory::Create(HTTPMultiClient& owner) {
    return new HTTPMultiResultHistory_Client(owner);
}
HTTPMultiResultHistory* HTTPMultiResultHistory::Create(HTTPMultiServer& owner) {
    return new HTTPMultiResultHistory_Server(owner);
}

// Takes the owner's client and remote id, so every read addresses the owner's object on the
// server.
HTTPMultiResultHistory::HTTPMultiResultHistory(HTTPMultiClient& owner)
    : AbstractRefreshableResult(owner, "HTTPMultiResultHistory"),
      AbstractClientObject(owner.getClient(), owner.getRemoteId()),
      fImpl(*this, *this) {}

HTTPMultiResultHistory::HTTPMultiResultHistory(HTTPMultiServer& owner)
    : AbstractRefreshableResult(owner, "HTTPMultiResultHistory"),
      AbstractClientObject(owner.getClient(), owner.getRemoteId()),
      fImpl(*this, *this) {}

// The samples go with the record: the interval ones, then the cumulative.
HTTPMultiResultHistory::~HTTPMultiResultHistory() = default;

bool HTTPMultiResultHistory::Initialize() {
    RegisterAttribute("RefreshTimestamp", [this] { return std::to_string(RefreshTimestampGet()); });
    // Refreshes before the base initializes: if the first read throws, Initialize exits before
    // AbstractObject::Initialize runs.
    Refresh();
    return AbstractObject::Initialize();
}

bool HTTPMultiResultHistory::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void HTTPMultiResultHistory::setResult(const Record& record) { fImpl->Accept(record); }

std::vector<HTTPMultiResultData*> HTTPMultiResultHistory::CumulativeGet() const { return fImpl->Cumulative(); }
HTTPMultiResultData* HTTPMultiResultHistory::CumulativeGetByIndex(unsigned int i) const {
    return fImpl->CumulativeByIndex(i);
}
HTTPMultiResultData* HTTPMultiResultHistory::CumulativeGetByTime(int64_t t) const {
    return fImpl->CumulativeByTime(t);
}
HTTPMultiResultData* HTTPMultiResultHistory::CumulativeLatestGet() const { return fImpl->CumulativeLatest(); }
size_t HTTPMultiResultHistory::CumulativeLengthGet() const { return fImpl->CumulativeLength(); }
std::vector<HTTPMultiResultData*> HTTPMultiResultHistory::IntervalGet() const { return fImpl->Interval(); }
HTTPMultiResultData* HTTPMultiResultHistory::IntervalGetByIndex(unsigned int i) const {
    return fImpl->IntervalByIndex(i);
}
HTTPMultiResultData* HTTPMultiResultHistory::IntervalGetByTime(int64_t t) const { return fImpl->IntervalByTime(t); }
HTTPMultiResultData* HTTPMultiResultHistory::IntervalLatestGet() const { return fImpl->IntervalLatest(); }
size_t HTTPMultiResultHistory::IntervalLengthGet() const { return fImpl->IntervalLength(); }
int64_t HTTPMultiResultHistory::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
// Empties both lists locally; the refresh time stamp stays.
void HTTPMultiResultHistory::Clear() { fImpl->Clear(); }

}  // namespace API
