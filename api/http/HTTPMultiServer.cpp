/*
 * Implements the port's multi-session HTTP server as a remote object whose nine settings go
 * through a table-driven cache. Each index in MultiServerSetting picks a row of
 * kMultiServerSettingRows, and each row names its caching rule, its check before sending, and its
 * read and write commands. Impl gets its get and set from RemoteSettingOwner over those rows and
 * sends through the server connection reached via the port. The status is tracked here by Start
 * and Stop alone. The result snapshot and history are child objects made on the first request.
 */
#include "api/http/HTTPMultiServer.h"

#include <iterator>
#include <utility>

#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/RemoteSetting.h"
#include "api/detail/SendTo.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/HTTPMultiResultHistory.h"
#include "api/results/HTTPMultiResultSnapshot.h"
#include "communication/HTTPTypes.h"

namespace API {

namespace {

namespace MultiServerCmd = Quandrel::Communication::HTTP::MultiServer;
using Detail::Caching;
using Detail::ReadSetting;
using Detail::SettingCheck;
using Detail::WriteSetting;

namespace MultiServerSetting {
// Each name's position must match its row's position in kMultiServerSettingRows, since get and set
// pick the row by this number; a new setting needs an entry in both, at the same place.
enum : std::size_t {
    MaximumSegmentSize,
    Port,
    InitialWindow,
    WindowScaling,
    WindowScale,
    SlowStartThreshold,
    Algorithm,
    SamplingInterval,
    SamplingBufferLength,
};
}  // namespace MultiServerSetting

// The algorithm travels as its text and is kept as its value.
long long ReadServerAlgorithm(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id) {
    // Widened to long long so the algorithm fits the same cache slot as the numeric settings.
    return static_cast<long long>(
        ParseTCPCongestionAvoidanceAlgorithmFromString(client.send<MultiServerCmd::GetCongestionAvoidanceAlgorithm>(id)));
}
// Narrows the cached number back to the enum before turning it into the text the server command
// takes.
void WriteServerAlgorithm(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id, long long value) {
    client.send<MultiServerCmd::SetCongestionAvoidanceAlgorithm>(
        id, ConvertTCPCongestionAvoidanceAlgorithmToString(static_cast<TCPCongestionAvoidanceAlgorithm>(value)));
}

// One row per setting, in MultiServerSetting order: caching rule, check, reader, writer and a
// trailing 0. Every row caches once, and only Port carries a check (PortNumber).
const Detail::RemoteSettingRow kMultiServerSettingRows[] = {
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiServerCmd::GetMaximumSegmentSize>,
     &WriteSetting<MultiServerCmd::SetMaximumSegmentSize>, 0},
    {Caching::Once, SettingCheck::PortNumber, &ReadSetting<MultiServerCmd::GetPort>,
     &WriteSetting<MultiServerCmd::SetPort>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiServerCmd::GetInitialWindowSize>,
     &WriteSetting<MultiServerCmd::SetInitialWindowSize>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiServerCmd::IsWindowScaleEnabled>,
     &WriteSetting<MultiServerCmd::SetWindowScaleEnabled>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiServerCmd::GetWindowScaleFactor>,
     &WriteSetting<MultiServerCmd::SetWindowScaleFactor>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiServerCmd::GetSlowStartThreshold>,
     &WriteSetting<MultiServerCmd::SetSlowStartThreshold>, 0},
    {Caching::Once, SettingCheck::None, &ReadServerAlgorithm, &WriteServerAlgorithm, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiServerCmd::GetSnapshotInterval>,
     &WriteSetting<MultiServerCmd::SetSnapshotInterval>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiServerCmd::GetSnapshotBufferLength>,
     &WriteSetting<MultiServerCmd::SetSnapshotBufferLength>, 0},
};

}  // namespace

// Sized by the row count, so the settings cache has exactly one slot per row.
class HTTPMultiServer::Impl
    : public Detail::RemoteSettingOwner<HTTPMultiServer::Impl, std::size(kMultiServerSettingRows)> {
public:
    static constexpr const char* kFinalized = "HTTPMultiServer: the server has been removed.";

    // Server and port are held by reference, so the Impl must not outlive the HTTPMultiServer or
    // its port.
    Impl(HTTPMultiServer& s, LoadweaverPort& p) : RemoteSettingOwner(kMultiServerSettingRows), server(s), port(p) {}

    HTTPMultiServer& server;
    LoadweaverPort& port;
    // Only Start and Stop change this, and only after their command returns.
    HTTPMultiServerStatus status = HTTPMultiServerStatus::Stopped;

    // Released history first, then the snapshot.
    ChildObject<HTTPMultiResultSnapshot> resultSnapshot;
    // Declared after resultSnapshot so that reverse member destruction releases it first; swapping
    // the two declarations swaps that order.
    ChildObject<HTTPMultiResultHistory> resultHistory;

    // The object the setting commands are addressed to: the server itself.
    const Quandrel::RPC::AbstractClientObject& settingTarget() const { return server; }
    // Taken from the port on each call rather than stored.
    LoadweaverServer* settingServer() const { return port.ServerGet(); }
};

// Create runs in a base initializer, before fImpl is built, so a failing create throws before any
// Impl exists.
HTTPMultiServer::HTTPMultiServer(LoadweaverPort& port)
    : AbstractObject(port, "HTTPMultiServer"),
      Quandrel::RPC::ClientObject<HTTPMultiServer>(port.getClient(), Detail::CreateOn<MultiServerCmd::Create>(port)),
      fImpl(*this, port) {}

