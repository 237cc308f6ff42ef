#pragma once
// One ICMPv6 echo session of a port: echo requests to one destination, one
// at a time or in a timed loop, with their data size, hop limit and traffic
// class; its counters are in its statistics object (SessionInfoGet).
//
// Mirrors the session its constructor creates on the port
// ("ICMPv6.CreateSession" with the port's identifier); only
// ICMPv6Protocol::SessionAdd makes one, and Initialize tells the server the
// defaults (data size 56, loop count the largest 64-bit value, loop
// interval one second, hop limit 128; the traffic class, 0, and the
// destination are not sent). Settings are kept after the server accepted
// them, and getters answer from that copy; the server judges every value.
// Finalize releases the statistics, then sends "ICMPv6.DestroySession" and
// waits: a refusal propagates (the holder logs it and deletes the session).
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class ICMPv6Protocol;
class ICMPv6EchoSessionInfo;

class ICMPv6EchoSession : public AbstractObject,
                          public Quandrel::RPC::ClientObject<ICMPv6EchoSession>,
                          public proxy::Proxiable<ICMPv6EchoSession> {
public:
    // Sends "ICMPv6.CreateSession" and waits.
    ICMPv6EchoSession(ICMPv6Protocol& protocol, int32_t identifier);
    ~ICMPv6EchoSession() override;

    bool Initialize() override;
    bool Finalize() override;

    // PrivateExceptions::BadIPAddress, nothing sent, unless the text is an
    // IPv6 address; sent as written.
    void RemoteAddressSet(const std::string& ipv6address);
    std::string RemoteAddressGet() const;
    void DataSizeSet(int32_t datasize);
    int DataSizeGet() const;
    void HopLimitSet(int32_t hopLimit);
    int HopLimitGet() const;
    // Refused by the server once the port has started.
    void TrafficClassSet(int32_t trafficClass);
    int TrafficClassGet() const;
    void EchoLoopIntervalSet(int64_t loopInterval);
    int64_t EchoLoopIntervalGet() const;
    void EchoLoopCountSet(int64_t packetcount);
    int64_t EchoLoopCountGet() const;
    int IdentifierGet() const;

    // The server refuses these without a destination it can reach.
    void EchoRequestSend();
    void EchoLoopStart();
    void EchoLoopStop();
    void EchoStatisticsClear();

    // Made on the first call (which reads the counters once) and kept.
    ICMPv6EchoSessionInfo* SessionInfoGet();
    ICMPv6Protocol* GetICMPv6Protocol();
    const ICMPv6Protocol* GetICMPv6Protocol() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
