/*
 * Mirrors one server-side HTTP session information, made for a port-side client, a Roamlet client
 * or a server's client key. Each constructor sends its create command and records which owner it
 * came from. It then reads the request type, value and method once and keeps them. Which owner
 * pointer is set decides where the status, the error message and Destroy go. Initialize registers
 * attributes and makes the result snapshot, while the history and the TCP session information are
 * made on first request.
 */
#include "api/http/HTTPSessionInfo.h"

#include <limits>

#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/InvalidEnumException.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/EnumTexts.h"
#include "api/http/BytesPerSecond.h"
#include "api/http/HTTPClient.h"
#include "api/http/HTTPServer.h"
#include "api/roamlet/HTTPClientMobile.h"
#include "api/tcp/TCPSessionInfo.h"
#include "api/results/HTTPResultHistory.h"
#include "api/results/HTTPResultSnapshot.h"
#include "communication/HTTPTypes.h"

namespace API {

// The exchange's results come with their own areas; their holders are
// declared here so that the teardown order is fixed.
class HTTPResultSnapshot;
class HTTPResultHistory;

namespace {

namespace SessionInfoCmd = Quandrel::Communication::HTTP::SessionInfo;
using WireRequestType = Quandrel::Communication::HTTP::RequestType;
using WireRequestStatus = Quandrel::Communication::HTTP::RequestStatus;

// Used only by ConvertRoleToString, which the Role attribute shows.
const Detail::EnumText<HTTPSessionInfo::Role> kSessionRoleTexts[] = {
    {HTTPSessionInfo::Role::Client, "Client"},
    {HTTPSessionInfo::Role::Server, "Server"},
};

}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the TCP session information,
// the result history, the result snapshot, then the client's key.
//
// Invariant: exactly one owner pointer is set.
class HTTPSessionInfo::Impl {
public:
    static constexpr const char* kFinalized = "HTTPSessionInfo: the session information has been removed.";

    // Status, error message and Destroy each test these in this order to pick their path.
    HTTPClient* client = nullptr;
    HTTPClientMobile* mobileClient = nullptr;
    HTTPServer* server = nullptr;
    // Empty except on the server side.
    std::string clientId;
    Role role = Role::Client;
    // Kept as the wire value and turned into HTTPRequestType on each read.
    WireRequestType requestType = WireRequestType::Size;
    // Bytes for a Size request and nanoseconds for a Duration one, as the attribute converters
    // treat it.
    long long requestValue = 0;
    HTTPRequestMethod method = HTTPRequestMethod::Undefined;

    // The snapshot is made in Initialize; the history and the TCP information stay unset until
    // first requested.
    ChildObject<HTTPResultSnapshot> resultSnapshot;
    ChildObject<HTTPResultHistory> resultHistory;
    ChildObject<TCPSessionInfo> tcpSessionInfo;

