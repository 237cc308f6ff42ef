#pragma once
// An RTCP session of a port: its endpoints, SSRC and report timing, the
// source description (SDES) items and which of them are sent, security per
// direction, report behaviour, the RTP session it watches, two captures of
// the port for its traffic, and its session information.
//
// Mirrors the server's session that "RTCP.Create" makes on the port; the
// port owns it (ProtocolRtcpAdd, ProtocolRtcpGet, ProtocolRtcpRemove, C++
// only) and callers hold borrowed pointers. The server has no destroy
// command: a removed session stays on the server until the port goes, and
// Finalize sends nothing.
//
// Every setter sends its command and keeps the value once the server
// accepted it; the getters answer from that copy, except
// InboundCaptureIdGet, which asks every time. Secrets, pads and sequence
// numbers are sent only: nothing keeps or logs them. No value is checked
// here.
//
// The captures belong to the port; the session only watches the two it
// made (observers), so a capture removed through the port directly empties
// its slot, and the next get makes a new one.
//
// SessionInfo builds a new session information at every call (two reads),
// releasing the one before; so does a refresh that reaches this object,
// after which the base refresh reads the new one once more.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "communication/RTCPTypes.h"
#include "rpc/ClientObject.h"

namespace API {

class CaptureRawPacket;
class LoadweaverPort;
class RTCPSessionInfo;
class RTPProtocol;

class RTCPProtocol : public AbstractObject,
                     public proxy::Proxiable<RTCPProtocol>,
                     public Quandrel::RPC::ClientObject<RTCPProtocol> {
public:
    using EncryptionProtocol = Quandrel::Communication::RTCP::EncryptionProtocol;
    using AuthenticationProtocol = Quandrel::Communication::RTCP::AuthenticationProtocol;

    // Sends "RTCP.Create" with the port's identifier and waits.
    explicit RTCPProtocol(LoadweaverPort& port);
    ~RTCPProtocol() override;

    // Registers the description attributes; printing asks the server for
    // "InboundCaptureId" only.
    bool Initialize() override;
    bool Finalize() override;
    // Rebuilds the session information (SessionInfo).
    void RefreshImpl() override;

    // A new session information, read from the server; the one before is
    // released. A failed read keeps the one before.
    RTCPSessionInfo* SessionInfo();

    // Send nothing, change nothing.
    void SessionCreate();
    void SessionDestroy();
    // RemoteAddressSet, RemotePortSet, then "RTCP.StartOutbound"; a failure
    // stops there, the steps before it stay applied.
    void SessionAddDestination(const std::string& address, int port);
    // "RTCP.WatchRTPSession": this session's identifier, then the RTP
    // session's (not checked to be of the same port).
    void SessionWatchRtpSession(RTPProtocol& rtp);

    void LocalPortSet(int port);
    int LocalPortGet() const;
    void RemotePortSet(int port);
    int RemotePortGet() const;
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void LocalSSRCSet(int64_t ssrc);
    int64_t LocalSSRCGet() const;
    void PacketizationPeriodSet(int period);
    int PacketizationPeriodGet() const;
    void SessionBandwidthSet(int bandwidth);
    int SessionBandwidthGet() const;
    void TimestampUnitSet(int unit);
    int TimestampUnitGet() const;
    void ControlTrafficFragSet(double fraction);
    double ControlTrafficFragGet() const;

    void SDESCNameSet(const std::string& value);
    const std::string& SDESCNameGet() const;
    void SDESNameSet(const std::string& value);
    const std::string& SDESNameGet() const;
    void SDESEmailSet(const std::string& value);
    const std::string& SDESEmailGet() const;
    void SDESPhoneSet(const std::string& value);
    const std::string& SDESPhoneGet() const;
    void SDESLocSet(const std::string& value);
    const std::string& SDESLocGet() const;
    void SDESToolSet(const std::string& value);
    const std::string& SDESToolGet() const;
    void SDESNoteSet(const std::string& value);
    const std::string& SDESNoteGet() const;
    void SDESSendCNameSet(bool send);
    bool SDESSendCNameGet() const;
    void SDESSendNameSet(bool send);
    bool SDESSendNameGet() const;
    void SDESSendEmailSet(bool send);
    bool SDESSendEmailGet() const;
    void SDESSendPhoneSet(bool send);
    bool SDESSendPhoneGet() const;
    void SDESSendLocSet(bool send);
    bool SDESSendLocGet() const;
    void SDESSendNoteSet(bool send);
    bool SDESSendNoteGet() const;
    void SDESSendToolSet(bool send);
    bool SDESSendToolGet() const;

    void InboundEncryptionProtocolSet(EncryptionProtocol protocol);
    EncryptionProtocol InboundEncryptionProtocolGet() const;
    void OutboundEncryptionProtocolSet(EncryptionProtocol protocol);
    EncryptionProtocol OutboundEncryptionProtocolGet() const;
    void InboundAuthenticationProtocolSet(AuthenticationProtocol protocol);
    AuthenticationProtocol InboundAuthenticationProtocolGet() const;
    void OutboundAuthenticationProtocolSet(AuthenticationProtocol protocol);
    AuthenticationProtocol OutboundAuthenticationProtocolGet() const;
    void InboundSecretSet(const std::vector<unsigned char>& secret);
    void InboundPadSet(const std::vector<unsigned char>& pad);
    void OutboundSecretSet(const std::vector<unsigned char>& secret);
    void OutboundPadSet(const std::vector<unsigned char>& pad);

    void MinRtcpPacketSizeSet(int size);
    int MinRtcpPacketSizeGet() const;
    void WrongRtcpMacBytesSet(bool wrong);
    bool WrongRtcpMacBytesGet() const;
    void DisableRtcpReportsSet(bool disable);
    bool DisableRtcpReportsGet() const;
    void DisableRtcpByeSet(bool disable);
    bool DisableRtcpByeGet() const;
    void EnableRtcpXrSet(bool enable);
    bool EnableRtcpXrGet() const;
    // In the caller's order; nothing is kept.
    void RtcpSequenceNumbersSet(const std::vector<int>& numbers);

    void OutboundCaptureIdSet(int64_t id);
    int64_t OutboundCaptureIdGet() const;
    // "RTCP.GetInboundCaptureId" on every call.
    int64_t InboundCaptureIdGet() const;

    // The port's capture for each direction, made (RxCaptureBasicAdd) when
    // the slot is empty; nothing is sent to the RTCP session.
    CaptureRawPacket* InboundCaptureGet();
    CaptureRawPacket* OutboundCaptureGet();
    // Removes the capture from the port (RxCaptureBasicRemove) and empties
    // the slot that held it, if any.
    void CaptureRemove(CaptureRawPacket& capture);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
