/*
 * Implements the mobile HTTP client as a relay client object created under the Roamlet's
 * identifier. Most numeric settings go through a table-driven RemoteSettingOwner, where an enum
 * value indexes a row naming its read and write commands and its caching mode. The method, remote
 * address and server client id are kept as separate record fields. Session information is made on
 * demand and carries the result snapshot and history. Finalize sends the destroy command and then
 * releases the record, so the session information is torn down after the client's own destroy.
 */
#include "api/roamlet/HTTPClientMobile.h"

#include <iterator>
#include <optional>

#include "api/core/Duration.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/RemoteSetting.h"
#include "api/detail/SendTo.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/roamlet/Roamlet.h"
#include "communication/HTTPTypes.h"

namespace API {

namespace {

namespace MobileHttpCmd = Quandrel::Communication::HTTP::Client;

using Detail::Caching;
using Detail::ReadSetting;
using Detail::SettingCheck;
using Detail::WriteSetting;

// The one-command settings, in the order of their rows.
enum MobileHttpSetting : std::size_t {
    // Each enumerator indexes kMobileHttpSettings, so this order must match the row order exactly.
    kMobileHttpRequestDuration,
    kMobileHttpInitialTimeToWait,
    kMobileHttpRateLimit,
    kMobileHttpTypeOfService,
    kMobileHttpRestart,
    kMobileHttpLatency,
    kMobileHttpHistoryInterval,
    kMobileHttpLocalPort,
    kMobileHttpRemotePort,
};

// The first six rows have no read command, so their getters cannot ask the relay. The last three
// read through Get commands under the caching modes named in each row.
const Detail::RemoteSettingRow kMobileHttpSettings[] = {
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MobileHttpCmd::SetRequestDuration>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MobileHttpCmd::SetRequestInitialTimeToWait>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MobileHttpCmd::SetRateLimit>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MobileHttpCmd::SetTypeOfService>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MobileHttpCmd::EnableTcpRestart>, 0},
    {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<MobileHttpCmd::SetLatencyEnabled>, 0},
    {Caching::Once, SettingCheck::None, &ReadSetting<MobileHttpCmd::GetHistoryIntervalDuration>,
     &WriteSetting<MobileHttpCmd::SetHistoryIntervalDuration>, 0},
    {Caching::Live, SettingCheck::PortNumberUntranslated, &ReadSetting<MobileHttpCmd::GetLocalPort>,
     &WriteSetting<MobileHttpCmd::SetLocalPort>, 0},
    {Caching::OnceNotInitial, SettingCheck::PortNumberUntranslated, &ReadSetting<MobileHttpCmd::GetRemotePort>,
     &WriteSetting<MobileHttpCmd::SetRemotePort>, -1},
};

}  // namespace

// Teardown (PrivateRecord.h), bottom-up: the session information (its
// "HTTP.SessionInfo.Destroy" after the client's own), then the kept values.
class HTTPClientMobile::Impl
    : public Detail::RemoteSettingOwner<HTTPClientMobile::Impl, std::size(kMobileHttpSettings)> {
public:
    static constexpr const char* kFinalized = "HTTPClientMobile: the client has been removed.";

    // The table is passed by reference as the base's row source; the base's size is the table's
    // length, fixed by std::size.
    explicit Impl(HTTPClientMobile& self) : RemoteSettingOwner(kMobileHttpSettings), client(self) {}

    // Gives the settings base the object whose remote identifier each read or write command is
    // sent under.
    const Quandrel::RPC::AbstractClientObject& settingTarget() const { return client; }

    HTTPClientMobile& client;
    HTTPRequestMethod method = HTTPRequestMethod::Get;
    // An address set to the empty string looks "not known", so the next RemoteAddressGet asks the
    // relay again.
    std::string remoteAddress;  // empty: not known yet
    // An optional, so an empty reply is still cached after the first read.
    std::optional<std::string> serverClientId;
    ChildObject<HTTPSessionInfo> sessionInfo;
};

