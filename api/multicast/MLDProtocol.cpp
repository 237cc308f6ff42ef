/*
 * Mirrors the server's MLD object and owns what hangs off it. The constructor creates the server
 * object on the configuration and waits for it. Each session is created on the server first, then
 * wrapped by `Impl::add` and adopted into one list shared by versions 1 and 2. The counter object
 * sits in a slot that is filled on first use. `Finalize` waits for the server's destroy before it
 * releases any children.
 */
#include "api/multicast/MLDProtocol.h"

#include "api/detail/CreatedId.h"
#include "api/multicast/MLDMulticastListenerSession.h"
#include "api/multicast/MLDProtocolInfo.h"
#include "api/multicast/MLDv1MulticastListenerSession.h"
#include "api/multicast/MLDv2MulticastListenerSession.h"
#include "api/multicast/MldFamily.h"
#include "api/multicast/MulticastCore.h"
#include "api/port/IPv6Configuration.h"

namespace API {

namespace MLD = Quandrel::Communication::MLD;

// `info` is declared before `sessions` in the base, so members are destroyed in reverse: sessions
// first to last, then the counter object.
class MLDProtocol::Impl
    : public Detail::MulticastProtocolChildren<MLDMulticastListenerSession, MLDProtocolInfo> {
public:
    static constexpr const char* kFinalized = "MLDProtocol: the protocol object has been removed.";

    // The server's session first; the new object sends nothing.
    template <class Session>
    Session* add(MLDProtocol& protocol, const std::string& text, MLD::Version version) {
        // Parsing comes first, so a malformed text raises before any command is sent and nothing
        // is adopted.
        const Quandrel::IPv6Address group = Quandrel::IPv6Address::FromString(text);
        // The create command is awaited; if it fails, no client session is built.
        const Quandrel::RPC::RemoteId id = Detail::CreateOn<MLD::CreateSession>(protocol, version, group);
        // The adopted session joins the end of the list, which keeps the creation order.
        return static_cast<Session*>(sessions.Adopt(new Session(protocol, id, group)));
    }
};

MLDProtocol::MLDProtocol(IPv6Configuration& configuration)
    : AbstractObject(configuration, "MLDProtocol"),
      Quandrel::RPC::ClientObject<MLDProtocol>(configuration.getClient(),
                                               Detail::CreateOn<MLD::Create>(configuration)) {}

// Without Finalize (or after a refused "MLD.Destroy") the record goes with
// fImpl: sessions, then counters.
MLDProtocol::~MLDProtocol() = default;

bool MLDProtocol::Initialize() { return AbstractObject::Initialize(); }

// If the awaited destroy throws, `fImpl` is kept and the base `Finalize` is skipped; the
// destructor then releases the children.
bool MLDProtocol::Finalize() {
    getClient().send<MLD::Destroy>(getRemoteId());
    fImpl.Release();
    return AbstractObject::Finalize();
}

// The version argument picks both the server command's version and the client class.
MLDv1MulticastListenerSession* MLDProtocol::SessionV1Add(const std::string& multicastAddress) {
    return fImpl->add<MLDv1MulticastListenerSession>(*this, multicastAddress, MLD::Version::V1);
}

MLDv2MulticastListenerSession* MLDProtocol::SessionV2Add(const std::string& multicastAddress) {
    return fImpl->add<MLDv2MulticastListenerSession>(*this, multicastAddress, MLD::Version::V2);
}

// Returns pointers to both versions, mixed, in creation order.
std::vector<MLDMulticastListenerSession*> MLDProtocol::SessionGet() { return fImpl->sessions.Objects(); }

// Both overloads share one list.
void MLDProtocol::SessionDestroy(MLDv1MulticastListenerSession& session) { fImpl->sessions.Release(session); }
void MLDProtocol::SessionDestroy(MLDv2MulticastListenerSession& session) { fImpl->sessions.Release(session); }

// The first call creates and reads the counter object; later calls return that same object.
MLDProtocolInfo* MLDProtocol::ProtocolInfoGet() { return Detail::CounterSlotGet(fImpl->info, *this); }

void MLDProtocol::ProtocolInfoDestroy(MLDProtocolInfo& info) {
    Detail::CounterSlotDestroy(fImpl->info, info, "MLDProtocol: MLDProtocolInfo not registered.");
}

}  // namespace API
