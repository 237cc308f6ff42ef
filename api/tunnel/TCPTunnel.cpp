#include "api/tunnel/TCPTunnel.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/port/LoadweaverPort.h"
#include "api/tunnel/TunnelAcceptHook.h"
#include "communication/TCPSocketTypes.h"
#include "rpc/Abandoner.h"
#include "rpc/ClientObject.h"
#include "rpc/Descriptors.h"
#include "rpc/Logging.h"

namespace API {

namespace {

namespace Sock = Quandrel::Communication::TCP::Socket;
namespace asio = boost::asio;
using asio::ip::tcp;
using Quandrel::Logging::WARNING;

// One local read becomes one "TCP.Socket.Send" of at most this many bytes.
constexpr std::size_t kReadBufferSize = 1048576;
// How often a session looks for the reply of its "TCP.Socket.Receive".
constexpr std::chrono::milliseconds kPollInterval(20);

std::atomic<Detail::TunnelAcceptHook> gAcceptHook{nullptr};

// The text of the exception in flight, for a log record; empty for one that
// is not a standard exception.
std::string ReasonInFlight() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return std::string();
    }
}

// The tunnel's sockets are opened close-on-exec, and a forked child lets go
// of them (Descriptors.h): the listener from its opening, a local connection
// from its accepting, each until this closes it.
template <class Socket>
void CloseListed(Socket& socket) noexcept {
    if (!socket.is_open()) return;
    Quandrel::RPC::ForkedChild::Close(socket.native_handle(), [&socket] {
        boost::system::error_code ignored;
        socket.close(ignored);
    });
}

}  // namespace

namespace Detail {

TunnelAcceptHook SetTunnelAcceptHook(TunnelAcceptHook hook) noexcept { return gAcceptHook.exchange(hook); }

}  // namespace Detail

