#pragma once
// An RTP session of a port: its local endpoint (port, SSRC), its remote
// destination, its sending and receiving settings, the start of reception
// and of sending, and the last packets received. The server produces and
// analyses the traffic.
//
// Mirrors the server's session that "RTP.Create" makes on the port; the port
// owns it (ProtocolRtpAdd, ProtocolRtpGet, ProtocolRtpRemove, C++ only) and
// callers hold borrowed pointers. The server has no destroy command: a
// removed session stays on the server until the port goes, and Finalize
// sends nothing. Its one child, the session information, is made in
// Initialize.
//
// Every setter sends its command and keeps the value once the server
// accepted it; the getters answer from that copy and never ask, so a new
// object reports 0, empty and false whatever the server's defaults are.
// Secrets, pads, payload blocks and the payload buffer size are sent only:
// nothing keeps or logs them. No value is checked here.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/rtp/RTPPayloadBlock.h"
#include "communication/RTPTypes.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverPort;
class RTPSessionInfo;

class RTPProtocol : public AbstractObject,
                    public proxy::Proxiable<RTPProtocol>,
                    public Quandrel::RPC::ClientObject<RTPProtocol> {
public:
    using EncryptionProtocol = Quandrel::Communication::RTP::EncryptionProtocol;
    using AuthenticationProtocol = Quandrel::Communication::RTP::AuthenticationProtocol;

    // Sends "RTP.Create" with the port's identifier and waits.
    explicit RTPProtocol(LoadweaverPort& port);
    ~RTPProtocol() override;

    // Registers "LocalPort", "RemoteAddress", "RemotePort", "LocalSSRC"
    // (printed from the copies: printing sends nothing), then makes the
    // session information.
    bool Initialize() override;
    bool Finalize() override;

    LoadweaverPort* PortGet();
    // Never null once initialised.
    RTPSessionInfo* SessionInfo();

    // Reception: SessionCreate sends "RTP.StartInbound" unless reception is
    // started already, SessionDestroy "RTP.StopInbound" unless it is not;
    // a failed command leaves the state as it was.
    void SessionCreate();
    void SessionDestroy();
    // RemoteAddressSet, RemotePortSet, then "RTP.StartOutbound"; a failure
    // stops there, the steps before it stay applied.
    void SessionAddDestination(const std::string& address, int port);

    void LocalPortSet(int port);
    int LocalPortGet() const;
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int port);
    int RemotePortGet() const;
    // Sent zero-extended; read back as the same 32 bits, signed
    // (4294967295 reads -1).
    void LocalSSRCSet(uint32_t ssrc);
    int32_t LocalSSRCGet() const;

    void OutboundInterPacketGapSet(int64_t gap);
    int64_t OutboundInterPacketGapGet() const;
    void OutboundMinimumPacketSizeSet(int size);
    int OutboundMinimumPacketSizeGet() const;
    void OutboundEncryptionProtocolSet(EncryptionProtocol protocol);
    EncryptionProtocol OutboundEncryptionProtocolGet() const;
    void OutboundAuthenticationProtocolSet(AuthenticationProtocol protocol);
    AuthenticationProtocol OutboundAuthenticationProtocolGet() const;
    void OutboundLossFractionSet(double fraction);
    double OutboundLossFractionGet() const;
    // The whole 64-bit value is sent; the getter gives its low 32 bits.
    void OutboundInitialTimeStampSet(int64_t timestamp);
    uint32_t OutboundInitialTimeStampGet() const;
    void OutboundForceWrongMacSet(bool force);
    bool OutboundForceWrongMacGet() const;
    void OutboundSecretSet(const std::vector<unsigned char>& secret);
    void OutboundPadSet(const std::vector<unsigned char>& pad);
    // Appends `source` (-1 empties the list) and sends the whole list;
    // kept once the server accepted it. Duplicates are sent as they are.
    void OutboundContribSourceAdd(int64_t source);
    std::vector<int64_t> OutboundContribSourceGet() const;
    // Sent in the caller's order; nothing is kept.
    void OutboundPayloadBlockSet(const std::vector<RTPPayloadBlock>& blocks);

    void InboundTimeStampUnitsSet(double units);
    double InboundTimeStampUnitsGet() const;
    void InboundEncryptionProtocolSet(EncryptionProtocol protocol);
    EncryptionProtocol InboundEncryptionProtocolGet() const;
    void InboundAuthenticationProtocolSet(AuthenticationProtocol protocol);
    AuthenticationProtocol InboundAuthenticationProtocolGet() const;
    void InboundSecretSet(const std::vector<unsigned char>& secret);
    void InboundPadSet(const std::vector<unsigned char>& pad);
    void InboundPayloadBufferSizeSet(int size);

    // "RTP.GetLastPackets" with `count` as it is: the packets the server
    // returns, in its order.
    std::vector<Quandrel::Communication::RTP::PacketInfo> InboundGetLastPackets(int count);
    // Their payloads, empty ones included.
    std::vector<std::vector<unsigned char>> InboundGetLastPayload(int count);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
