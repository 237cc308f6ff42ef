/*
 * Mirrors a server-side HTTP client on a port: the constructor sends the create command, and
 * Finalize releases the local record, removes the schedules and sends Destroy. Sixteen one-command
 * settings run through RemoteSettingOwner and the row table, indexed by HttpClientSetting. Impl
 * keeps other values beside the rows: the request size or duration, page, remote address, method,
 * start type, initial wait and server client id. Where a setter sends a command, it stores its
 * value only after the command returns. Session information and captured data are children made on
 * demand, and the two waits poll the request status until it settles or raises.
 */
#include "api/http/HTTPClient.h"
#include "api/http/RequestStartTypeTexts.h"

#include <boost/lexical_cast.hpp>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/Schedule.h"
#include "api/core/Utilities.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/EnumTexts.h"
#include "api/detail/RemoteSetting.h"
#include "api/detail/SendTo.h"
#include "api/detail/Sleep.h"
#include "api/detail/WaitSteps.h"
#include "api/http/CapturedHTTPData.h"
#include "api/http/HTTPRequestType.h"
#include "api/http/HTTPScheduleRequestPage.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/port/LoadweaverPort.h"
#include "communication/HTTPTypes.h"

namespace API {

namespace {

namespace HttpClientCmd = Quandrel::Communication::HTTP::Client;
using WireStartType = Quandrel::Communication::HTTP::RequestStartType;

// The client's one-command settings, in the order of their rows.
namespace HttpClientSetting {
// The index of each row in kHttpClientSettingRows; the order must match the table row for row.
enum : std::size_t {
    RateLimit,
    LocalPort,
    RemotePort,
    MaximumSegmentSize,
    InitialWindow,
    WindowScaling,
    WindowScale,
    SlowStartThreshold,
    Capture,
    Latency,
    TypeOfService,
    FlowLabel,
    HistoryInterval,
    HistoryBufferLength,
    TcpHistoryInterval,
    TcpHistoryBufferLength,
};
}  // namespace HttpClientSetting

using Detail::Caching;
using Detail::ReadSetting;
using Detail::SettingCheck;
using Detail::WriteSetting;

// Local rows carry no read function, so their getters cannot ask the server; both port rows check
// their value as a port number.
const Detail::RemoteSettingRow kHttpClientSettingRows[] = {
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<HttpClientCmd::SetRateLimit>, 0},
    {Caching::Live, SettingCheck::PortNumber, &ReadSetting<HttpClientCmd::GetLocalPort>,
     &WriteSetting<HttpClientCmd::SetLocalPort>, 0},
    {Caching::Once, SettingCheck::PortNumber, &ReadSetting<HttpClientCmd::GetRemotePort>,
     &WriteSetting<HttpClientCmd::SetRemotePort>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<HttpClientCmd::GetMaximumSegmentSize>,
     &WriteSetting<HttpClientCmd::SetMaximumSegmentSize>, 0},
    {Caching::Live, SettingCheck::None, &ReadSetting<HttpClientCmd::GetInitialWindowSize>,
     &WriteSetting<HttpClientCmd::SetInitialWindowSize>, 0},
    {Caching::Live, SettingCheck::None, &ReadSetting<HttpClientCmd::IsWindowScaleEnabled>,
     &WriteSetting<HttpClientCmd::SetWindowScaleEnabled>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<HttpClientCmd::GetReceiveWindowScale>,
     &WriteSetting<HttpClientCmd::SetReceiveWindowScale>, 0},
    {Caching::Live, SettingCheck::None, &ReadSetting<HttpClientCmd::GetSlowStartThreshold>,
     &WriteSetting<HttpClientCmd::SetSlowStartThreshold>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<HttpClientCmd::SetCaptureEnabled>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<HttpClientCmd::SetLatencyEnabled>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<HttpClientCmd::SetTypeOfService>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<HttpClientCmd::SetFlowLabel>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<HttpClientCmd::GetHistoryIntervalDuration>,
     &WriteSetting<HttpClientCmd::SetHistoryIntervalDuration>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<HttpClientCmd::GetHistoryBufferLength>,
     &WriteSetting<HttpClientCmd::SetHistoryIntervalBufferLength>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<HttpClientCmd::GetTcpHistoryIntervalDuration>,
     &WriteSetting<HttpClientCmd::SetTcpHistoryIntervalDuration>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<HttpClientCmd::GetTcpHistoryBufferLength>,
     &WriteSetting<HttpClientCmd::SetTcpHistoryIntervalBufferLength>, 0},
};

// Texts are lower case; parsing ignores case, so "Scheduled" also reads as Scheduled.
const Detail::EnumText<HTTPClient::RequestStartType> kRequestStartTypeTexts[] = {
    {HTTPClient::RequestStartType::Direct, "direct"},
    {HTTPClient::RequestStartType::Scheduled, "scheduled"},
};

}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the captured data, then the
// session information, then the kept values.
class HTTPClient::Impl : public Detail::RemoteSettingOwner<HTTPClient::Impl, std::size(kHttpClientSettingRows)> {
public:
    static constexpr const char* kFinalized = "HTTPClient: the client has been removed.";