// One relayed local connection and its server-side socket.
//
// Owned by its outstanding asynchronous operations only (the local read, the
// poll timer's wait, the local write, the handler running): it goes when
// both of its chains have ended, or when the event loop is destroyed at
// Stop. Runs on the tunnel's thread only, except its destructor, which the
// Python thread runs for the sessions still alive at Stop (after the
// tunnel's thread has ended).
//
// Local to remote: each completed read is sent at once, unawaited; the
// replies are checked in order, without blocking, before each read and at
// each poll. The first that failed closes the session.
// Remote to local: one "TCP.Socket.Receive" outstanding, polled every 20 ms;
// its bytes are written whole (a slow local reader stalls only its own
// session), then the next one is sent.
class TCPTunnelSession : public Quandrel::RPC::ClientObject<TCPTunnelSession>,
                         public std::enable_shared_from_this<TCPTunnelSession> {
public:
    using Pointer = std::shared_ptr<TCPTunnelSession>;

    // Makes and opens the server-side socket; raises when a step fails, after
    // destroying (unawaited) a socket that was made.
    TCPTunnelSession(LoadweaverPort& port, asio::io_context& loop, tcp::socket&& local, const std::string& address,
                     int remotePort)
        : ClientObject<TCPTunnelSession>(port.getClient(), OpenSocket(port, address, remotePort)),
          fLocal(std::move(local)),
          fPoll(loop),
          fPeer(address + ":" + std::to_string(remotePort)) {}

    ~TCPTunnelSession() override {
        getClient().send_no_return<Sock::Destroy>(getRemoteId());
        fReceive = {};
        fSends.clear();
        fPoll.cancel();
        CloseListed(fLocal);
    }

    void start() {
        fReceive = getClient().do_send_async<Sock::Receive>(std::make_tuple(getRemoteId()));
        Pointer self = shared_from_this();
        readLocal(self);
        pollRemote(self);
    }

private:
    // The create's late reply, should Stop abandon it, destroys what it made
    // (Client::create): a tunnel stopped behind a slow server leaves no
    // socket there.
    static Quandrel::RPC::RemoteId OpenSocket(LoadweaverPort& port, const std::string& address, int remotePort) {
        const Quandrel::RPC::Client& client = port.getClient();
        const Quandrel::RPC::RemoteId id = client.create<Sock::Create, Sock::Destroy>(port.getRemoteId());
        try {
            client.send<Sock::SetRemotePort>(id, remotePort);
            client.send<Sock::SetRemoteAddress>(id, address);
            client.send<Sock::Open>(id);
        } catch (...) {
            client.send_no_return<Sock::Destroy>(id);
            throw;
        }
        return id;
    }

    // Local to remote.
    void readLocal(const Pointer& self) {
        if (!sendsSucceeded()) return;
        fLocal.async_read_some(asio::buffer(fBuffer), [this, self](const boost::system::error_code& error,
                                                                   std::size_t n) {
            if (error) {
                shutdownRemote();
                return;
            }
            if (fClosed) return;
            fSends.push_back(getClient().do_send_async<Sock::Send>(
                std::make_tuple(getRemoteId(), std::string(fBuffer.data(), n))));
            readLocal(self);
        });
    }

    // Remote to local.
    void pollRemote(const Pointer& self) {
        if (!sendsSucceeded()) return;
        if (!fReceive.ready()) {
            fPoll.expires_after(kPollInterval);
            fPoll.async_wait([this, self](const boost::system::error_code& error) {
                if (!error) pollRemote(self);
            });
            return;
        }
        std::string bytes;
        try {
            bytes = fReceive.get();
        } catch (...) {
            CloseListed(fLocal);  // the local read fails and sends "TCP.Socket.Shutdown"
            return;
        }
        if (bytes.empty()) {
            boost::system::error_code ignored;
            fLocal.shutdown(tcp::socket::shutdown_send, ignored);
            return;
        }
        auto held = std::make_shared<std::string>(std::move(bytes));
        asio::async_write(fLocal, asio::buffer(*held),
                          [this, self, held](const boost::system::error_code& error, std::size_t) {
                              if (error || fClosed) return;
                              fReceive = getClient().do_send_async<Sock::Receive>(std::make_tuple(getRemoteId()));
                              pollRemote(self);
                          });
    }

    // Collects the replies of the Sends that have arrived, first to last,
    // without waiting for the others. False once one of them failed: the
    // session is closed then.
    bool sendsSucceeded() {
        while (!fClosed && !fSends.empty() && fSends.front().ready()) {
            Quandrel::RPC::Future<void> reply = std::move(fSends.front());
            fSends.pop_front();
            try {
                reply.get();
            } catch (...) {
                const std::string reason = ReasonInFlight();
                QLOG(WARNING) << "TCP Tunnel: sending to " << fPeer << " failed, the connection is closed. Reason: "
                              << (reason.empty() ? std::string("unknown") : reason);
                close();
            }
        }
        return !fClosed;
    }

    // Ends both chains: the remote side hears the end of the stream, the
    // local program loses its connection; the socket is destroyed when the
    // last handler lets go.
    void close() {
        fClosed = true;
        fSends.clear();
        shutdownRemote();
        fPoll.cancel();
        CloseListed(fLocal);
    }

    void shutdownRemote() {
        if (fShutdownSent) return;
        fShutdownSent = true;
        getClient().send_no_return<Sock::Shutdown>(getRemoteId());
    }

    tcp::socket fLocal;
    asio::steady_timer fPoll;
    const std::string fPeer;  // "address:port", for log records
    Quandrel::RPC::Future<std::string> fReceive;
    std::deque<Quandrel::RPC::Future<void>> fSends;
    bool fShutdownSent = false;
    bool fClosed = false;
    // On the heap, not inline: the object stays small (its virtual bases
    // sit after its members, and some tools refuse a base a megabyte away
    // from the object's start).
    std::vector<char> fBuffer = std::vector<char>(kReadBufferSize);
};

