#pragma once
// A TCP tunnel: while started, a local TCP port of the client host whose
// every connection is relayed, byte for byte in both directions, through a
// TCP socket the traffic server opens on the tunnel's port towards the
// configured remote address and port.
//
// Mirrors no server object: the configuration lives here only, and the
// server sees the tunnel through the "TCP.Socket" objects made per relayed
// connection (on the port's connection). The port owns it (TunnelTcpAdd,
// ...Get, ...Remove); Finalize stops it first.
//
// The listener binds 127.0.0.1: the tunnel serves programs on the client
// host only.
//
// Threads: every operation runs on the thread that runs API calls. A
// started tunnel runs one thread of its own (TCPTunnel.cpp), which never
// touches this object; Stop and Finalize join it.
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace API {

class LoadweaverPort;

class TCPTunnel : public AbstractObject, public proxy::Proxiable<TCPTunnel> {
public:
    explicit TCPTunnel(LoadweaverPort& port);
    ~TCPTunnel() override;

    // Registers "LocalPort", "RemotePort", "RemoteAddress" and "Status".
    bool Initialize() override;
    // Stops a started tunnel as Stop does; raises nothing.
    bool Finalize() override;
    void RefreshImpl() override;

    // Each setter stores the value unexamined; while started it raises
    // PrivateExceptions::ConfigAttemptedDuringRun "AlreadyStarted" and
    // keeps the old one. LocalPortSet(0) counts as set (the system then
    // chooses the port); an empty address counts as not set.
    void LocalPortSet(int port);
    void RemotePortSet(int port);
    void RemoteAddressSet(const std::string& address);

    // Listens on 127.0.0.1 and the local port and starts relaying. Raises,
    // leaving the tunnel stopped: ConfigAttemptedDuringRun "AlreadyStarted";
    // IncompleteConfig "LocalPort", "RemotePort" or "RemoteAddress" (checked
    // in that order); OutOfRange "LocalPort" for a local port outside
    // 0..65535; SystemError "<step>: <system text>" when a socket step
    // ("open", "set_option", "bind", "listen") fails; TechnicalError for
    // anything else. Sends nothing.
    void Start();
    // Stops accepting, ends every relayed connection (each sending
    // "TCP.Socket.Destroy"), joins the tunnel's thread and frees the local
    // port; nothing when stopped. Bytes in flight are not drained, and a
    // connection's set-up request still waiting for its reply is abandoned
    // (that connection is then not relayed, with the accept handler's
    // WARNING) rather than waited for; should the server answer an abandoned
    // "TCP.Socket.Create" later, the socket it made is destroyed then.
    void Stop();

    LoadweaverPort* PortGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
