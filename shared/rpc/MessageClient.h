#pragma once
// The framed TCP connection under a Client.
//
// Threads: Create() runs on the calling thread before the I/O thread exists
// and drives the event loop itself while connecting. Afterwards everything
// here (socket, read buffer, write queue, both callback tables) belongs to
// the I/O thread that runs the loop; send(), close() and the handlers run
// there only. Pending handlers hold a strong reference, so the object lives
// until the last one has run.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "rpc/Expected.h"
#include "rpc/Message.h"

namespace Quandrel {
namespace RPC {
namespace MessageProtocol {

class MessageClient : public std::enable_shared_from_this<MessageClient> {
public:
    // The connection is gone or could not be made. Deliberately not a
    // Quandrel::RPC::Exception: requests waiting when the connection breaks
    // receive it without passing the connection's exception mapper.
    class ConnectionError : public virtual std::exception {
    public:
        ConnectionError(std::string host, int port) : host_(std::move(host)), port_(port) {}
        const char* what() const noexcept override { return "ConnectionError"; }
        const std::string& host() const { return host_; }
        int port() const { return port_; }

    private:
        std::string host_;
        int port_;
    };
    class ConnectionTimeout : public ConnectionError {
    public:
        using ConnectionError::ConnectionError;
        const char* what() const noexcept override { return "ConnectionTimeout"; }
    };

    using Callback = std::function<void(Expected<std::string>)>;

    // Resolves and connects within `timeoutSeconds` (counted from the end of
    // resolution) on a close-on-exec socket, and starts the read loop. Throws ConnectionError when the
    // host cannot be resolved, ConnectionTimeout when no address accepts in
    // time (refused and unreachable included).
    static std::shared_ptr<MessageClient> Create(boost::asio::io_context& loop, const std::string& host,
                                                 std::uint16_t port, int timeoutSeconds);

    // I/O thread. `frame` holds Message::HeaderSize bytes of room followed by
    // the body. Registers the callback, queues the frame and returns the
    // message identifier: the next one of the identifier source that no
    // request of this connection still holds (once the counter has wrapped,
    // those are skipped). Throws ConnectionError when the socket is closed
    // and std::runtime_error "Message is too long: N" for an oversized body.
    std::uint32_t send(std::string frame, Callback callback, bool persistent);
    void removePersistentCallback(std::uint32_t id);
    // I/O thread. The caller of request `id` has given up waiting for it:
    // its callback, and whatever that holds, goes now. The reply, should it
    // come, is handed to `late` when one is given (which keeps the request
    // among those the close waits for), and dropped quietly otherwise; until
    // then the identifier stays taken. Nothing for an identifier that is not
    // waiting for its reply.
    void giveUp(std::uint32_t id, Callback late);
    // Where identifiers come from: Message::get_unique_id, the process-wide
    // counter, unless a test sets another source.
    void setIdSource(std::function<std::uint32_t()> next) { nextId_ = std::move(next); }
    void close();
    // Fails every waiting request with ConnectionError and closes.
    void handle_error();
    // Ends the connection without losing what is queued: once every queued
    // frame is written, the sending side is shut down; the socket closes as
    // soon as the peer closes its side, or as soon as the peer's TCP has
    // acknowledged every byte written and no received byte is left unread
    // (closing with unread input would send a reset that can destroy data
    // the peer has not read yet), at the latest `linger` after the shutdown
    // (NoLingerBound: no bound); then handle_error(). `closed` runs once the
    // socket is closed.
    static constexpr std::chrono::milliseconds NoLingerBound = std::chrono::milliseconds::max();
    void closeAfterFlush(std::chrono::milliseconds linger, std::function<void()> closed);
    // In a process forked from the one that made the connection: closes this
    // process's descriptor and nothing else. The socket object, its event
    // loop and its epoll registration belong to the parent's I/O thread,
    // which does not exist here, and the connection itself is still the
    // parent's: nothing is written, shut down or deregistered.
    void abandonDescriptor();
    bool isOpen() const { return socket_.is_open(); }

    const std::string& host() const { return host_; }
    std::uint16_t port() const { return port_; }

    // Called on the I/O thread after a connection loss has failed the
    // waiting requests (the Client stops taking requests then).
    void setLossHandler(std::function<void()> handler) { onLoss_ = std::move(handler); }
    // Called on the I/O thread after a batch of received frames has been
    // handled and the next read is armed.
    void setIdleHandler(std::function<void()> handler) { onIdle_ = std::move(handler); }

    MessageClient(boost::asio::io_context& loop);

private:
    void connect(const std::string& host, std::uint16_t port, std::chrono::seconds timeout);
    void start_write();
    void handle_write(const boost::system::error_code& ec, std::size_t written);
    void start_read();
    void handle_read(const boost::system::error_code& ec, std::size_t received);
    void deliver(std::uint32_t id, Expected<std::string> reply);
    bool taken(std::uint32_t id) const;
    void halfClose();
    // Checks whether the closing connection may end now; re-arms the check
    // with a growing interval until the deadline.
    void settle();
    bool peerHasEverything();

    std::weak_ptr<MessageClient> self_;
    boost::asio::io_context& loop_;
    std::string host_;
    std::uint16_t port_ = 0;

    FrameReader reader_;

    // Whole frames waiting to leave, oldest first. One write is in flight at
    // a time; it may gather several queued frames. frontOffset_ counts the
    // bytes of the front frame already written.
    std::deque<Message> writeQueue_;
    std::size_t frontOffset_ = 0;
    bool writing_ = false;

    std::map<std::uint32_t, Callback> pending_;
    std::map<std::uint32_t, Callback> persistent_;
    // Requests given up without a late completion whose replies have not
    // come: a reply is dropped quietly, and the identifier is not reused.
    std::set<std::uint32_t> givenUp_;
    std::function<std::uint32_t()> nextId_ = &Message::get_unique_id;
    std::function<void()> onLoss_;
    std::function<void()> onIdle_;
    std::function<void()> onClosed_;
    // closing_: waiting for the queue to empty before the half-close;
    // settling_: half-closed, waiting until the peer has everything.
    std::chrono::milliseconds linger_{0};
    std::chrono::steady_clock::time_point settleBy_;
    std::chrono::microseconds settleInterval_{0};
    bool closing_ = false;
    bool settling_ = false;
    bool finQueued_ = false;
    bool lost_ = false;
    bool abandoned_ = false;

    boost::asio::ip::tcp::socket socket_;
    boost::asio::steady_timer timer_;
    boost::asio::steady_timer lingerTimer_;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quandrel
