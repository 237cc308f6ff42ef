#include "rpc/MessageServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <cstring>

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
    : AbstractMessageSession(loop, handler), sessions_(sessions) {
    QLOG(Logging::TRACE) << "Creating MessageSession";
}

MessageSession::~MessageSession() {
    QLOG(Logging::TRACE) << "Destroying MessageSession";
    QLOG(Logging::INFO) << "Session " << id_ << " destroyed";
    error_code ignored;
    socket_.close(ignored);
}

namespace {
constexpr std::size_t InitialReceiveBuffer = 64 * 1024;
}  // namespace

void MessageSession::read_header() {
    std::size_t need = Message::HeaderSize;
    if (readLen_ - readPos_ >= Message::HeaderSize) {
        Message::Header h;
        if (Message::DecodeHeader(receive_.data() + readPos_, h)) need = h.totalLength;
    }
    if (readPos_ > 0 && receive_.size() - readPos_ < std::max(need, InitialReceiveBuffer / 2)) {
        std::memmove(&receive_[0], receive_.data() + readPos_, readLen_ - readPos_);
        readLen_ -= readPos_;
        readPos_ = 0;
    }
    if (receive_.size() < std::max(readPos_ + need, InitialReceiveBuffer)) receive_.resize(std::max(readPos_ + need, InitialReceiveBuffer));
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(&receive_[readLen_], receive_.size() - readLen_),
                            [self](const error_code& ec, std::size_t n) { self->on_read(ec, n); });
}

void MessageSession::on_read(const error_code& ec, std::size_t received) {
    if (ec) {
        leave();
        return;
    }
    readLen_ += received;
    while (!left_ && readLen_ - readPos_ >= Message::HeaderSize) {
        Message::Header h;
        if (!Message::DecodeHeader(receive_.data() + readPos_, h)) {  // logged there
            leave();
            return;
        }
        if (readLen_ - readPos_ < h.totalLength) break;  // the rest is on its way
        if (!on_frame(receive_.data() + readPos_, h)) {
            leave();
            return;
        }
        readPos_ += h.totalLength;
    }
    if (readPos_ == readLen_) readPos_ = readLen_ = 0;
    // The next request is read at once; replies go out as they are produced.
    if (!left_) read_header();
}

bool MessageSession::on_frame(const char* p, const Message::Header& h) {
    const char* data = p + Message::HeaderSize;
    const std::size_t size = h.totalLength - Message::HeaderSize;
    std::string body;
    if (h.flags & Message::FlagCompressed) {
        try {
            body = Uncompress(data, data + size);
        } catch (const std::exception& e) {
            QLOG(Logging::CRITICAL) << "RPC Error: Message decompression failed. Reason: " << e.what();
            return false;
        }
    } else {
        body.assign(data, size);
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
    return true;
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
    if (!writing_) write_next();
}

// Writes what the socket takes at once; the rest leaves with one
// asynchronous write at a time, frames in queue order.
void MessageSession::write_next() {
    while (!writeQueue_.empty() && !left_) {
        const std::string& frame = writeQueue_.front().data();
        error_code ec;
        const std::size_t n = socket_.write_some(
            asio::buffer(frame.data() + frontOffset_, frame.size() - frontOffset_), ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) {
            writing_ = true;
            auto self = shared_from_this();
            socket_.async_wait(asio::ip::tcp::socket::wait_write,
                               [self](const error_code& e) { self->on_written(e, 0); });
            return;
        }
        if (ec) {
            leave();
            return;
        }
        frontOffset_ += n;
        if (frontOffset_ == frame.size()) {
            writeQueue_.pop_front();
            frontOffset_ = 0;
        }
    }
}

void MessageSession::on_written(const error_code& ec, std::size_t) {
    writing_ = false;
    if (ec) {
        leave();
        return;
    }
    write_next();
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
        session->socket().non_blocking(true, ignored);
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