    HTTPRequestType requestTypeOf() const {
        switch (requestType) {
            case WireRequestType::Size:
                return HTTPRequestType::Size;
            case WireRequestType::Duration:
                return HTTPRequestType::Duration;
        }
        // Reached only for a wire value outside both cases.
        throw InvalidEnumException<WireRequestType>(requestType);
    }
};

namespace {

// The three reads of a new session information, in their order; should one
// fail, the server object the create command made is destroyed again.
void ReadRequest(const HTTPSessionInfo& info, WireRequestType& type, long long& value, HTTPRequestMethod& method) {
    const Quandrel::RPC::Client& client = info.getClient();
    try {
        type = client.send<SessionInfoCmd::GetRequestType>(info.getRemoteId());
        value = client.send<SessionInfoCmd::GetRequestValue>(info.getRemoteId());
        // An unknown method text raises here too, so it also triggers the cleanup.
        method = ParseHTTPRequestMethodFromString(client.send<SessionInfoCmd::GetMethod>(info.getRemoteId()));
    } catch (...) {
        // Sent without waiting; the original exception then leaves the constructor and no object
        // is kept.
        client.send_no_return<SessionInfoCmd::Destroy>(info.getRemoteId());
        throw;
    }
}

}  // namespace

HTTPSessionInfo::HTTPSessionInfo(HTTPClient& client)
    : AbstractObject(client, "HTTPSessionInfo"),
      Quandrel::RPC::ClientObject<HTTPSessionInfo>(client.getClient(),
                                                   Detail::CreateOn<SessionInfoCmd::CreateClientInfo>(client)) {
    // The base has already sent CreateClientInfo on the client, so the reads below query a live
    // remote object.
    Impl& impl = fImpl.Get();
    impl.client = &client;
    impl.role = Role::Client;
    ReadRequest(*this, impl.requestType, impl.requestValue, impl.method);
}

HTTPSessionInfo::HTTPSessionInfo(HTTPClientMobile& client)
    : AbstractObject(client, "HTTPSessionInfo"),
      Quandrel::RPC::ClientObject<HTTPSessionInfo>(client.getClient(),
                                                   Detail::CreateOn<SessionInfoCmd::CreateClientInfo>(client)) {
    Impl& impl = fImpl.Get();
    impl.mobileClient = &client;
    impl.role = Role::Client;
    ReadRequest(*this, impl.requestType, impl.requestValue, impl.method);
}

// The key travels with the create command, so the server can refuse a key it holds no session for.
HTTPSessionInfo::HTTPSessionInfo(HTTPServer& server, const std::string& clientId)
    : AbstractObject(server, "HTTPSessionInfo"),
      Quandrel::RPC::ClientObject<HTTPSessionInfo>(
          server.getClient(), Detail::CreateOn<SessionInfoCmd::CreateServerInfoForClient>(server, clientId)) {
    Impl& impl = fImpl.Get();
    impl.server = &server;
    impl.clientId = clientId;
    impl.role = Role::Server;
    ReadRequest(*this, impl.requestType, impl.requestValue, impl.method);
}

HTTPSessionInfo::~HTTPSessionInfo() = default;

bool HTTPSessionInfo::Initialize() {
    RegisterAttributes();
    // Made after the attributes are registered; the snapshot is the only child made eagerly.
    fImpl->resultSnapshot = AdoptChild(new HTTPResultSnapshot(*this));
    return AbstractObject::Initialize();
}

namespace {
DataSize SessionRequestSize(int64_t bytes) { return DataSize(bytes); }
Duration SessionRequestDuration(int64_t ns) { return Duration(ns); }
}  // namespace

// Member getters and plain converters only: the session informations of one
// kind then share one attribute table instead of holding one each.
void HTTPSessionInfo::RegisterAttributes() {
    using S = HTTPSessionInfo;
    // Shown through ConvertRoleToString, e.g. Role::Server as "Server".
    RegisterAttribute("Role", &S::RoleGet, &S::ConvertRoleToString);
    // A port-side client's status only: a Roamlet's client's session shows
    // none (and so costs no status request per description).
    if (fImpl->client != nullptr) RegisterAttribute("Request.Status", &S::RequestStatusGet);
    RegisterAttribute("Request.Method", &S::RequestMethodGet);
    // Chosen once here from the kept request type: a Size request of 4096 shows as Request.Size
    // converted to DataSize, and a Duration request shows as Request.Duration converted to
    // Duration.
    if (RequestTypeGet() == HTTPRequestType::Size)
        RegisterAttribute("Request.Size", &S::RequestValueGet, &SessionRequestSize);
    else
        RegisterAttribute("Request.Duration", &S::RequestValueGet, &SessionRequestDuration);
}

bool HTTPSessionInfo::Finalize() {
    // The destroy is sent first, and then the children and kept values are released; later calls
    // raise kFinalized's message.
    getClient().send_no_return<SessionInfoCmd::Destroy>(getRemoteId());
    fImpl.Release();
    return AbstractObject::Finalize();
}

HTTPSessionInfo::Role HTTPSessionInfo::RoleGet() const { return fImpl->role; }
HTTPRequestMethod HTTPSessionInfo::RequestMethodGet() const { return fImpl->method; }
HTTPRequestType HTTPSessionInfo::RequestTypeGet() const { return fImpl->requestTypeOf(); }
int64_t HTTPSessionInfo::RequestValueGet() const { return fImpl->requestValue; }

int64_t HTTPSessionInfo::RequestSizeGet() const {
    // Zero unless the request is Size: a Duration request of 5000000000 ns reads size 0 here and
    // 5000000000 from RequestDurationGet.
    return RequestTypeGet() == HTTPRequestType::Size ? fImpl->requestValue : 0;
}

int64_t HTTPSessionInfo::RequestDurationGet() const {
    return RequestTypeGet() == HTTPRequestType::Duration ? fImpl->requestValue : 0;
}

std::string HTTPSessionInfo::ServerClientIdGet() const { return fImpl->clientId; }

// Client-side objects ask their owning client. Only the server side queries the session
// information itself and translates the code, raising for a code outside HTTPStatusOf's table.
HTTPRequestStatus HTTPSessionInfo::RequestStatusGet() const {
    const Impl& impl = fImpl.Get();
    if (impl.client != nullptr) return impl.client->RequestStatusGet();
    if (impl.mobileClient != nullptr) return impl.mobileClient->RequestStatusGet();
    return Detail::HTTPStatusOf(getClient().send<SessionInfoCmd::GetRequestStatus>(getRemoteId()));
}

std::string HTTPSessionInfo::ErrorMessageGet() const {
    const Impl& impl = fImpl.Get();
    if (impl.client != nullptr) return impl.client->ErrorMessageGet();
    if (impl.mobileClient != nullptr) return impl.mobileClient->ErrorMessageGet();
    const HTTPRequestStatus status = Detail::HTTPStatusOf(getClient().send<SessionInfoCmd::GetRequestStatus>(getRemoteId()));
    // On the server side only an Error status yields text, the message of a
    // TCPConnectionResetByPeer; every other status gives an empty string.
    return status == HTTPRequestStatus::Error ? TCPConnectionResetByPeer().getMessage() : std::string();
}

TCPSessionInfo* HTTPSessionInfo::TcpSessionInfoGet() {
    Impl& impl = fImpl.Get();
    // A Roamlet client's session has no TCP session information, so asking for it raises
    // UnsupportedConfig.
    if (impl.mobileClient != nullptr) throw PrivateExceptions::UnsupportedConfig();
    // Made on the first call, then the same object on later calls.
    if (!impl.tcpSessionInfo.IsSet()) impl.tcpSessionInfo = AdoptChild(new TCPSessionInfo(*this));
    return impl.tcpSessionInfo.Get();
}

void HTTPSessionInfo::Destroy() {
    Impl& impl = fImpl.Get();
    if (impl.server != nullptr) {
        const std::string key = impl.clientId;  // the entry goes with this object
        // After this call this object may no longer exist, so nothing after it touches its
        // members.
        impl.server->HttpSessionInfoDestroy(key);
    } else if (impl.client != nullptr) {
        impl.client->HttpSessionInfoDestroy();
    } else if (impl.mobileClient != nullptr) {
        impl.mobileClient->HttpSessionInfoDestroy();
    }
}

// Returns the snapshot made in Initialize without sending any command.
HTTPResultSnapshot* HTTPSessionInfo::ResultGet() { return fImpl->resultSnapshot.Get(); }

HTTPResultHistory* HTTPSessionInfo::ResultHistoryGet() {
    Impl& impl = fImpl.Get();
    // Made on the first call; later calls return the same object.
    if (!impl.resultHistory.IsSet()) impl.resultHistory = AdoptChild(new HTTPResultHistory(*this));
    return impl.resultHistory.Get();
}

std::string HTTPSessionInfo::ConvertRoleToString(Role role) { return Detail::EnumToText(kSessionRoleTexts, role); }

int64_t HTTPSessionInfo::calculateBytesPerSecond(int64_t bytes, int64_t duration) const {
    return Detail::BytesPerSecond(bytes, duration);
}

int64_t Detail::BytesPerSecond(int64_t bytes, int64_t durationNs) noexcept {
    // A zero duration gives 0 rather than dividing by zero.
    if (durationNs == 0) return 0;
    // Scales to a per-second rate and adds one half so that truncation rounds: 1001 bytes over
    // 2000000000 ns is 500.5, and adding 0.5 gives 501.
    const long double rate =
        static_cast<long double>(bytes) * 1000000000.0L / static_cast<long double>(durationNs) + 0.5L;
    constexpr long double kLimit = 9223372036854775808.0L;  // 2^63, exact in the 64-bit mantissa
    // Saturates instead of converting an out-of-range long double to int64_t, which the language
    // leaves undefined.
    if (rate >= kLimit) return std::numeric_limits<int64_t>::max();
    if (rate <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rate);
}

}  // namespace API