HTTPClientMobile::HTTPClientMobile(Roamlet& roamlet)
    : AbstractObject(roamlet, "HTTPClientMobile"),
      Quandrel::RPC::ClientObject<HTTPClientMobile>(roamlet.getClient(),
                                                    Detail::CreateOn<MobileHttpCmd::Create>(roamlet)),
      fImpl(*this) {}

HTTPClientMobile::~HTTPClientMobile() = default;

bool HTTPClientMobile::Initialize() {
    // The unary + turns the captureless lambda into a plain function pointer for
    // RegisterAttribute.
    const auto duration = +[](long long ns) { return Duration(ns); };
    RegisterAttribute("Local.Port", &HTTPClientMobile::LocalPortGet);
    RegisterAttribute("Remote.Address", &HTTPClientMobile::RemoteAddressGet);
    RegisterAttribute("Remote.Port", &HTTPClientMobile::RemotePortGet);
    RegisterAttribute("Request.Duration", &HTTPClientMobile::RequestDurationGet, duration);
    // Also reported as a Duration, built from the raw getter's value.
    RegisterAttribute("Request.InitialTimeToWait", [this] { return Duration(RequestInitialTimeToWaitGet()); });
    RegisterAttribute("Request.Method", &HTTPClientMobile::HttpMethodGet);
    RegisterAttribute("ClientId", &HTTPClientMobile::ClientIdGet);
    RegisterAttribute("ServerClientId", &HTTPClientMobile::ServerClientIdGet);
    RegisterAttribute("ServerId", &HTTPClientMobile::ServerIdGet);
    return AbstractObject::Initialize();
}

bool HTTPClientMobile::Finalize() {
    // The destroy command is sent without waiting, and only then is the record released.
    getClient().send_no_return<MobileHttpCmd::Destroy>(getRemoteId());
    fImpl.Release();
    return AbstractObject::Finalize();
}

void HTTPClientMobile::RequestDurationSet(int64_t requestDuration) { fImpl->set(kMobileHttpRequestDuration, requestDuration); }
long long HTTPClientMobile::RequestDurationGet() const { return fImpl->get(kMobileHttpRequestDuration); }
void HTTPClientMobile::RequestInitialTimeToWaitSet(int64_t timetowait) { fImpl->set(kMobileHttpInitialTimeToWait, timetowait); }
long long HTTPClientMobile::RequestInitialTimeToWaitGet() { return fImpl->get(kMobileHttpInitialTimeToWait); }
void HTTPClientMobile::RequestRateLimitSet(int64_t ratelimit) { fImpl->set(kMobileHttpRateLimit, ratelimit); }
long long HTTPClientMobile::RequestRateLimitGet() const { return fImpl->get(kMobileHttpRateLimit); }

void HTTPClientMobile::HttpMethodSet(HTTPRequestMethod method) {
    Impl& impl = fImpl.Get();
    // Sent first and stored after, so a send that throws leaves the kept method unchanged;
    // FrameMobile's payload does the opposite.
    Detail::SendTo<MobileHttpCmd::SetMethod>(impl.client, ConvertHTTPRequestMethodToString(method));
    impl.method = method;
}
void HTTPClientMobile::HttpMethodSet(const std::string& method) {
    // The text is parsed before anything is sent, so a parse that throws sends no command.
    HttpMethodSet(ParseHTTPRequestMethodFromString(method));
}
HTTPRequestMethod HTTPClientMobile::HttpMethodGet() const { return fImpl->method; }

