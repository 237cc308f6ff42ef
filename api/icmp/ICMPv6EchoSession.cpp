/*
 * Binds an ICMPv6 echo session object to the ICMPv6 family's session record, which holds this
 * object, the owning protocol, the identifier, the destination copy and five settings. Unlike the
 * ICMPv4 session, it creates its own server session in the constructor. Initialize pushes four
 * defaults, setters and commands forward to the record, and Finalize drops the record before an
 * awaited destroy.
 */
#include "api/icmp/ICMPv6EchoSession.h"

#include "api/detail/CreatedId.h"
#include "api/icmp/EchoCore.h"
#include "api/icmp/ICMPv6EchoSessionInfo.h"
#include "api/icmp/ICMPv6Protocol.h"
#include "api/icmp/IcmpFamilies.h"
#include "api/port/LoadweaverPort.h"

namespace API {

namespace ICMPv6 = Quandrel::Communication::ICMPv6;

class ICMPv6EchoSession::Impl : public Detail::EchoSessionRecord<Detail::ICMPv6Echo> {
public:
    static constexpr const char* kFinalized = "ICMPv6EchoSession: the session has been removed.";
    using EchoSessionRecord::EchoSessionRecord;
};

// The create call runs in the client base's initializer, before the record exists, so a refusal
// throws out of the constructor with nothing else built; the port's identifier is the target and
// the echo identifier the argument.
ICMPv6EchoSession::ICMPv6EchoSession(ICMPv6Protocol& protocol, int32_t identifier)
    : AbstractObject(protocol, "ICMPv6EchoSession"),
      Quandrel::RPC::ClientObject<ICMPv6EchoSession>(
          protocol.PortGet()->getClient(), Detail::CreateOn<ICMPv6::CreateSession>(*protocol.PortGet(), identifier)),
      fImpl(*this, protocol, identifier) {}

ICMPv6EchoSession::~ICMPv6EchoSession() = default;

bool ICMPv6EchoSession::Initialize() {
    // A refused default throws before either attribute is registered; scripts see the destination
    // under the name with a space, Remote Address.
    fImpl->pushDefaults();
    RegisterAttribute("PacketSize", &ICMPv6EchoSession::DataSizeGet);
    RegisterAttribute("Remote Address", &ICMPv6EchoSession::RemoteAddressGet);
    return AbstractObject::Initialize();
}

// The statistics go first; the destroy command is awaited, and its refusal
// leaves Finalize before the base's.
bool ICMPv6EchoSession::Finalize() {
    // Released first so the statistics child goes before the session; if the awaited destroy below
    // throws, the record is already gone and the base's Finalize is skipped.
    fImpl.Release();
    getClient().send<ICMPv6::DestroySession>(getRemoteId());
    return AbstractObject::Finalize();
}

// Checked as IPv6 text first; the copy changes only after the send returns.
void ICMPv6EchoSession::RemoteAddressSet(const std::string& address) { fImpl->setRemoteAddress(*this, address); }
std::string ICMPv6EchoSession::RemoteAddressGet() const { return fImpl->remoteAddress; }
void ICMPv6EchoSession::DataSizeSet(int32_t dataSize) { fImpl->set(Detail::kEchoDataSize, dataSize); }
int ICMPv6EchoSession::DataSizeGet() const { return static_cast<int>(fImpl->get(Detail::kEchoDataSize)); }
void ICMPv6EchoSession::HopLimitSet(int32_t hopLimit) { fImpl->set(Detail::kEchoHopLimit, hopLimit); }
int ICMPv6EchoSession::HopLimitGet() const { return static_cast<int>(fImpl->get(Detail::kEchoHopLimit)); }
// The traffic class is the fifth row, which Initialize does not push, so it reads 0 until a set
// succeeds.
void ICMPv6EchoSession::TrafficClassSet(int32_t trafficClass) { fImpl->set(Detail::kEchoClass, trafficClass); }
int ICMPv6EchoSession::TrafficClassGet() const { return static_cast<int>(fImpl->get(Detail::kEchoClass)); }
void ICMPv6EchoSession::EchoLoopIntervalSet(int64_t interval) { fImpl->set(Detail::kEchoLoopInterval, interval); }
int64_t ICMPv6EchoSession::EchoLoopIntervalGet() const { return fImpl->get(Detail::kEchoLoopInterval); }
void ICMPv6EchoSession::EchoLoopCountSet(int64_t count) { fImpl->set(Detail::kEchoLoopCount, count); }
int64_t ICMPv6EchoSession::EchoLoopCountGet() const { return fImpl->get(Detail::kEchoLoopCount); }
int ICMPv6EchoSession::IdentifierGet() const { return fImpl->identifier; }

void ICMPv6EchoSession::EchoRequestSend() { fImpl->command<ICMPv6::SendEchoRequest>(*this); }
void ICMPv6EchoSession::EchoLoopStart() { fImpl->command<ICMPv6::StartEchoLoop>(*this); }
void ICMPv6EchoSession::EchoLoopStop() { fImpl->command<ICMPv6::StopEchoLoop>(*this); }
void ICMPv6EchoSession::EchoStatisticsClear() { fImpl->command<ICMPv6::ClearStats>(*this); }

ICMPv6EchoSessionInfo* ICMPv6EchoSession::SessionInfoGet() { return fImpl->sessionInfo(*this); }
ICMPv6Protocol* ICMPv6EchoSession::GetICMPv6Protocol() { return &fImpl->protocol; }
const ICMPv6Protocol* ICMPv6EchoSession::GetICMPv6Protocol() const { return &fImpl->protocol; }

}  // namespace API
