/*
 * Mirrors a server-side DHCPv4 session-information object and serves two kinds of value from it.
 * The constructor gets the remote id from the create command sent on the protocol, then fills the
 * counter snapshot held in Impl. RefreshImpl replaces that snapshot, and the counter and
 * time-stamp getters read only the snapshot. Lease time, transaction id, addresses and options
 * bypass the snapshot and send one request per call under the remote id. Finalize releases fImpl
 * before the base class finalises.
 */
#include "api/dhcp/DHCPv4SessionInfo.h"

#include "api/core/Duration.h"
#include "api/detail/CreatedId.h"
#include "api/dhcp/DHCPCore.h"
#include "api/dhcp/DHCPv4Protocol.h"
#include "communication/DHCPv4Types.h"

namespace API {

namespace DHCPv4InfoCmd = Quandrel::Communication::DHCPv4::SessionInfo;

// All snapshot handling comes from DHCPCounterSnapshot, fed by the GetCurrentStats command; Impl
// adds only the text used after release.
class DHCPv4SessionInfo::Impl : public Detail::DHCPCounterSnapshot<DHCPv4InfoCmd::GetCurrentStats> {
public:
    static constexpr const char* kFinalized = "DHCPv4SessionInfo: the session information has been removed.";
};

DHCPv4SessionInfo::DHCPv4SessionInfo(DHCPv4Protocol& protocol)
    : AbstractObject(protocol, "DHCPv4SessionInfo"),
      Quandrel::RPC::ClientObject<DHCPv4SessionInfo>(protocol.getClient(),
                                                     Detail::CreateOn<DHCPv4InfoCmd::CreateSessionInfo>(protocol)) {
    // Without this first read, the counter getters would find no snapshot before the first
    // Refresh.
    fImpl->refresh(*this);
}

DHCPv4SessionInfo::~DHCPv4SessionInfo() = default;

bool DHCPv4SessionInfo::Initialize() {
    RegisterAttribute("Refresh timestamp", &DHCPv4SessionInfo::RefreshTimestampGet);
    RegisterAttribute("Rx", &DHCPv4SessionInfo::RxGet);
    RegisterAttribute("Tx", &DHCPv4SessionInfo::TxGet);
    RegisterAttribute("SiAddr", &DHCPv4SessionInfo::SiAddrGet);
    RegisterAttribute("GiAddr", &DHCPv4SessionInfo::GiAddrGet);
    RegisterAttribute("DHCPServer", &DHCPv4SessionInfo::DHCPServerAddrGet);
    // Lease time arrives in nanoseconds and is shown as a Duration; the unary plus turns the
    // capture-less lambda into a plain function pointer.
    RegisterAttribute("LeaseTime", &DHCPv4SessionInfo::LeaseTimeGet, +[](int64_t ns) { return Duration(ns); });
    RegisterAttribute("TransactionID", &DHCPv4SessionInfo::TransactionIDGet);
    RegisterAttribute("Discover.Timestamp.Last", &DHCPv4SessionInfo::DiscoverTimestampLastGet);
    RegisterAttribute("Offer.Timestamp.Last", &DHCPv4SessionInfo::OfferTimestampLastGet);
    RegisterAttribute("Request.Timestamp.Last", &DHCPv4SessionInfo::RequestTimestampLastGet);
    RegisterAttribute("Ack.Timestamp.Last", &DHCPv4SessionInfo::AckTimestampLastGet);
    return AbstractObject::Initialize();
}

bool DHCPv4SessionInfo::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void DHCPv4SessionInfo::RefreshImpl() { fImpl->refresh(*this); }

int64_t DHCPv4SessionInfo::TxGet() const { return fImpl->counter("Tx"); }
int64_t DHCPv4SessionInfo::RxGet() const { return fImpl->counter("Rx"); }
int64_t DHCPv4SessionInfo::DiscoverTimestampLastGet() const { return fImpl->counter("Discover.Timestamp.Last"); }
int64_t DHCPv4SessionInfo::OfferTimestampLastGet() const { return fImpl->counter("Offer.Timestamp.Last"); }
int64_t DHCPv4SessionInfo::RequestTimestampLastGet() const { return fImpl->counter("Request.Timestamp.Last"); }
int64_t DHCPv4SessionInfo::AckTimestampLastGet() const { return fImpl->counter("Ack.Timestamp.Last"); }
// Reads the stored time stamp directly rather than through counter(), so a missing key cannot
// raise here.
int64_t DHCPv4SessionInfo::RefreshTimestampGet() const { return fImpl->timestamp; }

int64_t DHCPv4SessionInfo::LeaseTimeGet() const {
    return getClient().send<DHCPv4InfoCmd::GetLeaseTime>(getRemoteId());
}

int64_t DHCPv4SessionInfo::TransactionIDGet() const {
    return getClient().send<DHCPv4InfoCmd::GetTransactionID>(getRemoteId());
}

std::string DHCPv4SessionInfo::SiAddrGet() const { return getClient().send<DHCPv4InfoCmd::GetSiAddr>(getRemoteId()); }
std::string DHCPv4SessionInfo::GiAddrGet() const { return getClient().send<DHCPv4InfoCmd::GetGiAddr>(getRemoteId()); }

std::string DHCPv4SessionInfo::DHCPServerAddrGet() const {
    return getClient().send<DHCPv4InfoCmd::GetDHCPServerAddr>(getRemoteId());
}

std::map<int64_t, std::string> DHCPv4SessionInfo::DHCPOptionGet() const {
    const auto options = getClient().send<DHCPv4InfoCmd::GetDHCPOptions>(getRemoteId());
    // Copies the reply's pairs into an ordered map; if the reply held one option number twice,
    // std::map's range constructor keeps the first.
    return std::map<int64_t, std::string>(options.begin(), options.end());
}

}  // namespace API
