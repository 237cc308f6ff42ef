// Latency of one synchronous remote call against the floor: a raw TCP
// ping-pong of frames of the same size over loopback with plain sockets; and
// what closing a connection (removing a server) costs.
//
// Beside the wall time per call, the CPU time per call of the calling thread
// (caller_cpu_us) and of the client side as a whole (client_cpu_us: the
// process without the threads that serve), for a small call and for one
// whose reply comes 10 ms late (RemoteCallSlowReply): a waiting caller may
// spin briefly, but a slow server must not cost the client a core.
//
//   build/bench/rpc_bench            (all)
//   build/bench/rpc_bench --benchmark_filter=ClientClose
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "api/capture/PacketDump.h"
#include "api/detail/ServerRegistry.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverInterface.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/TestObjects.h"
#include "api/testing/TrafficServer.h"
#include "api/tunnel/TCPTunnel.h"
#include "communication/PacketDumpTypes.h"
#include "communication/TCPSocketTypes.h"
#include "rpc/Client.h"
#include "rpc/Server.h"

namespace Quandrel {
namespace Communication {
namespace Bench {
struct Echo : OnObject<std::string, std::string> {};
struct SlowEcho : OnObject<std::string, std::string> {};
}  // namespace Bench
}  // namespace Communication
}  // namespace Quandrel

using namespace Quandrel::RPC;
namespace Cmd = Quandrel::Communication::Bench;

