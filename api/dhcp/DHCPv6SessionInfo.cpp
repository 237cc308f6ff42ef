/*
 * Mirrors a server-side DHCPv6 session-information object through one counter snapshot. The
 * constructor takes the remote id from the create command sent on the protocol and reads the first
 * snapshot; RefreshImpl replaces it. Every getter reads only that snapshot: by key for the
 * counters, and directly for the refresh time stamp. Finalize releases fImpl before the base class
 * finalises.
 */
#include "api/dhcp/DHCPv6SessionInfo.h"

#include "api/detail/CreatedId.h"
#include "api/dhcp/DHCPCore.h"
#include "api/dhcp/DHCPv6Protocol.h"
#include "communication/DHCPv6Types.h"

namespace API {

namespace DHCPv6InfoCmd = Quandrel::Communication::DHCPv6::SessionInfo;

// Snapshot handling comes wholly from DHCPCounterSnapshot over GetCurrentStats; only the
// released-record text is added here.
class DHCPv6SessionInfo::Impl : public Detail::DHCPCounterSnapshot<DHCPv6InfoCmd::GetCurrentStats> {
public:
    static constexpr const char* kFinalized = "DHCPv6SessionInfo: the session information has been removed.";
};

DHCPv6SessionInfo::DHCPv6SessionInfo(DHCPv6Protocol& protocol)
    : AbstractObject(protocol, "DHCPv6SessionInfo"),
      Quandrel::RPC::ClientObject<DHCPv6SessionInfo>(protocol.getClient(),
                                                     Detail::CreateOn<DHCPv6InfoCmd::CreateSessionInfo>(protocol)) {
    fImpl->refresh(*this);
}

DHCPv6SessionInfo::~DHCPv6SessionInfo() = default;

bool DHCPv6SessionInfo::Initialize() {
    // Apart from the refresh time stamp, each attribute name equals the snapshot key its getter
    // reads.
    RegisterAttribute("Refresh timestamp", &DHCPv6SessionInfo::RefreshTimestampGet);
    RegisterAttribute("Rx", &DHCPv6SessionInfo::RxGet);
    RegisterAttribute("Tx", &DHCPv6SessionInfo::TxGet);
    RegisterAttribute("Solicit.Timestamp.Last", &DHCPv6SessionInfo::SolicitTimestampLastGet);
    RegisterAttribute("Advertise.Timestamp.Last", &DHCPv6SessionInfo::AdvertiseTimestampLastGet);
    RegisterAttribute("Request.Timestamp.Last", &DHCPv6SessionInfo::RequestTimestampLastGet);
    RegisterAttribute("Reply.Timestamp.Last", &DHCPv6SessionInfo::ReplyTimestampLastGet);
    return AbstractObject::Initialize();
}

bool DHCPv6SessionInfo::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void DHCPv6SessionInfo::RefreshImpl() { fImpl->refresh(*this); }

int64_t DHCPv6SessionInfo::TxGet() const { return fImpl->counter("Tx"); }
int64_t DHCPv6SessionInfo::RxGet() const { return fImpl->counter("Rx"); }
int64_t DHCPv6SessionInfo::SolicitTimestampLastGet() const { return fImpl->counter("Solicit.Timestamp.Last"); }
int64_t DHCPv6SessionInfo::AdvertiseTimestampLastGet() const { return fImpl->counter("Advertise.Timestamp.Last"); }
int64_t DHCPv6SessionInfo::RequestTimestampLastGet() const { return fImpl->counter("Request.Timestamp.Last"); }
int64_t DHCPv6SessionInfo::ReplyTimestampLastGet() const { return fImpl->counter("Reply.Timestamp.Last"); }
// Not looked up by key, so it cannot raise CounterUnavailable.
int64_t DHCPv6SessionInfo::RefreshTimestampGet() const { return fImpl->timestamp; }

}  // namespace API
