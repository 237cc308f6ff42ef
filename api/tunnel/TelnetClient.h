#pragma once
// A port's telnet client: a TCP connection from the port to a telnet server,
// through which a script sends text and reads what comes back.
//
// Mirrors the server-side client "Telnet.Client.Create" made under the port.
// The port owns it (ProtocolTelnetClientAdd, ...Get, ...Remove). The session
// (open or not), its buffering and time-outs live on the server; this object
// keeps the remote address and the two ports once the server accepted or
// answered them, and the byte counters of the last refresh.
//
// Finalize sends "Telnet.Client.Destroy" without waiting; after that every
// operation raises std::runtime_error "TelnetClient: the client has been
// removed.".
//
// Threads: the thread that runs API calls; each command but Close and the
// destroy blocks it until the reply.
#include <cstdint>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverPort;

class TelnetClient : public AbstractObject,
                     public Quandrel::RPC::ClientObject<TelnetClient>,
                     public proxy::Proxiable<TelnetClient> {
public:
    // Sends "Telnet.Client.Create" with the port's identifier. On a port
    // without layer 3 configuration raises PrivateExceptions::Layer3NotSet,
    // after destroying (unawaited) the server object just made.
    explicit TelnetClient(LoadweaverPort& port);
    ~TelnetClient() override;

    // Registers "RemoteAddress", "RemotePort", "LocalPort", "RxBytes" and
    // "TxBytes"; sends nothing.
    bool Initialize() override;
    bool Finalize() override;
    // "Telnet.Client.GetByteCounters": both counters, replaced together.
    void RefreshImpl() override;

    LoadweaverPort* PortGet();

    // An address of the port's IP version (checked before anything is sent:
    // PrivateExceptions::BadIPv4Address or BadIPv6Address, "" included),
    // sent unchanged and kept once accepted.
    void RemoteAddressSet(const std::string& address);
    // The kept address; while none is kept (or the server answered ""),
    // asked each time.
    std::string RemoteAddressGet() const;
    // At least 1 (PrivateExceptions::InvalidConfig through the server's
    // error translation, nothing sent); no upper limit here.
    void RemotePortSet(int32_t port);
    // Kept once set or answered; asked once otherwise.
    int32_t RemotePortGet() const;
    void LocalPortSet(int32_t port);
    int32_t LocalPortGet() const;

    void Open();
    // The text's bytes, unchanged.
    void Send(const std::string& data);
    // Everything received since the previous Receive.
    std::string Receive() const;
    // Unawaited; raises nothing.
    void Close();
    // Asked every time; numbered as TCPConnectionState (1 CLOSED ... 11
    // TIME_WAIT), any value the server sends passed on unchanged.
    int ConnectionStateGet() const;

    // The counters of the last refresh; 0 before the first.
    int64_t RxBytesGet() const;
    int64_t TxBytesGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
