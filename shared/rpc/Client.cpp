#include "rpc/Client.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "rpc/Abandoner.h"
#include "rpc/Logging.h"
#include "rpc/MessageClient.h"
#include "rpc/ReplyWait.h"

namespace Quandrel {
namespace RPC {

namespace asio = boost::asio;
using MessageProtocol::Message;
using MessageProtocol::MessageClient;

// ---------------------------------------------------------------- errors

Client::ConnectionError::ConnectionError(const std::string& host, int port) : ConnectionError(host, port, NoName()) {
    addTypeName("ConnectionError");
}
Client::ConnectionError::ConnectionError(const std::string& host, int port, NoName) {
    setMessage(host + ":" + std::to_string(port));
}
Client::ConnectionTimeout::ConnectionTimeout(const std::string& host, int port) : ConnectionError(host, port) {
    addTypeName("ConnectionTimeout");
}
Client::BadResultCode::BadResultCode(int code) {
    setMessage(std::to_string(static_cast<std::uint32_t>(code)));
    addTypeName("BadResultCode");
}
Client::RequestAbandoned::RequestAbandoned(const std::string& request, bool sent, const std::string& reason)
    : std::runtime_error(request + ": request abandoned " + (sent ? "without a reply" : "before it was sent") + " (" +
                         reason + ")") {}

namespace Detail {

// Times one request: "RPC: <name> <microseconds> us" at INFO when its reply
// or error arrives.
class Benchmark {
public:
    explicit Benchmark(std::string name) : name_(std::move(name)), start_(std::chrono::system_clock::now()) {}
    Benchmark(const Benchmark&) = delete;
    ~Benchmark() {
        if (!reported_) report();
    }
    void report() {
        reported_ = true;
        if (!Logging::Detail::IsAllowed(Logging::INFO)) return;
        const auto elapsed = std::chrono::system_clock::now() - start_;
        QLOG(Logging::INFO) << "RPC: " << name_ << " "
                            << std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000 << " us";
    }

private:
    std::string name_;
    std::chrono::system_clock::time_point start_;
    bool reported_ = false;
};

}  // namespace Detail

namespace {

// One synchronous call's reply slot and request timer, in one allocation
// shared by the caller, the queued request and the request's callback;
// while its caller waits, also a link in its connection's list of waiting
// calls (Impl::waiting_).
//
// Giving a call up (Impl::giveUp) completes its slot with the error; when
// that comes before the reply, `givenUp` is set, and the I/O thread then
// does not send the request, or, when it has left already, lets the
// connection forget it: only the late completion, if the call has one,
// stays for its reply.
struct SyncCall : std::enable_shared_from_this<SyncCall> {
    explicit SyncCall(const std::string& name) : timer(name) {}

    // The reply or the error for the request, on the I/O thread (or on the
    // thread that fails the requests the I/O thread never got to): to the
    // caller, or to the late completion when the call was given up first.
    void settle(Expected<std::string> reply) {
        settled = true;
        timer.report();
        if (!late) {
            slot.complete(std::move(reply));
        } else if (!slot.complete(reply)) {
            late(std::move(reply));
        }
    }

