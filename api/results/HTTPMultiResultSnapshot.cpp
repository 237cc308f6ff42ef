/*
 * Keeps the latest cumulative counters of a multi-session HTTP client or server. Create makes a
 * flavour bound to the owner's GetCumulativeSnapshot command, and that flavour's constructor reads
 * once. Every reply, alone or batched, goes through setResult, which replaces the whole map,
 * stamps it with the process-wide clock and rebuilds the debug table. The counter getters are the
 * ones shared with the history samples.
 */
#include "api/results/HTTPMultiResultSnapshot.h"

#include <chrono>

#include "api/detail/RefreshableResultImpl.h"
#include "api/http/HTTPMultiClient.h"
#include "api/http/HTTPMultiServer.h"
#include "api/results/detail/HTTPMultiCounters.h"

namespace API {

namespace {

int64_t HostClock() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Shared by every snapshot in the process; ClockSet swaps it.
int64_t (*gClock)() = &HostClock;

// A flavour binds the owner's read command for single and batched refresh;
// the batch registry groups results by this type.
template <class Owner, class Cmd>
class Flavour : public HTTPMultiResultSnapshot, private RefreshableResultImpl<Flavour<Owner, Cmd>, Cmd> {
public:
    using Refreshing = RefreshableResultImpl<Flavour<Owner, Cmd>, Cmd>;
    friend Refreshing;

    // Reads in the constructor, so a snapshot exists only once one reply has been taken in; a read
    // that throws propagates out of Create, and the new expression frees the object.
    explicit Flavour(Owner& owner) : HTTPMultiResultSnapshot(owner) { RefreshImpl(); }

    void RefreshImpl() override { setResult(getClient().template send<Cmd>(getRemoteId())); }

private:
    void AppendToBatch(typename Refreshing::BatchType& batch) { batch.append(getRemoteId()); }
    void AcceptResult(const typename Refreshing::Record& counters) { setResult(counters); }
};

using HTTPMultiResultSnapshot_Client =
    Flavour<HTTPMultiClient, Quandrel::Communication::HTTP::MultiClient::GetCumulativeSnapshot>;
using HTTPMultiResultSnapshot_Server =
    Flavour<HTTPMultiServer, Quandrel::Communication::HTTP::MultiServer::GetCumulativeSnapshot>;

}  // namespace

class HTTPMultiResultSnapshot::Impl {
public:
    static constexpr const char* kFinalized = "HTTPMultiResultSnapshot: the snapshot has been removed.";

    // The constructor of the owner's kind sets one of these; the other stays null.
    HTTPMultiClient* client = nullptr;
    HTTPMultiServer* server = nullptr;
    CounterMap counters;
    // 0 until a reply is taken in.
    long long refreshTimestamp = 0;
    Detail::HTTPMulti::DebugCounters debug;
};

HTTPMultiResultSnapshot* HTTPMultiResultSnapshot::Create(HTTPMultiClient& owner) {
    return new HTTPMultiResultSnapshot_Client(owner);
}
HTTPMultiResultSnapshot* HTTPMultiResultSnapshot::Create(HTTPMultiServer& owner) {
    return new HTTPMultiResultSnapshot_Server(owner);
}

HTTPMultiResultSnapshot::HTTPMultiResultSnapshot(HTTPMultiClient& owner)
    : AbstractRefreshableResult(owner, "HTTPMultiResultSnapshot"),
      AbstractClientObject(owner.getClient(), owner.getRemoteId()) {
    fImpl->client = &owner;
}

HTTPMultiResultSnapshot::HTTPMultiResultSnapshot(HTTPMultiServer& owner)
    : AbstractRefreshableResult(owner, "HTTPMultiResultSnapshot"),
      AbstractClientObject(owner.getClient(), owner.getRemoteId()) {
    fImpl->server = &owner;
}

HTTPMultiResultSnapshot::~HTTPMultiResultSnapshot() = default;

bool HTTPMultiResultSnapshot::Initialize() {
    Detail::HTTPMulti::RegisterAttributes(*this);
    return AbstractObject::Initialize();
}

bool HTTPMultiResultSnapshot::Finalize() { return AbstractObject::Finalize(); }

void HTTPMultiResultSnapshot::setResult(const CounterMap& counters) {
    Impl& impl = fImpl.Get();
    impl.counters = counters;
    // The clock is read on each call, so each snapshot of a batch stamps itself.
    impl.refreshTimestamp = gClock();
    // Built from the stored copy, so the debug names match what the getters read.
    impl.debug.Rebuild(impl.counters);
}

int64_t HTTPMultiResultSnapshot::RefreshTimestampGet() const { return fImpl->refreshTimestamp; }

std::vector<std::string> HTTPMultiResultSnapshot::DebugCountersNamesGet() const { return fImpl->debug.Names(); }
int64_t HTTPMultiResultSnapshot::DebugCountersGetByName(const std::string& name) const {
    return fImpl->debug.ByName(name);
}

// Null restores the host clock, so gClock is never null when setResult calls it.
void HTTPMultiResultSnapshot::ClockSet(int64_t (*clock)()) { gClock = clock != nullptr ? clock : &HostClock; }

LW_HTTP_MULTI_GETTERS(HTTPMultiResultSnapshot, fImpl->counters)

}  // namespace API
