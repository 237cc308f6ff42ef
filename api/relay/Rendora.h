#pragma once
// One connection to one relay server, and everything the relay hands out
// through it.
//
// Mirrors the relay as a whole. It owns the messaging client of the
// connection (the TCP connection and its I/O thread), the translation of the
// relay's errors into API errors, the service information, the users of the
// last UsersGet and the registry of Roamlets, one per device identifier. The
// root creates relays (RendoraAdd) and owns them; every pointer handed out
// here stays owned by the tree.
//
// Lifecycle: the constructor connects, performs the command handshake and
// makes the service information; Initialize installs the error translation;
// Finalize (or the destructor, when Finalize never ran) puts the default
// exception mapper back, releases the Roamlets (whose destroy commands go
// over the still open connection), the users and the service information,
// and closes the connection last. From then on every operation raises
// std::runtime_error "Rendora: the connection has been closed.". A lost
// connection is never re-established.
//
// Threads: every operation runs on the thread that runs API calls and blocks
// on its replies; the object holds no lock.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace Quandrel {
namespace RPC {
class Client;
class Exception;
}  // namespace RPC
}  // namespace Quandrel

namespace API {

class RendoraServiceInfo;
class Roamlet;
class UserMobile;

class Rendora : public AbstractObject, public proxy::Proxiable<Rendora> {
public:
    // Connects to host:port (the low 16 bits of `port`) within `timeout`
    // nanoseconds taken in whole seconds (under one second: the client's own
    // 10 seconds) and performs the handshake. The messaging client's
    // connection errors leave unchanged; the root maps them. `root` is the
    // root object, the relay's parent.
    Rendora(AbstractObject& root, const std::string& host, int port, int64_t timeout);
    ~Rendora() override;

    // The "Timestamp" description attribute, then the error translation.
    bool Initialize() override;
    bool Finalize() override;

    // The messaging client of the connection.
    Quandrel::RPC::Client& getClient();
    const Quandrel::RPC::Client& getClient() const;
    // Raises the API error that the connection's translation gives `error`.
    [[noreturn]] void HandleError(Quandrel::RPC::Exception& error);

    // The relay's current time, nanoseconds ("RDDaemon.GetCurrentTimestamp").
    int64_t TimestampGet() const;

    RendoraServiceInfo* ServiceInfoGet();

    // Which client connections use Roamlets of this relay
    // ("RDDaemon.GetUsers"): one user per UUID and name, UUIDs in byte
    // order. The users of the previous call are deleted before anything is
    // sent.
    std::vector<UserMobile*> UsersGet();

    // The Roamlet of that device identifier: the registered one, else a new
    // one ("MobileDevice.Create").
    Roamlet* DeviceGet(const std::string& deviceIdentifier);
    // Adds a Roamlet for every device the relay lists ("RDDaemon.GetDevices")
    // that has none yet, and answers every registered Roamlet in identifier
    // order, those the relay no longer lists included.
    std::vector<Roamlet*> DeviceListGet();
    std::vector<std::string> DeviceIdentifiersGet() const;
    int DeviceListLengthGet() const;
    // Finalises and deletes exactly this Roamlet; one the registry does not
    // hold (another relay's Roamlet of the same device included) is ignored.
    void DeviceDestroy(Roamlet& roamlet);

    // Prepare (PrepareAsync) of each Roamlet in list order; the first error
    // ends the walk. Null entries are skipped.
    void DevicesPrepare(const std::vector<Roamlet*>& roamlets);
    void DevicesPrepareAsync(const std::vector<Roamlet*>& roamlets);
    // Starts the Roamlets together ("RDDaemon.StartMobileDevices", sent also
    // for an empty list); the relay-clock time at which they start,
    // nanoseconds. Null entries name no Roamlet and are left out.
    int64_t DevicesStart(const std::vector<Roamlet*>& roamlets);
    // The same with every Roamlet of this relay, in creation order.
    int64_t DevicesStartAll();

    // Refreshes every result object below the relay in batched requests.
    void ResultsRefreshAll();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
