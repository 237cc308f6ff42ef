/*
 * Manages a server-side HTTP multi-client made under a port: the constructor creates it remotely,
 * every getter and setter then addresses that remote object, and Finalize destroys it. Most
 * settings go through Impl, a RemoteSettingOwner indexed by the MultiClientSetting enumerators,
 * whose rows decide per setting whether a value is only kept locally, asked from the server once,
 * or asked on every read. The remote address and local port range are kept in Impl fields outside
 * the table. Status, finish, start and stop send one command per call and keep nothing. The result
 * snapshot and history are child objects made on first request.
 */
#include "api/http/HTTPMultiClient.h"

#include <iterator>
#include <utility>

#include "api/core/DataSize.h"
#include "api/core/Duration.h"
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

namespace MultiClientCmd = Quandrel::Communication::HTTP::MultiClient;
using Detail::Caching;
using Detail::ReadSetting;
using Detail::SettingCheck;
using Detail::WriteSetting;

// The flow's one-command settings, in the order of their rows.
namespace MultiClientSetting {
// Each enumerator is the index of its row in kMultiClientSettingRows, so both lists must stay in
// the same order: Duration is 0 and picks the SetTotalDuration row, Algorithm is 20 and picks the
// last row. A setting added to only one list would make every later getter and setter send another
// setting's command.
enum : std::size_t {
    Duration,
    Size,
    SessionDuration,
    SessionSize,
    SessionRateLimit,
    InitialTimeToWait,
    ConcurrentRequests,
    ConnectionLimit,
    RemotePort,
    TypeOfService,
    FlowLabel,
    ConnectionAttempts,
    WindowScale,
    HttpMethod,
    SamplingInterval,
    SamplingBufferLength,
    MaximumSegmentSize,
    InitialWindow,
    WindowScaling,
    SlowStartThreshold,
    Algorithm,
};
}  // namespace MultiClientSetting

// The method travels as its name and is kept as its value.
long long ReadMethod(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id) {
    // The table holds every setting as long long, so the reader parses the server's method name
    // into the enumerator's value, and WriteMethod casts that value back and sends its name.
    return static_cast<long long>(ParseHTTPRequestMethodFromString(client.send<MultiClientCmd::GetHTTPMethod>(id)));
}
void WriteMethod(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id, long long method) {
    client.send<MultiClientCmd::SetHTTPMethod>(id,
                                               ConvertHTTPRequestMethodToString(static_cast<HTTPRequestMethod>(method)));
}

// The algorithm travels as its lower-case text.
long long ReadAlgorithm(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id) {
    // Same round trip as the method: the enumerator's value is kept in the table slot, and the
    // text exists only on the wire.
    return static_cast<long long>(
        ParseTCPCongestionAvoidanceAlgorithmFromString(client.send<MultiClientCmd::GetCongestionAvoidanceAlgorithm>(id)));
}
void WriteAlgorithm(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id, long long algorithm) {
    client.send<MultiClientCmd::SetCongestionAvoidanceAlgorithm>(
        id, ConvertTCPCongestionAvoidanceAlgorithmToString(static_cast<TCPCongestionAvoidanceAlgorithm>(algorithm)));
}

// Each row gives the caching mode, the check, the reader (nullptr when there is none), the writer
// and a last column, which is 1 only for the concurrent-request row. The eleven Local rows have no
// reader, so their getters never ask the server. The Once rows and the single OnceNonZero row
// (segment size) have readers and are asked under those modes. The four Live rows (initial window,
// scaling switch, slow-start threshold, algorithm) are read through their readers on every get.
const Detail::RemoteSettingRow kMultiClientSettingRows[] = {
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetTotalDuration>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetTotalSize>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetSessionDuration>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetSessionSize>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetSessionRateLimit>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetInitialTimeToWait>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetMaximumConcurrentRequests>, 1},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetCumulativeConnectionLimit>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetRemotePort>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetTypeOfService>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MultiClientCmd::SetFlowLabel>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiClientCmd::GetMaximumConcurrentConnectionAttempts>,
     &WriteSetting<MultiClientCmd::SetMaximumConcurrentConnectionAttempts>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiClientCmd::GetReceiveWindowScale>,
     &WriteSetting<MultiClientCmd::SetReceiveWindowScale>, 0},
    {Caching::Once, SettingCheck::None, &ReadMethod, &WriteMethod, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiClientCmd::GetSnapshotInterval>,
     &WriteSetting<MultiClientCmd::SetSnapshotInterval>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MultiClientCmd::GetSnapshotBufferLength>,
     &WriteSetting<MultiClientCmd::SetSnapshotBufferLength>, 0},
    {Caching::OnceNonZero, SettingCheck::None, &ReadSetting<MultiClientCmd::GetMaximumSegmentSize>,
     &WriteSetting<MultiClientCmd::SetMaximumSegmentSize>, 0},
    {Caching::Live, SettingCheck::None, &ReadSetting<MultiClientCmd::GetInitialWindowSize>,
     &WriteSetting<MultiClientCmd::SetInitialWindowSize>, 0},
    {Caching::Live, SettingCheck::None, &ReadSetting<MultiClientCmd::IsWindowScaleEnabled>,
     &WriteSetting<MultiClientCmd::SetWindowScaleEnabled>, 0},
    {Caching::Live, SettingCheck::None, &ReadSetting<MultiClientCmd::GetSlowStartThreshold>,
     &WriteSetting<MultiClientCmd::SetSlowStartThreshold>, 0},
    {Caching::Live, SettingCheck::None, &ReadAlgorithm, &WriteAlgorithm, 0},
};

}  // namespace