    Detail::ReplySlot slot;
    Detail::Benchmark timer;
    // For a reply that comes after the call was given up; may be empty.
    MessageClient::Callback late;
    // Set, after `reason`, by whoever gave the call up before its reply came.
    std::atomic<bool> givenUp{false};
    std::string reason;
    // I/O thread: the request's identifier once it has left, and whether
    // its reply (or its error) has come.
    std::uint32_t id = 0;
    bool sent = false;
    bool settled = false;
    // While the caller waits (under Impl::waitingMutex_): the command's
    // name and the links.
    const std::string* name = nullptr;
    SyncCall* previous = nullptr;
    SyncCall* next = nullptr;
};

std::chrono::steady_clock::time_point SteadyNow() { return std::chrono::steady_clock::now(); }

// The bounds of a close (Detail::SetUnboundedClose).
constexpr std::chrono::milliseconds CloseLinger{1000};
constexpr std::chrono::seconds CloseBound{4};
std::atomic<bool> gUnboundedClose{false};

}  // namespace

bool Detail::SetUnboundedClose(bool unbounded) { return gUnboundedClose.exchange(unbounded); }

// ---------------------------------------------------------------- Impl

// Ownership and threads: callers touch only the hand-over state (under
// handoverMutex_), the mapper (under mapperMutex_), the list of waiting
// synchronous calls (under waitingMutex_) and the atomics of the wait
// (gauge_, spinners_, pollers_, outboxSize_). The message client, its
// socket and tables, and the loop's own state (watchUntil_, watching_)
// belong to the I/O thread. Members are ordered so that destruction releases
// the message client before the loop it refers to.
//
// Waiting (ReplyWait.h): a synchronous caller spins briefly for its reply
// before it sleeps, and the gauge says whether the I/O thread polls for the
// reply meanwhile instead of sleeping in the reactor. After it has delivered
// replies to spinning callers, the I/O thread watches the outbox for a short
// while: a script's next request usually follows within microseconds. A
// small call then needs no wake-up on the client's side, or only the
// cheapest, nobody spins for long, and a connection whose replies come late
// stops spinning altogether.
//
// Fork: a child process has a copy of every connection but none of their I/O
// threads. Around fork() every connection's two locks are held (so that the
// child inherits none taken by a thread it lacks), and in the child each
// inherited connection counts as lost: requests fail at once through the
// mapper, and stop() only closes the child's descriptor (see abandon()).
class Client::Impl {
public:
    using LateReply = Client::LateReply;

    struct Outgoing {
        std::string frame;  // HeaderSize bytes of room, then the body
        MessageClient::Callback callback;
        bool persistent = false;
        std::shared_ptr<std::promise<std::uint32_t>> sent;  // persistent requests only
        std::shared_ptr<SyncCall> call;                     // synchronous requests only
    };

    std::string host_;
    std::uint16_t port_ = 0;

    mutable std::mutex mapperMutex_;
    std::shared_ptr<const ExceptionMapper> mapper_ = std::make_shared<const ExceptionMapper>(&Client::DefaultExceptionMapper);

    // Held by pointer so that a forked child can leave the loop alone.
    std::unique_ptr<asio::io_context> loop_ = std::make_unique<asio::io_context>(1);
    std::shared_ptr<MessageClient> messageClient_;
    std::set<std::string> commands_;

    // Hand-over from callers to the I/O thread. Testing `stopped_` and
    // queueing happen under one lock, so no request can slip in after the
    // loop stopped taking work and wait for ever.
    std::mutex handoverMutex_;
    bool stopped_ = false;
    bool inherited_ = false;  // set in a forked child, with stopped_
    // A drain is posted, or the I/O thread is watching the outbox: a
    // hand-over need not wake the loop.
    bool drainComing_ = false;
    std::vector<Outgoing> outbox_;
    std::atomic<std::size_t> outboxSize_{0};

    // The synchronous calls waiting for their replies, for abandonWaiting();
    // each caller links its call in before the hand-over and out after the
    // wait. Once the connection is closing (beginClosing), the calls of
    // every thread but the closing one are refused instead.
    std::mutex waitingMutex_;
    SyncCall* waiting_ = nullptr;  // the first
    bool closing_ = false;
    std::thread::id closer_;
    std::string closingReason_;

    // How long the I/O thread watches the outbox after delivering replies.
    static constexpr std::chrono::microseconds WatchOutbox{50};
    // At most this many callers of the process spin at once, so that many
    // threads waiting on connections do not burn the machine.
    static constexpr int MaxSpinners = 2;
    static std::atomic<int> processSpinners_;
    Detail::WaitGauge gauge_;
    std::atomic<int> spinners_{0};  // callers spinning now
    std::atomic<int> pollers_{0};   // those of them that have the I/O thread poll
    const Detail::ReplySlot::Clock clock_ = &SteadyNow;
    std::chrono::steady_clock::time_point watchUntil_;  // I/O thread
    bool watching_ = false;                             // I/O thread

    std::thread thread_;

    ~Impl() {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.live.erase(this);
    }

