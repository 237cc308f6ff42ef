#pragma once
// What the DHCPv4 and DHCPv6 clients and their session information share:
// the counter snapshot of a session information and the background perform
// of a client.
//
// Threads: the thread that runs API calls; the connection's I/O thread only
// fulfils a pending perform's reply.
#include <map>
#include <string>
#include <tuple>

#include "api/core/PrivateExceptions.h"
#include "api/detail/PendingReplies.h"
#include "api/detail/SendTo.h"
#include "rpc/ClientObject.h"

namespace API {
namespace Detail {

// The last "GetCurrentStats" reply of a session information: the server's
// time stamp and its counters by key. A refresh replaces both whole, so a
// key the server stopped sending is gone; a failed refresh changes nothing.
template <class GetCurrentStats>
class DHCPCounterSnapshot {
public:
    void refresh(const Quandrel::RPC::AbstractClientObject& info) {
        auto reply = SendTo<GetCurrentStats>(info);
        timestamp = reply.timestamp;
        counters = std::move(reply.counters);
    }

    // CounterUnavailable naming the key when the last reply lacked it.
    long long counter(const char* key) const {
        const auto found = counters.find(key);
        if (found == counters.end()) throw PrivateExceptions::CounterUnavailable(key);
        return found->second;
    }

    std::map<std::string, long long> counters;
    long long timestamp = 0;
};

// The one "Perform" a client may have sent without waiting. The foreground
// perform collects it instead of sending; dropping it never waits.
template <class Perform>
class DHCPPerform {
public:
    void perform(const Quandrel::RPC::AbstractClientObject& client) {
        fPending.Collect(0, [&] { SendTo<Perform>(client); });
    }

    // Sends unless a perform is pending already.
    void start(const Quandrel::RPC::AbstractClientObject& client) {
        fPending.Start(0, [&] { return SendAsyncTo<Perform>(client); });
    }

    // Sends; the perform pending before, if any, is dropped unread (after
    // the send, so one that cannot be handed over leaves it pending).
    void restart(const Quandrel::RPC::AbstractClientObject& client) {
        fPending.Replace(0, [&] { return SendAsyncTo<Perform>(client); });
    }

    void drop() noexcept { fPending.Clear(); }

private:
    PendingReplies<int, void> fPending;
};

}  // namespace Detail
}  // namespace API
