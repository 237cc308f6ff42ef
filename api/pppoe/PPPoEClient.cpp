/*
 * Implements the PPPoE client on top of its Impl record. The constructor has the server make the
 * client. Initialize registers the description attributes and adopts the one PPP object. Finalize
 * releases the record before the base class finalises. Commands go over the owner's connection
 * through Detail::SendTo. The service name and session identifier are stored only after their
 * command returned, while the state is asked for on each call. StartAsync and Start share one
 * pending-reply slot under key 0, so a start in flight is sent once and collected once.
 */
#include "api/pppoe/PPPoEClient.h"

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/PendingReplies.h"
#include "api/detail/SendTo.h"
#include "api/port/LoadweaverPort.h"
#include "api/pppoe/PPPProtocol.h"
#include "communication/PPPoETypes.h"

namespace API {

namespace PPPoECmd = Quandrel::Communication::PPPoE::Client;

// Teardown (PrivateRecord.h) runs bottom-up: the service name, the pending
// start (dropped unread, never awaited), last the PPP object with its
// sub-protocols.
class PPPoEClient::Impl {
public:
    static constexpr const char* kFinalized = "PPPoEClient: the PPPoE client has been removed.";

    Impl(PPPoEClient& o, LoadweaverPort& p) : owner(o), port(p) {}

    PPPoEClient& owner;
    LoadweaverPort& port;
    ChildObject<PPPProtocol> ppp;
    // One key: a client has at most one start in flight.
    Detail::PendingReplies<int, int> start;
    int sessionId = 0;
    std::string serviceName;
};

PPPoEClient::PPPoEClient(LoadweaverPort& port)
    : Layer25Configuration(port, "PPPoEClient"),
      Quandrel::RPC::ClientObject<PPPoEClient>(port.getClient(), Detail::CreateOn<PPPoECmd::Create>(port)),
      fImpl(*this, port) {}

PPPoEClient::~PPPoEClient() = default;

bool PPPoEClient::Initialize() {
    RegisterAttribute("ServiceName", &PPPoEClient::ServiceNameGet);
    RegisterAttribute("Status", &PPPoEClient::StatusGet, &ConvertPPPoEStatusToString);
    Impl& impl = fImpl.Get();
    // The PPP object's constructor sends its create command and waits, so a server error leaves
    // Initialize by exception before the base Initialize runs.
    impl.ppp = AdoptChild(new PPPProtocol(*this));
    return Layer25Configuration::Initialize();
}

bool PPPoEClient::Finalize() {
    // Releasing the record first drops a pending start unread and finalises the PPP object with
    // its sub-protocols; nothing goes to the server.
    fImpl.Release();
    return Layer25Configuration::Finalize();
}

void PPPoEClient::ServiceNameSet(const std::string& serviceName) {
    Detail::SendTo<PPPoECmd::SetServiceName>(fImpl->owner, serviceName);
    // Stored after SendTo returned, so a refused name, raised as an exception, leaves the previous
    // name in place.
    fImpl->serviceName = serviceName;
}

std::string PPPoEClient::ServiceNameGet() const { return fImpl->serviceName; }

void PPPoEClient::StartAsync() {
    Impl& impl = fImpl.Get();
    // Start under key 0 sends only when no start is pending, so a second StartAsync during the
    // first sends nothing.
    impl.start.Start(0, [&impl] { return Detail::SendAsyncTo<PPPoECmd::Start>(impl.owner); });
}

int PPPoEClient::Start() {
    Impl& impl = fImpl.Get();
    impl.start.Start(0, [&impl] { return Detail::SendAsyncTo<PPPoECmd::Start>(impl.owner); });
    // Collect waits for the one start in flight, whether begun just above or by an earlier
    // StartAsync; its error propagates before sessionId changes.
    const int id = impl.start.Collect(0, [&impl] { return Detail::SendTo<PPPoECmd::Start>(impl.owner); });
    impl.sessionId = id;
    return id;
}

int PPPoEClient::SessionIdGet() const { return fImpl->sessionId; }

PPPoEStatus PPPoEClient::StatusGet() const {
    const int wire = Detail::SendTo<PPPoECmd::GetStatus>(fImpl->owner);
    // Values outside 0 to 4 are refused with the wire enum type rather than cast to an unnamed
    // PPPoEStatus; for example, 5 raises InvalidEnumException<Status>.
    if (wire < static_cast<int>(PPPoEStatus::Initial) || wire > static_cast<int>(PPPoEStatus::Terminated))
        throw InvalidEnumException<PPPoECmd::Status>(static_cast<PPPoECmd::Status>(wire));
    return static_cast<PPPoEStatus>(wire);
}

void PPPoEClient::Terminate() { Detail::SendTo<PPPoECmd::Terminate>(fImpl->owner); }

PPPProtocol* PPPoEClient::PppGet() { return fImpl->ppp.Get(); }

LoadweaverServer* PPPoEClient::ServerGet() { return fImpl->port.ServerGet(); }

Schedule* PPPoEClient::createSchedule(const std::type_info&) { throw PrivateExceptions::NotImplemented(); }

}  // namespace API