namespace {

// Payload sizes: a typical setter, and a large body that takes the
// compressed path (text that compresses about 4:1).
const std::string& payload(bool large) {
    static const std::string small(24, 's');
    static const std::string big = [] {
        std::string s(1 << 20, '\0');
        std::uint64_t x = 1;
        for (std::size_t i = 0; i < s.size(); ++i) {
            x = x * 6364136223846793005ull + 1442695040888963407ull;
            s[i] = static_cast<char>('a' + (x >> 60));
        }
        return s;
    }();
    return large ? big : small;
}

// ------------------------------------------------------------- CPU time

double secondsOf(clockid_t clock) {
    timespec ts{};
    ::clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// CPU time spent during a benchmark run, per iteration: by the calling
// thread, and by the whole process less the threads named as serving ones
// (whose clocks are read the same way).
class CpuMeter {
public:
    explicit CpuMeter(std::vector<std::thread*> serving = {}) {
        for (std::thread* t : serving) {
            clockid_t c;
            if (::pthread_getcpuclockid(t->native_handle(), &c) == 0) serving_.push_back(c);
        }
        caller_ = secondsOf(CLOCK_THREAD_CPUTIME_ID);
        client_ = clientSeconds();
    }
    void report(benchmark::State& state) const {
        const double n = static_cast<double>(state.iterations());
        if (n == 0) return;
        state.counters["caller_cpu_us"] = (secondsOf(CLOCK_THREAD_CPUTIME_ID) - caller_) * 1e6 / n;
        state.counters["client_cpu_us"] = (clientSeconds() - client_) * 1e6 / n;
    }

private:
    double clientSeconds() const {
        double s = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
        for (clockid_t c : serving_) s -= secondsOf(c);
        return s;
    }
    std::vector<clockid_t> serving_;
    double caller_ = 0;
    double client_ = 0;
};

// ------------------------------------------------------------- the floor

bool readAll(int fd, char* p, std::size_t n) {
    while (n) {
        ssize_t r = ::recv(fd, p, n, 0);
        if (r <= 0) return false;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}
void writeAll(int fd, const char* p, std::size_t n) {
    while (n) {
        ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
        if (r <= 0) return;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
}

int listener(std::uint16_t& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

int connectTo(std::uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// One frame (12-byte header + body) out, the same back, blocking sockets.
void RawPingPong(benchmark::State& state) {
    const bool large = state.range(0) != 0;
    std::string frame(12, '\0');
    frame += payload(large);
    const std::uint32_t total = static_cast<std::uint32_t>(frame.size());
    for (int i = 0; i < 4; ++i) frame[8 + i] = static_cast<char>(total >> (24 - 8 * i));

    std::uint16_t port;
    int lfd = listener(port);
    std::thread echo([lfd] {
        int fd = ::accept(lfd, nullptr, nullptr);
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::string buf;
        char h[12];
        while (readAll(fd, h, 12)) {
            std::uint32_t n = 0;
            for (int i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(h[8 + i]);
            buf.resize(n);
            std::memcpy(&buf[0], h, 12);
            if (!readAll(fd, &buf[12], n - 12)) break;
            writeAll(fd, buf.data(), buf.size());
        }
        ::close(fd);
    });
    int fd = connectTo(port);
    std::string reply(frame.size(), '\0');
    const CpuMeter cpu({&echo});
    for (auto _ : state) {
        writeAll(fd, frame.data(), frame.size());
        readAll(fd, &reply[0], reply.size());
    }
    cpu.report(state);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    echo.join();
    ::close(lfd);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.size()) * 2);
}
BENCHMARK(RawPingPong)->Arg(0)->Arg(1)->ArgName("large")->UseRealTime();

// ------------------------------------------------------------- the client

// Completes the slow echo's requests 10 ms after they arrived, on a thread
// of its own, so the serving loop stays free.
class LateReplies {
public:
    static constexpr std::chrono::milliseconds Delay{10};

    LateReplies() : thread_([this] { run(); }) {}
    ~LateReplies() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void add(std::string text, Server::Completion done) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            due_.push_back({std::chrono::steady_clock::now() + Delay, std::move(text), std::move(done)});
        }
        wake_.notify_one();
    }
    std::thread& thread() { return thread_; }

private:
    struct Due {
        std::chrono::steady_clock::time_point at;
        std::string text;
        Server::Completion done;
    };
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (stopping_) return;
            if (due_.empty()) {
                wake_.wait(lock);
                continue;
            }
            if (wake_.wait_until(lock, due_.front().at) != std::cv_status::timeout &&
                std::chrono::steady_clock::now() < due_.front().at)
                continue;
            Due next = std::move(due_.front());
            due_.pop_front();
            lock.unlock();
            next.done(Server::ReplyWith(std::move(next.text)));
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Due> due_;  // in arrival order, so in order of their time
    bool stopping_ = false;
    std::thread thread_;
};

// One serving side and one client connection shared by the benchmarks.
struct Peer {
    Server server;
    LateReplies late;
    std::thread thread;
    std::unique_ptr<Client> client;

    Peer() {
        server.registerCommand<Cmd::Echo>([](ClientSession&, const RemoteId&, std::string s) { return s; });
        server.registerAsyncCommand<Cmd::SlowEcho>(
            [this](ClientSession&, std::tuple<RemoteId, std::string> args, Server::Completion done) {
                late.add(std::move(std::get<1>(args)), std::move(done));
            });
        std::promise<std::uint16_t> bound;
        auto port = bound.get_future();
        server.post_task([&] { bound.set_value(server.getLocalPort()); });
        thread = std::thread([this] { server.listen("127.0.0.1", 0); });
        client = std::make_unique<Client>("127.0.0.1", port.get(), 5);
    }
    ~Peer() {
        client.reset();
        server.stop();
        thread.join();
    }
    static Peer& get() {
        static Peer peer;
        return peer;
    }
};

void RemoteCall(benchmark::State& state) {
    const std::string& body = payload(state.range(0) != 0);
    Peer& peer = Peer::get();
    Client& client = *peer.client;
    const RemoteId id(7);
    const CpuMeter cpu({&peer.thread, &peer.late.thread()});
    for (auto _ : state) {
        std::string back = client.send<Cmd::Echo>(id, body);
        benchmark::DoNotOptimize(back);
    }
    cpu.report(state);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()) * 2);
}
BENCHMARK(RemoteCall)->Arg(0)->Arg(1)->ArgName("large")->UseRealTime();

// A small call whose reply comes 10 ms after the request: the wall time is
// the delay; the CPU time is what waiting costs the client.
void RemoteCallSlowReply(benchmark::State& state) {
    Peer& peer = Peer::get();
    Client& client = *peer.client;
    const RemoteId id(7);
    const CpuMeter cpu({&peer.thread, &peer.late.thread()});
    for (auto _ : state) {
        std::string back = client.send<Cmd::SlowEcho>(id, payload(false));
        benchmark::DoNotOptimize(back);
    }
    cpu.report(state);
}
BENCHMARK(RemoteCallSlowReply)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Several threads issuing small calls on one connection; time per call.
void RemoteCallThreads(benchmark::State& state) {
    Client& client = *Peer::get().client;
    const RemoteId id(7);
    for (auto _ : state) {
        std::string back = client.send<Cmd::Echo>(id, payload(false));
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(RemoteCallThreads)->Threads(1)->Threads(8)->Threads(64)->UseRealTime();

// The two halves apart: the client against a plain blocking echo server,
// and a plain blocking client against the serving side.
// Serves one client connection with blocking sockets: the handshake gets
// the command list, every later request the same short text. Returns at the
// client's end of stream without closing.
void servePlain(int fd) {
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::string buf;
    char h[12];
    bool first = true;
    while (readAll(fd, h, 12)) {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(h[8 + i]);
        buf.resize(n - 12);
        if (!readAll(fd, &buf[0], buf.size())) break;
        // LIST[INT32[100], STRING[...]]
        const std::string name = first ? "Bench.Echo" : "ssssssssssssssssssssssss";
        first = false;
        std::string str = "\x08\x05\x32" + std::string(1, char(name.size())) + name;
        std::string body = "\x08\x01\x12\x05\x08\x02\x1a\x01\x64\x12" + std::string(1, char(str.size())) + str;
        std::string reply(h, 12);
        const std::uint32_t total = static_cast<std::uint32_t>(body.size() + 12);
        for (int i = 0; i < 4; ++i) reply[8 + i] = static_cast<char>(total >> (24 - 8 * i));
        reply += body;
        writeAll(fd, reply.data(), reply.size());
    }
}

void ClientToPlainServer(benchmark::State& state) {
    std::uint16_t port;
    int lfd = listener(port);
    std::thread peer([lfd] {
        int fd = ::accept(lfd, nullptr, nullptr);
        servePlain(fd);
        ::close(fd);
    });
    {
        Client client("127.0.0.1", port, 5);
        const RemoteId id(7);
        const CpuMeter cpu({&peer});
        for (auto _ : state) {
            std::string back = client.send<Cmd::Echo>(id, payload(false));
            benchmark::DoNotOptimize(back);
        }
        cpu.report(state);
    }
    peer.join();
    ::close(lfd);
}
BENCHMARK(ClientToPlainServer)->UseRealTime();

void PlainClientToServer(benchmark::State& state) {
    Peer& peer = Peer::get();
    std::promise<std::uint16_t> bound;
    auto port = bound.get_future();
    peer.server.post_task([&] { bound.set_value(peer.server.getLocalPort()); });
    int fd = connectTo(port.get());
    // LIST[STRING["Bench.Echo"], LIST[INT64[7], STRING[24 x 's']]]
    const std::string args = std::string("\x08\x01\x12\x05\x08\x03\x22\x01\x07\x12\x1c\x08\x05\x32\x18", 15) +
                             std::string(24, 's');
    const std::string name = std::string("\x08\x05\x32\x0a", 4) + "Bench.Echo";
    const std::string body = std::string("\x08\x01\x12", 3) + char(name.size()) + name + "\x12" + char(args.size()) + args;
    std::string frame(12, '\0');
    frame[0] = 1;
    const std::uint32_t total = static_cast<std::uint32_t>(body.size() + 12);
    for (int i = 0; i < 4; ++i) frame[8 + i] = static_cast<char>(total >> (24 - 8 * i));
    frame += body;
    std::string reply;
    char h[12];
    for (auto _ : state) {
        writeAll(fd, frame.data(), frame.size());
        readAll(fd, h, 12);
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(h[8 + i]);
        reply.resize(n - 12);
        readAll(fd, &reply[0], reply.size());
    }
    ::close(fd);
}
BENCHMARK(PlainClientToServer)->UseRealTime();

// ------------------------------------------------------------- closing

// What removing a server costs: destroying a client that has just handed
// over a fire-and-forget request, against a peer that answers every request
// and at the client's end of stream either closes its side or keeps it open
// (until the next connection arrives). Connecting is not timed. The close
// ends when the peer closes, or once the peer has everything; 1 s at most.
void ClientClose(benchmark::State& state) {
    const bool peerCloses = state.range(0) != 0;
    std::uint16_t port;
    int lfd = listener(port);
    std::thread peer([lfd, peerCloses] {
        int held = -1;
        for (;;) {
            int fd = ::accept(lfd, nullptr, nullptr);
            if (fd < 0) break;
            if (held >= 0) ::close(held);
            held = -1;
            servePlain(fd);
            if (peerCloses)
                ::close(fd);
            else
                held = fd;
        }
        if (held >= 0) ::close(held);
    });
    const RemoteId id(7);
    for (auto _ : state) {
        state.PauseTiming();
        auto client = std::make_unique<Client>("127.0.0.1", port, 5);
        client->send_no_return<Cmd::Echo>(id, payload(false));
        state.ResumeTiming();
        client.reset();
    }
    ::shutdown(lfd, SHUT_RDWR);  // ends the peer's accept
    peer.join();
    ::close(lfd);
}
BENCHMARK(ClientClose)->Arg(1)->Arg(0)->ArgName("peer_closes")->UseRealTime();

// ------------------------------------------------------------- dump and tunnel

// 256 MiB through a packet dump's download and through a TCP tunnel (each
// way), beside the loopback floor of the same transfer with plain sockets,
// against the library's own serving side in this process. Per 256 MiB: the
// wall time, the client CPU (client_cpu_ms: the process less the serving
// thread and, for the tunnel, less the local program at the other end) and
// MB/s. The bytes are 1 MiB parts of the large payload (which the protocol
// compresses); the dump writes them to /dev/null, so that no disk counts.
//
//   build/bench/rpc_bench dump tunnel      (those sections only)

constexpr std::size_t kTransfer = std::size_t(256) << 20;
constexpr std::size_t kPart = std::size_t(1) << 20;

// The CPU clock of the thread that runs the serving side's handlers, taken
// by a handler on it.
class ServingClock {
public:
    void note() {
        clockid_t c;
        if (!known_.load() && ::pthread_getcpuclockid(::pthread_self(), &c) == 0) {
            clock_ = c;
            known_.store(true);
        }
    }
    double seconds() const { return known_.load() ? secondsOf(clock_) : 0.0; }

private:
    std::atomic<bool> known_{false};
    clockid_t clock_{};
};

// CPU seconds of the process less those of the serving thread.
double processLess(const ServingClock& serving) {
    return secondsOf(CLOCK_PROCESS_CPUTIME_ID) - serving.seconds();
}

// Serves the bench's echo, which notes the serving thread's clock: the
// transfers ask for it once before they measure.
void ServeClock(TrafficServer::Server& s, ServingClock& serving) {
    s.serve<Cmd::Echo>([&serving](const RemoteId&, const std::string& text) {
        serving.note();
        return text;
    });
}

void reportTransfer(benchmark::State& state, double cpuSeconds) {
    const double n = static_cast<double>(state.iterations());
    if (n == 0) return;
    state.counters["client_cpu_ms"] = cpuSeconds * 1e3 / n;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kTransfer));
}

// A root, a registry and one server connected to `peer`, whose serving
// thread's clock is known.
struct Connected {
    TestObjects::Node root{nullptr, "Loadweaver"};
    API::Detail::ServerRegistry servers{[](const std::string&) { return false; }};
    API::LoadweaverServer* server;
    Connected(const TrafficServer::Server& peer, const ServingClock& serving)
        : server(servers.ServerAdd(root, "127.0.0.1", peer.port(), 10000000000LL)) {
        server->getClient().send<Cmd::Echo>(RemoteId(7), std::string("clock"));
        if (serving.seconds() == 0.0) throw std::runtime_error("the serving thread's clock is unknown");
    }
    ~Connected() { servers.ServerRemoveAll(); }
};

// Floor of the dump: 256 requests of 12 bytes, each answered with a frame
// of 1 MiB, plain blocking sockets. CPU: the requesting thread.
void DumpFloor(benchmark::State& state) {
    std::uint16_t port;
    int lfd = listener(port);
    std::thread server([lfd] {
        int fd = ::accept(lfd, nullptr, nullptr);
        const std::string& part = payload(true);
        char h[12];
        while (readAll(fd, h, 12)) writeAll(fd, part.data(), part.size());
        ::close(fd);
    });
    int fd = connectTo(port);
    std::string reply(kPart, '\0');
    const char request[12] = {};
    const double start = secondsOf(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state)
        for (std::size_t done = 0; done < kTransfer; done += kPart) {
            writeAll(fd, request, sizeof request);
            readAll(fd, &reply[0], reply.size());
        }
    reportTransfer(state, secondsOf(CLOCK_THREAD_CPUTIME_ID) - start);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    server.join();
    ::close(lfd);
}
BENCHMARK(DumpFloor)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A packet dump downloading 256 MiB: Start, the parts, Stop once the
// download has asked past the end.
void DumpDownload(benchmark::State& state) {
    namespace Dump = Quandrel::Communication::PacketDump;
    ServingClock serving;
    std::mutex lock;
    std::condition_variable ended;
    bool atEnd = false;
    TrafficServer::Server::Options options;
    options.extra = [&](TrafficServer::Server& s) {
        ServeClock(s, serving);
        s.serve<Dump::Start>([](const RemoteId&) {});
        s.serve<Dump::Stop>([](const RemoteId&) {});
        s.serve<Dump::DownloadPart>([&](const RemoteId&, long long offset, int) {
            if (static_cast<std::size_t>(offset) >= kTransfer) {
                std::lock_guard<std::mutex> held(lock);
                atEnd = true;
                ended.notify_all();
                return std::string();
            }
            return payload(true).substr(0, std::min(kPart, kTransfer - static_cast<std::size_t>(offset)));
        });
    };
    TrafficServer::Server peer(options);
    Connected connected(peer, serving);
    API::PacketDump* dump = connected.server->InterfaceGetByName("nontrunk-1")->PacketDumpCreate();
    double cpu = 0;
    for (auto _ : state) {
        peer.forget();
        atEnd = false;
        const double start = processLess(serving);
        dump->Start("/dev/null");
        {
            std::unique_lock<std::mutex> held(lock);
            ended.wait(held, [&] { return atEnd; });
        }
        dump->Stop();
        cpu += processLess(serving) - start;
        if (dump->FileSizeGet() != static_cast<long long>(kTransfer)) state.SkipWithError("short download");
    }
    reportTransfer(state, cpu);
}
BENCHMARK(DumpDownload)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Floor of the tunnel: 256 MiB one way over one loopback connection, in
// writes of 1 MiB. CPU: both ends.
void TunnelFloor(benchmark::State& state) {
    std::uint16_t port;
    int lfd = listener(port);
    double cpu = 0;
    for (auto _ : state) {
        const double start = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
        std::thread writer([port] {
            int fd = connectTo(port);
            const std::string& part = payload(true);
            for (std::size_t done = 0; done < kTransfer; done += kPart) writeAll(fd, part.data(), part.size());
            ::close(fd);
        });
        int fd = ::accept(lfd, nullptr, nullptr);
        std::string buffer(kPart, '\0');
        std::size_t got = 0;
        for (ssize_t r; (r = ::recv(fd, &buffer[0], buffer.size(), 0)) > 0;) got += static_cast<std::size_t>(r);
        ::close(fd);
        writer.join();
        cpu += secondsOf(CLOCK_PROCESS_CPUTIME_ID) - start;
        if (got != kTransfer) state.SkipWithError("short transfer");
    }
    reportTransfer(state, cpu);
    ::close(lfd);
}
BENCHMARK(TunnelFloor)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A started tunnel relaying one local connection of 256 MiB: towards the
// server (upload:1; each local read one "TCP.Socket.Send", whose replies
// are not awaited) or from it (upload:0; "TCP.Socket.Receive" answered
// with 1 MiB until the end, one reply outstanding, polled every 20 ms).
// The wall time ends when the last byte arrived at the other end.
void TunnelRelay(benchmark::State& state) {
    namespace Sock = Quandrel::Communication::TCP::Socket;
    const bool upload = state.range(0) != 0;
    ServingClock serving;
    std::mutex lock;
    std::condition_variable arrived;
    std::size_t received = 0;  // by the server
    std::size_t sent = 0;      // by the server
    TrafficServer::Server* peerOf = nullptr;
    TrafficServer::Server::Options options;
    options.extra = [&](TrafficServer::Server& s) {
        ServeClock(s, serving);
        s.serve<Sock::Create>([](const RemoteId&) { return RemoteId(77); });
        s.serve<Sock::SetRemotePort>([](const RemoteId&, int) {});
        s.serve<Sock::SetRemoteAddress>([](const RemoteId&, const std::string&) {});
        s.serve<Sock::Open>([](const RemoteId&) {});
        s.serve<Sock::Shutdown>([](const RemoteId&) {});
        s.serve<Sock::Destroy>([](const RemoteId&) {});
        s.serve<Sock::Send>([&](const RemoteId&, const std::string& bytes) {
            peerOf->forget();  // the journal would keep every byte
            std::lock_guard<std::mutex> held(lock);
            received += bytes.size();
            arrived.notify_all();
        });
        s.serve<Sock::Receive>([&](const RemoteId&) {
            std::lock_guard<std::mutex> held(lock);
            const std::size_t n = std::min(kPart, kTransfer - sent);
            sent += n;
            return payload(true).substr(0, n);
        });
    };
    TrafficServer::Server peer(options);
    peerOf = &peer;
    if (upload) peer.hold("TCP.Socket.Receive");
    Connected connected(peer, serving);
    API::LoadweaverPort* port = connected.server->PortCreate("trunk-1-1");
    API::TCPTunnel* tunnel = port->TunnelTcpAdd();
    std::uint16_t local;
    ::close(listener(local));  // a free port
    tunnel->LocalPortSet(local);
    tunnel->RemoteAddressSet("127.0.0.1");
    tunnel->RemotePortSet(9);
    tunnel->Start();
    double cpu = 0;
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> held(lock);
            received = sent = 0;
        }
        const double start = processLess(serving);
        std::size_t got = 0;
        double programCpu = 0;  // the local program's, taken as it ends
        std::thread program([&] {
            int fd = connectTo(local);
            if (upload) {
                const std::string& part = payload(true);
                for (std::size_t done = 0; done < kTransfer; done += kPart) writeAll(fd, part.data(), part.size());
            } else {
                std::string buffer(kPart, '\0');
                for (ssize_t r; got < kTransfer && (r = ::recv(fd, &buffer[0], buffer.size(), 0)) > 0;)
                    got += static_cast<std::size_t>(r);
            }
            ::close(fd);
            programCpu = secondsOf(CLOCK_THREAD_CPUTIME_ID);
        });
        if (upload) {
            std::unique_lock<std::mutex> held(lock);
            arrived.wait(held, [&] { return received >= kTransfer; });
            got = received;
        }
        program.join();
        cpu += processLess(serving) - start - programCpu;
        if (got != kTransfer) state.SkipWithError("short transfer");
    }
    tunnel->Stop();
    reportTransfer(state, cpu);
}
BENCHMARK(TunnelRelay)->Arg(1)->Arg(0)->ArgName("upload")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Remembers each run's real time per iteration for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Sections named on the command line: "dump", "tunnel".
    std::string sections;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const char* pattern = word == "dump" ? "^Dump" : word == "tunnel" ? "^Tunnel" : nullptr;
        if (!pattern) {
            std::cerr << "unknown section " << word << " (dump, tunnel)\n";
            return 2;
        }
        sections += (sections.empty() ? "" : "|") + std::string(pattern);
    }
    RatioReporter reporter;
    if (sections.empty())
        benchmark::RunSpecifiedBenchmarks(&reporter);
    else
        benchmark::RunSpecifiedBenchmarks(&reporter, sections);
    auto ratio = [&](const char* call, const char* raw) {
        auto c = reporter.times.find(call), r = reporter.times.find(raw);
        if (c != reporter.times.end() && r != reporter.times.end() && r->second > 0)
            std::cout << call << " / " << raw << " = " << c->second / r->second << "\n";
    };
    ratio("RemoteCall/large:0/real_time", "RawPingPong/large:0/real_time");
    ratio("ClientToPlainServer/real_time", "RawPingPong/large:0/real_time");
    ratio("PlainClientToServer/real_time", "RawPingPong/large:0/real_time");
    ratio("RemoteCall/large:1/real_time", "RawPingPong/large:1/real_time");
    benchmark::Shutdown();
    return 0;
}