    // Kept values start at Direct, no initial wait, a size request of 0 and GET.
    explicit Impl(HTTPClient& c) : RemoteSettingOwner(kHttpClientSettingRows), client(c) {}

    HTTPClient& client;
    RequestStartType startType = RequestStartType::Direct;
    long long initialTimeToWait = 0;
    // One value serves both request kinds; requestType says which getter reports it, and the other
    // getter returns 0.
    HTTPRequestType requestType = HTTPRequestType::Size;
    long long requestValue = 0;
    std::string requestPage;
    std::string remoteAddress;  // empty: not known yet
    HTTPRequestMethod method = HTTPRequestMethod::Get;
    // Empty until the first ServerClientIdGet, which asks the server once and keeps the answer.
    std::optional<std::string> serverClientId;

    ChildObject<HTTPSessionInfo> sessionInfo;
    ChildObject<CapturedHTTPData> capture;

    // The row table's requests go to this client, and its checks use the client's server.
    const Quandrel::RPC::AbstractClientObject& settingTarget() const { return client; }
    LoadweaverServer* settingServer() const { return client.ServerGet(); }

    // Sends the size or duration command first and stores type and value only when it returns, so
    // a refused value leaves the old request. After RequestSizeSet(1000) then
    // RequestDurationSet(5000000000), RequestSizeGet gives 0 and RequestDurationGet gives
    // 5000000000.
    void setRequest(HTTPRequestType type, long long value) {
        if (type == HTTPRequestType::Size)
            Detail::SendTo<HttpClientCmd::SetRequestSize>(client, value);
        else
            Detail::SendTo<HttpClientCmd::SetRequestDuration>(client, value);
        requestType = type;
        requestValue = value;
    }
};

// The remote id comes from the create command sent on the port before any member exists, so a
// failing create leaves no object.
HTTPClient::HTTPClient(LoadweaverPort& port)
    : SchedulableObject(port, "HTTPClient"),
      GroupSchedulableObject(),
      Quandrel::RPC::ClientObject<HTTPClient>(port.getClient(), Detail::CreateOn<HttpClientCmd::Create>(port)),
      fImpl(*this) {}

// Without Finalize the record goes with fImpl (its children finalised) and
// nothing is sent for the client itself.
HTTPClient::~HTTPClient() = default;

