#pragma once
// Giving up the requests of a background thread that is being stopped.
//
// A packet dump's download thread and a tunnel's thread wait for replies
// that no script waits for. Requests have no time-out, so a server that
// never answers one would hold the thread, and with it whoever stops and
// joins it, for ever. The stopping thread abandons them instead: the
// synchronous request the background thread waits for at that moment fails
// at once with Client::RequestAbandoned (its frame is not sent if it has not
// left yet; its reply, if it ever comes, is dropped, or handed to the late
// completion a create leaves, see Client::create), and every later one fails
// the same way without being sent. Asynchronous requests (futures) are not
// touched: nobody blocks on them.
//
// Threads: the background thread enters a Scope for its whole run, and its
// synchronous requests on any client are then tied to this abandoner. Any
// thread may call abandon(), before, during or after that run; the first
// reason given stands.
#include <functional>
#include <mutex>
#include <string>

namespace Quandrel {
namespace RPC {

class Client;

class Abandoner {
public:
    Abandoner() = default;
    Abandoner(const Abandoner&) = delete;
    Abandoner& operator=(const Abandoner&) = delete;

    // Ties the calling thread's synchronous requests to `abandoner` until
    // the scope ends. Scopes nest; the innermost counts.
    class Scope {
    public:
        explicit Scope(Abandoner& abandoner) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Abandoner* previous_;
    };

    // `reason` completes the errors' texts ("the tunnel is stopping").
    void abandon(const std::string& reason) noexcept;
    bool abandoned() const;

private:
    friend class Client;

    // Gives up the registered request with the reason given.
    using GiveUp = std::function<void(const std::string& reason)>;

    // The abandoner the calling thread's requests are tied to, or none.
    static Abandoner* current() noexcept;
    // Client side, around one synchronous wait. enter() registers how to
    // give the request up; false when abandoned already (nothing is
    // registered, and the request is not to be sent). abandon() runs
    // `giveUp` under the lock that leave() takes, so the connection it
    // refers to outlives the run: its caller is still inside the request.
    bool enter(GiveUp giveUp);
    void leave() noexcept;
    std::string reason() const;

    mutable std::mutex mutex_;
    bool abandoned_ = false;
    std::string reason_;
    GiveUp waiting_;
};

}  // namespace RPC
}  // namespace Quandrel
