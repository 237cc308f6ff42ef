/*
 * Implements the IGMP host object. The constructor creates the server's IGMP object on the
 * configuration. The private record keeps the member sessions in one list and holds the counter
 * slot. Each SessionVxAdd parses the group text, has the server create a session of that version,
 * then wraps the returned identifier in a local object that the list adopts. Finalize releases the
 * record before sending the protocol's destroy, so the sessions and counters are torn down while
 * the protocol still exists on the server.
 */
#include "api/multicast/IGMPProtocol.h"

#include "api/detail/CreatedId.h"
#include "api/multicast/IGMPMemberSession.h"
#include "api/multicast/IGMPProtocolInfo.h"
#include "api/multicast/IGMPv1MemberSession.h"
#include "api/multicast/IGMPv2MemberSession.h"
#include "api/multicast/IGMPv3MemberSession.h"
#include "api/multicast/IgmpFamily.h"
#include "api/multicast/MulticastCore.h"
#include "api/port/IPv4Configuration.h"

namespace API {

namespace IGMP = Quandrel::Communication::IGMP;

// The session list and the counter slot come from the shared multicast base, typed here for IGMP
// sessions and IGMPProtocolInfo.
class IGMPProtocol::Impl : public Detail::MulticastProtocolChildren<IGMPMemberSession, IGMPProtocolInfo> {
public:
    static constexpr const char* kFinalized = "IGMPProtocol: the protocol object has been removed.";

    // The server's session first; the new object sends nothing.
    template <class Session>
    Session* add(IGMPProtocol& protocol, const std::string& text, IGMP::Version version) {
        // The text is parsed first, so a malformed address raises before the server hears
        // anything.
        const Quandrel::IPv4Address group = Quandrel::IPv4Address::FromString(text);
        const Quandrel::RPC::RemoteId id = Detail::CreateOn<IGMP::CreateSession>(protocol, version, group);
        // If the creation call throws, no local object is made and the list is unchanged; the cast
        // only narrows back to the type just constructed.
        return static_cast<Session*>(sessions.Adopt(new Session(protocol, id, group)));
    }
};

IGMPProtocol::IGMPProtocol(IPv4Configuration& configuration)
    : AbstractObject(configuration, "IGMPProtocol"),
      Quandrel::RPC::ClientObject<IGMPProtocol>(configuration.getClient(),
                                                Detail::CreateOn<IGMP::Create>(configuration)) {}

// Without Finalize the record goes with fImpl: sessions, then counters.
IGMPProtocol::~IGMPProtocol() = default;

bool IGMPProtocol::Initialize() { return AbstractObject::Initialize(); }

bool IGMPProtocol::Finalize() {
    // The record goes first so that each session and the counters send their own destroys. The
    // protocol's destroy is then sent without waiting for a reply.
    fImpl.Release();
    getClient().send_no_return<IGMP::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

// The three adders differ only in the session class and the version number sent to the server.
IGMPv1MemberSession* IGMPProtocol::SessionV1Add(const std::string& multicastAddress) {
    return fImpl->add<IGMPv1MemberSession>(*this, multicastAddress, IGMP::Version::V1);
}

IGMPv2MemberSession* IGMPProtocol::SessionV2Add(const std::string& multicastAddress) {
    return fImpl->add<IGMPv2MemberSession>(*this, multicastAddress, IGMP::Version::V2);
}

IGMPv3MemberSession* IGMPProtocol::SessionV3Add(const std::string& multicastAddress) {
    return fImpl->add<IGMPv3MemberSession>(*this, multicastAddress, IGMP::Version::V3);
}

std::vector<IGMPMemberSession*> IGMPProtocol::SessionGet() { return fImpl->sessions.Objects(); }

// All three overloads share one release on the same list; a session held elsewhere is not touched.
void IGMPProtocol::SessionDestroy(IGMPv1MemberSession& session) { fImpl->sessions.Release(session); }
void IGMPProtocol::SessionDestroy(IGMPv2MemberSession& session) { fImpl->sessions.Release(session); }
void IGMPProtocol::SessionDestroy(IGMPv3MemberSession& session) { fImpl->sessions.Release(session); }

// The first call creates the counters on the server and reads them once; later calls return the
// kept object.
IGMPProtocolInfo* IGMPProtocol::ProtocolInfoGet() { return Detail::CounterSlotGet(fImpl->info, *this); }

void IGMPProtocol::ProtocolInfoDestroy(IGMPProtocolInfo& info) {
    Detail::CounterSlotDestroy(fImpl->info, info, "IGMPProtocol: IGMPProtocolInfo not registered.");
}

}  // namespace API
