/*
 * Keeps the port's Ethernet settings on the client side. AddressSet forwards the MAC text to the
 * port's server object through SetMAC and caches it. AddressGet and the "MAC" description
 * attribute read only that cache. MacSet and MacGet are aliases of the address pair, and the
 * encoding is stored without ever being sent. IsValidMacAddress is a standalone static check that
 * the setters do not call.
 */
#include "api/port/EthernetConfiguration.h"

#include "api/core/RegexHelper.h"
#include "api/port/LoadweaverPort.h"
#include "communication/PortTypes.h"

namespace API {

namespace Port = Quandrel::Communication::Port;

class EthernetConfiguration::Impl {
public:
    static constexpr const char* kFinalized = "EthernetConfiguration: the configuration has been removed.";

    // Dereferences p at once, so the port must not be null; client stays bound to the port's
    // client for the record's life.
    explicit Impl(LoadweaverPort* p) : port(p), client(p->getClient()) {}

    LoadweaverPort* port;
    const Quandrel::RPC::Client& client;
    std::string mac;
    EthernetEncoding encoding = EthernetEncoding::DIX;
};

EthernetConfiguration::EthernetConfiguration(LoadweaverPort* port)
    : Layer2Configuration(port, "EthernetConfiguration"), fImpl(port) {}

EthernetConfiguration::~EthernetConfiguration() = default;

bool EthernetConfiguration::Initialize() {
    // AddressGet is virtual, so the attribute reads this class's cached text.
    RegisterAttribute("MAC", &Layer2Configuration::AddressGet);
    return Layer2Configuration::Initialize();
}

bool EthernetConfiguration::Finalize() { return Layer2Configuration::Finalize(); }

void EthernetConfiguration::AddressSet(const std::string& address) {
    fImpl->client.send<Port::SetMAC>(fImpl->port->getRemoteId(), address);
    // Written only after send returns, so a send that raises leaves the previous text cached.
    fImpl->mac = address;
}

std::string EthernetConfiguration::AddressGet() const { return fImpl->mac; }

void EthernetConfiguration::MacSet(const std::string& mac) { AddressSet(mac); }

std::string EthernetConfiguration::MacGet() const { return AddressGet(); }

void EthernetConfiguration::TypeSet(EthernetEncoding encoding) { fImpl->encoding = encoding; }

EthernetEncoding EthernetConfiguration::TypeGet() const { return fImpl->encoding; }

bool EthernetConfiguration::IsValidMacAddress(const std::string& mac) {
#define LW_HEX12 "([0-9A-Fa-f]{1,2})"
#define LW_HEX2 "([0-9A-Fa-f]{2,2})"
#define LW_SEP "[:.-]"
    // Built once, on the first call. Each separator is matched on its own, so a mixed form such as
    // "00:1a-2b.3c:4d:5e" passes, as do "0:1:2:3:4:5", "001a.2b3c.4d5e" and "001A2B3C4D5E".
    static const RegexHelper sMacRegex(
        "^" LW_HEX12 LW_SEP LW_HEX12 LW_SEP LW_HEX12 LW_SEP LW_HEX12 LW_SEP LW_HEX12 LW_SEP LW_HEX12 "$"
        "|^" LW_HEX2 LW_HEX2 LW_SEP LW_HEX2 LW_HEX2 LW_SEP LW_HEX2 LW_HEX2 "$"
        "|^" LW_HEX2 LW_HEX2 LW_HEX2 LW_HEX2 LW_HEX2 LW_HEX2 "$",
        RegexHelper::kExtendedIgnoringCase);
#undef LW_HEX12
#undef LW_HEX2
#undef LW_SEP
    return sMacRegex.matches(mac);
}

}  // namespace API
