/*
 * Stands in for the server's TCP session object of one HTTP exchange. The constructor sends Create
 * on the HTTP session information and hands the returned id to the ClientObject base, so every
 * later command addresses that object. Initialize registers the three attribute getters and makes
 * the result snapshot, and the history is made on its first get. Each getter sends a blocking
 * command; the connection state is asked every time, while the segment size and the algorithm are
 * kept in Impl once a call succeeds. Finalize releases the private record without sending
 * anything.
 */
#include "api/tcp/TCPSessionInfo.h"

#include <optional>

#include "api/detail/ChildList.h"
#include "api/detail/CreatedId.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/results/TCPResultHistory.h"
#include "api/results/TCPResultSnapshot.h"
#include "communication/TCPTypes.h"
#include "rpc/Logging.h"

namespace API {

namespace {
namespace TcpCmd = Quandrel::Communication::TCP::SessionInfo;
}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the history, then the
// snapshot. The caches fill once a getter succeeded and never empty.
class TCPSessionInfo::Impl {
public:
    static constexpr const char* kFinalized = "TCPSessionInfo: the session information has been removed.";

    // A cache stays empty when the send or the parse raises, so the next call asks the server
    // again.
    std::optional<TCPCongestionAvoidanceAlgorithm> algorithm;
    std::optional<long long> segmentSize;
    ChildObject<TCPResultSnapshot> snapshot;
    ChildObject<TCPResultHistory> history;
};

// The remote object is created here, before Initialize, so the getters and the snapshot made
// during Initialize already have a remote id.
TCPSessionInfo::TCPSessionInfo(HTTPSessionInfo& sessionInfo)
    : AbstractObject(sessionInfo, "TCPSessionInfo"),
      Quandrel::RPC::ClientObject<TCPSessionInfo>(sessionInfo.getClient(),
                                                  Detail::CreateOn<TcpCmd::Create>(sessionInfo)) {}

TCPSessionInfo::~TCPSessionInfo() = default;

bool TCPSessionInfo::Initialize() {
    RegisterAttributes();
    // The returned pointer is dropped; the call is made only to adopt the snapshot now, so a
    // failure in it fails Initialize.
    ResultGet();
    return AbstractObject::Initialize();
}

void TCPSessionInfo::RegisterAttributes() {
    RegisterAttribute("CongestionAvoidanceAlgorithm", &TCPSessionInfo::CongestionAvoidanceAlgorithmGet);
    RegisterAttribute("ConnectionState", &TCPSessionInfo::ConnectionStateGet);
    RegisterAttribute("MaximumSegmentSize", &TCPSessionInfo::MaximumSegmentSizeGet);
}

bool TCPSessionInfo::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void TCPSessionInfo::RefreshImpl() {}

TCPConnectionState TCPSessionInfo::ConnectionStateGet() const {
    // There is no cache, because the state changes over the connection's life.
    const int state = getClient().send<TcpCmd::GetConnectionState>(getRemoteId());
    if (state >= static_cast<int>(TCPConnectionState::CLOSED) && state <= static_cast<int>(TCPConnectionState::TIME_WAIT))
        return static_cast<TCPConnectionState>(state);
    QLOG(Quandrel::Logging::ERROR) << "Invalid connection state: " << state;
    // A number outside 1 to 11, for example 0 or 12, is logged and turned into CLOSED rather than
    // cast into a state that ConvertTCPConnectionStateToString would refuse.
    return TCPConnectionState::CLOSED;
}

int TCPSessionInfo::MaximumSegmentSizeGet() const {
    Impl& impl = fImpl.Get();
    // The reply is kept as a long long and narrowed to int only on return.
    if (!impl.segmentSize) impl.segmentSize = getClient().send<TcpCmd::GetMaximumSegmentSize>(getRemoteId());
    return static_cast<int>(*impl.segmentSize);
}

TCPCongestionAvoidanceAlgorithm TCPSessionInfo::CongestionAvoidanceAlgorithmGet() const {
    Impl& impl = fImpl.Get();
    if (!impl.algorithm)
        impl.algorithm = ParseTCPCongestionAvoidanceAlgorithmFromString(
            getClient().send<TcpCmd::GetCongestionAvoidanceAlgorithm>(getRemoteId()));
    return *impl.algorithm;
}

TCPResultSnapshot* TCPSessionInfo::ResultGet() {
    Impl& impl = fImpl.Get();
    // The first call adopts a new snapshot as a child, and later calls return the same pointer.
    if (!impl.snapshot.IsSet()) impl.snapshot = AdoptChild(new TCPResultSnapshot(*this));
    return impl.snapshot.Get();
}

TCPResultHistory* TCPSessionInfo::ResultHistoryGet() {
    Impl& impl = fImpl.Get();
    if (!impl.history.IsSet()) impl.history = AdoptChild(new TCPResultHistory(*this));
    return impl.history.Get();
}

}  // namespace API
