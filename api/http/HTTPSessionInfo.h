#pragma once
// The information on one HTTP exchange as the traffic server saw it: from
// the side of an HTTP client, or from the side of an HTTP server for one of
// the clients it served (named by the client's key, HTTPClient::
// ServerClientIdGet).
//
// Mirrors the server-side object "HTTP.SessionInfo.CreateClientInfo" or
// "...CreateServerInfoForClient" made for its owner, which makes it on first
// use and owns it (a client one at a time, a server one per key). Read once
// when it is made and kept: the request's type, value and method (four
// requests in all). Asked on every call: the request's status and error
// message (from the owning client, or "HTTP.SessionInfo.GetRequestStatus"
// on the server's side). It is the parent of the exchange's results, which
// come with their own areas.
//
// Should a read after the create command fail, "HTTP.SessionInfo.Destroy"
// is sent for the new server object before the error propagates. Finalize
// sends "HTTP.SessionInfo.Destroy" without waiting, then releases the
// results; after that every operation raises std::runtime_error
// "HTTPSessionInfo: the session information has been removed.".
//
// Threads: the thread that runs API calls; each command blocks it.
#include <cstdint>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/http/HTTPRequestMethod.h"
#include "api/http/HTTPRequestStatus.h"
#include "api/http/HTTPRequestType.h"
#include "rpc/ClientObject.h"

namespace API {

class HTTPClient;
class HTTPClientMobile;
class HTTPServer;
class TCPSessionInfo;
class HTTPResultSnapshot;
class HTTPResultHistory;

class HTTPSessionInfo : public AbstractObject,
                        public Quandrel::RPC::ClientObject<HTTPSessionInfo>,
                        public proxy::Proxiable<HTTPSessionInfo> {
public:
    enum class Role { Client = 0, Server = 1 };

    // The client's side ("HTTP.SessionInfo.CreateClientInfo").
    explicit HTTPSessionInfo(HTTPClient& client);
    // A Roamlet's client's side: the same, over the relay connection.
    explicit HTTPSessionInfo(HTTPClientMobile& client);
    // The server's side for the client `clientId`
    // ("HTTP.SessionInfo.CreateServerInfoForClient"); a key the server set
    // up no session for is refused by the server (ConfigError).
    HTTPSessionInfo(HTTPServer& server, const std::string& clientId);
    ~HTTPSessionInfo() override;

    // Registers the description attributes: "Role", "Request.Status" (a
    // port-side client's only), "Request.Method", and "Request.Size" or
    // "Request.Duration"; a request type the server reported outside 1 and
    // 2 fails here.
    // Then makes the result snapshot.
    bool Initialize() override;
    bool Finalize() override;
    void RegisterAttributes();

    Role RoleGet() const;
    HTTPRequestMethod RequestMethodGet() const;
    // 1 Size, 2 Duration; any other wire type raises
    // InvalidEnumException<Quandrel::Communication::HTTP::RequestType>.
    HTTPRequestType RequestTypeGet() const;
    int64_t RequestValueGet() const;
    int64_t RequestSizeGet() const;
    int64_t RequestDurationGet() const;
    // The client's key on the server's side; "" on a client's side.
    std::string ServerClientIdGet() const;

    // The owning client's, on a client's side. On the server's side the
    // status of the wire code, and the message "TCP connection was reset
    // by peer" for Error ("" otherwise); a code outside the table raises
    // InvalidEnumException<Quandrel::Communication::HTTP::RequestStatus>.
    HTTPRequestStatus RequestStatusGet() const;
    std::string ErrorMessageGet() const;

    // The TCP connection of the exchange, made (with its snapshot) on the
    // first call and kept; a failing make keeps nothing and the next call
    // tries again. Refused for a Roamlet's client
    // (PrivateExceptions::UnsupportedConfig, nothing sent).
    TCPSessionInfo* TcpSessionInfoGet();

    // Asks the owner to release this object; it is gone when this returns.
    void Destroy();

    // The exchange's counters: the snapshot made in Initialize (its first
    // read among the requests of a new session information), and the
    // history made on first use (with its first read).
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();

    // "Client" or "Server"; any other value raises
    // InvalidEnumException<HTTPSessionInfo::Role>.
    static std::string ConvertRoleToString(Role role);

    // bytes × 10^9 / duration rounded half up (0 for a duration of 0),
    // saturated at the ends of the signed 64-bit range.
    int64_t calculateBytesPerSecond(int64_t bytes, int64_t duration) const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
