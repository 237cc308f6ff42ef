/*
 * Wraps a Telnet client object that the server creates on the port's connection. The constructor
 * creates it and records whether the port uses IPv4. Setters validate a value, send it, and cache
 * it only once the server accepts it. Getters ask the server only while their cached copy is
 * unset. The byte counters change only through RefreshImpl.
 */
#include "api/tunnel/TelnetClient.h"

#include <optional>

#include "api/core/PrivateExceptions.h"
#include "api/detail/CreatedId.h"
#include "api/detail/SendTo.h"
#include "api/detail/TryInstantiate.h"
#include "api/port/Layer3AddressForms.h"
#include "api/port/LoadweaverPort.h"
#include "communication/HTTPTypes.h"
#include "communication/IPv4Address.h"
#include "communication/TelnetTypes.h"

namespace API {

namespace {

namespace TelnetCmd = Quandrel::Communication::Telnet::Client;

// Whether the port's layer 3 configuration is IPv4 (raises Layer3NotSet
// when it has none); the server object `self` made is destroyed first then.
bool IsIPv4Port(LoadweaverPort& port, const Quandrel::RPC::AbstractClientObject& self) {
    try {
        // A non-null IPv4 configuration means IPv4; anything else makes RemoteAddressSet check
        // addresses in IPv6 form.
        return port.Layer3IPv4Get() != nullptr;
    } catch (...) {
        Detail::SendNoReturnTo<TelnetCmd::Destroy>(self);
        throw;
    }
}

}  // namespace

// Local copies: set once the server accepted a value or answered a get.
class TelnetClient::Impl {
public:
    static constexpr const char* kFinalized = "TelnetClient: the client has been removed.";

    Impl(TelnetClient& owner, LoadweaverPort& p, bool v4) : self(owner), port(p), ipv4(v4) {}

    // The port check of both port setters.
    int checkedPort(std::int32_t value) const {
        // Instantiates the server's HTTP PortNumber type from the value, so a value the server
        // rejects raises before anything is sent.
        return try_instantiate<Quandrel::Communication::HTTP::PortNumber, int>(*port.ServerGet(), value).get();
    }

    TelnetClient& self;
    LoadweaverPort& port;
    const bool ipv4;
    // Mutable so that the const getters can fill them from the server's answers.
    mutable std::string remoteAddress;
    mutable std::optional<std::int32_t> remotePort;
    mutable std::optional<std::int32_t> localPort;
    TelnetCmd::ByteCounters counters;
};

TelnetClient::TelnetClient(LoadweaverPort& port)
    : AbstractObject(port, "TelnetClient"),
      Quandrel::RPC::ClientObject<TelnetClient>(port.getClient(), Detail::CreateOn<TelnetCmd::Create>(port)),
      fImpl(*this, port, IsIPv4Port(port, *this)) {}

TelnetClient::~TelnetClient() = default;

bool TelnetClient::Initialize() {
    RegisterAttribute("RemoteAddress", &TelnetClient::RemoteAddressGet);
    RegisterAttribute("RemotePort", &TelnetClient::RemotePortGet);
    RegisterAttribute("LocalPort", &TelnetClient::LocalPortGet);
    RegisterAttribute("RxBytes", &TelnetClient::RxBytesGet);
    RegisterAttribute("TxBytes", &TelnetClient::TxBytesGet);
    return AbstractObject::Initialize();
}

bool TelnetClient::Finalize() {
    fImpl.Release();
    // Sent without waiting for a reply, after the local copies are released.
    getClient().send_no_return<TelnetCmd::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

// Between refreshes, RxBytesGet and TxBytesGet return the counters from the last call here.
void TelnetClient::RefreshImpl() { fImpl->counters = Detail::SendTo<TelnetCmd::GetByteCounters>(fImpl->self); }

LoadweaverPort* TelnetClient::PortGet() { return &fImpl->port; }

void TelnetClient::RemoteAddressSet(const std::string& address) {
    Impl& impl = fImpl.Get();
    // The address form follows the port's IPv4 flag fixed at construction; a rejected address
    // sends nothing and keeps the old copy.
    if (impl.ipv4 && !Quandrel::IPv4Address::IsValidAddress(address))
        throw PrivateExceptions::BadIPv4Address(address);
    if (!impl.ipv4 && !Detail::IsValidIPv6Address(address)) throw PrivateExceptions::BadIPv6Address(address);
    Detail::SendTo<TelnetCmd::SetRemoteAddress>(impl.self, address);
    impl.remoteAddress = address;
}

std::string TelnetClient::RemoteAddressGet() const {
    Impl& impl = fImpl.Get();
    // An empty copy means unknown, so an empty answer from the server is asked for again on the
    // next call.
    if (impl.remoteAddress.empty()) impl.remoteAddress = Detail::SendTo<TelnetCmd::GetRemoteAddress>(impl.self);
    return impl.remoteAddress;
}

void TelnetClient::RemotePortSet(std::int32_t port) {
    Impl& impl = fImpl.Get();
    // Caches only after SendTo returns, so a raising send leaves the previous value in place.
    Detail::SendTo<TelnetCmd::SetRemotePort>(impl.self, impl.checkedPort(port));
    impl.remotePort = port;
}

std::int32_t TelnetClient::RemotePortGet() const {
    Impl& impl = fImpl.Get();
    // After one answer, later calls return the copy without asking the server again.
    if (!impl.remotePort) impl.remotePort = Detail::SendTo<TelnetCmd::GetRemotePort>(impl.self);
    return *impl.remotePort;
}

void TelnetClient::LocalPortSet(std::int32_t port) {
    Impl& impl = fImpl.Get();
    Detail::SendTo<TelnetCmd::SetLocalPort>(impl.self, impl.checkedPort(port));
    impl.localPort = port;
}

std::int32_t TelnetClient::LocalPortGet() const {
    Impl& impl = fImpl.Get();
    if (!impl.localPort) impl.localPort = Detail::SendTo<TelnetCmd::GetLocalPort>(impl.self);
    return *impl.localPort;
}

void TelnetClient::Open() { Detail::SendTo<TelnetCmd::Open>(fImpl->self); }

void TelnetClient::Send(const std::string& data) { Detail::SendTo<TelnetCmd::Send>(fImpl->self, data); }

std::string TelnetClient::Receive() const { return Detail::SendTo<TelnetCmd::Receive>(fImpl->self); }

// Unlike Open, this does not wait for a reply, so a failing close raises nothing here.
void TelnetClient::Close() { getClient().send_no_return<TelnetCmd::Close>(getRemoteId()); }

int TelnetClient::ConnectionStateGet() const { return Detail::SendTo<TelnetCmd::GetConnectionState>(fImpl->self); }

std::int64_t TelnetClient::RxBytesGet() const { return fImpl->counters.rxBytes; }

std::int64_t TelnetClient::TxBytesGet() const { return fImpl->counters.txBytes; }

}  // namespace API