    // Every connection of this process, for the fork handlers. Never
    // destroyed: the handlers cannot be unregistered and a fork may come
    // while statics are torn down.
    struct Registry {
        std::mutex mutex;
        std::set<Impl*> live;
    };
    static Registry& registry() {
        static Registry* const r = [] {
            auto* created = new Registry;
            pthread_atfork(&Impl::beforeFork, &Impl::afterForkInParent, &Impl::afterForkInChild);
            return created;
        }();
        return *r;
    }
    void enlist() {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.live.insert(this);
    }
    // Lock order: the registry, then per connection the hand-over lock, the
    // mapper lock and the lock of the waiting calls. Nothing else holds one
    // of these while taking another.
    static void beforeFork() {
        Registry& r = registry();
        r.mutex.lock();
        for (Impl* impl : r.live) {
            impl->handoverMutex_.lock();
            impl->mapperMutex_.lock();
            impl->waitingMutex_.lock();
        }
    }
    static void afterForkInParent() {
        Registry& r = registry();
        for (Impl* impl : r.live) {
            impl->waitingMutex_.unlock();
            impl->mapperMutex_.unlock();
            impl->handoverMutex_.unlock();
        }
        r.mutex.unlock();
    }
    static void afterForkInChild() {
        Registry& r = registry();
        for (Impl* impl : r.live) {
            impl->stopped_ = true;
            impl->inherited_ = true;
            impl->closing_ = false;  // the child's requests fail as lost ones
            impl->waitingMutex_.unlock();
            impl->mapperMutex_.unlock();
            impl->handoverMutex_.unlock();
        }
        r.mutex.unlock();
        // Spin turns held at the fork belong to threads the child lacks.
        processSpinners_.store(0, std::memory_order_relaxed);
    }

    std::shared_ptr<const ExceptionMapper> mapper() const {
        std::lock_guard<std::mutex> lock(mapperMutex_);
        return mapper_;
    }

    // Inside a catch block: the mapper's translation of the exception being
    // handled, or that exception when the mapper returns.
    [[noreturn]] void rethrowMapped() const {
        auto m = mapper();
        if (!*m) throw std::bad_function_call();
        (*m)();
        throw;
    }

    // Every error the connection reports to a caller passes here: the
    // exception that leaves the mapper for `error`.
    std::exception_ptr mapped(std::exception_ptr error) const {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            try {
                rethrowMapped();
            } catch (...) {
                return std::current_exception();
            }
        }
    }
    template <class E>
    std::exception_ptr mapped(const E& error) const {
        return mapped(std::make_exception_ptr(error));
    }

    static std::string reservedFrame(const std::string& name, const RecursiveAttribute& arguments) {
        std::string frame(Message::HeaderSize, '\0');
        RecursiveAttribute request(std::vector<RecursiveAttribute>{Pack(name), arguments});
        std::string body;
        Serialize(request, body);
        frame.append(body);
        return frame;
    }

    // Queues a request for the I/O thread; false when the loop has stopped.
    // The loop is woken only when no drain is pending and the I/O thread is
    // not watching the outbox already.
    bool handOver(Outgoing&& request) {
        std::lock_guard<std::mutex> lock(handoverMutex_);
        if (stopped_) return false;
        outbox_.push_back(std::move(request));
        outboxSize_.store(outbox_.size(), std::memory_order_release);
        if (!drainComing_) {
            drainComing_ = true;
            asio::post(*loop_, [this] { drain(); });
        }
        return true;
    }

    // I/O thread: hands every queued request to the framed connection.
    void drain() {
        std::vector<Outgoing> batch;
        {
            std::lock_guard<std::mutex> lock(handoverMutex_);
            batch.swap(outbox_);
            outboxSize_.store(0, std::memory_order_relaxed);
            drainComing_ = false;
        }
        for (auto& request : batch) {
            // Given up before it left: its caller has its error already.
            if (request.call && request.call->givenUp.load(std::memory_order_acquire)) continue;
            try {
                std::uint32_t id = messageClient_->send(std::move(request.frame), request.callback, request.persistent);
                if (request.sent) request.sent->set_value(id);
                if (request.call) {
                    request.call->id = id;
                    request.call->sent = true;
                }
            } catch (const MessageClient::ConnectionError& e) {
                fail(request, mapped(Client::ConnectionError(e.host(), e.port())));
            } catch (...) {
                fail(request, std::current_exception());
            }
        }
    }

