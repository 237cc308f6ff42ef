#pragma once
// An MLD version 1 listener session: one IPv6 multicast group listened to
// from ListeningStart to ListeningStop ("MLD.StartListening",
// "MLD.StopListening", each awaited and sent every time; whether the host
// listens is the server's state). The rest is MLDMulticastListenerSession's.
//
// Its two schedules do the same at a scheduled moment. Each constructor
// sends its create command on the session; the caller owns the object (the
// session's schedule list never holds it, nothing initialises or finalises
// it) and deleting it sends nothing, so the server schedule stays. Once the
// session is gone every sending operation raises NullPointerException and
// sends nothing (Schedule::RequireOwner).
//
// Threads: the thread that runs API calls; nothing is locked.
#include <typeinfo>

#include "api/core/ScheduleHelper.h"
#include "api/detail/Proxy.h"
#include "api/multicast/MLDMulticastListenerSession.h"

namespace API {

class MLDv1MulticastListenerSession : public MLDMulticastListenerSession,
                                      public proxy::Proxiable<MLDv1MulticastListenerSession> {
public:
    // Sends nothing: the protocol created the server's session.
    MLDv1MulticastListenerSession(MLDProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                                  Quandrel::IPv6Address group);
    ~MLDv1MulticastListenerSession() override;

    bool Initialize() override;
    bool Finalize() override;

    void ListeningStart();
    void ListeningStop();

    // A new MLDv1StartListening or MLDv1StopListening of this session,
    // owned by the caller; any other class raises TechnicalError and sends
    // nothing.
    Schedule* createSchedule(const std::type_info& type) override;
};

// Named "MLDv1StartListening"; made by "MLD.CreateStartSchedule".
class MLDv1StartListening : public ScheduleHelper<MLDv1StartListening> {
public:
    explicit MLDv1StartListening(MLDv1MulticastListenerSession& session);
    ~MLDv1StartListening() override;
};

// Named "MLDv1StopListening"; made by "MLD.CreateStopSchedule".
class MLDv1StopListening : public ScheduleHelper<MLDv1StopListening> {
public:
    explicit MLDv1StopListening(MLDv1MulticastListenerSession& session);
    ~MLDv1StopListening() override;
};

}  // namespace API
