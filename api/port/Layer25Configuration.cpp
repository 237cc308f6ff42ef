/*
 * Implements the layer 2.5 base, which keeps the address of the port it was made on and adds no
 * work of its own to setup or teardown.
 */
#include "api/port/Layer25Configuration.h"

#include "api/port/LoadweaverPort.h"

namespace API {

Layer25Configuration::Layer25Configuration(LoadweaverPort& port, const std::string& typeName)
    : AbstractObject(port, typeName), fPort(&port) {}

Layer25Configuration::~Layer25Configuration() = default;

// Both hooks report success at once and send nothing.
bool Layer25Configuration::Initialize() { return true; }

bool Layer25Configuration::Finalize() { return true; }

LoadweaverPort* Layer25Configuration::PortGet() { return fPort; }

const LoadweaverPort* Layer25Configuration::PortGet() const { return fPort; }

}  // namespace API
