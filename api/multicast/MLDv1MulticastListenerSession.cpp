/*
 * Implements a version 1 session. Start and stop each send one awaited command. The two schedule
 * classes are created on the session by their own create commands.
 */
#include "api/multicast/MLDv1MulticastListenerSession.h"

#include "api/detail/CreatedId.h"
#include "api/multicast/MulticastCore.h"

namespace API {

namespace MLD = Quandrel::Communication::MLD;

MLDv1MulticastListenerSession::MLDv1MulticastListenerSession(MLDProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                                                             Quandrel::IPv6Address group)
    : MLDMulticastListenerSession(protocol, id, MLD::Version::V1, group) {}

MLDv1MulticastListenerSession::~MLDv1MulticastListenerSession() = default;

bool MLDv1MulticastListenerSession::Initialize() { return MLDMulticastListenerSession::Initialize(); }

bool MLDv1MulticastListenerSession::Finalize() { return MLDMulticastListenerSession::Finalize(); }

// No client state is kept, so calling it twice sends twice.
void MLDv1MulticastListenerSession::ListeningStart() { Detail::SendTo<MLD::StartListening>(*this); }

void MLDv1MulticastListenerSession::ListeningStop() { Detail::SendTo<MLD::StopListening>(*this); }

// `typeid` equality accepts only these exact classes; a derived class is refused.
Schedule* MLDv1MulticastListenerSession::createSchedule(const std::type_info& type) {
    if (type == typeid(MLDv1StartListening)) return new MLDv1StartListening(*this);
    if (type == typeid(MLDv1StopListening)) return new MLDv1StopListening(*this);
    // This never returns, so no value follows.
    Detail::RefuseScheduleType("MLDv1MulticastListenerSession", type);
}

// The create command is awaited before the helper exists; if it fails, no object is left.
MLDv1StartListening::MLDv1StartListening(MLDv1MulticastListenerSession& session)
    : ScheduleHelper(session, Detail::CreateOn<MLD::CreateStartSchedule>(session), "MLDv1StartListening") {}

MLDv1StartListening::~MLDv1StartListening() = default;

MLDv1StopListening::MLDv1StopListening(MLDv1MulticastListenerSession& session)
    : ScheduleHelper(session, Detail::CreateOn<MLD::CreateStopSchedule>(session), "MLDv1StopListening") {}

MLDv1StopListening::~MLDv1StopListening() = default;

}  // namespace API
