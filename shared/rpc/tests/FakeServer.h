#pragma once
// A loopback server for client tests that frames, unframes and answers by
// hand (plain sockets, hand-written header bytes, zlib only to inflate what
// the client compressed). It listens on 127.0.0.1 and an ephemeral port.
//
// Each connection is served on its own thread; the test's handler decides
// what to answer for each request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "HandWire.h"

namespace fake {

struct Request {
    std::uint32_t id = 0;
    std::uint8_t flags = 0;
    std::string wireBody;  // as received (maybe compressed)
    std::string body;      // inflated
    std::string command;
    std::string arguments;  // raw bytes of the argument node
};

inline std::string Header(std::uint8_t version, std::uint8_t flags, std::uint16_t options, std::uint32_t id,
                          std::uint32_t total) {
    std::string h(12, '\0');
    h[0] = static_cast<char>(version);
    h[1] = static_cast<char>(flags);
    h[2] = static_cast<char>(options >> 8);
    h[3] = static_cast<char>(options);
    for (int i = 0; i < 4; ++i) h[4 + i] = static_cast<char>(id >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i) h[8 + i] = static_cast<char>(total >> (24 - 8 * i));
    return h;
}

inline std::string Frame(std::uint32_t id, const std::string& body, std::uint8_t flags = 0) {
    return Header(1, flags, 0, id, static_cast<std::uint32_t>(body.size() + 12)) + body;
}

inline std::string Deflate(const std::string& text) {
    uLongf n = compressBound(text.size());
    std::string out(n, '\0');
    compress2(reinterpret_cast<Bytef*>(&out[0]), &n, reinterpret_cast<const Bytef*>(text.data()), text.size(), -1);
    out.resize(n);
    return out;
}

class Peer {
public:
    explicit Peer(int fd) : fd_(fd) {}
    void sendRaw(const std::string& bytes) {
        std::lock_guard<std::mutex> lock(writeMutex_);
        for (std::size_t off = 0; off < bytes.size();) {
            ssize_t n = ::send(fd_, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return;
            off += static_cast<std::size_t>(n);
        }
    }
    void reply(const Request& r, const std::string& body) { sendRaw(Frame(r.id, body)); }
    void close() { ::shutdown(fd_, SHUT_RDWR); }

private:
    int fd_;
    std::mutex writeMutex_;
};

using Handler = std::function<void(Peer&, const Request&)>;

class Server {
public:
    Server() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 16) != 0)
            throw std::runtime_error("fake server: cannot listen");
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~Server() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        acceptor_.join();
        std::vector<std::thread> sessions;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (int fd : fds_) ::shutdown(fd, SHUT_RDWR);
            sessions.swap(sessions_);
        }
        for (auto& t : sessions) t.join();
    }

    std::uint16_t port() const { return port_; }

    // The commands the handshake lists.
    std::vector<std::string> commands{"Test.Echo", "Test.Value", "Test.Fail", "Test.Flag"};
    // When set, the handshake is answered with this body instead of the list.
    std::string handshakeReply;
    // Called for every request except the handshake; default: success, no payload.
    Handler handler = [](Peer& p, const Request& r) { p.reply(r, hand::Success()); };
    // When set, a connection whose client has ended its sending side stays
    // open on this side until the server is destroyed: a peer that never
    // closes.
    bool keepOpen = false;

    // Every request received, handshake included, in arrival order.
    std::vector<Request> received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }
    std::size_t count() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_.size();
    }
    // Waits until `n` requests have arrived; false if they do not within
    // 30 seconds (a fault, not a slow machine).
    bool waitFor(std::size_t n) {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, std::chrono::seconds(30), [&] { return received_.size() >= n; });
    }
    void closeAll() {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int fd : fds_) ::shutdown(fd, SHUT_RDWR);
    }

private:
    static bool readAll(int fd, char* p, std::size_t n) {
        while (n > 0) {
            ssize_t r = ::recv(fd, p, n, 0);
            if (r <= 0) return false;
            p += r;
            n -= static_cast<std::size_t>(r);
        }
        return true;
    }

    void acceptLoop() {
        for (;;) {
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) return;
            if (stopping_) {
                ::close(fd);
                return;
            }
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            std::lock_guard<std::mutex> lock(mutex_);
            fds_.insert(fd);
            sessions_.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd) {
        Peer peer(fd);
        for (;;) {
            char h[12];
            if (!readAll(fd, h, 12)) break;
            Request r;
            r.flags = static_cast<std::uint8_t>(h[1]);
            for (int i = 0; i < 4; ++i) r.id = (r.id << 8) | static_cast<unsigned char>(h[4 + i]);
            std::uint32_t total = 0;
            for (int i = 0; i < 4; ++i) total = (total << 8) | static_cast<unsigned char>(h[8 + i]);
            r.wireBody.resize(total - 12);
            if (!readAll(fd, &r.wireBody[0], r.wireBody.size())) break;
            r.body = r.wireBody;
            if (r.flags & 1) {
                uLongf n = 256u * 1024 * 1024;
                std::string out(n, '\0');
                uncompress(reinterpret_cast<Bytef*>(&out[0]), &n, reinterpret_cast<const Bytef*>(r.wireBody.data()),
                           r.wireBody.size());
                out.resize(n);
                r.body = out;
            }
            hand::Node request = hand::Read(r.body);
            if (request.children.size() >= 2) {
                r.command = hand::Read(request.children[0]).strings.at(0);
                r.arguments = request.children[1];
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                received_.push_back(r);
            }
            cv_.notify_all();
            if (r.command == "RPC.Server.GetCommands")
                peer.reply(r, handshakeReply.empty() ? hand::Success(hand::String(commands)) : handshakeReply);
            else
                handler(peer, r);
        }
        std::unique_lock<std::mutex> lock(mutex_);
        if (keepOpen) cv_.wait(lock, [this] { return stopping_.load(); });
        fds_.erase(fd);
        ::close(fd);
    }

    int listen_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::set<int> fds_;
    std::vector<std::thread> sessions_;
    std::vector<Request> received_;
};

}  // namespace fake
