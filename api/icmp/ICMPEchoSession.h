#pragma once
// One ICMP (IPv4) echo session of a port: echo requests to one destination,
// one at a time or in a timed loop, with their data size, TTL and type of
// service; its counters are in its statistics object (SessionInfoGet).
//
// Mirrors the session "ICMPv4.CreateSession" made on the port; only
// ICMPProtocol::SessionAdd makes one, and Initialize tells the server the
// defaults (data size 56, loop count the largest 64-bit value, loop
// interval one second, TTL 255; the type of service, 0, and the
// destination are not sent). Settings are kept after the server accepted
// them, and getters answer from that copy; the server judges every value.
// Finalize releases the statistics, then sends "ICMPv4.DestroySession"
// without waiting.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class ICMPProtocol;
class ICMPEchoSessionInfo;

class ICMPEchoSession : public AbstractObject,
                        public Quandrel::RPC::ClientObject<ICMPEchoSession>,
                        public proxy::Proxiable<ICMPEchoSession> {
public:
    // Sends nothing: the protocol created the server's session.
    ICMPEchoSession(ICMPProtocol& protocol, const Quandrel::RPC::RemoteId& id, int32_t identifier);
    ~ICMPEchoSession() override;

    bool Initialize() override;
    bool Finalize() override;

    // PrivateExceptions::BadIPAddress, nothing sent, unless the text is an
    // IPv4 address; sent as written.
    void RemoteAddressSet(const std::string& ipv4Address);
    std::string RemoteAddressGet() const;
    void DataSizeSet(int32_t dataSize);
    int DataSizeGet() const;
    void TtlSet(int32_t ttl);
    int TtlGet() const;
    // Refused by the server once the port has started.
    void TypeOfServiceSet(int32_t value) const;
    int TypeOfServiceGet() const;
    void EchoLoopIntervalSet(int64_t loopInterval);
    int64_t EchoLoopIntervalGet() const;
    void EchoLoopCountSet(int64_t packetCount);
    int64_t EchoLoopCountGet() const;
    int IdentifierGet() const;

    // The server refuses these without a destination it can reach.
    void EchoRequestSend();
    void EchoLoopStart();
    void EchoLoopStop();
    void EchoStatsClear();

    // Made on the first call (which reads the counters once) and kept.
    ICMPEchoSessionInfo* SessionInfoGet();
    ICMPProtocol* GetICMPProtocol();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