    // I/O thread, after a batch of replies was delivered: watch the outbox
    // for a while when the connection's callers spin (and so come back with
    // their next request at once), or one spins now for its reply (a probe
    // of the gauge, whose verdict is not in yet).
    void delivered() {
        if (gauge_.spinning() || spinners_.load(std::memory_order_relaxed) > 0)
            watchUntil_ = clock_() + WatchOutbox;
    }

    // I/O thread, when no handler is ready: true to look again at once, false
    // to sleep in the reactor. Busy while a spinning caller has it poll for
    // its reply (which is then read as soon as it lands), and while watching
    // the outbox, until the next request comes or the watch ends; meanwhile
    // callers queue without posting (drainComing_ is held), and whatever they
    // queued is drained before the loop sleeps. Between looks for a reply
    // the thread yields: a thread waiting for its CPU (the serving side on
    // loopback, on a busy machine) then runs at once instead of after a time
    // slice, and on an idle CPU the yield returns at once. While it only
    // watches the outbox it spins between looks instead, on the outbox's
    // size: the next request is a memory read away.
    bool keepBusy() {
        using TimePoint = std::chrono::steady_clock::time_point;
        if (outboxSize_.load(std::memory_order_acquire) != 0) {
            watchUntil_ = TimePoint();  // what it watched for has come
            drain();
            return true;
        }
        const bool polling = pollers_.load(std::memory_order_relaxed) > 0;
        if (polling || (watchUntil_ != TimePoint() && clock_() < watchUntil_)) {
            if (!watching_) {
                std::lock_guard<std::mutex> lock(handoverMutex_);
                if (stopped_) return false;
                drainComing_ = true;
                watching_ = true;
            }
            if (polling) {
                std::this_thread::yield();
            } else {
                for (int i = 0; i < 64 && outboxSize_.load(std::memory_order_relaxed) == 0; ++i) Detail::SpinPause();
            }
            return true;
        }
        watchUntil_ = TimePoint();
        if (!watching_) return false;
        watching_ = false;
        bool pending;
        {
            std::lock_guard<std::mutex> lock(handoverMutex_);
            pending = !outbox_.empty();
            if (!pending) drainComing_ = false;
        }
        if (pending) drain();
        return pending;
    }

    // The error is handed on, not kept: a woken caller may be done with it
    // before this returns, and then the last reference is the caller's.
    static void fail(Outgoing& request, std::exception_ptr error) {
        if (request.sent)
            request.sent->set_exception(std::move(error));
        else if (request.callback)
            request.callback(Expected<std::string>(std::move(error)));
    }

    // I/O thread, after a loss: no request is taken from now on, and those
    // handed over but not yet sent fail like requests made after the loss.
    void onLoss() {
        std::vector<Outgoing> left;
        {
            std::lock_guard<std::mutex> lock(handoverMutex_);
            stopped_ = true;
            left.swap(outbox_);
        }
        for (auto& request : left) fail(request, mapped(Client::ConnectionError(host_, port_)));
    }

    std::future<std::string> send(const std::string& name, const RecursiveAttribute& arguments, bool useMapper) {
        auto promise = std::make_shared<std::promise<std::string>>();
        std::future<std::string> future = promise->get_future();
        Outgoing request;
        request.frame = reservedFrame(name, arguments);
        auto benchmark = std::make_shared<Detail::Benchmark>(name);
        request.callback = [promise, benchmark](Expected<std::string> reply) {
            benchmark->report();
            if (reply.valid())
                promise->set_value(std::move(reply.get()));
            else
                promise->set_exception(reply.error());
        };
        if (!handOver(std::move(request))) {
            Client::ConnectionError error(host_, port_);
            promise->set_exception(useMapper ? mapped(error) : std::make_exception_ptr(error));
        }
        return future;
    }

