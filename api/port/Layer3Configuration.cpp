/*
 * Implements the layer 3 base, which stores its port and succeeds at setup and teardown without
 * sending anything; its static address test delegates to the shared address-form helpers.
 */
#include "api/port/Layer3Configuration.h"

#include "api/port/Layer3AddressForms.h"
#include "api/port/LoadweaverPort.h"

namespace API {

Layer3Configuration::Layer3Configuration(LoadweaverPort& port, const std::string& typeName)
    : AbstractObject(port, typeName), fPort(&port) {}

Layer3Configuration::~Layer3Configuration() = default;

bool Layer3Configuration::Initialize() { return true; }

bool Layer3Configuration::Finalize() { return true; }

LoadweaverPort* Layer3Configuration::PortGet() { return fPort; }

const LoadweaverPort* Layer3Configuration::PortGet() const { return fPort; }

// Being static, this needs no configuration, and it gives the same answer as the Detail test.
bool Layer3Configuration::IsValidLayer3Address(const std::string& address) {
    return Detail::IsValidLayer3Address(address);
}

}  // namespace API
