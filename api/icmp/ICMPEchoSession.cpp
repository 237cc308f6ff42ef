/*
 * Binds an ICMPv4 echo session object to the ICMPv4 family's session record, which holds this
 * object, the owning protocol, the identifier, the destination copy and five settings; nearly
 * every method forwards to it. The constructor sends nothing, Initialize pushes defaults through
 * the record's setting rows, and Finalize drops the record before sending the destroy command.
 */
#include "api/icmp/ICMPEchoSession.h"

#include "api/icmp/EchoCore.h"
#include "api/icmp/ICMPEchoSessionInfo.h"
#include "api/icmp/ICMPProtocol.h"
#include "api/icmp/IcmpFamilies.h"
#include "api/port/LoadweaverPort.h"

namespace API {

namespace ICMPv4 = Quandrel::Communication::ICMPv4;

class ICMPEchoSession::Impl : public Detail::EchoSessionRecord<Detail::ICMPv4Echo> {
public:
    static constexpr const char* kFinalized = "ICMPEchoSession: the session has been removed.";
    using EchoSessionRecord::EchoSessionRecord;
};

ICMPEchoSession::ICMPEchoSession(ICMPProtocol& protocol, const Quandrel::RPC::RemoteId& id, int32_t identifier)
    : AbstractObject(protocol, "ICMPSession"),
      Quandrel::RPC::ClientObject<ICMPEchoSession>(protocol.PortGet()->getClient(), id),
      fImpl(*this, protocol, identifier) {}

ICMPEchoSession::~ICMPEchoSession() = default;

bool ICMPEchoSession::Initialize() {
    // Runs before the attributes are registered, so a refused default throws out of Initialize
    // with none registered; data size, loop count, loop interval and hop limit go in that order.
    fImpl->pushDefaults();
    RegisterAttribute("PacketSize", &ICMPEchoSession::DataSizeGet);
    RegisterAttribute("DestinationIP", &ICMPEchoSession::RemoteAddressGet);
    return AbstractObject::Initialize();
}

// The statistics go first; the destroy command is not awaited.
bool ICMPEchoSession::Finalize() {
    // Released first so the statistics child goes before the server session; getRemoteId below
    // comes from the client base, not from the released record.
    fImpl.Release();
    getClient().send_no_return<ICMPv4::DestroySession>(getRemoteId());
    return AbstractObject::Finalize();
}

// The text is checked first, then sent, and the copy changes only after the send returns, so a
// refused address keeps the earlier one.
void ICMPEchoSession::RemoteAddressSet(const std::string& ipv4Address) { fImpl->setRemoteAddress(*this, ipv4Address); }
std::string ICMPEchoSession::RemoteAddressGet() const { return fImpl->remoteAddress; }
void ICMPEchoSession::DataSizeSet(int32_t dataSize) { fImpl->set(Detail::kEchoDataSize, dataSize); }
// The record keeps 64-bit values; values set through the 32-bit setters come back unchanged.
int ICMPEchoSession::DataSizeGet() const { return static_cast<int>(fImpl->get(Detail::kEchoDataSize)); }
void ICMPEchoSession::TtlSet(int32_t ttl) { fImpl->set(Detail::kEchoHopLimit, ttl); }
int ICMPEchoSession::TtlGet() const { return static_cast<int>(fImpl->get(Detail::kEchoHopLimit)); }
void ICMPEchoSession::TypeOfServiceSet(int32_t value) const { fImpl->set(Detail::kEchoClass, value); }
int ICMPEchoSession::TypeOfServiceGet() const { return static_cast<int>(fImpl->get(Detail::kEchoClass)); }
void ICMPEchoSession::EchoLoopIntervalSet(int64_t interval) { fImpl->set(Detail::kEchoLoopInterval, interval); }
int64_t ICMPEchoSession::EchoLoopIntervalGet() const { return fImpl->get(Detail::kEchoLoopInterval); }
void ICMPEchoSession::EchoLoopCountSet(int64_t count) { fImpl->set(Detail::kEchoLoopCount, count); }
int64_t ICMPEchoSession::EchoLoopCountGet() const { return fImpl->get(Detail::kEchoLoopCount); }
int ICMPEchoSession::IdentifierGet() const { return fImpl->identifier; }

void ICMPEchoSession::EchoRequestSend() { fImpl->command<ICMPv4::SendEchoRequest>(*this); }
void ICMPEchoSession::EchoLoopStart() { fImpl->command<ICMPv4::StartEchoLoop>(*this); }
void ICMPEchoSession::EchoLoopStop() { fImpl->command<ICMPv4::StopEchoLoop>(*this); }
void ICMPEchoSession::EchoStatsClear() { fImpl->command<ICMPv4::ClearStats>(*this); }

// The child is assigned only after its constructor's reading returns, so a failed first reading
// leaves none and the next call reads again.
ICMPEchoSessionInfo* ICMPEchoSession::SessionInfoGet() { return fImpl->sessionInfo(*this); }
ICMPProtocol* ICMPEchoSession::GetICMPProtocol() { return &fImpl->protocol; }

}  // namespace API