// The listener, event loop and thread of a started tunnel.
//
// Built on the Python thread by Start, which owns it; the tunnel's thread
// then alone runs the loop, the listener and the accept socket until Stop,
// which stops the loop, joins the thread and destroys the rest. Members are
// declared so that they go in the order Stop needs: the accept socket, the
// listener (freeing the local port), then the loop, whose destruction
// releases every session still alive.
//
// In a process forked from the one that built it, none of this is the
// child's: the thread is missing there, and the loop and sockets belong to
// the parent's thread (the fork let go of the sockets already). The child
// keeps it for good, untouched (Inherited()).
class TCPTunnelServer {
public:
    TCPTunnelServer(LoadweaverPort& port, unsigned short localPort, std::string address, int remotePort)
        : fPort(port), fRemotePort(remotePort), fAddress(std::move(address)), fListener(fLoop), fAccepted(fLoop) {
        const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), localPort);
        // Non-blocking: accept() takes connections itself once the listener
        // is readable, and finds none when one went away meanwhile.
        boost::system::error_code error = Quandrel::RPC::OpenCloseOnExec(fListener, endpoint.protocol(), SOCK_NONBLOCK);
        check(error, "open");
        Quandrel::RPC::ForkedChild::LetGo(fListener.native_handle());
        try {
            fListener.set_option(tcp::acceptor::reuse_address(true), error);
            check(error, "set_option");
            fListener.bind(endpoint, error);
            check(error, "bind");
            fListener.listen(128, error);
            check(error, "listen");
            fThread = std::thread([this] { run(); });
        } catch (...) {
            CloseListed(fListener);
            throw;
        }
    }

    ~TCPTunnelServer() {
        Stop();
        CloseListed(fAccepted);
        CloseListed(fListener);
    }

    TCPTunnelServer(const TCPTunnelServer&) = delete;
    TCPTunnelServer& operator=(const TCPTunnelServer&) = delete;

    // True in a process forked from the one that built it.
    bool Inherited() const noexcept { return ::getpid() != fBuiltBy; }

    // Ends the loop after the handler running now and waits for the thread.
    // That handler may be waiting for the reply of a session's set-up
    // request, which nobody needs any more: it is abandoned (the session is
    // then not made, see the accept handler), and so is every later one.
    void Stop() noexcept {
        fAbandoner.abandon("the tunnel is stopping");
        fLoop.stop();
        if (fThread.joinable()) fThread.join();
    }

private:
    static void check(const boost::system::error_code& error, const char* step) {
        if (error) throw std::system_error(error.value(), std::system_category(), step);
    }

    void run() noexcept {
        Quandrel::RPC::Abandoner::Scope abandonable(fAbandoner);
        try {
            accept();
            fLoop.run();
        } catch (...) {
            const std::string reason = ReasonInFlight();
            if (reason.empty())
                QLOG(WARNING) << "TCP Tunnel: failed to start TCP Tunneling server.";
            else
                QLOG(WARNING) << "TCP Tunnel: failed to start TCP Tunneling server. Reason: " << reason;
            stopAccepting();
        }
    }

    // Waits for the listener to be readable, then accepts with accept4 (close
    // on exec): Asio's accept has no such flag.
    void accept() {
        fListener.async_wait(tcp::acceptor::wait_read, [this](boost::system::error_code error) {
            if (!error) {
                error = Quandrel::RPC::AcceptCloseOnExec(fListener.native_handle(), fAccepted, tcp::v4());
                if (error == asio::error::would_block) {  // gone again meanwhile
                    accept();
                    return;
                }
                if (!error) Quandrel::RPC::ForkedChild::LetGo(fAccepted.native_handle());
            }
            if (const Detail::TunnelAcceptHook hook = gAcceptHook.load()) {
                int number = error.value();
                hook(number);
                if (number != error.value()) error.assign(number, boost::system::system_category());
            }
            if (error) {
                QLOG(WARNING) << "TCP Tunnel: accepting connections stopped. Reason: " << error.message();
                stopAccepting();
                return;
            }
            try {
                auto session = std::make_shared<TCPTunnelSession>(fPort, fLoop, std::move(fAccepted), fAddress,
                                                                  fRemotePort);
                session->start();
            } catch (...) {
                const std::string reason = ReasonInFlight();
                if (reason.empty())
                    QLOG(WARNING) << "TCP Tunnel: failed to create a connection to " << fAddress << ":" << fRemotePort
                                  << ".";
                else
                    QLOG(WARNING) << "TCP Tunnel: failed to create a connection to " << fAddress << ":" << fRemotePort
                                  << ". Reason: " << reason;
            }
            CloseListed(fAccepted);  // a connection no session took over
            accept();
        });
    }

    // Once nothing accepts any more, no local program is left waiting for
    // it: the connections in the backlog are refused (closing the listener
    // resets them) and one already accepted but not taken over is closed.
    void stopAccepting() noexcept {
        CloseListed(fListener);
        CloseListed(fAccepted);
    }

    const pid_t fBuiltBy = ::getpid();
    LoadweaverPort& fPort;
    const int fRemotePort;
    const std::string fAddress;
    asio::io_context fLoop;
    tcp::acceptor fListener;
    tcp::socket fAccepted;
    // The thread's synchronous requests, given up by Stop.
    Quandrel::RPC::Abandoner fAbandoner;
    std::thread fThread;
};