    // A caller's turn to spin, when the gauge says so and one of the
    // process's MaxSpinners is free; counted in spinners_, and in pollers_
    // when the I/O thread is to poll meanwhile (from before the hand-over,
    // so that it polls as soon as the request is out).
    class SpinTurn {
    public:
        explicit SpinTurn(Impl& impl) : impl_(impl), plan_(impl.gauge_.next()) {
            if (!plan_.spin) return;
            if (processSpinners_.fetch_add(1, std::memory_order_relaxed) >= MaxSpinners) {
                processSpinners_.fetch_sub(1, std::memory_order_relaxed);
                plan_ = Detail::WaitGauge::Plan();
                return;
            }
            impl.spinners_.fetch_add(1, std::memory_order_relaxed);
            if (plan_.poll) impl.pollers_.fetch_add(1, std::memory_order_relaxed);
            held_ = true;
        }
        ~SpinTurn() { release(); }
        SpinTurn(const SpinTurn&) = delete;
        SpinTurn& operator=(const SpinTurn&) = delete;
        const Detail::WaitGauge::Plan& plan() const { return plan_; }
        void release() {
            if (!held_) return;
            held_ = false;
            if (plan_.poll) impl_.pollers_.fetch_sub(1, std::memory_order_relaxed);
            impl_.spinners_.fetch_sub(1, std::memory_order_relaxed);
            processSpinners_.fetch_sub(1, std::memory_order_relaxed);
        }

    private:
        Impl& impl_;
        Detail::WaitGauge::Plan plan_;
        bool held_ = false;
    };

    // "<command> to <host>:<port>", for the errors of abandoned requests.
    std::string describe(const std::string& name) const { return name + " to " + host_ + ":" + std::to_string(port_); }

    // A synchronous call's registration while it waits: in the list of the
    // connection's waiting calls, and with the abandoner of the calling
    // thread, if it has one. Refused (RequestAbandoned, "before it was
    // sent") when that abandoner has abandoned already, or when the
    // connection is closing and the calling thread is not the one closing it.
    class Waiting {
    public:
        Waiting(Impl& impl, const std::shared_ptr<SyncCall>& sync, const std::string& name)
            : impl_(impl), sync_(*sync), abandoner_(Abandoner::current()) {
            if (abandoner_ != nullptr &&
                !abandoner_->enter([&impl, sync, request = impl.describe(name)](const std::string& reason) {
                    impl.giveUp(sync, request, reason);
                }))
                throw Client::RequestAbandoned(impl.describe(name), false, abandoner_->reason());
            std::unique_lock<std::mutex> lock(impl_.waitingMutex_);
            if (impl_.closing_ && impl_.closer_ != std::this_thread::get_id()) {
                const std::string reason = impl_.closingReason_;
                lock.unlock();
                if (abandoner_ != nullptr) abandoner_->leave();
                throw Client::RequestAbandoned(impl.describe(name), false, reason);
            }
            sync_.name = &name;
            sync_.next = impl_.waiting_;
            if (sync_.next != nullptr) sync_.next->previous = &sync_;
            impl_.waiting_ = &sync_;
        }
        ~Waiting() {
            {
                std::lock_guard<std::mutex> lock(impl_.waitingMutex_);
                (sync_.previous != nullptr ? sync_.previous->next : impl_.waiting_) = sync_.next;
                if (sync_.next != nullptr) sync_.next->previous = sync_.previous;
            }
            if (abandoner_ != nullptr) abandoner_->leave();
        }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        Impl& impl_;
        SyncCall& sync_;
        Abandoner* const abandoner_;
    };

    // Any thread: ends the wait of `call` with RequestAbandoned for
    // `request` ("Cmd to host:port") and `reason`, unless its reply came
    // first. Its request then never leaves, or the I/O thread lets the
    // connection forget it (see forget()). The connection must outlive the
    // call: the caller of abandonWaiting is on it, an abandoner runs this
    // before the caller's request can end (Abandoner::enter).
    void giveUp(const std::shared_ptr<SyncCall>& call, const std::string& request, const std::string& reason) {
        if (!call->slot.complete(
                Expected<std::string>(std::make_exception_ptr(Client::RequestAbandoned(request, true, reason)))))
            return;
        call->reason = reason;
        call->givenUp.store(true, std::memory_order_release);
        std::lock_guard<std::mutex> lock(handoverMutex_);
        if (stopped_) return;
        auto client = messageClient_;
        asio::post(*loop_, [client, call] { forget(*client, *call); });
    }

    // I/O thread, after the call was given up: when its request has left
    // and no reply has come, the connection drops the call, keeping only its
    // late completion, if any, for the reply. Posted after the call was
    // marked, so a drain that runs later does not send it at all.
    static void forget(MessageClient& client, SyncCall& call) {
        if (!call.sent || call.settled) return;
        client.giveUp(call.id, std::move(call.late));
    }