bool HTTPClient::Initialize() {
    const auto duration = +[](int64_t ns) { return Duration(ns); };
    RegisterAttribute("Capture.Enabled", &HTTPClient::IsCaptureEnabled);
    RegisterAttribute("ClientId", &HTTPClient::ClientIdGet);
    RegisterAttribute("FlowLabel", &HTTPClient::FlowLabelGet);
    RegisterAttribute("HasSession", &HTTPClient::HasSession);
    RegisterAttribute("History.Sampling.BufferLength", &HTTPClient::HistorySamplingBufferLengthGet);
    RegisterAttribute("History.Sampling.IntervalDuration", &HTTPClient::HistorySamplingIntervalDurationGet);
    RegisterAttribute("Local.Port", &HTTPClient::LocalPortGet);
    RegisterAttribute("Remote.Address", &HTTPClient::RemoteAddressGet);
    RegisterAttribute("Remote.Port", &HTTPClient::RemotePortGet);
    RegisterAttribute("Request.Duration", &HTTPClient::RequestDurationGet, duration);
    // Wrapped in a lambda that turns the kept nanoseconds into a Duration.
    RegisterAttribute("Request.InitialTimeToWait", [this] { return Duration(RequestInitialTimeToWaitGet()); });
    RegisterAttribute("Request.Method", &HTTPClient::HttpMethodGet);
    RegisterAttribute("Request.Size", &HTTPClient::RequestSizeGet);
    RegisterAttribute("Request.StartType", &HTTPClient::RequestStartTypeGet, &ConvertRequestStartTypeToString);
    RegisterAttribute("Request.Status", &HTTPClient::RequestStatusGet);
    RegisterAttribute("Request.URI", &HTTPClient::RequestUriGet);
    RegisterAttribute("ServerClientId", &HTTPClient::ServerClientIdGet);
    RegisterAttribute("ServerId", &HTTPClient::ServerIdGet);
    RegisterAttribute("TCP.CongestionAvoidanceAlgorithm", &HTTPClient::TcpCongestionAvoidanceAlgorithmGet);
    RegisterAttribute("TCP.History.Sampling.BufferLength", &HTTPClient::TcpHistorySamplingBufferLengthGet);
    RegisterAttribute("TCP.History.Sampling.IntervalDuration", &HTTPClient::TcpHistorySamplingIntervalDurationGet);
    RegisterAttribute("TCP.MaximumSegmentSize", &HTTPClient::MaximumSegmentSizeGet);
    RegisterAttribute("TCP.ReceiveWindow.InitialSize", &HTTPClient::ReceiveWindowInitialSizeGet);
    RegisterAttribute("TCP.ReceiveWindow.ScalingEnabled", &HTTPClient::ReceiveWindowScalingIsEnabled);
    RegisterAttribute("TCP.ReceiveWindow.ScalingValue", &HTTPClient::ReceiveWindowScalingValueGet);
    RegisterAttribute("TypeOfService", &HTTPClient::TypeOfServiceGet);
    return SchedulableObject::Initialize();
}

// Releasing first finalises the captured data and session information. The schedules go next, then
// Destroy is sent without awaiting a result, and only then does the base finalise.
bool HTTPClient::Finalize() {
    fImpl.Release();
    ScheduleRemoveAll();
    getClient().send_no_return<HttpClientCmd::Destroy>(getRemoteId());
    return SchedulableObject::Finalize();
}

Schedule* HTTPClient::createSchedule(const std::type_info& type) {
    // Only HTTPScheduleRequestPage is supported; any other type raises std::runtime_error.
    // RequestStartTypeSet hands the new schedule straight to addSchedule.
    if (type != typeid(HTTPScheduleRequestPage)) throw std::runtime_error("Invalid schedule type");
    return new HTTPScheduleRequestPage(*this);
}

// -- the request ------------------------------------------------------------

void HTTPClient::RequestSizeSet(int64_t bytes) { fImpl->setRequest(HTTPRequestType::Size, bytes); }

int64_t HTTPClient::RequestSizeGet() const {
    const Impl& impl = fImpl.Get();
    return impl.requestType == HTTPRequestType::Size ? impl.requestValue : 0;
}

void HTTPClient::RequestDurationSet(int64_t nanoseconds) { fImpl->setRequest(HTTPRequestType::Duration, nanoseconds); }

int64_t HTTPClient::RequestDurationGet() const {
    const Impl& impl = fImpl.Get();
    return impl.requestType == HTTPRequestType::Duration ? impl.requestValue : 0;
}

// RateLimit is a Local row, so its getter does not ask the server.
void HTTPClient::RequestRateLimitSet(int64_t bytesPerSecond) {
    fImpl->set(HttpClientSetting::RateLimit, bytesPerSecond);
}
int64_t HTTPClient::RequestRateLimitGet() const { return fImpl->get(HttpClientSetting::RateLimit); }

void HTTPClient::RequestPageSet(const std::string& page) {
    Impl& impl = fImpl.Get();
    // Sent before storing, so a refused page keeps the old one.
    Detail::SendTo<HttpClientCmd::SetRequestPage>(impl.client, page);
    impl.requestPage = page;
}
std::string HTTPClient::RequestPageGet() const { return fImpl->requestPage; }

