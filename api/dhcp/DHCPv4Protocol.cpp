/*
 * Implements the DHCPv4 client proxy: each setting is one request to the server, sent with the
 * protocol object itself as target, and nothing is cached except the session information. Perform
 * and PerformAsync share one DHCPPerform in the private record, so a background perform is
 * collected by the next foreground one. Finalize releases the record, which destroys the session
 * information and drops any pending perform, before the base class finalizes.
 */
#include "api/dhcp/DHCPv4Protocol.h"

#include "api/core/Duration.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/OptionalCommand.h"
#include "api/detail/SendTo.h"
#include "api/dhcp/DHCPCore.h"
#include "api/dhcp/DHCPv4SessionInfo.h"
#include "api/dhcp/RetransmissionConversions.h"
#include "api/port/IPv4Configuration.h"
#include "api/port/LoadweaverPort.h"
#include "communication/DHCPv4Types.h"

namespace API {

namespace DHCPv4Cmd = Quandrel::Communication::DHCPv4;

// Teardown (PrivateRecord.h) runs bottom-up: the session information first,
// then the pending perform, dropped unread.
class DHCPv4Protocol::Impl {
public:
    static constexpr const char* kFinalized = "DHCPv4Protocol: the DHCP client has been removed.";

    // Keeps the protocol object, the target of the requests sent through fImpl.
    explicit Impl(DHCPv4Protocol& o) : owner(o) {}