// The flag is sent as 1 or 0; there is no getter for it.
void HTTPClientMobile::LatencyEnable(bool enable) { fImpl->set(kMobileHttpLatency, enable ? 1 : 0); }
void HTTPClientMobile::RestartEnable(bool enable) { fImpl->set(kMobileHttpRestart, enable ? 1 : 0); }
// Any nonzero value reads back as enabled.
bool HTTPClientMobile::RestartIsEnabled() const { return fImpl->get(kMobileHttpRestart) != 0; }
void HTTPClientMobile::TypeOfServiceSet(int tos) { fImpl->set(kMobileHttpTypeOfService, tos); }
// The stored long long is narrowed to int.
int HTTPClientMobile::TypeOfServiceGet() const { return static_cast<int>(fImpl->get(kMobileHttpTypeOfService)); }
void HTTPClientMobile::HistorySamplingIntervalDurationSet(int64_t interval) {
    fImpl->set(kMobileHttpHistoryInterval, interval);
}
long long HTTPClientMobile::HistorySamplingIntervalDurationGet() const { return fImpl->get(kMobileHttpHistoryInterval); }

void HTTPClientMobile::LocalPortSet(int port) { fImpl->set(kMobileHttpLocalPort, port); }
int HTTPClientMobile::LocalPortGet() const { return static_cast<int>(fImpl->get(kMobileHttpLocalPort)); }
void HTTPClientMobile::RemotePortSet(int port) { fImpl->set(kMobileHttpRemotePort, port); }
int HTTPClientMobile::RemotePortGet() const { return static_cast<int>(fImpl->get(kMobileHttpRemotePort)); }

void HTTPClientMobile::RemoteAddressSet(const std::string& address) {
    Impl& impl = fImpl.Get();
    Detail::SendTo<MobileHttpCmd::SetRemoteAddress>(impl.client, address);
    // Stored only after the send returns, so a failed send leaves the old address.
    impl.remoteAddress = address;
}
std::string HTTPClientMobile::RemoteAddressGet() const {
    Impl& impl = fImpl.Get();
    // Cached only when the reply is non-empty; an empty reply makes every later call ask again.
    if (impl.remoteAddress.empty()) impl.remoteAddress = Detail::SendTo<MobileHttpCmd::GetRemoteAddress>(impl.client);
    return impl.remoteAddress;
}

std::string HTTPClientMobile::ClientIdGet() const { return Detail::SendTo<MobileHttpCmd::GetClientId>(fImpl->client); }
std::string HTTPClientMobile::ServerIdGet() const { return Detail::SendTo<MobileHttpCmd::GetServerId>(fImpl->client); }
std::string HTTPClientMobile::ServerClientIdGet() const {
    Impl& impl = fImpl.Get();
    // Read once and kept for the object's life; it is never refreshed.
    if (!impl.serverClientId) impl.serverClientId = Detail::SendTo<MobileHttpCmd::GetServerClientId>(impl.client);
    return *impl.serverClientId;
}

HTTPRequestStatus HTTPClientMobile::RequestStatusGet() const {
    return Detail::HTTPStatusOf(Detail::SendTo<MobileHttpCmd::GetRequestStatus>(fImpl->client));
}
// Always empty; no command is sent.
std::string HTTPClientMobile::ErrorMessageGet() const { return std::string(); }

HTTPSessionInfo* HTTPClientMobile::HttpSessionInfoGet() {
    Impl& impl = fImpl.Get();
    // Created once and adopted as a child; later calls return the same object until
    // HttpSessionInfoDestroy.
    if (!impl.sessionInfo.IsSet()) impl.sessionInfo = AdoptChild(new HTTPSessionInfo(*this));
    return impl.sessionInfo.Get();
}
// After the reset, the next HttpSessionInfoGet, ResultGet or ResultHistoryGet makes a new session
// information.
void HTTPClientMobile::HttpSessionInfoDestroy() { fImpl->sessionInfo.reset(); }
// Creates the session information if it does not exist yet, so reading results has that side
// effect.
HTTPResultSnapshot* HTTPClientMobile::ResultGet() { return HttpSessionInfoGet()->ResultGet(); }
HTTPResultHistory* HTTPClientMobile::ResultHistoryGet() { return HttpSessionInfoGet()->ResultHistoryGet(); }

}  // namespace API