class TCPTunnel::Impl {
public:
    static constexpr const char* kFinalized = "TCPTunnel: the tunnel has been removed.";

    explicit Impl(LoadweaverPort& p) : port(p) {}

    void refuseWhileStarted() const {
        if (server) throw PrivateExceptions::ConfigAttemptedDuringRun("AlreadyStarted");
    }

    static std::string OrEmpty(const std::optional<int>& value) {
        return value ? std::to_string(*value) : std::string("(empty)");
    }

    LoadweaverPort& port;
    std::optional<int> remotePort;
    std::optional<int> localPort;
    std::string remoteAddress;
    // Present exactly while started.
    std::unique_ptr<TCPTunnelServer> server;
};

TCPTunnel::TCPTunnel(LoadweaverPort& port) : AbstractObject(port, "TCPTunnel"), fImpl(port) {}

TCPTunnel::~TCPTunnel() = default;

bool TCPTunnel::Initialize() {
    RegisterAttribute("LocalPort", [this] { return Impl::OrEmpty(fImpl->localPort); });
    RegisterAttribute("RemotePort", [this] { return Impl::OrEmpty(fImpl->remotePort); });
    RegisterAttribute("RemoteAddress", [this] {
        return fImpl->remoteAddress.empty() ? std::string("(empty)") : fImpl->remoteAddress;
    });
    RegisterAttribute("Status", [this] { return std::string(fImpl->server ? "Started" : "Stopped"); });
    return AbstractObject::Initialize();
}

bool TCPTunnel::Finalize() {
    if (fImpl.IsSet()) Stop();
    fImpl.Release();
    return AbstractObject::Finalize();
}

void TCPTunnel::RefreshImpl() {}

void TCPTunnel::LocalPortSet(int port) {
    fImpl->refuseWhileStarted();
    fImpl->localPort = port;
}

void TCPTunnel::RemotePortSet(int port) {
    fImpl->refuseWhileStarted();
    fImpl->remotePort = port;
}

void TCPTunnel::RemoteAddressSet(const std::string& address) {
    fImpl->refuseWhileStarted();
    fImpl->remoteAddress = address;
}

void TCPTunnel::Start() {
    Impl& impl = fImpl.Get();
    impl.refuseWhileStarted();
    if (!impl.localPort) throw PrivateExceptions::IncompleteConfig("LocalPort");
    if (!impl.remotePort) throw PrivateExceptions::IncompleteConfig("RemotePort");
    if (impl.remoteAddress.empty()) throw PrivateExceptions::IncompleteConfig("RemoteAddress");
    if (*impl.localPort < 0 || *impl.localPort > 65535) throw PrivateExceptions::OutOfRange("LocalPort");
    try {
        impl.server = std::make_unique<TCPTunnelServer>(impl.port, static_cast<unsigned short>(*impl.localPort),
                                                        impl.remoteAddress, *impl.remotePort);
    } catch (const std::system_error& e) {
        throw PrivateExceptions::SystemError(std::string(e.what()));
    } catch (const std::exception& e) {
        throw TechnicalError(e.what());
    } catch (...) {
        throw TechnicalError("Failed to activate port mapping for unknown reason.");
    }
}

void TCPTunnel::Stop() {
    Impl& impl = fImpl.Get();
    if (!impl.server) return;
    if (impl.server->Inherited()) {
        // A forked child's copy: neither stopped nor destroyed (see
        // TCPTunnelServer), kept for good.
        static_cast<void>(impl.server.release());
        return;
    }
    impl.server->Stop();
    std::unique_ptr<TCPTunnelServer> server = std::move(impl.server);
    server.reset();
}

LoadweaverPort* TCPTunnel::PortGet() { return &fImpl->port; }

}  // namespace API
