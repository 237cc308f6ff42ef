/*
 * Shared body of the MLD listener sessions. The private record keeps the version and IPv6 group
 * given at construction, plus a slot for the counters. Initialize publishes group and version as
 * attributes. Those getters answer from the record without asking the server, and the counter slot
 * is filled on the first request. Finalize releases the record so the counters are destroyed
 * before the session's own awaited destroy.
 */
#include "api/multicast/MLDMulticastListenerSession.h"

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/multicast/MLDMulticastListenerSessionInfo.h"
#include "api/multicast/MLDProtocol.h"
#include "api/multicast/MulticastCore.h"

namespace API {

namespace MLD = Quandrel::Communication::MLD;

class MLDMulticastListenerSession::Impl {
public:
    static constexpr const char* kFinalized = "MLDMulticastListenerSession: the session has been removed.";

    Impl(MLD::Version v, Quandrel::IPv6Address g) : version(v), group(g) {}

    MLD::Version version;
    Quandrel::IPv6Address group;
    // Stays empty until SessionInfoGet and goes away with the record.
    ChildObject<MLDMulticastListenerSessionInfo> info;
};

MLDMulticastListenerSession::MLDMulticastListenerSession(MLDProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                                     const MLD::Version& version, Quandrel::IPv6Address group)
    : SchedulableObject(protocol, "MLDMulticastListenerSession"),
      Quandrel::RPC::ClientObject<MLDMulticastListenerSession>(protocol.getClient(), id),
      fImpl(version, group) {}

MLDMulticastListenerSession::~MLDMulticastListenerSession() = default;

bool MLDMulticastListenerSession::Initialize() {
    const bool initialized = SchedulableObject::Initialize();
    if (initialized) {
        RegisterAttribute("MulticastAddress", &MLDMulticastListenerSession::MulticastAddressGet);
        RegisterAttribute("Version", &MLDMulticastListenerSession::VersionGet);
    }
    return initialized;
}

// The counters go first; the session's destroy is awaited.
bool MLDMulticastListenerSession::Finalize() {
    // The counters are released while the server's session still exists. If the awaited session
    // destroy then throws, the base Finalize is skipped.
    fImpl.Release();
    getClient().send<MLD::DestroySession>(getRemoteId());
    return SchedulableObject::Finalize();
}

// The group is re-rendered from the parsed address, so input spelling is not preserved.
std::string MLDMulticastListenerSession::MulticastAddressGet() const { return fImpl->group.toString(); }

MLDVersion MLDMulticastListenerSession::VersionGet() const {
    // Only the two named versions return. Any other stored number reaches the throw, and the value
    // is carried over to MLDVersion by number.
    const MLD::Version version = fImpl->version;
    switch (version) {
        case MLD::Version::V1:
        case MLD::Version::V2:
            return static_cast<MLDVersion>(version);
    }
    throw InvalidEnumException<MLD::Version>(version);
}

MLDProtocol* MLDMulticastListenerSession::GetMLDProtocol() {
    // The parent is the object this session was constructed under; a parent of another class
    // counts as none.
    if (auto* protocol = dynamic_cast<MLDProtocol*>(ParentGet())) return protocol;
    throw PrivateExceptions::NullPointerException(std::string("MLDProtocol"));
}

// The first call creates the counters and reads them once; later calls return the kept object.
MLDMulticastListenerSessionInfo* MLDMulticastListenerSession::SessionInfoGet() {
    return Detail::CounterSlotGet(fImpl->info, *this);
}

void MLDMulticastListenerSession::SessionInfoDestroy(MLDMulticastListenerSessionInfo& info) {
    Detail::CounterSlotDestroy(fImpl->info, info,
                                  "MLDMulticastListenerSession: MLDMulticastListenerSessionInfo not registered.");
}

}  // namespace API