void HTTPClient::RequestUriSet(const std::string& uri) {
    using Part = HttpClientCmd::UriInfoId;
    Impl& impl = fImpl.Get();
    // The server splits the URI and returns its parts. Each part present updates the kept address,
    // remote port or page, and an absent part leaves the old value. A port text that is not a
    // number raises boost::bad_lexical_cast.
    const auto parts = Detail::SendTo<HttpClientCmd::SetRequestURI>(impl.client, uri);
    const auto address = parts.find(Part::Address);
    if (address != parts.end()) impl.remoteAddress = address->second;
    const auto port = parts.find(Part::Port);
    // The parsed port goes to the RemotePort row through keep, rather than through a second set
    // request.
    if (port != parts.end()) impl.keep(HttpClientSetting::RemotePort, boost::lexical_cast<int>(port->second));
    const auto page = parts.find(Part::Page);
    if (page != parts.end()) impl.requestPage = page->second;
}
// Always asked of the server; the URI itself is not kept.
std::string HTTPClient::RequestUriGet() const { return Detail::SendTo<HttpClientCmd::GetRequestURI>(fImpl->client); }

// -- the TCP connection -------------------------------------------------------

void HTTPClient::RemoteAddressSet(const std::string& address) {
    Impl& impl = fImpl.Get();
    Detail::SendTo<HttpClientCmd::SetRemoteAddress>(impl.client, address);
    impl.remoteAddress = address;
}

std::string HTTPClient::RemoteAddressGet() const {
    Impl& impl = fImpl.Get();
    // Empty means not known: the server is asked and its answer kept, so an empty answer is asked
    // for again on the next call.
    if (impl.remoteAddress.empty()) impl.remoteAddress = Detail::SendTo<HttpClientCmd::GetRemoteAddress>(impl.client);
    return impl.remoteAddress;
}

// Both port setters go through rows that check their value as a port number.
void HTTPClient::LocalPortSet(int32_t port) { fImpl->set(HttpClientSetting::LocalPort, port); }
// The rows hold long long; these getters narrow it to int.
int HTTPClient::LocalPortGet() const { return static_cast<int>(fImpl->get(HttpClientSetting::LocalPort)); }
void HTTPClient::RemotePortSet(int32_t port) { fImpl->set(HttpClientSetting::RemotePort, port); }
int HTTPClient::RemotePortGet() const { return static_cast<int>(fImpl->get(HttpClientSetting::RemotePort)); }
void HTTPClient::MaximumSegmentSizeSet(int32_t size) { fImpl->set(HttpClientSetting::MaximumSegmentSize, size); }
int HTTPClient::MaximumSegmentSizeGet() const {
    return static_cast<int>(fImpl->get(HttpClientSetting::MaximumSegmentSize));
}
void HTTPClient::ReceiveWindowInitialSizeSet(int32_t size) { fImpl->set(HttpClientSetting::InitialWindow, size); }
int HTTPClient::ReceiveWindowInitialSizeGet() const {
    return static_cast<int>(fImpl->get(HttpClientSetting::InitialWindow));
}
void HTTPClient::ReceiveWindowScalingEnable(bool enable) { fImpl->set(HttpClientSetting::WindowScaling, enable); }
// Any nonzero value reads as enabled.
bool HTTPClient::ReceiveWindowScalingIsEnabled() const { return fImpl->get(HttpClientSetting::WindowScaling) != 0; }
void HTTPClient::ReceiveWindowScalingValueSet(int32_t shift) { fImpl->set(HttpClientSetting::WindowScale, shift); }
int HTTPClient::ReceiveWindowScalingValueGet() const {
    return static_cast<int>(fImpl->get(HttpClientSetting::WindowScale));
}
void HTTPClient::SlowStartThresholdSet(int32_t threshold) {
    fImpl->set(HttpClientSetting::SlowStartThreshold, threshold);
}
int HTTPClient::SlowStartThresholdGet() const {
    return static_cast<int>(fImpl->get(HttpClientSetting::SlowStartThreshold));
}

