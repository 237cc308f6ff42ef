#pragma once
// Started operations: requests sent without waiting, each kept under a key
// until the synchronous form of the same operation collects its reply.
//
//     pending.Start(key, [&] { return client.do_send_async<Cmd>(arguments); });
//     return pending.Collect(key, [&] { return client.send<Cmd>(...); });
//
// A key holds at most one request: starting it again while it is pending
// sends nothing, and the first request stays the one that is collected
// (Replace sends anyway and keeps the new one).
// Collecting takes the request off the table before waiting on it, so a
// reply and an error alike are reported once, and the next call under that
// key sends afresh. A bounded collect (CollectWithin) that runs out of time
// leaves the request in the table, for the next collect to wait on again.
// Dropping the table (Clear, or its destruction) never waits: a reply that
// arrives afterwards is discarded by the connection.
//
// Threads: the thread that runs API calls owns the table; the connection's
// I/O thread only fulfils the handles and never touches the table.
#include <chrono>
#include <cstddef>
#include <future>
#include <map>
#include <utility>

#include "rpc/Client.h"

namespace API {
namespace Detail {

template <class Key, class R>
class PendingReplies {
public:
    PendingReplies() = default;
    PendingReplies(const PendingReplies&) = delete;
    PendingReplies& operator=(const PendingReplies&) = delete;

    // Keeps the handle `send()` returns under `key`, unless a request is
    // pending there already (then `send` is not called). An error of the
    // send itself is the handle's, reported when it is collected.
    template <class Send>
    void Start(const Key& key, Send&& send) {
        if (fPending.count(key) != 0) return;
        fPending.emplace(key, std::forward<Send>(send)());
    }

    // Keeps what `send()` returns under `key` in any case: a request that
    // was pending there is dropped unread, after `send` succeeded (should
    // it raise, the pending one stays).
    template <class Send>
    void Replace(const Key& key, Send&& send) {
        Quandrel::RPC::Future<R> started = std::forward<Send>(send)();
        const auto found = fPending.find(key);
        if (found == fPending.end())
            fPending.emplace(key, std::move(started));
        else
            found->second = std::move(started);
    }

    // The reply of the request pending under `key`, which leaves the table
    // before the wait; with none pending, what `call()` answers.
    template <class Call>
    R Collect(const Key& key, Call&& call) {
        const auto found = fPending.find(key);
        if (found == fPending.end()) return std::forward<Call>(call)();
        Quandrel::RPC::Future<R> pending = std::move(found->second);
        fPending.erase(found);
        return pending.get();
    }

    // The reply of the request pending under `key`, waited for at most
    // `bound` (a bound too far for the clock waits long, never expiring at
    // once); when it has not come, `late()` runs (and raises) and the request
    // stays pending. With none pending: std::future_error (no_state).
    template <class Rep, class Period, class Late>
    R CollectWithin(const Key& key, const std::chrono::duration<Rep, Period>& bound, Late&& late) {
        const auto found = fPending.find(key);
        if (found == fPending.end()) throw std::future_error(std::future_errc::no_state);
        if (!found->second.wait_for(bound)) std::forward<Late>(late)();
        Quandrel::RPC::Future<R> arrived = std::move(found->second);
        fPending.erase(found);
        return arrived.get();
    }

    // Drops every pending request without waiting for its reply.
    void Clear() noexcept { fPending.clear(); }

    bool IsPending(const Key& key) const { return fPending.count(key) != 0; }
    std::size_t size() const noexcept { return fPending.size(); }

private:
    std::map<Key, Quandrel::RPC::Future<R>> fPending;
};

}  // namespace Detail
}  // namespace API