    // `closing`: from now on, refuse the calls of every other thread.
    void abandonWaiting(const std::string& reason, bool closing) {
        {
            // In a forked child the waiting calls are the parent threads'
            // (and their slots may be locked for good): none of the child's.
            std::lock_guard<std::mutex> lock(handoverMutex_);
            if (inherited_) return;
        }
        std::vector<std::pair<std::shared_ptr<SyncCall>, std::string>> calls;
        {
            // The list's lock is the last of the lock order: the calls are
            // given up after it is released.
            std::lock_guard<std::mutex> lock(waitingMutex_);
            if (closing && !closing_) {
                closing_ = true;
                closer_ = std::this_thread::get_id();
                closingReason_ = reason;
            }
            for (SyncCall* call = waiting_; call != nullptr; call = call->next)
                calls.emplace_back(call->shared_from_this(), describe(*call->name));
        }
        for (const auto& call : calls) giveUp(call.first, call.second, reason);
    }

    // The synchronous road: like send(), but the caller waits on a reply
    // slot of its own instead of a future, spinning first when that pays.
    // The wait ends early when the request is given up (abandonWaiting, or
    // the calling thread's Abandoner); a reply that comes after that goes to
    // `late`, when given, on the I/O thread.
    std::string call(const std::string& name, const RecursiveAttribute& arguments, LateReply late) {
        auto sync = std::make_shared<SyncCall>(name);
        if (late) {
            sync->late = [late = std::move(late)](Expected<std::string> reply) {
                if (reply.valid()) late(reply.get());
            };
        }
        Outgoing request;
        request.frame = reservedFrame(name, arguments);
        request.callback = [sync](Expected<std::string> reply) { sync->settle(std::move(reply)); };
        request.call = sync;
        // Registered before the hand-over: an abandonment can never miss a
        // request that is out.
        Waiting waiting(*this, sync, name);
        SpinTurn turn(*this);
        const auto start = turn.plan().spin ? clock_() : std::chrono::steady_clock::time_point();
        // Given up in between: not handed over (nor sent by the I/O thread,
        // should that come after the hand-over).
        if (sync->givenUp.load(std::memory_order_acquire))
            throw Client::RequestAbandoned(describe(name), false, sync->reason);
        if (!handOver(std::move(request))) std::rethrow_exception(mapped(Client::ConnectionError(host_, port_)));
        if (turn.plan().spin) {
            const bool caught = sync->slot.spin(start + Detail::WaitGauge::YieldAfter,
                                                start + Detail::WaitGauge::Bound, clock_);
            turn.release();
            if (!caught) sync->slot.wait();
            gauge_.waited(turn.plan(), caught, clock_() - start);
        } else {
            sync->slot.wait();
        }
        return sync->slot.take();
    }

    std::uint32_t sendWithPersistentCallback(const std::string& name, const RecursiveAttribute& arguments,
                                             MessageClient::Callback callback) {
        Outgoing request;
        request.frame = reservedFrame(name, arguments);
        request.callback = std::move(callback);
        request.persistent = true;
        request.sent = std::make_shared<std::promise<std::uint32_t>>();
        auto sent = request.sent->get_future();
        if (!handOver(std::move(request))) throw Client::ConnectionError(host_, port_);
        return sent.get();
    }

    void removePersistentCallback(std::uint32_t id) {
        std::lock_guard<std::mutex> lock(handoverMutex_);
        if (stopped_) return;
        auto client = messageClient_;
        asio::post(*loop_, [client, id] { client->removePersistentCallback(id); });
    }

    // I/O thread: runs handlers as they become ready; when none is, looks
    // again at once while keepBusy() says so, and sleeps in the reactor
    // otherwise. Ends when the loop stops or runs out of work.
    void serve() {
        asio::io_context& loop = *loop_;
        while (!loop.stopped()) {
            if (loop.poll() == 0 && !loop.stopped() && !keepBusy()) loop.run_one();
        }
    }

    void runLoop() {
        for (;;) {
            try {
                serve();
                return;
            } catch (const std::exception& e) {
                // A handler must never end the process: treat it as a loss.
                QLOG(Logging::ERROR) << "RPC: unexpected exception on the I/O thread: " << e.what();
            } catch (...) {
                QLOG(Logging::ERROR) << "RPC: unexpected exception on the I/O thread: unknown exception";
            }
            try {
                messageClient_->handle_error();
            } catch (...) {
            }
        }
    }