void HTTPClient::TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm) {
    // Sent as the lower-cased text of the enumerator; the getter parses the server's text back.
    const std::string text = StringToLower(ConvertTCPCongestionAvoidanceAlgorithmToString(algorithm));
    Detail::SendTo<HttpClientCmd::SetCongestionAvoidanceAlgorithm>(fImpl->client, text);
}

TCPCongestionAvoidanceAlgorithm HTTPClient::TcpCongestionAvoidanceAlgorithmGet() const {
    return ParseTCPCongestionAvoidanceAlgorithmFromString(
        Detail::SendTo<HttpClientCmd::GetCongestionAvoidanceAlgorithm>(fImpl->client));
}

// -- method, capture, latency, quality of service ------------------------------

void HTTPClient::HttpMethodSet(HTTPRequestMethod method) {
    Impl& impl = fImpl.Get();
    Detail::SendTo<HttpClientCmd::SetMethod>(impl.client, ConvertHTTPRequestMethodToString(method));
    // The method is stored only after the server accepted it.
    impl.method = method;
}
// Parses first, so unknown text raises before anything is sent.
void HTTPClient::HttpMethodSet(const std::string& method) { HttpMethodSet(ParseHTTPRequestMethodFromString(method)); }
HTTPRequestMethod HTTPClient::HttpMethodGet() const { return fImpl->method; }

// Capture and latency are Local rows, so their getters do not ask the server.
void HTTPClient::CaptureEnable(bool enable) { fImpl->set(HttpClientSetting::Capture, enable); }
bool HTTPClient::IsCaptureEnabled() const { return fImpl->get(HttpClientSetting::Capture) != 0; }

CapturedHTTPData* HTTPClient::CaptureGet() {
    Impl& impl = fImpl.Get();
    // The new copy is fetched before the old one is replaced, so a failing fetch keeps the
    // previous capture; assigning the new child drops the old one.
    ChildObject<CapturedHTTPData> fresh = AdoptChild(new CapturedHTTPData(*this));
    impl.capture = std::move(fresh);
    return impl.capture.Get();
}
// Drops the held copy; the next CaptureGet fetches again.
void HTTPClient::CaptureClear() { fImpl->capture.reset(); }

void HTTPClient::LatencyEnable(bool enable) { fImpl->set(HttpClientSetting::Latency, enable ? 1 : 0); }
bool HTTPClient::IsLatencyEnabled() const { return fImpl->get(HttpClientSetting::Latency) != 0; }

void HTTPClient::HistorySamplingIntervalDurationSet(int64_t nanoseconds) {
    fImpl->set(HttpClientSetting::HistoryInterval, nanoseconds);
}
int64_t HTTPClient::HistorySamplingIntervalDurationGet() const { return fImpl->get(HttpClientSetting::HistoryInterval); }
void HTTPClient::HistorySamplingBufferLengthSet(int64_t length) {
    fImpl->set(HttpClientSetting::HistoryBufferLength, length);
}
int64_t HTTPClient::HistorySamplingBufferLengthGet() const {
    return fImpl->get(HttpClientSetting::HistoryBufferLength);
}
void HTTPClient::TcpHistorySamplingIntervalDurationSet(int64_t nanoseconds) {
    fImpl->set(HttpClientSetting::TcpHistoryInterval, nanoseconds);
}
int64_t HTTPClient::TcpHistorySamplingIntervalDurationGet() const {
    return fImpl->get(HttpClientSetting::TcpHistoryInterval);
}
void HTTPClient::TcpHistorySamplingBufferLengthSet(int64_t length) {
    fImpl->set(HttpClientSetting::TcpHistoryBufferLength, length);
}
int64_t HTTPClient::TcpHistorySamplingBufferLengthGet() const {
    return fImpl->get(HttpClientSetting::TcpHistoryBufferLength);
}

// TypeOfService and FlowLabel are Local rows, so their getters do not ask the server.
void HTTPClient::TypeOfServiceSet(int32_t typeOfService) { fImpl->set(HttpClientSetting::TypeOfService, typeOfService); }
int HTTPClient::TypeOfServiceGet() const { return static_cast<int>(fImpl->get(HttpClientSetting::TypeOfService)); }
void HTTPClient::FlowLabelSet(int32_t flowLabel) { fImpl->set(HttpClientSetting::FlowLabel, flowLabel); }
int HTTPClient::FlowLabelGet() const { return static_cast<int>(fImpl->get(HttpClientSetting::FlowLabel)); }