    // At most one pending perform, stored under key 0.
    Detail::DHCPPerform<DHCPv4Cmd::Perform> perform;
    DHCPv4Protocol& owner;
    ChildObject<DHCPv4SessionInfo> sessionInfo;
};

// The client comes from the configuration's port, so every request goes over that port's server
// connection, addressed by `id`.
DHCPv4Protocol::DHCPv4Protocol(IPv4Configuration& configuration, const Quandrel::RPC::RemoteId& id)
    : AbstractObject(configuration, "DHCPv4"),
      Quandrel::RPC::ClientObject<DHCPv4Protocol>(configuration.GetLoadweaverPort()->getClient(), id),
      fImpl(*this) {}

DHCPv4Protocol::~DHCPv4Protocol() = default;

bool DHCPv4Protocol::Initialize() {
    // Unary plus turns the captureless lambda into a plain function pointer; both timeout
    // attributes use it to show raw nanoseconds as a Duration.
    const auto duration = +[](int64_t ns) { return Duration(ns); };
    // Each attribute is read through its getter, so every reading is a fresh server request.
    RegisterAttribute("RetransmissionPolicy", &DHCPv4Protocol::RetransmissionPolicyGet,
                      &ConvertRetransmissionPolicyToString);
    RegisterAttribute("InitialDiscoverTimeout", &DHCPv4Protocol::DiscoverInitialTimeoutGet, duration);
    RegisterAttribute("MaximumDiscoverRetries", &DHCPv4Protocol::DiscoverMaxRetriesGet);
    RegisterAttribute("InitialRequestTimeout", &DHCPv4Protocol::RequestInitialTimeoutGet, duration);
    RegisterAttribute("MaximumRequestRetries", &DHCPv4Protocol::RequestMaxRetriesGet);
    RegisterAttribute("BroadcastFlag.Enabled", &DHCPv4Protocol::BroadcastFlagIsEnabled);
    RegisterAttribute("Release.Enabled", &DHCPv4Protocol::ReleaseIsEnabled);
    return AbstractObject::Initialize();
}

bool DHCPv4Protocol::Finalize() {
    // Runs before the base Finalize so that the children and the pending perform are gone first;
    // nothing is sent to the server.
    fImpl.Release();
    return AbstractObject::Finalize();
}

// Collects a pending PerformAsync instead of sending again.
void DHCPv4Protocol::Perform() { fImpl->perform.perform(*this); }
void DHCPv4Protocol::PerformAsync() { fImpl->perform.start(*this); }
// Sent at once, whether or not a perform is pending.
void DHCPv4Protocol::Release() { Detail::SendTo<DHCPv4Cmd::Release>(fImpl->owner); }

void DHCPv4Protocol::ReleaseEnable(bool enable) { Detail::SendTo<DHCPv4Cmd::SetReleaseEnabled>(fImpl->owner, enable); }
bool DHCPv4Protocol::ReleaseIsEnabled() const { return Detail::SendTo<DHCPv4Cmd::GetReleaseEnabled>(fImpl->owner); }

void DHCPv4Protocol::BroadcastFlagEnable(bool enable) {
    // Unlike the other setters, it names the client and the remote identifier itself, because
    // SendOrRaise checks the server's support first and carries the message raised when support is
    // missing.
    Detail::SendOrRaise<DHCPv4Cmd::SetBroadcastFlag>(
        getClient(), "Unable to configure the Broadcast flag in DHCP.  Please update your server.", getRemoteId(),
        enable);
}

bool DHCPv4Protocol::BroadcastFlagIsEnabled() const {
    // True is the fallback when the server lacks the read command.
    return Detail::SendOr<DHCPv4Cmd::GetBroadcastFlag>(getClient(), true, getRemoteId());
}

// Nanoseconds go out unchanged; the getter returns the same unit.
void DHCPv4Protocol::DiscoverInitialTimeoutSet(int64_t ns) {
    Detail::SendTo<DHCPv4Cmd::SetInitialDiscoverTimeout>(fImpl->owner, ns);
}
int64_t DHCPv4Protocol::DiscoverInitialTimeoutGet() const {
    return Detail::SendTo<DHCPv4Cmd::GetInitialDiscoverTimeout>(fImpl->owner);
}
void DHCPv4Protocol::DiscoverMaxRetriesSet(int32_t n) {
    Detail::SendTo<DHCPv4Cmd::SetMaximumDiscoverRetries>(fImpl->owner, n);
}
int32_t DHCPv4Protocol::DiscoverMaxRetriesGet() const {
    return Detail::SendTo<DHCPv4Cmd::GetMaximumDiscoverRetries>(fImpl->owner);
}
void DHCPv4Protocol::RequestInitialTimeoutSet(int64_t ns) {
    Detail::SendTo<DHCPv4Cmd::SetInitialRequestTimeout>(fImpl->owner, ns);
}
int64_t DHCPv4Protocol::RequestInitialTimeoutGet() const {
    return Detail::SendTo<DHCPv4Cmd::GetInitialRequestTimeout>(fImpl->owner);
}
void DHCPv4Protocol::RequestMaxRetriesSet(int n) {
    Detail::SendTo<DHCPv4Cmd::SetMaximumRequestRetries>(fImpl->owner, n);
}
int32_t DHCPv4Protocol::RequestMaxRetriesGet() const {
    return Detail::SendTo<DHCPv4Cmd::GetMaximumRequestRetries>(fImpl->owner);
}

void DHCPv4Protocol::RetransmissionPolicySet(RetransmissionPolicy policy) {
    // Converted before sending, so a policy with no wire form raises before any request.
    const int wire = Detail::RetransmissionPolicyToWire(policy);
    Detail::SendTo<DHCPv4Cmd::SetRetransmissionPolicy>(fImpl->owner,
                                                       static_cast<DHCPv4Cmd::RetransmissionPolicy>(wire));
}

RetransmissionPolicy DHCPv4Protocol::RetransmissionPolicyGet() const {
    // A wire value outside the two known ones maps to Unknown rather than failing.
    return Detail::RetransmissionPolicyFromWire(Detail::SendTo<DHCPv4Cmd::GetRetransmissionPolicy>(fImpl->owner));
}

DHCPv4SessionInfo* DHCPv4Protocol::DHCPv4SessionInfoGet() {
    Impl& impl = fImpl.Get();
    // Made only while unset, so every later call returns the same child; when construction throws
    // nothing is stored and the next call tries again.
    if (!impl.sessionInfo.IsSet()) impl.sessionInfo = AdoptChild(new DHCPv4SessionInfo(*this));
    return impl.sessionInfo.Get();
}

}  // namespace API