    // Closes the connection (waiting at most 4 seconds for the I/O thread to
    // carry the close out: the flush, then at most 1 second for the peer to
    // have everything, see closeAfterFlush; a test may lift both bounds),
    // stops the loop and joins the thread. A loop that has already stopped
    // (the connection was lost) is not waited for. Whatever is still
    // waiting afterwards fails with the connection error. In a forked
    // child: abandon() only.
    void stop() {
        bool wasStopped;
        {
            std::lock_guard<std::mutex> lock(handoverMutex_);
            if (inherited_) {
                abandon();
                return;
            }
            wasStopped = stopped_;
            stopped_ = true;
        }
        if (!wasStopped && thread_.joinable()) {
            // Requests already handed over (fire-and-forget destroy commands
            // among them) still leave before the connection closes.
            const bool bounded = !gUnboundedClose.load();
            auto closed = std::make_shared<std::promise<void>>();
            auto done = closed->get_future();
            auto client = messageClient_;
            asio::post(*loop_, [this, client, closed, bounded] {
                try {
                    drain();
                    client->closeAfterFlush(bounded ? CloseLinger : MessageClient::NoLingerBound,
                                            [closed] { closed->set_value(); });
                } catch (...) {
                    closed->set_exception(std::current_exception());
                }
            });
            // The posted close counts as the loop's work, so a loop that is
            // not stopped now runs it; one that is (it ran out of work when
            // the connection was lost) never will.
            if (!loop_->stopped()) {
                if (bounded)
                    done.wait_until(std::chrono::system_clock::now() + CloseBound);
                else
                    done.wait();
            }
        }
        loop_->stop();
        if (thread_.joinable()) thread_.join();
        // The I/O thread is gone: fail what it never got to.
        for (auto& request : outbox_) fail(request, std::make_exception_ptr(Client::ConnectionError(host_, port_)));
        outbox_.clear();
        if (messageClient_) messageClient_->handle_error();
    }

