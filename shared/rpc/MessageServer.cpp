#include "rpc/MessageServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "rpc/Compression.h"
#include "rpc/Logging.h"

namespace Quandrel {
namespace RPC {
namespace MessageProtocol {

namespace asio = boost::asio;
using boost::system::error_code;

std::uint64_t AbstractMessageSession::fId = 0;

std::uint64_t AbstractMessageSession::getId() { return fId; }

AbstractMessageSession::AbstractMessageSession(asio::io_context& loop, MessageHandler* handler)
    : loop_(loop), socket_(loop), handler_(handler), id_(fId++) {
    QLOG(Logging::INFO) << "Session " << id_ << " created";
}

AbstractMessageSession::~AbstractMessageSession() = default;

MessageSession::MessageSession(asio::io_context& loop, MessageHandler* handler, Sessions* sessions)
    : AbstractMessageSession(loop, handler), sessions_(sessions), receive_(std::string()) {
    QLOG(Logging::TRACE) << "Creating MessageSession";
}

MessageSession::~MessageSession() {
    QLOG(Logging::TRACE) << "Destroying MessageSession";
    QLOG(Logging::INFO) << "Session " << id_ << " destroyed";
    error_code ignored;
    socket_.close(ignored);
}

void MessageSession::read_header() {
    receive_.data().resize(Message::HeaderSize);
    auto self = shared_from_this();
    asio::async_read(socket_, asio::buffer(&receive_.data()[0], Message::HeaderSize),
                     [self](const error_code& ec, std::size_t) { self->on_read_header(ec); });
}

void MessageSession::on_read_header(const error_code& ec) {
    if (ec || !receive_.decode_header()) {
        leave();
        return;
    }
    auto self = shared_from_this();
    asio::async_read(socket_,
                     asio::buffer(&receive_.data()[Message::HeaderSize], receive_.data().size() - Message::HeaderSize),
                     [self](const error_code& e, std::size_t) { self->on_read_body(e); });
}

void MessageSession::on_read_body(const error_code& ec) {
    if (ec) {
        leave();
        return;
    }
    const Message::Header h = receive_.header();
    std::string body;
    if (h.flags & Message::FlagCompressed) {
        try {
            body = Uncompress(receive_.body(), receive_.body() + receive_.bodySize());
        } catch (const std::exception& e) {
            QLOG(Logging::CRITICAL) << "RPC Error: Message decompression failed. Reason: " << e.what();
            leave();
            return;
        }
    } else {
        body.assign(receive_.body(), receive_.bodySize());
    }
    std::weak_ptr<MessageSession> weak = shared_from_this();
    asio::io_context& loop = loop_;
    const std::uint32_t id = h.id;
    // The reply may come from any thread, any time; a session that has gone
    // by then drops it.
    auto reply = [weak, &loop, id](std::string payload) {
        asio::dispatch(loop, [weak, id, payload = std::move(payload)]() mutable {
            if (auto session = weak.lock()) session->write(id, std::move(payload));
        });
    };
    handler_->handleRequest(*this, std::move(body), std::move(reply));
    // The next request is read at once; replies go out as they are produced.
    if (!left_) read_header();
}

void MessageSession::write(std::uint32_t id, std::string payload) {
    if (left_) return;
    std::string frame(Message::HeaderSize, '\0');
    frame.append(payload);
    try {
        writeQueue_.push_back(Message::FromReservedFrame(std::move(frame), id));
    } catch (const std::exception& e) {
        // A reply that cannot be framed must not leave the client waiting for
        // ever: end the session so its requests fail.
        QLOG(Logging::ERROR) << "RPC Error: cannot send reply: " << e.what();
        leave();
        return;
    }
    if (writeQueue_.size() == 1) write_next();
}

void MessageSession::write_next() {
    auto self = shared_from_this();
    const std::string& frame = writeQueue_.front().data();
    asio::async_write(socket_, asio::buffer(frame),
                      [self](const error_code& ec, std::size_t bytes) { self->on_written(ec, bytes); });
}

void MessageSession::on_written(const error_code& ec, std::size_t) {
    if (ec) {
        leave();
        return;
    }
    writeQueue_.pop_front();
    if (!writeQueue_.empty()) write_next();
}

void MessageSession::leave() {
    if (left_) return;
    left_ = true;
    auto self = shared_from_this();  // keeps us alive while we leave
    handler_->notifySessionClosed(*this);
    sessions_->erase(self);
}

void MessageSession::close() {
    error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
}

namespace {
template <class F>
void labelled(const char* label, F&& step) {
    error_code ec;
    step(ec);
    if (ec) throw boost::system::system_error(ec, label);
}
}  // namespace

MessageServer::MessageServer(asio::io_context& loop, const asio::ip::tcp::endpoint& endpoint,
                             AbstractMessageSession::MessageHandler* handler)
    : loop_(loop), acceptor_(loop), handler_(handler) {
    labelled("open", [&](error_code& ec) { acceptor_.open(endpoint.protocol(), ec); });
    labelled("set_option", [&](error_code& ec) { acceptor_.set_option(asio::socket_base::reuse_address(true), ec); });
    labelled("bind", [&](error_code& ec) { acceptor_.bind(endpoint, ec); });
    labelled("listen", [&](error_code& ec) { acceptor_.listen(128, ec); });
}

MessageServer::~MessageServer() { close(); }

std::uint16_t MessageServer::port() const {
    error_code ec;
    auto ep = acceptor_.local_endpoint(ec);
    return ec ? 0 : ep.port();
}

void MessageServer::start_accept() {
    QLOG(Logging::TRACE) << "MessageServer::start_accept";
    auto session = std::make_shared<MessageSession>(loop_, handler_, &sessions_);
    acceptor_.async_accept(session->socket(), [this, session](const error_code& ec) {
        // Closing the acceptor (server stop) is not an error to report, and
        // the server may be gone by the time the aborted handler runs.
        if (ec == asio::error::operation_aborted) return;
        if (ec) {
            QLOG(Logging::CRITICAL) << "MessageServer::start_accept ERROR: " << ec.message();
            return;
        }
        handler_->notifySessionCreated(*session);
        labelled("set_option",
                 [&](error_code& e) { session->socket().set_option(asio::socket_base::keep_alive(true), e); });
        error_code ignored;
        session->socket().set_option(asio::ip::tcp::no_delay(true), ignored);
        sessions_.insert(session);
        session->read_header();
        start_accept();
    });
}

void MessageServer::close() {
    error_code ignored;
    acceptor_.close(ignored);
    for (const auto& s : sessions_) static_cast<MessageSession&>(*s).close();
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quandrel
