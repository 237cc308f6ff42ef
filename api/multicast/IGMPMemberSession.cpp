/*
 * Implements the IGMP member session behaviour that every version shares. Impl holds the version
 * and group passed in at construction, and the slot for the counters object. The getters read that
 * record. SessionInfoGet and SessionInfoDestroy manage the slot through the multicast helpers.
 * Finalize tears down in a fixed order: the record, which holds the counters, then the awaited
 * server destroy, then the schedulable base.
 */
#include "api/multicast/IGMPMemberSession.h"

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/multicast/IGMPMemberSessionInfo.h"
#include "api/multicast/IGMPProtocol.h"
#include "api/multicast/MulticastCore.h"

namespace API {

namespace IGMP = Quandrel::Communication::IGMP;

class IGMPMemberSession::Impl {
public:
    static constexpr const char* kFinalized = "IGMPMemberSession: the session has been removed.";

    Impl(IGMP::Version v, Quandrel::IPv4Address g) : version(v), group(g) {}

    IGMP::Version version;
    Quandrel::IPv4Address group;
    // Empty until SessionInfoGet first fills it.
    ChildObject<IGMPMemberSessionInfo> info;
};

IGMPMemberSession::IGMPMemberSession(IGMPProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                                     const IGMP::Version& version, Quandrel::IPv4Address group)
    : SchedulableObject(protocol, "IGMPMemberSession"),
      Quandrel::RPC::ClientObject<IGMPMemberSession>(protocol.getClient(), id),
      fImpl(version, group) {}

IGMPMemberSession::~IGMPMemberSession() = default;

bool IGMPMemberSession::Initialize() {
    // Attributes are registered only when the base initializes successfully.
    const bool initialized = SchedulableObject::Initialize();
    if (initialized) {
        RegisterAttribute("MulticastAddress", &IGMPMemberSession::MulticastAddressGet);
        RegisterAttribute("Version", &IGMPMemberSession::VersionGet);
    }
    return initialized;
}

// The counters go first; the session's destroy is awaited.
bool IGMPMemberSession::Finalize() {
    fImpl.Release();
    // If this send throws, SchedulableObject::Finalize is skipped.
    getClient().send<IGMP::DestroySession>(getRemoteId());
    return SchedulableObject::Finalize();
}

std::string IGMPMemberSession::MulticastAddressGet() const { return fImpl->group.toString(); }

IGMPVersion IGMPMemberSession::VersionGet() const {
    const IGMP::Version version = fImpl->version;
    // Every known version converts by value, so IGMPVersion shares its numbering with
    // IGMP::Version. Any other stored value falls through to the throw.
    switch (version) {
        case IGMP::Version::V1:
        case IGMP::Version::V2:
        case IGMP::Version::V3:
            return static_cast<IGMPVersion>(version);
    }
    throw InvalidEnumException<IGMP::Version>(version);
}

IGMPProtocol* IGMPMemberSession::GetIGMPProtocol() {
    // ParentGet gives the object this session was made under; the cast is null when there is no
    // parent or it is not an IGMPProtocol.
    if (auto* protocol = dynamic_cast<IGMPProtocol*>(ParentGet())) return protocol;
    throw PrivateExceptions::NullPointerException(std::string("IGMPProtocol"));
}

// Makes the counters on the first call and returns the one held on later calls.
IGMPMemberSessionInfo* IGMPMemberSession::SessionInfoGet() { return Detail::CounterSlotGet(fImpl->info, *this); }

void IGMPMemberSession::SessionInfoDestroy(IGMPMemberSessionInfo& info) {
    // The message is the one raised when the slot is empty or holds another object.
    Detail::CounterSlotDestroy(fImpl->info, info, "IGMPMemberSession: IGMPMemberSessionInfo not registered.");
}

}  // namespace API
