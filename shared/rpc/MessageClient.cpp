#include "rpc/MessageClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/system/system_error.hpp>
#include <boost/throw_exception.hpp>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "rpc/Command.h"
#include "rpc/Descriptors.h"
#include "rpc/Logging.h"

namespace Quandrel {
namespace RPC {
namespace MessageProtocol {

namespace asio = boost::asio;
using boost::system::error_code;

namespace {
constexpr std::size_t MaxGather = 64;  // frames per gathered write
// While a closing connection waits for the peer, the check runs after every
// read and on a timer: first soon (on loopback and a LAN the peer's
// acknowledgement is usually there within a round trip), then less often.
constexpr std::chrono::microseconds FirstSettleCheck{250};
constexpr std::chrono::microseconds LastSettleCheck{10000};
}  // namespace

MessageClient::MessageClient(asio::io_context& loop)
    : loop_(loop), socket_(loop), timer_(loop), lingerTimer_(loop) {}

std::shared_ptr<MessageClient> MessageClient::Create(asio::io_context& loop, const std::string& host,
                                                     std::uint16_t port, int timeoutSeconds) {
    auto client = std::make_shared<MessageClient>(loop);
    client->self_ = client;
    try {
        client->connect(host, port, std::chrono::seconds(timeoutSeconds));
    } catch (const ConnectionError&) {
        throw;
    } catch (...) {
        throw ConnectionError(host, port);
    }
    return client;
}

void MessageClient::connect(const std::string& host, std::uint16_t port, std::chrono::seconds timeout) {
    host_ = host;
    port_ = port;

    asio::ip::tcp::resolver resolver(loop_);
    // An empty host resolves as no name at all: the loopback addresses.
    auto endpoints = resolver.resolve(host, std::to_string(port), asio::ip::tcp::resolver::address_configured);

    timer_.expires_after(timeout);
    auto self = self_.lock();
    timer_.async_wait([self](const error_code& ec) {
        if (ec == asio::error::operation_aborted) return;
        if (ec) {
            QLOG(Logging::ERROR) << "Unexpected error_code in connection timeout handler: " << ec.message();
            return;
        }
        QLOG(Logging::INFO) << "Connection timeout detected. Closing the socket!";
        error_code ignored;
        self->socket_.close(ignored);
    });

    // The addresses in the resolver's order, each on a new socket, until one
    // connects; a socket the time-out closed ends the attempt. Each socket is
    // opened here, close-on-exec (Descriptors.h), not by Asio's range
    // connect, which opens them without the flag.
    error_code result = asio::error::not_found;
    for (const auto& entry : endpoints) {
        const asio::ip::tcp::endpoint endpoint = entry.endpoint();
        error_code ignored;
        socket_.close(ignored);
        result = OpenCloseOnExec(socket_, endpoint.protocol());
        if (result) continue;
        result = asio::error::would_block;
        socket_.async_connect(endpoint, [&result](const error_code& ec) { result = ec; });
        // No I/O thread yet: drive the loop here, one handler at a time.
        while (result == asio::error::would_block) {
            if (loop_.run_one() == 0) break;
        }
        if (!result || !socket_.is_open()) break;
    }
    if (result || !socket_.is_open()) {
        error_code ignored;
        timer_.cancel();
        socket_.close(ignored);
        // Let the cancelled timer's handler run so nothing refers to us.
        loop_.restart();
        loop_.poll();
        throw ConnectionTimeout(host, port);
    }

    QLOG(Logging::TRACE) << "Timer: Connection succeeded. Canceling the timer.";
    timer_.cancel();
    error_code ignored;
    // Small request frames must leave at once, not wait for the previous
    // reply's acknowledgement.
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    socket_.non_blocking(true, ignored);
    start_read();
}

std::uint32_t MessageClient::send(std::string frame, Callback callback, bool persistent) {
    if (!socket_.is_open()) {
        QLOG(Logging::ERROR) << "RPC::MessageProtocol::MessageClient: send failed because socket is not open.";
        throw ConnectionError(host_, port_);
    }
    // Stamped once the frame is known to be sendable, with an identifier no
    // request of this connection holds: a reply then reaches only its own
    // request, however long an older one has waited.
    Message message = Message::FromReservedFrame(std::move(frame), 0);
    Message::Header header = message.header();
    do {
        header.id = nextId_();
    } while (taken(header.id));
    Message::EncodeHeader(&message.data()[0], header);
    // Registered before the frame is queued: a reply can never outrun it.
    (persistent ? persistent_ : pending_).emplace(header.id, std::move(callback));
    writeQueue_.push_back(std::move(message));
    if (!writing_) start_write();
    return header.id;
}

bool MessageClient::taken(std::uint32_t id) const {
    return pending_.count(id) != 0 || persistent_.count(id) != 0 || givenUp_.count(id) != 0;
}

void MessageClient::removePersistentCallback(std::uint32_t id) { persistent_.erase(id); }

void MessageClient::giveUp(std::uint32_t id, Callback late) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    if (late) {
        it->second = std::move(late);
        return;
    }
    Callback dropped = std::move(it->second);
    pending_.erase(it);
    givenUp_.insert(id);
}

// Writes as much of the queue as the socket takes right now; what is left
// goes out with one asynchronous gathered write at a time.
void MessageClient::start_write() {
    while (!writeQueue_.empty() && socket_.is_open()) {
        std::vector<asio::const_buffer> buffers;
        buffers.reserve(std::min(writeQueue_.size(), MaxGather));
        std::size_t offset = frontOffset_;
        for (auto& m : writeQueue_) {
            buffers.emplace_back(m.data().data() + offset, m.data().size() - offset);
            offset = 0;
            if (buffers.size() == MaxGather) break;
        }
        error_code ec;
        std::size_t n = socket_.write_some(buffers, ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) {
            writing_ = true;
            auto self = self_.lock();
            socket_.async_write_some(buffers, [self](const error_code& e, std::size_t written) {
                self->handle_write(e, written);
            });
            return;
        }
        if (ec) {
            writing_ = false;
            handle_error();
            return;
        }
        handle_write(error_code(), n);
    }
}

void MessageClient::handle_write(const error_code& ec, std::size_t written) {
    if (ec) {
        writing_ = false;
        handle_error();
        return;
    }
    while (written > 0 && !writeQueue_.empty()) {
        const std::size_t left = writeQueue_.front().data().size() - frontOffset_;
        if (written >= left) {
            written -= left;
            writeQueue_.pop_front();
            frontOffset_ = 0;
        } else {
            frontOffset_ += written;
            written = 0;
        }
    }
    if (writing_) {
        // Completion of an asynchronous write: continue with what is queued.
        writing_ = false;
        start_write();
    }
    if (closing_ && writeQueue_.empty() && !writing_) halfClose();
}

void MessageClient::closeAfterFlush(std::chrono::milliseconds linger, std::function<void()> closed) {
    onClosed_ = std::move(closed);
    linger_ = linger;
    if (!socket_.is_open()) {
        handle_error();
        return;
    }
    closing_ = true;
    if (writeQueue_.empty() && !writing_) halfClose();
}

void MessageClient::halfClose() {
    if (!closing_ || !socket_.is_open()) return;
    closing_ = false;
    settling_ = true;
    error_code ec;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
    finQueued_ = !ec;
    settleBy_ = linger_ == NoLingerBound ? std::chrono::steady_clock::time_point::max()
                                         : std::chrono::steady_clock::now() + linger_;
    settleInterval_ = FirstSettleCheck;
    settle();
}

void MessageClient::settle() {
    if (!settling_ || !socket_.is_open()) return;
    const auto now = std::chrono::steady_clock::now();
    if (peerHasEverything() || now >= settleBy_) {
        handle_error();
        return;
    }
    lingerTimer_.expires_at(std::min(settleBy_, now + settleInterval_));
    settleInterval_ = std::min(settleInterval_ * 2, LastSettleCheck);
    auto self = self_.lock();
    lingerTimer_.async_wait([self](const error_code& e) {
        if (!e) self->settle();
    });
}

// Linux: SIOCOUTQ counts the bytes written and not yet acknowledged by the
// peer's TCP, plus one for the FIN once the sending side is shut down (the
// kernel keeps sending the FIN of a closed socket); SIOCINQ counts the bytes
// received and not yet read. Acknowledgements are cumulative, so an
// outgoing count of at most the FIN means every data byte has arrived.
// Every request must also have its reply: a reply that arrived after the
// close would draw a reset from our side, and a peer whose write fails drops
// the connection with the requests it has not read yet. Requests given up
// without a late completion do not count: nobody needs their replies, and
// a peer that fails to write one has answered every other request by then.
bool MessageClient::peerHasEverything() {
    if (!pending_.empty()) return false;
    const int fd = socket_.native_handle();
    int unacknowledged = 0;
    int unread = 0;
    if (::ioctl(fd, SIOCOUTQ, &unacknowledged) != 0 || ::ioctl(fd, SIOCINQ, &unread) != 0) return false;
    return unacknowledged <= (finQueued_ ? 1 : 0) && unread == 0;
}

void MessageClient::start_read() {
    std::size_t size;
    char* space = reader_.space(size);
    auto self = self_.lock();
    socket_.async_read_some(asio::buffer(space, size),
                            [self](const error_code& ec, std::size_t n) { self->handle_read(ec, n); });
}

void MessageClient::handle_read(const error_code& ec, std::size_t received) {
    if (ec) {
        handle_error();
        return;
    }
    reader_.received(received);
    std::uint32_t id;
    std::string body;
    for (;;) {
        const FrameReader::Next next = reader_.next(id, body);
        if (next == FrameReader::Refused) {
            handle_error();
            return;
        }
        if (next == FrameReader::NeedMore) break;
        deliver(id, Expected<std::string>(std::move(body)));
    }
    if (!socket_.is_open()) return;
    if (settling_ && peerHasEverything()) {
        handle_error();
        return;
    }
    start_read();
    if (onIdle_) onIdle_();
}

void MessageClient::deliver(std::uint32_t id, Expected<std::string> reply) {
    try {
        auto it = pending_.find(id);
        if (it != pending_.end()) {
            Callback callback = std::move(it->second);
            pending_.erase(it);
            callback(std::move(reply));
            return;
        }
        it = persistent_.find(id);
        if (it != persistent_.end()) {
            it->second(std::move(reply));
            return;
        }
        if (givenUp_.erase(id) != 0) return;  // nobody waits for it any more
        QLOG(Logging::ERROR) << "Client received response with unknown message id: " << id;
    } catch (const std::exception& e) {
        QLOG(Logging::ERROR) << "Caught exception from the client callback: " << e.what();
    }
}

void MessageClient::handle_error() {
    std::map<std::uint32_t, Callback> waiting;
    waiting.swap(pending_);
    givenUp_.clear();
    close();
    for (auto& entry : waiting) {
        try {
            entry.second(Expected<std::string>::fromException(ConnectionError(host_, port_)));
        } catch (const std::exception& e) {
            QLOG(Logging::ERROR) << "MessageClient::handle_error: caught exception from the client callback. Reason: "
                                 << e.what();
        } catch (...) {
            QLOG(Logging::ERROR)
                << "MessageClient::handle_error: caught exception from the client callback. Reason: unknown exception.";
        }
    }
    settling_ = false;
    if (!lost_) {
        lost_ = true;
        if (onLoss_) onLoss_();
    }
    lingerTimer_.cancel();
    if (onClosed_) {
        auto closed = std::move(onClosed_);
        onClosed_ = nullptr;
        closed();
    }
}

void MessageClient::abandonDescriptor() {
    if (abandoned_ || !socket_.is_open()) return;
    abandoned_ = true;
    // Not socket_.close() nor release(): both go through the event loop's
    // reactor, whose epoll instance this process shares with the parent.
    ::close(socket_.native_handle());
}

void MessageClient::close() {
    if (!socket_.is_open()) return;
    try {
        error_code ec;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
        // Not connected any more (the peer closed too, after a half-close
        // that waited for it): nothing left to shut down.
        if (ec && ec != asio::error::not_connected) boost::throw_exception(boost::system::system_error(ec, "shutdown"));
    } catch (const std::exception& e) {
        QLOG(Logging::ERROR) << "MessageClient::close: socket::shutdown: caught " << Demangle(typeid(e).name())
                             << ": " << e.what();
    } catch (...) {
        QLOG(Logging::ERROR) << "MessageClient::close: socket::shutdown: caught unknown exception";
    }
    try {
        socket_.close();
    } catch (const std::exception& e) {
        QLOG(Logging::ERROR) << "MessageClient::close: socket::close: caught " << Demangle(typeid(e).name()) << ": "
                             << e.what();
    } catch (...) {
        QLOG(Logging::ERROR) << "MessageClient::close: socket::close: caught unknown exception";
    }
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quandrel
