/*
 * Runs an RPC server on one asio io_context. listen() blocks in that loop, and the MessageServer
 * it starts reports session opening and closing and hands each request to Impl. A request is
 * unpacked into a command name and an argument, then dispatched to the registered command together
 * with a completion. The completion replies with the serialized result, or with the exception
 * mapper's error. A self-rearming timer drives the per-session and global tick listeners. The port
 * and the session count are atomics so other threads can read them, and stop() posts its work into
 * the loop when called from another thread while the loop runs.
 */
#include "rpc/Server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <map>

#include "rpc/Logging.h"
#include "rpc/MessageServer.h"

namespace Quandrel {
namespace RPC {

namespace asio = boost::asio;
using MessageProtocol::AbstractMessageSession;
using MessageProtocol::MessageServer;

ClientSession::~ClientSession() { QLOG(Logging::TRACE) << "Destroying RPC::ClientSession"; }

// Callbacks run last-registered first, and each is removed before it runs. A std::exception from
// one is logged and the remaining callbacks still run.
void ClientSession::cleanup() {
    QLOG(Logging::TRACE) << "RPC::ClientSession::cleanup";
    while (!cleanup_.empty()) {
        std::function<void()> callback = std::move(cleanup_.back());
        cleanup_.pop_back();
        try {
            callback();
        } catch (const std::exception& e) {
            QLOG(Logging::WARNING) << "Exception caught during session cleanup: " << e.what();
        }
    }
    QLOG(Logging::TRACE) << "RPC::ClientSession::cleanup finished";
}

class Server::Impl : public AbstractMessageSession::MessageHandler {
public:
    Impl(Server& owner, std::chrono::milliseconds tickInterval)
        : owner_(owner), tick_(loop_), tickInterval_(tickInterval) {}

    // The message server is reset here while loop_, which it was built on, still exists.
    ~Impl() override {
        globalListeners_.clear();
        mapper_ = nullptr;
        sessions_.clear();
        commands_.clear();
        messageServer_.reset();
        tick_.cancel();
    }

    // The handler re-arms the timer, so the interval counts from when the listeners finish. Any
    // error code, such as the cancel from stop() or the destructor, ends the chain.
    void armTick() {
        tick_.expires_after(tickInterval_);
        tick_.async_wait([this](const boost::system::error_code& ec) {
            if (ec) return;
            for (auto& entry : sessions_)
                for (TimerTickListener* l : entry.second->timerTickListeners()) l->onTimerTick();
            for (TimerTickListener* l : globalListeners_) l->onTimerTick();
            armTick();
        });
    }

    void registerCommandImpl(const std::string& name, CommandFunction command) {
        QLOG(Logging::TRACE) << "Register RPC Command: " << name;
        // A duplicate name or an empty function throws, and the table is left unchanged.
        if (commands_.count(name)) {
            QLOG(Logging::ERROR) << "RPC Command already registered: " << name;
            throw std::logic_error("Command already registered: " + name);
        }
        if (!command) throw std::logic_error("Invalid ExecuteFunction.");
        commands_.emplace(name, std::move(command));
    }

    void notifySessionCreated(AbstractMessageSession& session) override {
        sessions_.emplace(&session, std::make_shared<ClientSession>());
        // Mirrored into an atomic so that getNumberOfSessions() can read it without touching the
        // map.
        sessionCount_ = sessions_.size();
    }

    // A session not in the table, for example after stop() cleared it, is ignored. The copy of the
    // shared_ptr keeps the ClientSession alive while its cleanup runs after the entry is erased.
    void notifySessionClosed(AbstractMessageSession& session) override {
        auto it = sessions_.find(&session);
        if (it == sessions_.end()) return;
        auto client = it->second;
        sessions_.erase(it);
        sessionCount_ = sessions_.size();
        client->cleanup();
    }

    // Answers a failing request with the mapper's exception, or not at all.
    void replyError(const Reply& reply) {
        // Called only from catch handlers, so the mapper can rethrow the active exception as an
        // Exception. If the mapper is missing, returns normally or throws anything else, the
        // request gets no reply.
        try {
            if (!mapper_) throw std::bad_function_call();
            mapper_();
        } catch (const Exception& e) {
            std::string body;
            Serialize(Pack(std::make_tuple(RESULT_EXCEPTION, Pack(std::make_tuple(e.getTypeNames(), e.getMessage())))),
                      body);
            reply(std::move(body));
        } catch (...) {
        }
    }