// -- identity and session information -----------------------------------------

std::string HTTPClient::ClientIdGet() const { return Detail::SendTo<HttpClientCmd::GetClientId>(fImpl->client); }
// Like ClientIdGet, this asks on every call, unlike ServerClientIdGet, which keeps its answer.
std::string HTTPClient::ServerIdGet() const { return Detail::SendTo<HttpClientCmd::GetServerId>(fImpl->client); }

std::string HTTPClient::ServerClientIdGet() const {
    Impl& impl = fImpl.Get();
    // Asked once; later calls return the kept text without a request.
    if (!impl.serverClientId) impl.serverClientId = Detail::SendTo<HttpClientCmd::GetServerClientId>(impl.client);
    return *impl.serverClientId;
}

HTTPSessionInfo* HTTPClient::HttpSessionInfoGet() {
    Impl& impl = fImpl.Get();
    // Made on the first call and kept; a throwing constructor leaves nothing set, so the next call
    // tries again.
    if (!impl.sessionInfo.IsSet()) impl.sessionInfo = AdoptChild(new HTTPSessionInfo(*this));
    return impl.sessionInfo.Get();
}

// After this, the next HttpSessionInfoGet makes a new one.
void HTTPClient::HttpSessionInfoDestroy() { fImpl->sessionInfo.reset(); }

// Both results go through HttpSessionInfoGet, so they create the session information when it is
// missing.
HTTPResultSnapshot* HTTPClient::ResultGet() { return HttpSessionInfoGet()->ResultGet(); }
HTTPResultHistory* HTTPClient::ResultHistoryGet() { return HttpSessionInfoGet()->ResultHistoryGet(); }

// -- control and state ---------------------------------------------------------

void HTTPClient::RequestStart() { Detail::SendTo<HttpClientCmd::StartRequest>(fImpl->client); }
void HTTPClient::RequestStop() { Detail::SendTo<HttpClientCmd::StopRequest>(fImpl->client); }

HTTPClient::RequestStartType HTTPClient::RequestStartTypeGet() const { return fImpl->startType; }

void HTTPClient::RequestStartTypeSet(RequestStartType type) {
    Impl& impl = fImpl.Get();
    // Same type: nothing is sent, and the schedules stay as they are.
    if (type == impl.startType) return;
    switch (type) {
        case RequestStartType::Direct:
            // Direct drops every schedule before telling the server.
            ScheduleRemoveAll();
            Detail::SendTo<HttpClientCmd::SetRequestStartType>(impl.client, WireStartType::Direct);
            impl.startType = type;
            return;
        case RequestStartType::Scheduled:
            // Scheduled adds a request-page schedule only when none exists, so the server is told
            // Scheduled only once a schedule is there.
            if (ScheduleGet().empty()) addSchedule(createSchedule(typeid(HTTPScheduleRequestPage)));
            Detail::SendTo<HttpClientCmd::SetRequestStartType>(impl.client, WireStartType::Scheduled);
            impl.startType = type;
            // Runs after startType is set, because RequestInitialTimeToWaitSet passes the kept
            // wait on to schedules only in Scheduled mode; any earlier, it would only store the
            // value.
            RequestInitialTimeToWaitSet(impl.initialTimeToWait);
            return;
    }
    // Reached only for a value outside the enumeration.
    throw InvalidEnumException<RequestStartType>(type);
}

// The kept value; the server is not asked.
int64_t HTTPClient::RequestInitialTimeToWaitGet() { return fImpl->initialTimeToWait; }

void HTTPClient::RequestInitialTimeToWaitSet(int64_t nanoseconds) {
    Impl& impl = fImpl.Get();
    // The value is always kept, but in Direct mode no schedule is touched, and it reaches the
    // schedules when Scheduled is chosen. For example, set 2 s while Direct, then switch to
    // Scheduled, and every schedule gets 2 s.
    if (impl.startType == RequestStartType::Scheduled)
        for (Schedule* schedule : ScheduleGet()) schedule->InitialTimeToWaitSet(nanoseconds);
    impl.initialTimeToWait = nanoseconds;
}

