/*
 * Mirrors one server-side HTTP server under a port. The constructor sends the create command,
 * Initialize registers description attributes, and Finalize releases everything and then sends the
 * destroy. Most settings go through Impl, a RemoteSettingOwner driven by a row table whose caching
 * mode decides whether a getter asks the server on every call, once, or never. Session information
 * objects are made per client key on demand and kept in Impl's map. Every operation reaches its
 * state through fImpl, so once Finalize has released it, calls raise instead of sending.
 */
#include "api/http/HTTPServer.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "api/core/Utilities.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/RemoteSetting.h"
#include "api/detail/SendTo.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/port/LoadweaverPort.h"
#include "communication/HTTPTypes.h"

namespace API {

namespace {

namespace HttpServerCmd = Quandrel::Communication::HTTP::Server;

// The server's one-command settings, in the order of their rows.
namespace HttpServerSetting {
// Indexes into kHttpServerSettingRows; each name's position must equal its row's position, or a
// getter or setter would drive another setting's commands.
enum : std::size_t {
    Port,
    MaximumSegmentSize,
    InitialWindow,
    WindowScaling,
    WindowScale,
    SlowStartThreshold,
    SessionStorage,
    HistoryInterval,
    HistoryBufferLength,
    TcpHistoryInterval,
    TcpHistoryBufferLength,
};
}  // namespace HttpServerSetting

// Each row holds the caching mode, value check, reader, writer and starting kept value. Live rows
// ask on every get and Once rows ask the first time and keep the answer. The single Local row has
// no reader and starts at 1, so storage reads true until a set is accepted.
const Detail::RemoteSettingRow kHttpServerSettingRows[] = {
    {Detail::Caching::Live, Detail::SettingCheck::PortNumber, &Detail::ReadSetting<HttpServerCmd::GetPort>,
     &Detail::WriteSetting<HttpServerCmd::SetPort>, 0},
    {Detail::Caching::Once, Detail::SettingCheck::None, &Detail::ReadSetting<HttpServerCmd::GetMaximumSegmentSize>,
     &Detail::WriteSetting<HttpServerCmd::SetMaximumSegmentSize>, 0},
    {Detail::Caching::Live, Detail::SettingCheck::None, &Detail::ReadSetting<HttpServerCmd::GetInitialWindowSize>,
     &Detail::WriteSetting<HttpServerCmd::SetInitialWindowSize>, 0},
    {Detail::Caching::Live, Detail::SettingCheck::None, &Detail::ReadSetting<HttpServerCmd::GetWindowScaling>,
     &Detail::WriteSetting<HttpServerCmd::EnableWindowScaling>, 0},
    {Detail::Caching::Live, Detail::SettingCheck::None, &Detail::ReadSetting<HttpServerCmd::GetReceiveWindowScale>,
     &Detail::WriteSetting<HttpServerCmd::SetReceiveWindowScale>, 0},
    {Detail::Caching::Live, Detail::SettingCheck::None, &Detail::ReadSetting<HttpServerCmd::GetSlowStartThreshold>,
     &Detail::WriteSetting<HttpServerCmd::SetSlowStartThreshold>, 0},
    {Detail::Caching::Local, Detail::SettingCheck::None, nullptr, &Detail::WriteSetting<HttpServerCmd::StoreSessions>,
     1},
    {Detail::Caching::Once, Detail::SettingCheck::None,
     &Detail::ReadSetting<HttpServerCmd::GetHistoryIntervalDuration>,
     &Detail::WriteSetting<HttpServerCmd::SetHistoryIntervalDuration>, 0},
    {Detail::Caching::Once, Detail::SettingCheck::None, &Detail::ReadSetting<HttpServerCmd::GetHistoryBufferLength>,
     &Detail::WriteSetting<HttpServerCmd::SetHistoryIntervalBufferLength>, 0},
    {Detail::Caching::Once, Detail::SettingCheck::None,
     &Detail::ReadSetting<HttpServerCmd::GetTcpHistoryIntervalDuration>,
     &Detail::WriteSetting<HttpServerCmd::SetTcpHistoryIntervalDuration>, 0},
    {Detail::Caching::Once, Detail::SettingCheck::None,
     &Detail::ReadSetting<HttpServerCmd::GetTcpHistoryBufferLength>,
     &Detail::WriteSetting<HttpServerCmd::SetTcpHistoryIntervalBufferLength>, 0},
};

}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the session information, in
// key order, then the kept values.
class HTTPServer::Impl : public Detail::RemoteSettingOwner<HTTPServer::Impl, std::size(kHttpServerSettingRows)> {
public:
    // Text of the std::runtime_error that operations raise once fImpl has been released.
    static constexpr const char* kFinalized = "HTTPServer: the server has been removed.";

