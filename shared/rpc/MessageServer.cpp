/*
 * Accepts TCP connections and gives each one a MessageSession, which reads frames, hands every
 * request to the MessageHandler along with a reply function, and writes the framed replies back in
 * the order they are produced. The server's sessions_ set owns each accepted session, and each
 * armed read or write wait also holds a strong reference to its session. leave() removes the
 * session from that set, so the session is destroyed once its last pending handler has run. Reply
 * functions hold only a weak reference, so a reply that arrives after the session is gone is
 * dropped.
 */
#include "rpc/MessageServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>


#include "rpc/Logging.h"

namespace Quandrel {
namespace RPC {
namespace MessageProtocol {

namespace asio = boost::asio;
using boost::system::error_code;

// Counter shared by all sessions; getId() returns the identifier the next session will take, not
// one already in use.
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

void MessageSession::read_header() {
    std::size_t size;
    char* space = reader_.space(size);
    // The captured strong reference keeps the session alive until the read completes; the read
    // fills whatever room the reader offers, not only a header.
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(space, size),
                            [self](const error_code& ec, std::size_t n) { self->on_read(ec, n); });
}

void MessageSession::on_read(const error_code& ec, std::size_t received) {
    if (ec) {
        leave();
        return;
    }
    reader_.received(received);
    std::uint32_t id;
    std::string body;
    // A single read can carry several whole frames, so each one is handled before the next read.
    // left_ is checked on every pass because a reply written inline during on_request can fail and
    // call leave().
    while (!left_) {
        const FrameReader::Next next = reader_.next(id, body);
        if (next == FrameReader::Refused) {
            leave();
            return;
        }
        if (next == FrameReader::NeedMore) break;
        on_request(id, std::move(body));
    }
    // The next request is read at once; replies go out as they are produced.
    if (!left_) read_header();
}

void MessageSession::on_request(std::uint32_t id, std::string body) {
    // A weak reference, so an outstanding reply does not keep a closed session alive.
    std::weak_ptr<MessageSession> weak = shared_from_this();
    asio::io_context& loop = loop_;
    // The reply may come from any thread, any time; a session that has gone
    // by then drops it.
    auto reply = [weak, &loop, id](std::string payload) {
        // When called on the loop thread, dispatch runs the write inline; from any other thread it
        // queues the write to the loop.
        asio::dispatch(loop, [weak, id, payload = std::move(payload)]() mutable {
            if (auto session = weak.lock()) session->write(id, std::move(payload));
        });
    };
    handler_->handleRequest(*this, std::move(body), std::move(reply));
}

void MessageSession::write(std::uint32_t id, std::string payload) {
    if (left_) return;
    // Leaves HeaderSize bytes of room for FromReservedFrame, which fills them with the header for
    // `id`.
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
    // While a wait is armed, on_written resumes the queue, so starting a second writer here would
    // break frame order.
    if (!writing_) write_next();
}

// Writes what the socket takes at once; the rest leaves with one
// asynchronous write at a time, frames in queue order.
void MessageSession::write_next() {
    while (!writeQueue_.empty() && !left_) {
        const std::string& frame = writeQueue_.front().data();
        error_code ec;
        // The socket is non-blocking (set in start_accept). A partial write advances frontOffset_:
        // for a 100-byte frame, writing 60 bytes then 40 bytes pops it.
        const std::size_t n = socket_.write_some(
            asio::buffer(frame.data() + frontOffset_, frame.size() - frontOffset_), ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) {
            writing_ = true;
            auto self = shared_from_this();
            // Waits for writability instead of writing asynchronously; on_written then retries
            // write_some from frontOffset_.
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
    // Only the first call acts. The local reference keeps the session alive, because erasing it
    // from the set may drop the last owner.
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
    // Turns an error-code call into a boost::system::system_error that carries `label`.
    error_code ec;
    step(ec);
    if (ec) throw boost::system::system_error(ec, label);
}
}  // namespace

MessageServer::MessageServer(asio::io_context& loop, const asio::ip::tcp::endpoint& endpoint,
                             AbstractMessageSession::MessageHandler* handler)
    : loop_(loop), acceptor_(loop), handler_(handler) {
    labelled("open", [&](error_code& ec) { acceptor_.open(endpoint.protocol(), ec); });
    // Set before bind so that the address can be rebound while old connections still linger.
    labelled("set_option", [&](error_code& ec) { acceptor_.set_option(asio::socket_base::reuse_address(true), ec); });
    labelled("bind", [&](error_code& ec) { acceptor_.bind(endpoint, ec); });
    labelled("listen", [&](error_code& ec) { acceptor_.listen(128, ec); });
}

MessageServer::~MessageServer() { close(); }

std::uint16_t MessageServer::port() const {
    error_code ec;
    auto ep = acceptor_.local_endpoint(ec);
    // Returns 0 when the acceptor has no local endpoint, for example after close().
    return ec ? 0 : ep.port();
}

void MessageServer::start_accept() {
    QLOG(Logging::TRACE) << "MessageServer::start_accept";
    // The session joins sessions_ only after a successful accept; until then the handler's capture
    // keeps it alive. Any other error is logged and accepting stops.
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
        // A failure here throws out of the completion handler to whoever runs the loop.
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
    // The set holds base pointers. close() does not erase sessions; each one leaves when its
    // pending read fails.
    for (const auto& s : sessions_) static_cast<MessageSession&>(*s).close();
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quandrel
