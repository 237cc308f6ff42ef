#pragma once
// The serving side of the protocol, for a process that answers clients.
//
// Threads: one thread runs everything of a server, the one inside listen().
// Commands are registered and the mapper set before listen(), after it has
// returned, or from a task queued with post_task(). post_task(), stop() and
// the completion functions handed to commands may be used from any thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "rpc/Command.h"
#include "rpc/Exception.h"
#include "rpc/Pack.h"

namespace Quandrel {
namespace RPC {

class TimerTickListener {
public:
    virtual void onTimerTick() = 0;
    virtual ~TimerTickListener() = default;
};

// What a server keeps per connection; handed to every command.
class ClientSession {
public:
    virtual ~ClientSession();
    // Runs the cleanup callbacks, last added first, and forgets them.
    void cleanup();
    void addCleanupCallback(std::function<void()> callback) { cleanup_.push_back(std::move(callback)); }
    void addTimerTickListener(TimerTickListener& l) { listeners_.insert(&l); }
    void removeTimerTickListener(TimerTickListener& l) { listeners_.erase(&l); }
    const std::unordered_set<TimerTickListener*>& timerTickListeners() const { return listeners_; }

private:
    std::vector<std::function<void()>> cleanup_;
    std::unordered_set<TimerTickListener*> listeners_;
};

namespace Detail {
template <class T>
std::future<T> MakeReadyFuture(T value) {
    std::promise<T> p;
    p.set_value(std::move(value));
    return p.get_future();
}
template <bool>
struct ArgumentTypeIsVoid {};
template <class R>
struct ResultTypeTag {};
}  // namespace Detail

class Server {
public:
    // A command completes once, on any thread, with its result tree or error.
    using Completion = std::function<void(std::future<RecursiveAttribute>)>;
    using CommandFunction = std::function<void(ClientSession&, RecursiveAttribute, Completion)>;

    // Timer tick listeners are called every `tickInterval` on the serving
    // loop.
    explicit Server(std::chrono::milliseconds tickInterval = std::chrono::milliseconds(100));
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Serves on the port of every IPv4 address, blocking until stop().
    void listen(std::uint16_t port);
    // Serves on one address; port 0 picks a free port (see getLocalPort).
    void listen(const std::string& address, std::uint16_t port);
    // The port being served, 0 before listen() has bound. Any thread.
    std::uint16_t getLocalPort() const;

    // Cleans every client session up, closes the acceptor and every open
    // connection, and makes listen() return. Any thread.
    void stop();
    bool is_running() const;
    std::size_t getNumberOfSessions() const;
    void post_task(std::function<void()> task);

    void addGlobalTimerTickListener(TimerTickListener& listener);
    void removeGlobalTimerTickListener(TimerTickListener& listener);

    void registerCommandImpl(const std::string& name, CommandFunction command);
    // Called inside a catch block for every failing request; throws the
    // Quandrel::RPC::Exception to answer with. A mapper that returns, or
    // throws anything else, leaves the request unanswered.
    void setExceptionMapper(const std::function<void()>& mapper);

    // The clock the logged command durations are read from (the steady
    // clock unless replaced). Set before listen(); tests give one they move.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void setClock(Clock clock);

    // Registers a synchronous typed command: `f(session, arguments...)`
    // returns Cmd::result_type (or nothing).
    template <class Cmd, class F>
    void registerCommand(F f) {
        using Args = typename Cmd::argument_type;
        using R = typename Cmd::result_type;
        do_register<Args>(Communication::GetTypeName(Identity<Cmd>()), std::move(f),
                          Detail::ArgumentTypeIsVoid<std::tuple_size<Args>::value == 0>(), Detail::ResultTypeTag<R>());
    }

    // Registers a command that completes later: `f(session, arguments tuple,
    // completion)`; complete with ReplyWith(value) or ReplyWithError().
    template <class Cmd, class F>
    void registerAsyncCommand(F f) {
        using Args = typename Cmd::argument_type;
        registerCommandImpl(Communication::GetTypeName(Identity<Cmd>()),
                            [f = std::move(f)](ClientSession& s, RecursiveAttribute tree, Completion done) {
                                Args args;
                                Unpack(tree, args);
                                f(s, std::move(args), std::move(done));
                            });
    }

    template <class Args, class F, bool NoArgs, class R>
    void do_register(const std::string& name, F f, Detail::ArgumentTypeIsVoid<NoArgs>, Detail::ResultTypeTag<R>) {
        registerCommandImpl(name, [f = std::move(f)](ClientSession& s, RecursiveAttribute tree, Completion done) {
            RecursiveAttribute result;
            if constexpr (NoArgs) {
                result = call(f, s);
            } else {
                Args args;
                Unpack(tree, args);
                result = std::apply([&](auto&&... a) { return call(f, s, std::forward<decltype(a)>(a)...); },
                                    std::move(args));
            }
            done(Detail::MakeReadyFuture(std::move(result)));
        });
    }

    template <class T>
    static std::future<RecursiveAttribute> ReplyWith(T&& value) {
        return Detail::MakeReadyFuture(Pack(std::forward<T>(value)));
    }
    static std::future<RecursiveAttribute> ReplyWithError(std::exception_ptr error) {
        std::promise<RecursiveAttribute> p;
        p.set_exception(error);
        return p.get_future();
    }

private:
    // Packs the typed function's result; a command without result answers
    // with an empty INT32 array.
    template <class F, class... A>
    static RecursiveAttribute call(F& f, ClientSession& s, A&&... a) {
        using R = decltype(f(s, std::forward<A>(a)...));
        if constexpr (std::is_void<R>::value) {
            f(s, std::forward<A>(a)...);
            return RecursiveAttribute();
        } else {
            return Pack(f(s, std::forward<A>(a)...));
        }
    }

    class Impl;
    std::unique_ptr<Impl> impl_;
};

inline void PostTask(Server& server, std::function<void()> task) { server.post_task(std::move(task)); }

}  // namespace RPC
}  // namespace Quandrel