    // The row table is handed to the base here; the references stay valid because the server owns
    // this record and the port owns the server.
    Impl(HTTPServer& s, LoadweaverPort& p) : RemoteSettingOwner(kHttpServerSettingRows), server(s), port(p) {}
    // Erases from the front one entry at a time, so the session information objects go in key
    // order rather than in whatever order the map's own destructor uses.
    ~Impl() {
        while (!sessions.empty()) sessions.erase(sessions.begin());
    }

    HTTPServer& server;
    LoadweaverPort& port;
    // By key, compared byte for byte.
    std::map<std::string, ChildObject<HTTPSessionInfo>> sessions;

    const Quandrel::RPC::AbstractClientObject& settingTarget() const { return server; }
    LoadweaverServer* settingServer() const { return port.ServerGet(); }
};

// Bases build in order: AbstractObject attaches to the port, then ClientObject takes the
// identifier the create command returns. Only then is the record built, since it keeps a reference
// to this object.
HTTPServer::HTTPServer(LoadweaverPort& port)
    : AbstractObject(port, "HTTPServer"),
      Quandrel::RPC::ClientObject<HTTPServer>(port.getClient(), Detail::CreateOn<HttpServerCmd::Create>(port)),
      fImpl(*this, port) {}

HTTPServer::~HTTPServer() = default;

bool HTTPServer::Initialize() {
    // Counts by asking the server for the keys on each description, not from the local session
    // map.
    RegisterAttribute("NumberOfClients", [this] { return static_cast<unsigned long>(ClientIdentifiersGet().size()); });
    RegisterAttribute("Status", &HTTPServer::StatusGet);
    RegisterAttribute("LocalPort", &HTTPServer::PortGet);
    RegisterAttribute("History.Sampling.IntervalDuration", &HTTPServer::HistorySamplingIntervalDurationGet);
    RegisterAttribute("History.Sampling.BufferLength", &HTTPServer::HistorySamplingBufferLengthGet);
    RegisterAttribute("TCP.CongestionAvoidanceAlgorithm", &HTTPServer::TcpCongestionAvoidanceAlgorithmGet);
    RegisterAttribute("TCP.MaximumSegmentSize", &HTTPServer::MaximumSegmentSizeGet);
    RegisterAttribute("TCP.ReceiveWindow.InitialSize", &HTTPServer::ReceiveWindowInitialSizeGet);
    RegisterAttribute("TCP.ReceiveWindow.ScalingEnabled", &HTTPServer::ReceiveWindowScalingIsEnabled);
    RegisterAttribute("TCP.ReceiveWindow.ScalingValue", &HTTPServer::ReceiveWindowScalingValueGet);
    RegisterAttribute("TCP.History.Sampling.IntervalDuration", &HTTPServer::TcpHistorySamplingIntervalDurationGet);
    RegisterAttribute("TCP.History.Sampling.BufferLength", &HTTPServer::TcpHistorySamplingBufferLengthGet);
    return AbstractObject::Initialize();
}

bool HTTPServer::Finalize() {
    // Releasing first lets every session information send its own destroy while the server still
    // exists remotely; from here on fImpl raises kFinalized.
    fImpl.Release();
    getClient().send_no_return<HttpServerCmd::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

LoadweaverServer* HTTPServer::LoadweaverServerGet() { return fImpl->port.ServerGet(); }
LoadweaverPort* HTTPServer::LoadweaverPortGet() { return &fImpl->port; }

// Going through fImpl->server instead of *this makes a finalized server raise rather than send.
void HTTPServer::Start() { Detail::SendTo<HttpServerCmd::Start>(fImpl->server); }
void HTTPServer::Stop() { Detail::SendTo<HttpServerCmd::Stop>(fImpl->server); }

HTTPServerStatus HTTPServer::StatusGet() const {
    // A code other than 100, 110 or 900, such as 120, gives Unknown rather than raising.
    return Detail::HTTPServerStatusOf(Detail::SendTo<HttpServerCmd::GetStatus>(fImpl->server));
}

std::vector<std::string> HTTPServer::ClientIdentifiersGet() const {
    return Detail::SendTo<HttpServerCmd::GetClientIdentifiers>(fImpl->server);
}

bool HTTPServer::HasSession(const std::string& clientId) const {
    // Asks the server each time; the local session map plays no part, so the two can disagree
    // about a key.
    const std::vector<std::string> keys = ClientIdentifiersGet();
    return std::find(keys.begin(), keys.end(), clientId) != keys.end();
}

HTTPSessionInfo* HTTPServer::HttpSessionInfoGet(const std::string& clientId) {
    Impl& impl = fImpl.Get();
    // A key already in the map returns the same object without sending any command.
    const auto found = impl.sessions.find(clientId);
    if (found != impl.sessions.end()) return found->second.Get();
    // The constructor sends the create and three reads; if any of them fails it throws before the
    // map is touched, so nothing is kept for the key.
    ChildObject<HTTPSessionInfo> made = AdoptChild(new HTTPSessionInfo(*this, clientId));
    // Taken before made is moved into the map.
    HTTPSessionInfo* info = made.Get();
    impl.sessions.emplace(clientId, std::move(made));
    return info;
}

void HTTPServer::HttpSessionInfoDestroy(const std::string& clientId) {
    Impl& impl = fImpl.Get();
    const auto found = impl.sessions.find(clientId);
    // An unknown key is a quiet no-op.
    if (found == impl.sessions.end()) return;
    // Off the table first, so the table never shows an object being torn down.
    ChildObject<HTTPSessionInfo> leaving = std::move(found->second);
    // The object itself is released when leaving goes out of scope at the end of this function.
    impl.sessions.erase(found);
}

HTTPResultSnapshot* HTTPServer::ResultGet(const std::string& clientId) {
    // Makes the session information first if the key has none, so this call can send its create
    // command.
    return HttpSessionInfoGet(clientId)->ResultGet();
}

HTTPResultHistory* HTTPServer::ResultHistoryGet(const std::string& clientId) {
    return HttpSessionInfoGet(clientId)->ResultHistoryGet();
}

// The PortNumber check on this row refuses a port below 1 before sending; otherwise the value is
// kept only once the server accepts it.
void HTTPServer::PortSet(int32_t port) { fImpl->set(HttpServerSetting::Port, port); }
int HTTPServer::PortGet() const { return static_cast<int>(fImpl->get(HttpServerSetting::Port)); }
void HTTPServer::MaximumSegmentSizeSet(int32_t size) { fImpl->set(HttpServerSetting::MaximumSegmentSize, size); }
// Once row: the first get asks the server, and later gets return the kept value or the last
// accepted set.
int HTTPServer::MaximumSegmentSizeGet() const {
    return static_cast<int>(fImpl->get(HttpServerSetting::MaximumSegmentSize));
}
void HTTPServer::ReceiveWindowInitialSizeSet(int32_t size) { fImpl->set(HttpServerSetting::InitialWindow, size); }
int HTTPServer::ReceiveWindowInitialSizeGet() const {
    return static_cast<int>(fImpl->get(HttpServerSetting::InitialWindow));
}
void HTTPServer::ReceiveWindowScalingEnable(bool enable) { fImpl->set(HttpServerSetting::WindowScaling, enable); }
// The stored value is numeric, so any non-zero value reads as enabled.
bool HTTPServer::ReceiveWindowScalingIsEnabled() const { return fImpl->get(HttpServerSetting::WindowScaling) != 0; }
void HTTPServer::ReceiveWindowScalingValueSet(int32_t shift) { fImpl->set(HttpServerSetting::WindowScale, shift); }
int HTTPServer::ReceiveWindowScalingValueGet() const {
    return static_cast<int>(fImpl->get(HttpServerSetting::WindowScale));
}
void HTTPServer::SlowStartThresholdSet(int32_t threshold) {
    fImpl->set(HttpServerSetting::SlowStartThreshold, threshold);
}
int HTTPServer::SlowStartThresholdGet() const {
    return static_cast<int>(fImpl->get(HttpServerSetting::SlowStartThreshold));
}

void HTTPServer::TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm) {
    Impl& impl = fImpl.Get();
    // The algorithm travels as its text and is not cached, so the getter asks on every call.
    Detail::SendTo<HttpServerCmd::SetCongestionAvoidanceAlgorithm>(
        impl.server, ConvertTCPCongestionAvoidanceAlgorithmToString(algorithm));
}

TCPCongestionAvoidanceAlgorithm HTTPServer::TcpCongestionAvoidanceAlgorithmGet() const {
    // The returned text is parsed back into the enum by
    // ParseTCPCongestionAvoidanceAlgorithmFromString.
    return ParseTCPCongestionAvoidanceAlgorithmFromString(
        Detail::SendTo<HttpServerCmd::GetCongestionAvoidanceAlgorithm>(fImpl->server));
}

void HTTPServer::SessionStorageEnable(bool enable) { fImpl->set(HttpServerSetting::SessionStorage, enable); }
// Never asks the server: it answers from the kept value, which stays true until a
// SessionStorageEnable is accepted.
bool HTTPServer::SessionStorageIsEnabled() { return fImpl->get(HttpServerSetting::SessionStorage) != 0; }

void HTTPServer::HistorySamplingIntervalDurationSet(int64_t nanoseconds) {
    // Kept after acceptance, so the next get returns it without asking.
    fImpl->set(HttpServerSetting::HistoryInterval, nanoseconds);
}
int64_t HTTPServer::HistorySamplingIntervalDurationGet() const { return fImpl->get(HttpServerSetting::HistoryInterval); }
void HTTPServer::HistorySamplingBufferLengthSet(int64_t length) {
    fImpl->set(HttpServerSetting::HistoryBufferLength, length);
}
int64_t HTTPServer::HistorySamplingBufferLengthGet() const {
    return fImpl->get(HttpServerSetting::HistoryBufferLength);
}
void HTTPServer::TcpHistorySamplingIntervalDurationSet(int64_t nanoseconds) {
    fImpl->set(HttpServerSetting::TcpHistoryInterval, nanoseconds);
}
int64_t HTTPServer::TcpHistorySamplingIntervalDurationGet() const {
    return fImpl->get(HttpServerSetting::TcpHistoryInterval);
}
void HTTPServer::TcpHistorySamplingBufferLengthSet(int64_t length) {
    fImpl->set(HttpServerSetting::TcpHistoryBufferLength, length);
}
int64_t HTTPServer::TcpHistorySamplingBufferLengthGet() const {
    return fImpl->get(HttpServerSetting::TcpHistoryBufferLength);
}

}  // namespace API