// RemoteSettingOwner is sized from the row array (21 settings) and reaches the remote object and
// its server through settingTarget and settingServer. The other fields hold what the table does
// not.
class HTTPMultiClient::Impl
    : public Detail::RemoteSettingOwner<HTTPMultiClient::Impl, std::size(kMultiClientSettingRows)> {
public:
    static constexpr const char* kFinalized = "HTTPMultiClient: the client has been removed.";

    Impl(HTTPMultiClient& c, LoadweaverPort& p) : RemoteSettingOwner(kMultiClientSettingRows), client(c), port(p) {}

    HTTPMultiClient& client;
    LoadweaverPort& port;
    // Set only by RemoteAddressSet and never asked from the server, so RemoteAddressGet answers an
    // empty string until the first successful set.
    std::string remoteAddress;
    // Empty until set or answered non-empty.
    std::vector<int> localPortRange;

    // Released history first, then the snapshot.
    ChildObject<HTTPMultiResultSnapshot> resultSnapshot;
    ChildObject<HTTPMultiResultHistory> resultHistory;

    // Every table read and write is sent to the public client, whose remote id was fixed by the
    // constructor before Impl existed.
    const Quandrel::RPC::AbstractClientObject& settingTarget() const { return client; }
    LoadweaverServer* settingServer() const { return port.ServerGet(); }
};

// The ClientObject base sends Create through CreateOn and keeps the returned id before fImpl, a
// member, is built, so the settings table can already address the remote object. If Create throws,
// no Impl is built.
HTTPMultiClient::HTTPMultiClient(LoadweaverPort& port)
    : AbstractObject(port, "HTTPMultiClient"),
      Quandrel::RPC::ClientObject<HTTPMultiClient>(port.getClient(), Detail::CreateOn<MultiClientCmd::Create>(port)),
      fImpl(*this, port) {}

HTTPMultiClient::~HTTPMultiClient() = default;

// Registers eight description attributes. Durations and sizes are wrapped in Duration and DataSize
// instead of being shown as bare numbers, and NumberOfConnections shows the maximum concurrent
// requests. Each getter runs, and may ask the server, only when the description is read.
bool HTTPMultiClient::Initialize() {
    RegisterAttribute("RemoteAddress", &HTTPMultiClient::RemoteAddressGet);
    RegisterAttribute("RemotePort", &HTTPMultiClient::RemotePortGet);
    RegisterAttribute("Duration", [this] { return Duration(DurationGet()); });
    RegisterAttribute("Size", [this] { return DataSize(SizeGet()); });
    RegisterAttribute("SessionDuration", [this] { return Duration(SessionDurationGet()); });
    RegisterAttribute("SessionSize", [this] { return DataSize(SessionSizeGet()); });
    RegisterAttribute("NumberOfConnections", [this] { return MaximumConcurrentRequestsGet(); });
    RegisterAttribute("CumulativeConnectionLimit", [this] { return CumulativeConnectionLimitGet(); });
    return AbstractObject::Initialize();
}

