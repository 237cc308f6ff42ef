/*
 * Implements the client mirror of a server RTCP session on a port. Construction creates the server
 * session, then builds the Impl that holds the local copies of its settings, the current session
 * information and the two capture slots. Settings generated by LW_RTCP_SETTING send one command
 * each and then update their Impl copy, which their getters return; the sent-only settings leave
 * no copy. SessionInfo, reached directly or through RefreshImpl, replaces the session information
 * child with a freshly read one. The capture slots ask the port for a capture only while empty,
 * and CaptureRemove clears them.
 */
#include "api/rtp/RTCPProtocol.h"

#include "api/capture/CaptureRawPacket.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/SentSetting.h"
#include "api/port/LoadweaverPort.h"
#include "api/rtp/RTCPSessionInfo.h"
#include "api/rtp/RTPProtocol.h"

namespace API {

namespace RTCPCmd = Quandrel::Communication::RTCP;

// The local copies of the settings, as the server accepted them, and the
// two capture slots (observers: the port owns the captures).
class RTCPProtocol::Impl {
public:
    static constexpr const char* kFinalized = "RTCPProtocol: the RTCP session has been removed.";

    explicit Impl(LoadweaverPort& p) : port(p) {}

    // The slot's capture, made on the port when the slot is empty.
    CaptureRawPacket* capture(proxy::Proxy<CaptureRawPacket>& slot) {
        // A filled slot is returned as is, so repeated gets hand back the same capture instead of
        // adding one per call.
        if (slot.get() == nullptr) slot.reset(port.RxCaptureBasicAdd());
        return slot.get();
    }