// The server's status passes through Detail::HTTPStatusOf; HasError and both waits build on this
// one request.
HTTPRequestStatus HTTPClient::RequestStatusGet() const {
    return Detail::HTTPStatusOf(Detail::SendTo<HttpClientCmd::GetRequestStatus>(fImpl->client));
}

bool HTTPClient::HasError() const { return RequestStatusGet() == HTTPRequestStatus::Error; }
// Each of these asks the server; nothing is kept.
bool HTTPClient::FinishedGet() const { return Detail::SendTo<HttpClientCmd::IsFinished>(fImpl->client); }
bool HTTPClient::HasSession() const { return Detail::SendTo<HttpClientCmd::HasSession>(fImpl->client); }

std::string HTTPClient::ErrorMessageGet() const {
    // No exception means no error and yields the empty string. A TechnicalError yields a fixed
    // text, a DomainError its own message, and anything else propagates.
    try {
        Detail::SendTo<HttpClientCmd::RethrowException>(fImpl->client);
        return std::string();
    } catch (const TechnicalError&) {
        return "No error message available.";
    } catch (const DomainError& e) {
        return e.what();
    }
}

bool HTTPClient::WaitUntilConnected(int64_t timeout) {
    // Each poll sends one status request. Running or Finished satisfies the wait, Scheduled and
    // Connecting keep it going, and the other three statuses raise.
    return Detail::WaitUntil(
        Detail::WaitRule::WholeStep, 100, timeout,
        [this] {
            const HTTPRequestStatus status = RequestStatusGet();
            switch (status) {
                case HTTPRequestStatus::Running:
                case HTTPRequestStatus::Finished:
                    return true;
                case HTTPRequestStatus::Configuration:
                    throw PrivateExceptions::InvalidActionForState(status);
                case HTTPRequestStatus::Stopped:
                    // A stopped request raises ConfigError here, unlike in WaitUntilFinished.
                    throw ConfigError(status);
                case HTTPRequestStatus::Error:
                    // Session information is made before raising, so it exists once the wait has
                    // failed.
                    HttpSessionInfoGet();
                    throw TechnicalError(status);
                case HTTPRequestStatus::Scheduled:
                case HTTPRequestStatus::Connecting:
                    break;
            }
            return false;
        },
        &Detail::SleepFor);
}

bool HTTPClient::WaitUntilFinished(int64_t timeout) {
    // Unlike WaitUntilConnected, only Finished satisfies this wait: Running keeps polling, and
    // Stopped raises InvalidActionForState.
    return Detail::WaitUntil(
        Detail::WaitRule::OverOneSecond, 50, timeout,
        [this] {
            const HTTPRequestStatus status = RequestStatusGet();
            switch (status) {
                case HTTPRequestStatus::Finished:
                    return true;
                case HTTPRequestStatus::Configuration:
                case HTTPRequestStatus::Stopped:
                    throw PrivateExceptions::InvalidActionForState(status);
                case HTTPRequestStatus::Error:
                    HttpSessionInfoGet();  // made when the client holds none
                    // Raises the server's own error for the request when it has one, ending the
                    // wait with that error.
                    Detail::SendTo<HttpClientCmd::RethrowException>(fImpl->client);
                    // The server knows no error for the request: the wait
                    // cannot end well, so it ends here instead of polling on.
                    throw TechnicalError(status);
                case HTTPRequestStatus::Scheduled:
                case HTTPRequestStatus::Connecting:
                case HTTPRequestStatus::Running:
                    break;
            }
            return false;
        },
        &Detail::SleepFor);
}

std::string ConvertRequestStartTypeToString(HTTPClient::RequestStartType type) {
    return Detail::EnumToText(kRequestStartTypeTexts, type);
}

// Takes the text by value; matching ignores case, and a failure names "RequestStartType".
HTTPClient::RequestStartType ParseRequestStartType(std::string text) {
    return Detail::EnumFromTextIgnoringCase(kRequestStartTypeTexts, text, "RequestStartType");
}

}  // namespace API