bool HTTPMultiClient::Finalize() {
    // send_no_return does not wait for the server's answer before the base Finalize runs.
    getClient().send_no_return<MultiClientCmd::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

// Asked on every call; Detail::HTTPMultiClientStatusOf turns the server's answer into
// HTTPMultiClientStatus. FinishedGet, Start and Stop likewise send exactly one command each.
HTTPMultiClientStatus HTTPMultiClient::StatusGet() const {
    return Detail::HTTPMultiClientStatusOf(Detail::SendTo<MultiClientCmd::GetStatus>(fImpl->client));
}
bool HTTPMultiClient::FinishedGet() const { return Detail::SendTo<MultiClientCmd::IsFinished>(fImpl->client); }
void HTTPMultiClient::Start() { Detail::SendTo<MultiClientCmd::Start>(fImpl->client); }
void HTTPMultiClient::Stop() { Detail::SendTo<MultiClientCmd::Stop>(fImpl->client); }

// Each table-backed setter and getter only names its row, and the row decides whether a read
// reaches the server. Duration and Size are Local rows, so DurationGet answers the last value set
// through this object without sending anything.
void HTTPMultiClient::DurationSet(int64_t nanoseconds) { fImpl->set(MultiClientSetting::Duration, nanoseconds); }
int64_t HTTPMultiClient::DurationGet() { return fImpl->get(MultiClientSetting::Duration); }
void HTTPMultiClient::SizeSet(int64_t bytes) { fImpl->set(MultiClientSetting::Size, bytes); }
int64_t HTTPMultiClient::SizeGet() { return fImpl->get(MultiClientSetting::Size); }
void HTTPMultiClient::SessionDurationSet(int64_t nanoseconds) {
    fImpl->set(MultiClientSetting::SessionDuration, nanoseconds);
}
int64_t HTTPMultiClient::SessionDurationGet() const { return fImpl->get(MultiClientSetting::SessionDuration); }
void HTTPMultiClient::SessionSizeSet(int64_t bytes) { fImpl->set(MultiClientSetting::SessionSize, bytes); }
int64_t HTTPMultiClient::SessionSizeGet() const { return fImpl->get(MultiClientSetting::SessionSize); }
void HTTPMultiClient::SessionRateLimitSet(int64_t rate) { fImpl->set(MultiClientSetting::SessionRateLimit, rate); }
int64_t HTTPMultiClient::SessionRateLimitGet() const { return fImpl->get(MultiClientSetting::SessionRateLimit); }
// The 32-bit count is widened into the table's long long slot and narrowed back by
// static_cast<int>, which returns any value the setter took unchanged.
int HTTPMultiClient::MaximumConcurrentRequestsGet() {
    return static_cast<int>(fImpl->get(MultiClientSetting::ConcurrentRequests));
}
void HTTPMultiClient::MaximumConcurrentRequestsSet(int32_t count) {
    fImpl->set(MultiClientSetting::ConcurrentRequests, count);
}
int HTTPMultiClient::CumulativeConnectionLimitGet() {
    return static_cast<int>(fImpl->get(MultiClientSetting::ConnectionLimit));
}
void HTTPMultiClient::CumulativeConnectionLimitSet(int32_t limit) {
    fImpl->set(MultiClientSetting::ConnectionLimit, limit);
}
int HTTPMultiClient::MaximumConcurrentConnectionAttemptsGet() {
    return static_cast<int>(fImpl->get(MultiClientSetting::ConnectionAttempts));
}
void HTTPMultiClient::MaximumConcurrentConnectionAttemptsSet(int32_t count) {
    fImpl->set(MultiClientSetting::ConnectionAttempts, count);
}

// Sends first and stores after, so a server error leaves the previously kept address in place.
void HTTPMultiClient::RemoteAddressSet(const std::string& address) {
    Detail::SendTo<MultiClientCmd::SetRemoteAddress>(fImpl->client, address);
    fImpl->remoteAddress = address;
}
std::string HTTPMultiClient::RemoteAddressGet() const { return fImpl->remoteAddress; }
void HTTPMultiClient::RemotePortSet(int32_t port) { fImpl->set(MultiClientSetting::RemotePort, port); }
int HTTPMultiClient::RemotePortGet() const { return static_cast<int>(fImpl->get(MultiClientSetting::RemotePort)); }

// Same order as the address: for example, LocalPortRangeSet(1024, 2048) keeps {1024, 2048} only
// after the server took it, and the next LocalPortRangeGet then sends nothing.
void HTTPMultiClient::LocalPortRangeSet(int32_t min, int32_t max) {
    Detail::SendTo<MultiClientCmd::SetLocalPortRange>(fImpl->client, min, max);
    fImpl->localPortRange = {min, max};
}
std::vector<int> HTTPMultiClient::LocalPortRangeGet() const {
    Impl& impl = fImpl.Get();
    // Only an empty kept range asks the server. An empty answer leaves the range empty, so the
    // next call asks again. fImpl.Get() allows this write from a const getter.
    if (impl.localPortRange.empty())
        impl.localPortRange = Detail::SendTo<MultiClientCmd::GetLocalPortRange>(impl.client);
    return impl.localPortRange;
}

void HTTPMultiClient::MaximumSegmentSizeSet(int32_t size) { fImpl->set(MultiClientSetting::MaximumSegmentSize, size); }
int HTTPMultiClient::MaximumSegmentSizeGet() const {
    return static_cast<int>(fImpl->get(MultiClientSetting::MaximumSegmentSize));
}
void HTTPMultiClient::ReceiveWindowInitialSizeSet(int32_t size) { fImpl->set(MultiClientSetting::InitialWindow, size); }
int HTTPMultiClient::ReceiveWindowInitialSizeGet() const {
    return static_cast<int>(fImpl->get(MultiClientSetting::InitialWindow));
}
// A Live row, asked on every call; any non-zero answer counts as enabled.
bool HTTPMultiClient::ReceiveWindowScalingIsEnabled() const {
    return fImpl->get(MultiClientSetting::WindowScaling) != 0;
}
// The bool widens to 0 or 1 in the table's long long slot.
void HTTPMultiClient::ReceiveWindowScalingEnable(bool enable) { fImpl->set(MultiClientSetting::WindowScaling, enable); }
void HTTPMultiClient::ReceiveWindowScalingValueSet(int32_t shift) { fImpl->set(MultiClientSetting::WindowScale, shift); }
int HTTPMultiClient::ReceiveWindowScalingValueGet() const {
    return static_cast<int>(fImpl->get(MultiClientSetting::WindowScale));
}
void HTTPMultiClient::SlowStartThresholdSet(int32_t threshold) {
    fImpl->set(MultiClientSetting::SlowStartThreshold, threshold);
}
int HTTPMultiClient::SlowStartThresholdGet() const {
    return static_cast<int>(fImpl->get(MultiClientSetting::SlowStartThreshold));
}
void HTTPMultiClient::TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm) {
    // Kept as the enumerator's value. WriteAlgorithm sends it as text, and as a Live row every get
    // asks again and parses the answer back.
    fImpl->set(MultiClientSetting::Algorithm, static_cast<long long>(algorithm));
}
TCPCongestionAvoidanceAlgorithm HTTPMultiClient::TcpCongestionAvoidanceAlgorithmGet() const {
    return static_cast<TCPCongestionAvoidanceAlgorithm>(fImpl->get(MultiClientSetting::Algorithm));
}
void HTTPMultiClient::TypeOfServiceSet(int32_t tos) { fImpl->set(MultiClientSetting::TypeOfService, tos); }
int HTTPMultiClient::TypeOfServiceGet() const { return static_cast<int>(fImpl->get(MultiClientSetting::TypeOfService)); }
void HTTPMultiClient::FlowLabelSet(int32_t label) { fImpl->set(MultiClientSetting::FlowLabel, label); }
int HTTPMultiClient::FlowLabelGet() const { return static_cast<int>(fImpl->get(MultiClientSetting::FlowLabel)); }
void HTTPMultiClient::HttpMethodSet(HTTPRequestMethod method) {
    fImpl->set(MultiClientSetting::HttpMethod, static_cast<long long>(method));
}
// Parses before anything is sent, so a name that does not parse sends nothing and leaves the kept
// method unchanged.
void HTTPMultiClient::HttpMethodSet(const std::string& method) { HttpMethodSet(ParseHTTPRequestMethodFromString(method)); }
HTTPRequestMethod HTTPMultiClient::HttpMethodGet() const {
    return static_cast<HTTPRequestMethod>(fImpl->get(MultiClientSetting::HttpMethod));
}
void HTTPMultiClient::InitialTimeToWaitSet(int64_t nanoseconds) {
    fImpl->set(MultiClientSetting::InitialTimeToWait, nanoseconds);
}
int64_t HTTPMultiClient::InitialTimeToWaitGet() const { return fImpl->get(MultiClientSetting::InitialTimeToWait); }

