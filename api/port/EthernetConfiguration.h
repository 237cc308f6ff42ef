#pragma once
// The port's Ethernet II layer 2 configuration.
//
// Has no server object of its own: the MAC address belongs to the port's
// server object ("Port.SetMAC"), the encoding is a client-side value never
// sent. Creating or finalising it sends nothing. The port owns it through
// its layer 2 slot for the port's whole life; scripts get borrowed pointers.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/port/EthernetEncoding.h"
#include "api/port/Layer2Configuration.h"

namespace API {

class EthernetConfiguration : public Layer2Configuration, public proxy::Proxiable<EthernetConfiguration> {
public:
    // Empty MAC text, encoding DIX; sends nothing.
    explicit EthernetConfiguration(LoadweaverPort* port);
    ~EthernetConfiguration() override;

    // Registers the description attribute "MAC" (the current AddressGet).
    bool Initialize() override;
    bool Finalize() override;

    // Sends "Port.SetMAC" with the text exactly as given (not validated);
    // caches it once the server accepted it, keeps the old text otherwise.
    void AddressSet(const std::string& address) override;
    // The last text the server accepted; empty before; nothing is sent.
    std::string AddressGet() const override;
    void MacSet(const std::string& mac);
    std::string MacGet() const;

    // Stored unchecked, never sent.
    void TypeSet(EthernetEncoding encoding);
    EthernetEncoding TypeGet() const;

    // Six groups of one or two hex digits, three of four, or twelve digits
    // in a row; groups separated by ':', '.' or '-'. Never raises.
    static bool IsValidMacAddress(const std::string& mac);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
