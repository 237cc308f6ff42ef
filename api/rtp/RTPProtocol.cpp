/*
 * Keeps a client-side mirror of one RTP session the server created on a port, sending one command
 * per call and holding local copies of the settings it accepted. Settings come in three shapes.
 * LW_RTP_SETTING sends and keeps, LW_RTP_SENT_ONLY sends and forgets, and a handful are written by
 * hand because the wire type or the read-back width differs. Reception start and stop are guarded
 * by inboundStarted. The one child, the session information, is adopted in Initialize and released
 * with the record in Finalize.
 */
#include "api/rtp/RTPProtocol.h"

#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/SentSetting.h"
#include "api/port/LoadweaverPort.h"
#include "api/rtp/RTPSessionInfo.h"

namespace API {

namespace RTPCmd = Quandrel::Communication::RTP;

// The local copies of the settings, as the server accepted them. Teardown
// (PrivateRecord.h) releases the session information last of all.
class RTPProtocol::Impl {
public:
    static constexpr const char* kFinalized = "RTPProtocol: the RTP session has been removed.";

    explicit Impl(LoadweaverPort& p) : port(p) {}

    LoadweaverPort& port;
    ChildObject<RTPSessionInfo> sessionInfo;
    // True only after "RTP.StartInbound" returned and until "RTP.StopInbound" returns; it makes
    // repeated starts and stops send nothing.
    bool inboundStarted = false;
    // Holds the zero-extended 32-bit value as sent, so it is never negative.
    long long localSSRC = 0;
    int localPort = 0;
    int remotePort = 0;
    std::string remoteAddress;
    long long outboundInterPacketGap = 0;
    int outboundMinimumPacketSize = 0;
    EncryptionProtocol outboundEncryption = EncryptionProtocol::None;
    AuthenticationProtocol outboundAuthentication = AuthenticationProtocol::None;
    double outboundLossFraction = 0.0;
    std::vector<int64_t> contributingSources;
    // The full 64-bit value as sent; only the getter narrows it.
    long long outboundInitialTimeStamp = 0;
    bool outboundForceWrongMac = false;
    double inboundTimeStampUnits = 0.0;
    EncryptionProtocol inboundEncryption = EncryptionProtocol::None;
    AuthenticationProtocol inboundAuthentication = AuthenticationProtocol::None;
};

RTPProtocol::RTPProtocol(LoadweaverPort& port)
    : AbstractObject(port, "RTPProtocol"),
      Quandrel::RPC::ClientObject<RTPProtocol>(port.getClient(), Detail::CreateOn<RTPCmd::Create>(port)),
      fImpl(port) {}

RTPProtocol::~RTPProtocol() = default;

bool RTPProtocol::Initialize() {
    RegisterAttribute("LocalPort", &RTPProtocol::LocalPortGet);
    RegisterAttribute("RemoteAddress", &RTPProtocol::RemoteAddressGet);
    RegisterAttribute("RemotePort", &RTPProtocol::RemotePortGet);
    RegisterAttribute("LocalSSRC", &RTPProtocol::LocalSSRCGet);
    // The session information is made after the four attributes are registered and before the base
    // initialisation; its constructor sends nothing.
    fImpl->sessionInfo = AdoptChild(new RTPSessionInfo(*this));
    return AbstractObject::Initialize();
}

bool RTPProtocol::Finalize() {
    // Releasing the record first tears down the session information before the base finalisation
    // runs.
    fImpl.Release();
    return AbstractObject::Finalize();
}

LoadweaverPort* RTPProtocol::PortGet() { return &fImpl->port; }
RTPSessionInfo* RTPProtocol::SessionInfo() { return fImpl->sessionInfo.Get(); }

void RTPProtocol::SessionCreate() {
    Impl& impl = fImpl.Get();
    // A second call while reception runs sends nothing. The flag is set only after the send
    // returns, so a failure leaves it false and a retry sends again.
    if (impl.inboundStarted) return;
    getClient().send<RTPCmd::StartInbound>(getRemoteId());
    impl.inboundStarted = true;
}

void RTPProtocol::SessionDestroy() {
    Impl& impl = fImpl.Get();
    if (!impl.inboundStarted) return;
    getClient().send<RTPCmd::StopInbound>(getRemoteId());
    impl.inboundStarted = false;
}

void RTPProtocol::SessionAddDestination(const std::string& address, int port) {
    // Each step goes through its own setter, so address and port are kept as soon as each is
    // accepted, even if a later step throws.
    RemoteAddressSet(address);
    RemotePortSet(port);
    getClient().send<RTPCmd::StartOutbound>(getRemoteId());
}

// The settings kept as they were sent: setter and getter of each, from its
// command, its type and its copy.
#define LW_RTP_SETTING(Name, Cmd, Type, copy)                                                                 \
    void RTPProtocol::Name##Set(Type value) { Detail::SendThenKeep<RTPCmd::Cmd>(*this, fImpl->copy, value); } \
    Type RTPProtocol::Name##Get() const { return fImpl->copy; }

LW_RTP_SETTING(LocalPort, SetLocalPort, int, localPort)
LW_RTP_SETTING(RemotePort, SetRemotePort, int, remotePort)
LW_RTP_SETTING(OutboundInterPacketGap, SetOutboundInterPacketGap, int64_t, outboundInterPacketGap)
LW_RTP_SETTING(OutboundMinimumPacketSize, SetOutboundMinimumPacketSize, int, outboundMinimumPacketSize)
LW_RTP_SETTING(OutboundEncryptionProtocol, SetOutboundEncryptionProtocol, RTPProtocol::EncryptionProtocol,
               outboundEncryption)
LW_RTP_SETTING(OutboundAuthenticationProtocol, SetOutboundAuthenticationProtocol, RTPProtocol::AuthenticationProtocol,
               outboundAuthentication)
LW_RTP_SETTING(OutboundLossFraction, SetOutboundLossFraction, double, outboundLossFraction)
LW_RTP_SETTING(OutboundForceWrongMac, SetOutboundForceWrongMac, bool, outboundForceWrongMac)
LW_RTP_SETTING(InboundTimeStampUnits, SetInboundTimeStampUnits, double, inboundTimeStampUnits)
LW_RTP_SETTING(InboundEncryptionProtocol, SetInboundEncryptionProtocol, RTPProtocol::EncryptionProtocol,
               inboundEncryption)
LW_RTP_SETTING(InboundAuthenticationProtocol, SetInboundAuthenticationProtocol, RTPProtocol::AuthenticationProtocol,
               inboundAuthentication)

#undef LW_RTP_SETTING

// The settings sent only.
#define LW_RTP_SENT_ONLY(Name, Cmd, Type) \
    void RTPProtocol::Name##Set(Type value) { Detail::SendOnly<RTPCmd::Cmd>(*this, value); }

LW_RTP_SENT_ONLY(OutboundSecret, SetOutboundSecret, const std::vector<unsigned char>&)
LW_RTP_SENT_ONLY(OutboundPad, SetOutboundPad, const std::vector<unsigned char>&)
LW_RTP_SENT_ONLY(InboundSecret, SetInboundSecret, const std::vector<unsigned char>&)
LW_RTP_SENT_ONLY(InboundPad, SetInboundPad, const std::vector<unsigned char>&)
LW_RTP_SENT_ONLY(InboundPayloadBufferSize, SetInboundPayloadBufferSize, int)

#undef LW_RTP_SENT_ONLY

// The settings whose wire form or reading differs from the value.
void RTPProtocol::RemoteAddressSet(const std::string& address) {
    Detail::SendThenKeep<RTPCmd::SetRemoteAddress>(*this, fImpl->remoteAddress, address);
}
std::string RTPProtocol::RemoteAddressGet() const { return fImpl->remoteAddress; }

void RTPProtocol::LocalSSRCSet(uint32_t ssrc) {
    // The cast from uint32_t zero-extends, so 2147483648 is sent and kept as 2147483648.
    Detail::SendThenKeep<RTPCmd::SetLocalSSRC>(*this, fImpl->localSSRC, static_cast<long long>(ssrc));
}
// Takes the low 32 bits and then reads them as signed: a kept 2147483648 reads -2147483648.
int32_t RTPProtocol::LocalSSRCGet() const { return static_cast<int32_t>(static_cast<uint32_t>(fImpl->localSSRC)); }

void RTPProtocol::OutboundInitialTimeStampSet(int64_t timestamp) {
    Detail::SendThenKeep<RTPCmd::SetOutboundInitialTimeStamp>(*this, fImpl->outboundInitialTimeStamp,
                                                              static_cast<long long>(timestamp));
}
uint32_t RTPProtocol::OutboundInitialTimeStampGet() const {
    // Low 32 bits of the kept value: 4294967301 (2^32 + 5) reads 5, and -1 reads 4294967295.
    return static_cast<uint32_t>(static_cast<unsigned long long>(fImpl->outboundInitialTimeStamp));
}

// Works on a copy so that a refused send leaves the kept list unchanged. With {5} kept, Add(7)
// sends {5, 7} and keeps it, and Add(-1) sends {} and keeps the list empty.
void RTPProtocol::OutboundContribSourceAdd(int64_t source) {
    std::vector<int64_t> sources = fImpl->contributingSources;
    if (source == -1)
        sources.clear();
    else
        sources.push_back(source);
    // The command takes long long elements, so the list is converted element by element.
    const std::vector<long long> wire(sources.begin(), sources.end());
    Detail::SendOnly<RTPCmd::SetOutboundContributingSources>(*this, wire);
    fImpl->contributingSources = std::move(sources);
}
std::vector<int64_t> RTPProtocol::OutboundContribSourceGet() const { return fImpl->contributingSources; }

void RTPProtocol::OutboundPayloadBlockSet(const std::vector<RTPPayloadBlock>& blocks) {
    std::vector<RTPCmd::PayloadBlock> wire;
    wire.reserve(blocks.size());
    for (const RTPPayloadBlock& block : blocks)
        wire.push_back({block.first, block.second, block.third, block.fourth, block.fifth, block.payload});
    Detail::SendOnly<RTPCmd::SetOutboundPayloadBlock>(*this, wire);
}

std::vector<RTPCmd::PacketInfo> RTPProtocol::InboundGetLastPackets(int count) {
    return getClient().send<RTPCmd::GetLastPackets>(getRemoteId(), count);
}

std::vector<std::vector<unsigned char>> RTPProtocol::InboundGetLastPayload(int count) {
    // Same request as InboundGetLastPackets. Only the payloads are kept, moved out of the local
    // packets so the bytes are not copied a second time.
    std::vector<RTPCmd::PacketInfo> packets = InboundGetLastPackets(count);
    std::vector<std::vector<unsigned char>> payloads;
    payloads.reserve(packets.size());
    for (RTPCmd::PacketInfo& packet : packets) payloads.push_back(std::move(packet.payload));
    return payloads;
}

}  // namespace API