// The sampling interval and buffer length are Once rows, and this getter and setter reach the
// server only through those rows.
int64_t HTTPMultiClient::SamplingIntervalDurationGet() const { return fImpl->get(MultiClientSetting::SamplingInterval); }
void HTTPMultiClient::SamplingIntervalDurationSet(int64_t nanoseconds) {
    fImpl->set(MultiClientSetting::SamplingInterval, nanoseconds);
}
int64_t HTTPMultiClient::SamplingBufferLengthGet() const {
    return fImpl->get(MultiClientSetting::SamplingBufferLength);
}
void HTTPMultiClient::SamplingBufferLengthSet(int64_t length) {
    fImpl->set(MultiClientSetting::SamplingBufferLength, length);
}

// Made and adopted as a child on the first call, then returned unchanged on later calls.
// ResultHistoryGet does the same for the history, and Impl's member order releases the history
// before the snapshot.
HTTPMultiResultSnapshot* HTTPMultiClient::ResultGet() {
    Impl& impl = fImpl.Get();
    if (!impl.resultSnapshot.IsSet()) impl.resultSnapshot = AdoptChild(HTTPMultiResultSnapshot::Create(*this));
    return impl.resultSnapshot.Get();
}

HTTPMultiResultHistory* HTTPMultiClient::ResultHistoryGet() {
    Impl& impl = fImpl.Get();
    if (!impl.resultHistory.IsSet()) impl.resultHistory = AdoptChild(HTTPMultiResultHistory::Create(*this));
    return impl.resultHistory.Get();
}

}  // namespace API