HTTPMultiServer::~HTTPMultiServer() = default;

bool HTTPMultiServer::Initialize() {
    RegisterAttribute("Status", &HTTPMultiServer::StatusGet);
    RegisterAttribute("Port", &HTTPMultiServer::PortGet);
    return AbstractObject::Initialize();
}

bool HTTPMultiServer::Finalize() {
    // No reply is awaited; the base Finalize runs right after the send.
    getClient().send_no_return<MultiServerCmd::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

LoadweaverServer* HTTPMultiServer::LoadweaverServerGet() { return fImpl->port.ServerGet(); }
LoadweaverPort* HTTPMultiServer::LoadweaverPortGet() { return &fImpl->port; }

HTTPMultiServerStatus HTTPMultiServer::StatusGet() const { return fImpl->status; }
void HTTPMultiServer::Start() {
    Detail::SendTo<MultiServerCmd::Start>(fImpl->server);
    // Set only once SendTo has returned, so a Start the server refuses by throwing leaves the
    // status as it was.
    fImpl->status = HTTPMultiServerStatus::Started;
}
void HTTPMultiServer::Stop() {
    Detail::SendTo<MultiServerCmd::Stop>(fImpl->server);
    // Same ordering as Start: a refused Stop keeps Started.
    fImpl->status = HTTPMultiServerStatus::Stopped;
}

void HTTPMultiServer::PortSet(int32_t port) { fImpl->set(MultiServerSetting::Port, port); }
// The cache holds a long long, narrowed here to int; a value that came through PortSet was an
// int32_t.
int HTTPMultiServer::PortGet() const { return static_cast<int>(fImpl->get(MultiServerSetting::Port)); }
void HTTPMultiServer::MaximumSegmentSizeSet(int32_t size) { fImpl->set(MultiServerSetting::MaximumSegmentSize, size); }
int HTTPMultiServer::MaximumSegmentSizeGet() const {
    return static_cast<int>(fImpl->get(MultiServerSetting::MaximumSegmentSize));
}
void HTTPMultiServer::ReceiveWindowInitialSizeSet(int32_t size) { fImpl->set(MultiServerSetting::InitialWindow, size); }
int HTTPMultiServer::ReceiveWindowInitialSizeGet() const {
    return static_cast<int>(fImpl->get(MultiServerSetting::InitialWindow));
}
void HTTPMultiServer::ReceiveWindowScalingEnable(bool enable) { fImpl->set(MultiServerSetting::WindowScaling, enable); }
bool HTTPMultiServer::ReceiveWindowScalingIsEnabled() const {
    // A set stores the bool as 0 or 1, and any nonzero value read back counts as enabled.
    return fImpl->get(MultiServerSetting::WindowScaling) != 0;
}
void HTTPMultiServer::ReceiveWindowScalingValueSet(int32_t shift) { fImpl->set(MultiServerSetting::WindowScale, shift); }
int HTTPMultiServer::ReceiveWindowScalingValueGet() const {
    return static_cast<int>(fImpl->get(MultiServerSetting::WindowScale));
}
void HTTPMultiServer::SlowStartThresholdSet(int32_t threshold) {
    fImpl->set(MultiServerSetting::SlowStartThreshold, threshold);
}
int HTTPMultiServer::SlowStartThresholdGet() const {
    return static_cast<int>(fImpl->get(MultiServerSetting::SlowStartThreshold));
}
void HTTPMultiServer::TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm) {
    // Kept as the enum's number; WriteServerAlgorithm turns it into text for the server.
    fImpl->set(MultiServerSetting::Algorithm, static_cast<long long>(algorithm));
}
TCPCongestionAvoidanceAlgorithm HTTPMultiServer::TcpCongestionAvoidanceAlgorithmGet() const {
    return static_cast<TCPCongestionAvoidanceAlgorithm>(fImpl->get(MultiServerSetting::Algorithm));
}

// The cached long long is returned without narrowing, as int64_t holds it whole.
int64_t HTTPMultiServer::SamplingIntervalDurationGet() const { return fImpl->get(MultiServerSetting::SamplingInterval); }
void HTTPMultiServer::SamplingIntervalDurationSet(int64_t nanoseconds) {
    fImpl->set(MultiServerSetting::SamplingInterval, nanoseconds);
}
int64_t HTTPMultiServer::SamplingBufferLengthGet() const {
    return fImpl->get(MultiServerSetting::SamplingBufferLength);
}
void HTTPMultiServer::SamplingBufferLengthSet(int64_t length) {
    fImpl->set(MultiServerSetting::SamplingBufferLength, length);
}

HTTPMultiResultSnapshot* HTTPMultiServer::ResultGet() {
    Impl& impl = fImpl.Get();
    // Made only on the first call and kept in the Impl; later calls return the same pointer
    // without creating another.
    if (!impl.resultSnapshot.IsSet()) impl.resultSnapshot = AdoptChild(HTTPMultiResultSnapshot::Create(*this));
    return impl.resultSnapshot.Get();
}

HTTPMultiResultHistory* HTTPMultiServer::ResultHistoryGet() {
    Impl& impl = fImpl.Get();
    if (!impl.resultHistory.IsSet()) impl.resultHistory = AdoptChild(HTTPMultiResultHistory::Create(*this));
    // Independent of ResultGet: asking for the history never creates the snapshot, nor the
    // reverse.
    return impl.resultHistory.Get();
}

}  // namespace API