    void handleRequest(AbstractMessageSession& session, std::string body, Reply reply) override {
        try {
            RecursiveAttribute request;
            Deserialize(body, request);
            // The request body is a pair of the command name and its argument. An unknown name
            // throws UnknownCommand and is answered through replyError.
            std::tuple<std::string, RecursiveAttribute> parts;
            Unpack(request, parts);
            const std::string& name = std::get<0>(parts);

            auto command = commands_.find(name);
            if (command == commands_.end()) throw UnknownCommand(name);
            auto client = sessions_.find(&session);
            // A request from a session no longer in the table gets no reply, and its socket stops
            // receiving.
            if (client == sessions_.end()) {
                session.socket().shutdown(asio::ip::tcp::socket::shutdown_receive);
                return;
            }

            const auto start = clock_();
            // The command may call this at once or later. It logs the elapsed microseconds, then
            // replies with (RESULT_SUCCESS, value). An invalid future, or a get() that throws the
            // command's exception, goes to replyError instead.
            Completion done = [this, name, reply, start](std::future<RecursiveAttribute> result) {
                if (Logging::Detail::IsAllowed(Logging::INFO)) {
                    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(clock_() - start).count();
                    QLOG(Logging::INFO) << "RPC: " << name << " " << us << " us";
                }
                try {
                    if (!result.valid()) throw std::future_error(std::future_errc::no_state);
                    std::string bytes;
                    Serialize(Pack(std::make_tuple(RESULT_SUCCESS, result.get())), bytes);
                    reply(std::move(bytes));
                } catch (...) {
                    replyError(reply);
                }
            };
            command->second(*client->second, std::get<1>(parts), std::move(done));
        } catch (...) {
            replyError(reply);
        }
    }

    Server& owner_;
    asio::io_context loop_;
    asio::steady_timer tick_;
    const std::chrono::milliseconds tickInterval_;
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    std::unique_ptr<MessageServer> messageServer_;
    std::map<std::string, CommandFunction> commands_;
    std::map<AbstractMessageSession*, std::shared_ptr<ClientSession>> sessions_;
    std::function<void()> mapper_;
    std::unordered_set<TimerTickListener*> globalListeners_;
    std::atomic<std::uint16_t> port_{0};
    std::atomic<std::size_t> sessionCount_{0};
};

Server::Server(std::chrono::milliseconds tickInterval) : impl_(new Impl(*this, tickInterval)) {
    // Built in registers the command that lists every registered name, in the map's sorted key
    // order. The tick is armed now, but it fires only while listen() runs the loop.
    do_register<std::tuple<>>(
        Detail::GetTypeName(Identity<Detail::GetCommands>()),
        [impl = impl_.get()](ClientSession&) {
            std::vector<std::string> names;
            names.reserve(impl->commands_.size());
            for (const auto& c : impl->commands_) names.push_back(c.first);
            return names;
        },
        Detail::ArgumentTypeIsVoid<true>(), Detail::ResultTypeTag<std::vector<std::string>>());
    impl_->armTick();
}

Server::~Server() = default;

void Server::listen(std::uint16_t port) { listen("0.0.0.0", port); }

void Server::listen(const std::string& address, std::uint16_t port) {
    // Blocks until the loop stops. port_ is set before run() and reset to 0 after, so a nonzero
    // getLocalPort() from another thread means the server is accepting.
    auto server = std::make_unique<MessageServer>(
        impl_->loop_, asio::ip::tcp::endpoint(asio::ip::make_address(address), port), impl_.get());
    server->start_accept();
    MessageServer* serving = server.get();
    impl_->messageServer_ = std::move(server);  // closed by stop(), deleted with the server
    impl_->port_ = serving->port();
    impl_->loop_.run();
    impl_->port_ = 0;
}

std::uint16_t Server::getLocalPort() const { return impl_->port_; }

void Server::stop() {
    // Cleans up and forgets every session even when the loop has already stopped, and only closes
    // the acceptor and stops the loop while it still runs.
    auto stopNow = [impl = impl_.get()] {
        for (auto& entry : impl->sessions_) entry.second->cleanup();
        impl->sessions_.clear();
        impl->sessionCount_ = 0;
        if (impl->loop_.stopped()) return;
        if (impl->messageServer_) impl->messageServer_->close();
        impl->tick_.cancel();
        impl->loop_.stop();
    };
    // From another thread while the loop runs: let the loop do it, so that
    // the session table is only ever touched there.
    if (!impl_->loop_.stopped() && impl_->port_ != 0 && !impl_->loop_.get_executor().running_in_this_thread()) {
        std::promise<void> done;
        auto f = done.get_future();
        // The lambda captures done by reference, which works because f.wait() below keeps this
        // frame alive until set_value() has run.
        asio::post(impl_->loop_, [&] {
            stopNow();
            done.set_value();
        });
        f.wait();
        return;
    }
    stopNow();
}

bool Server::is_running() const { return !impl_->loop_.stopped(); }

std::size_t Server::getNumberOfSessions() const { return impl_->sessionCount_; }

void Server::post_task(std::function<void()> task) { asio::post(impl_->loop_, std::move(task)); }

void Server::addGlobalTimerTickListener(TimerTickListener& l) { impl_->globalListeners_.insert(&l); }
void Server::removeGlobalTimerTickListener(TimerTickListener& l) { impl_->globalListeners_.erase(&l); }

void Server::registerCommandImpl(const std::string& name, CommandFunction command) {
    impl_->registerCommandImpl(name, std::move(command));
}

void Server::setExceptionMapper(const std::function<void()>& mapper) { impl_->mapper_ = mapper; }
void Server::setClock(Clock clock) { impl_->clock_ = std::move(clock); }

}  // namespace RPC
}  // namespace Quandrel