    // In a forked child, under the hand-over lock: closes this process's
    // descriptor, and keeps for good what belonged to the parent's I/O thread
    // (the loop, the message client with its callbacks, the requests not yet
    // drained, the thread handle). Destroying the loop would take locks that
    // thread may have held at the fork and touch the epoll instance the child
    // shares with the parent; the thread cannot be joined. No wait, no join.
    void abandon() {
        if (!messageClient_) return;
        messageClient_->abandonDescriptor();
        struct Remains {
            std::unique_ptr<asio::io_context> loop;
            std::shared_ptr<MessageClient> client;
            std::vector<Outgoing> outbox;
            std::thread thread;
        };
        static std::mutex keptMutex;
        static auto* const kept = new std::vector<std::unique_ptr<Remains>>;
        auto remains = std::make_unique<Remains>();
        remains->client = std::move(messageClient_);
        remains->loop = std::move(loop_);
        remains->outbox.swap(outbox_);
        remains->thread = std::move(thread_);
        std::lock_guard<std::mutex> lock(keptMutex);
        kept->push_back(std::move(remains));
    }
};

std::atomic<int> Client::Impl::processSpinners_{0};

// ---------------------------------------------------------------- Client

Client::Client(const std::string& host, std::uint16_t port, int timeoutSeconds) : impl_(new Impl) {
    impl_->host_ = host;
    impl_->port_ = port;
    if (timeoutSeconds < 1) timeoutSeconds = 10;
    try {
        impl_->messageClient_ = MessageClient::Create(*impl_->loop_, host, port, timeoutSeconds);
    } catch (const MessageClient::ConnectionTimeout& e) {
        throw ConnectionTimeout(e.host(), e.port());
    } catch (const MessageClient::ConnectionError& e) {
        throw ConnectionError(e.host(), e.port());
    }
    Impl* impl = impl_.get();
    impl_->messageClient_->setLossHandler([impl] { impl->onLoss(); });
    impl_->messageClient_->setIdleHandler([impl] { impl->delivered(); });
    impl_->enlist();
    impl_->loop_->restart();
    impl_->thread_ = std::thread([impl] { impl->runLoop(); });

    try {
        auto raw = impl_->send(Detail::GetTypeName(Identity<Detail::GetCommands>()),
                               RecursiveAttribute(std::vector<RecursiveAttribute>{}), false);
        auto names = deserialize_maybe_result<std::vector<std::string>>(raw.get());
        impl_->commands_.insert(names.begin(), names.end());
    } catch (...) {
        impl_->stop();
        throw;
    }
}

Client::~Client() {
    try {
        impl_->stop();
    } catch (...) {
    }
}

bool Client::hasCommandImpl(const std::string& name) const { return impl_->commands_.count(name) != 0; }

std::future<std::string> Client::sendImpl(const std::string& name, const RecursiveAttribute& arguments) const {
    if (!hasCommandImpl(name)) {
        std::promise<std::string> failed;
        failed.set_exception(mapped(std::make_exception_ptr(UnknownCommand(name))));
        return failed.get_future();
    }
    return impl_->send(name, arguments, true);
}

std::string Client::callImpl(const std::string& name, const RecursiveAttribute& arguments, LateReply late) const {
    if (!hasCommandImpl(name)) std::rethrow_exception(mapped(std::make_exception_ptr(UnknownCommand(name))));
    return impl_->call(name, arguments, std::move(late));
}

bool Client::CreatedBy(const std::string& body, RemoteId& id) noexcept {
    try {
        RecursiveAttribute reply;
        Deserialize(body, reply);
        const auto& elements = reply.elements<RecursiveAttribute>();
        if (Extract<int>(elements.at(0)) != RESULT_SUCCESS) return false;
        id = Extract<RemoteId>(elements.at(1));
        return !id.empty();
    } catch (...) {
        return false;
    }
}

void Client::sendUnmapped(const std::string& name, const RecursiveAttribute& arguments) const {
    if (hasCommandImpl(name)) impl_->send(name, arguments, false);
}

std::uint32_t Client::sendImplWithPersistentCallback(const std::string& name, const RecursiveAttribute& arguments,
                                                     std::function<void(Expected<std::string>)> callback) const {
    return impl_->sendWithPersistentCallback(name, arguments, std::move(callback));
}

void Client::removePersistentCallback(std::uint32_t id) const { impl_->removePersistentCallback(id); }

void Client::abandonWaiting(const std::string& reason) const { impl_->abandonWaiting(reason, false); }

void Client::beginClosing(const std::string& reason) const { impl_->abandonWaiting(reason, true); }

Client::ExceptionMapper Client::setExceptionMapper(ExceptionMapper mapper) const {
    auto next = std::make_shared<const ExceptionMapper>(std::move(mapper));
    std::lock_guard<std::mutex> lock(impl_->mapperMutex_);
    ExceptionMapper previous = *impl_->mapper_;
    impl_->mapper_ = std::move(next);
    return previous;
}

void Client::setDefaultExceptionMapper() const { setExceptionMapper(&Client::DefaultExceptionMapper); }

void Client::rethrow_mapped_exception() const { impl_->rethrowMapped(); }

std::exception_ptr Client::mapped(std::exception_ptr error) const { return impl_->mapped(std::move(error)); }

void Client::DefaultExceptionMapper() { throw; }

RecursiveAttribute Client::decodeReply(const std::string& body) const {
    RecursiveAttribute reply;
    Deserialize(body, reply);
    const auto& elements = reply.elements<RecursiveAttribute>();
    const int code = Extract<int>(elements.at(0));
    const RecursiveAttribute& payload = elements.at(1);
    if (code == RESULT_SUCCESS) return payload;
    if (code == RESULT_EXCEPTION) std::rethrow_exception(mapped(std::make_exception_ptr(Extract<Exception>(payload))));
    throw BadResultCode(code);
}

Client::ScopedExceptionMapper::ScopedExceptionMapper(const Client& client, ExceptionMapper mapper)
    : client_(client), previous_(client.setExceptionMapper(std::move(mapper))) {}

Client::ScopedExceptionMapper::~ScopedExceptionMapper() {
    // noexcept: a failure to restore ends the process.
    client_.setExceptionMapper(std::move(previous_));
}

}  // namespace RPC
}  // namespace Quandrel