    LoadweaverPort& port;
    // Empty until the first SessionInfo or refresh; each later one swaps a newly read object in.
    ChildObject<RTCPSessionInfo> sessionInfo;
    // These start at zero, empty, false or None, not at whatever the server session uses, so a
    // getter shows the server's value only after the matching setter has succeeded once.
    int localPort = 0;
    int remotePort = 0;
    std::string remoteAddress;
    long long localSSRC = 0;
    int packetizationPeriod = 0;
    int sessionBandwidth = 0;
    int timestampUnit = 0;
    double controlTrafficFrag = 0.0;
    std::string sdesCName, sdesName, sdesEmail, sdesPhone, sdesLoc, sdesNote, sdesTool;
    bool sendCName = false, sendName = false, sendEmail = false, sendPhone = false, sendLoc = false, sendNote = false,
         sendTool = false;
    EncryptionProtocol inboundEncryption = EncryptionProtocol::None;
    EncryptionProtocol outboundEncryption = EncryptionProtocol::None;
    AuthenticationProtocol inboundAuthentication = AuthenticationProtocol::None;
    AuthenticationProtocol outboundAuthentication = AuthenticationProtocol::None;
    int minRtcpPacketSize = 0;
    bool wrongRtcpMacBytes = false;
    bool disableRtcpReports = false;
    bool disableRtcpBye = false;
    bool enableRtcpXr = false;
    long long outboundCaptureId = 0;
    proxy::Proxy<CaptureRawPacket> inboundCapture;
    proxy::Proxy<CaptureRawPacket> outboundCapture;
};

// Bases are built in declaration order: AbstractObject attaches to the port, then ClientObject
// gets the port's client and the identifier from Detail::CreateOn, which sends RTCP.Create; fImpl
// comes last, after the server session exists.
RTCPProtocol::RTCPProtocol(LoadweaverPort& port)
    : AbstractObject(port, "RTCPProtocol"),
      Quandrel::RPC::ClientObject<RTCPProtocol>(port.getClient(), Detail::CreateOn<RTCPCmd::Create>(port)),
      fImpl(port) {}

RTCPProtocol::~RTCPProtocol() = default;

// The encryption and authentication protocols, secrets, pads and sequence numbers are not
// registered, so the description never shows them.
bool RTCPProtocol::Initialize() {
    RegisterAttribute("LocalPort", &RTCPProtocol::LocalPortGet);
    RegisterAttribute("RemotePort", &RTCPProtocol::RemotePortGet);
    RegisterAttribute("RemoteAddress", &RTCPProtocol::RemoteAddressGet);
    RegisterAttribute("LocalSSRC", &RTCPProtocol::LocalSSRCGet);
    RegisterAttribute("PacketizationPeriod", &RTCPProtocol::PacketizationPeriodGet);
    RegisterAttribute("SessionBandwidth", &RTCPProtocol::SessionBandwidthGet);
    RegisterAttribute("TimestampUnit", &RTCPProtocol::TimestampUnitGet);
    RegisterAttribute("ControlTrafficFrag", &RTCPProtocol::ControlTrafficFragGet);
    RegisterAttribute("SDESCName", &RTCPProtocol::SDESCNameGet);
    RegisterAttribute("SDESName", &RTCPProtocol::SDESNameGet);
    RegisterAttribute("SDESEmail", &RTCPProtocol::SDESEmailGet);
    RegisterAttribute("SDESPhone", &RTCPProtocol::SDESPhoneGet);
    RegisterAttribute("SDESLoc", &RTCPProtocol::SDESLocGet);
    RegisterAttribute("SDESTool", &RTCPProtocol::SDESToolGet);
    RegisterAttribute("SDESNote", &RTCPProtocol::SDESNoteGet);
    RegisterAttribute("SDESSendCName", &RTCPProtocol::SDESSendCNameGet);
    RegisterAttribute("SDESSendName", &RTCPProtocol::SDESSendNameGet);
    RegisterAttribute("SDESSendEmail", &RTCPProtocol::SDESSendEmailGet);
    RegisterAttribute("SDESSendPhone", &RTCPProtocol::SDESSendPhoneGet);
    RegisterAttribute("SDESSendLoc", &RTCPProtocol::SDESSendLocGet);
    RegisterAttribute("SDESSendNote", &RTCPProtocol::SDESSendNoteGet);
    RegisterAttribute("SDESSendTool", &RTCPProtocol::SDESSendToolGet);
    RegisterAttribute("MinRtcpPacketSize", &RTCPProtocol::MinRtcpPacketSizeGet);
    RegisterAttribute("WrongRtcpMacBytes", &RTCPProtocol::WrongRtcpMacBytesGet);
    RegisterAttribute("DisableRtcpReports", &RTCPProtocol::DisableRtcpReportsGet);
    RegisterAttribute("DisableRtcpBye", &RTCPProtocol::DisableRtcpByeGet);
    RegisterAttribute("InboundCaptureId", &RTCPProtocol::InboundCaptureIdGet);
    RegisterAttribute("OutboundCaptureId", &RTCPProtocol::OutboundCaptureIdGet);
    RegisterAttribute("EnableRtcpXr", &RTCPProtocol::EnableRtcpXrGet);
    return AbstractObject::Initialize();
}

// The Impl goes first, releasing the session information child and the capture slots before the
// base finalizes; nothing is sent to the server.
bool RTCPProtocol::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void RTCPProtocol::RefreshImpl() { SessionInfo(); }

RTCPSessionInfo* RTCPProtocol::SessionInfo() {
    // The new object is fully built, both reads included, before the held one is touched; if its
    // construction throws, fImpl->sessionInfo is never swapped.
    ChildObject<RTCPSessionInfo> made = AdoptChild(new RTCPSessionInfo(*this));
    // Taken before the swap; after it the same object is the one fImpl holds, so the pointer stays
    // valid when `made` drops the old one.
    RTCPSessionInfo* info = made.Get();
    std::swap(fImpl->sessionInfo, made);  // the one before goes with `made`
    return info;
}

// The server session is created in the constructor, so these have nothing to do.
void RTCPProtocol::SessionCreate() {}
void RTCPProtocol::SessionDestroy() {}

// For port 5005 this sends SetRemoteIP, then SetRemotePort with 5005, then StartOutbound; each
// setter updates its copy as it succeeds, so a failing StartOutbound leaves both copies changed.
void RTCPProtocol::SessionAddDestination(const std::string& address, int port) {
    RemoteAddressSet(address);
    RemotePortSet(port);
    // StartOutbound carries only this session's identifier, no address or port of its own.
    getClient().send<RTCPCmd::StartOutbound>(getRemoteId());
}

void RTCPProtocol::SessionWatchRtpSession(RTPProtocol& rtp) {
    // Only the RTP session's server identifier is sent; nothing is kept, so there is no matching
    // getter.
    Detail::SendOnly<RTCPCmd::WatchRTPSession>(*this, rtp.getRemoteId());
}

// The settings kept as they were sent: setter and getter of each, from its
// command, its type, its getter's result and its copy.
#define LW_RTCP_SETTING(Name, Cmd, Type, Result, copy)                                                          \
    void RTCPProtocol::Name##Set(Type value) { Detail::SendThenKeep<RTCPCmd::Cmd>(*this, fImpl->copy, value); } \
    Result RTCPProtocol::Name##Get() const { return fImpl->copy; }

// Each line yields a Set that sends Cmd with the value and stores it in the named Impl field, and
// a Get returning that field. LocalPort, for instance, gives LocalPortSet(int), which sends
// SetLocalPort, and LocalPortGet, which returns localPort. The SDES string getters return
// references to the Impl fields, while the address getter returns a copy.
LW_RTCP_SETTING(LocalPort, SetLocalPort, int, int, localPort)
LW_RTCP_SETTING(RemotePort, SetRemotePort, int, int, remotePort)
LW_RTCP_SETTING(RemoteAddress, SetRemoteIP, const std::string&, std::string, remoteAddress)
LW_RTCP_SETTING(LocalSSRC, SetLocalSSRC, int64_t, int64_t, localSSRC)
LW_RTCP_SETTING(PacketizationPeriod, SetPacketizationPeriod, int, int, packetizationPeriod)
LW_RTCP_SETTING(SessionBandwidth, SetSessionBandwidth, int, int, sessionBandwidth)
LW_RTCP_SETTING(TimestampUnit, SetTimestampUnit, int, int, timestampUnit)
LW_RTCP_SETTING(ControlTrafficFrag, SetControlTrafficFrag, double, double, controlTrafficFrag)
LW_RTCP_SETTING(SDESCName, SetSDESCName, const std::string&, const std::string&, sdesCName)
LW_RTCP_SETTING(SDESName, SetSDESName, const std::string&, const std::string&, sdesName)
LW_RTCP_SETTING(SDESEmail, SetSDESEmail, const std::string&, const std::string&, sdesEmail)
LW_RTCP_SETTING(SDESPhone, SetSDESPhone, const std::string&, const std::string&, sdesPhone)
LW_RTCP_SETTING(SDESLoc, SetSDESLoc, const std::string&, const std::string&, sdesLoc)
LW_RTCP_SETTING(SDESTool, SetSDESTool, const std::string&, const std::string&, sdesTool)
LW_RTCP_SETTING(SDESNote, SetSDESNote, const std::string&, const std::string&, sdesNote)
LW_RTCP_SETTING(SDESSendCName, SetSDESSendCName, bool, bool, sendCName)
LW_RTCP_SETTING(SDESSendName, SetSDESSendName, bool, bool, sendName)
LW_RTCP_SETTING(SDESSendEmail, SetSDESSendEmail, bool, bool, sendEmail)
LW_RTCP_SETTING(SDESSendPhone, SetSDESSendPhone, bool, bool, sendPhone)
LW_RTCP_SETTING(SDESSendLoc, SetSDESSendLoc, bool, bool, sendLoc)
LW_RTCP_SETTING(SDESSendNote, SetSDESSendNote, bool, bool, sendNote)
LW_RTCP_SETTING(SDESSendTool, SetSDESSendTool, bool, bool, sendTool)
LW_RTCP_SETTING(InboundEncryptionProtocol, SetInboundEncryptionProtocol, RTCPProtocol::EncryptionProtocol,
                RTCPProtocol::EncryptionProtocol, inboundEncryption)
LW_RTCP_SETTING(OutboundEncryptionProtocol, SetOutboundEncryptionProtocol, RTCPProtocol::EncryptionProtocol,
                RTCPProtocol::EncryptionProtocol, outboundEncryption)
LW_RTCP_SETTING(InboundAuthenticationProtocol, SetInboundAuthenticationProtocol, RTCPProtocol::AuthenticationProtocol,
                RTCPProtocol::AuthenticationProtocol, inboundAuthentication)
LW_RTCP_SETTING(OutboundAuthenticationProtocol, SetOutboundAuthenticationProtocol, RTCPProtocol::AuthenticationProtocol,
                RTCPProtocol::AuthenticationProtocol, outboundAuthentication)
LW_RTCP_SETTING(MinRtcpPacketSize, SetMinRtcpPacketSize, int, int, minRtcpPacketSize)
LW_RTCP_SETTING(WrongRtcpMacBytes, SetWrongRtcpMacBytes, bool, bool, wrongRtcpMacBytes)
LW_RTCP_SETTING(DisableRtcpReports, SetDisableRtcpReports, bool, bool, disableRtcpReports)
LW_RTCP_SETTING(DisableRtcpBye, SetDisableRtcpBye, bool, bool, disableRtcpBye)
LW_RTCP_SETTING(EnableRtcpXr, SetEnableRtcpXr, bool, bool, enableRtcpXr)
LW_RTCP_SETTING(OutboundCaptureId, SetOutboundCaptureId, int64_t, int64_t, outboundCaptureId)

#undef LW_RTCP_SETTING

// The settings sent only.
#define LW_RTCP_SENT_ONLY(Name, Cmd, Type) \
    void RTCPProtocol::Name(Type value) { Detail::SendOnly<RTCPCmd::Cmd>(*this, value); }

LW_RTCP_SENT_ONLY(InboundSecretSet, SetInboundSecret, const std::vector<unsigned char>&)
LW_RTCP_SENT_ONLY(InboundPadSet, SetInboundPad, const std::vector<unsigned char>&)
LW_RTCP_SENT_ONLY(OutboundSecretSet, SetOutboundSecret, const std::vector<unsigned char>&)
LW_RTCP_SENT_ONLY(OutboundPadSet, SetOutboundPad, const std::vector<unsigned char>&)
LW_RTCP_SENT_ONLY(RtcpSequenceNumbersSet, SetSequenceNumbers, const std::vector<int>&)

#undef LW_RTCP_SENT_ONLY

int64_t RTCPProtocol::InboundCaptureIdGet() const {
    // Sends a command on every call, even though the method is const, so each read, a printed
    // description included, costs one round trip; the value is never cached.
    return getClient().send<RTCPCmd::GetInboundCaptureId>(getRemoteId());
}

// Both slots fill through the same port call; only the slot chosen tells the inbound capture from
// the outbound one.
CaptureRawPacket* RTCPProtocol::InboundCaptureGet() { return fImpl->capture(fImpl->inboundCapture); }
CaptureRawPacket* RTCPProtocol::OutboundCaptureGet() { return fImpl->capture(fImpl->outboundCapture); }

void RTCPProtocol::CaptureRemove(CaptureRawPacket& capture) {
    // The slot is looked up by comparing addresses before the port removes the capture; a capture
    // held by neither slot is still removed from the port, and no slot changes.
    Impl& impl = fImpl.Get();
    proxy::Proxy<CaptureRawPacket>* slot = nullptr;
    if (impl.inboundCapture.get() == &capture)
        slot = &impl.inboundCapture;
    else if (impl.outboundCapture.get() == &capture)
        slot = &impl.outboundCapture;
    impl.port.RxCaptureBasicRemove(capture);
    // Reset comes after the removal, so if RxCaptureBasicRemove throws, the slot keeps its
    // capture.
    if (slot != nullptr) slot->reset(nullptr);
}

}  // namespace API
