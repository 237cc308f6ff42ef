#pragma once
// The serving side's framed transport: an acceptor and one session per
// accepted connection.
//
// Threads: everything here runs on the thread that runs the event loop (the
// one inside Server::listen). The only entry for other threads is a
// session's reply function, which hands its bytes to the loop.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "rpc/Message.h"

namespace Quandrel {
namespace RPC {
namespace MessageProtocol {

class AbstractMessageSession {
public:
    // How sessions report to their owner.
    class MessageHandler {
    public:
        using Reply = std::function<void(std::string)>;
        virtual void handleRequest(AbstractMessageSession& session, std::string body, Reply reply) = 0;
        virtual void notifySessionClosed(AbstractMessageSession& session) = 0;
        virtual void notifySessionCreated(AbstractMessageSession& session) = 0;
        virtual ~MessageHandler() = default;
    };

    AbstractMessageSession(boost::asio::io_context& loop, MessageHandler* handler);
    virtual ~AbstractMessageSession();

    boost::asio::ip::tcp::socket& socket() { return socket_; }
    std::uint64_t id() const { return id_; }
    // The identifier the next session object will get.
    static std::uint64_t getId();

protected:
    boost::asio::io_context& loop_;
    boost::asio::ip::tcp::socket socket_;
    MessageHandler* handler_;
    std::uint64_t id_;

private:
    static std::uint64_t fId;
};

class MessageSession : public AbstractMessageSession, public std::enable_shared_from_this<MessageSession> {
public:
    using Sessions = std::set<std::shared_ptr<AbstractMessageSession>>;

    MessageSession(boost::asio::io_context& loop, MessageHandler* handler, Sessions* sessions);
    ~MessageSession() override;

    void read_header();
    // Loop thread: frames `payload` as the reply to request `id` and queues it.
    void write(std::uint32_t id, std::string payload);
    void leave();
    // Closes the socket at once (server stop).
    void close();

private:
    void on_read(const boost::system::error_code& ec, std::size_t received);
    void on_request(std::uint32_t id, std::string body);
    void write_next();
    void on_written(const boost::system::error_code& ec, std::size_t bytes);

    Sessions* sessions_;
    std::deque<Message> writeQueue_;
    std::size_t frontOffset_ = 0;
    bool writing_ = false;
    FrameReader reader_;
    bool left_ = false;
};

class MessageServer {
public:
    // Opens, binds and listens (backlog 128); throws the socket layer's
    // system error labelled "open", "set_option", "bind" or "listen".
    MessageServer(boost::asio::io_context& loop, const boost::asio::ip::tcp::endpoint& endpoint,
                  AbstractMessageSession::MessageHandler* handler);
    ~MessageServer();

    void start_accept();
    std::uint16_t port() const;
    // Closes the acceptor and every open session.
    void close();
    std::size_t sessionCount() const { return sessions_.size(); }

private:
    boost::asio::io_context& loop_;
    boost::asio::ip::tcp::acceptor acceptor_;
    MessageSession::Sessions sessions_;
    AbstractMessageSession::MessageHandler* handler_;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quandrel
