/*
 * Implements the layer 2 base, which keeps the port pointer it was given and succeeds at setup and
 * teardown without sending anything.
 */
#include "api/port/Layer2Configuration.h"

#include "api/port/LoadweaverPort.h"

namespace API {

// Unlike the layer 2.5 and layer 3 bases, this one takes the port by pointer and passes that same
// pointer to AbstractObject.
Layer2Configuration::Layer2Configuration(LoadweaverPort* port, const std::string& typeName)
    : AbstractObject(port, typeName), fPort(port) {}

Layer2Configuration::~Layer2Configuration() = default;

bool Layer2Configuration::Initialize() { return true; }

bool Layer2Configuration::Finalize() { return true; }

LoadweaverPort* Layer2Configuration::PortGet() { return fPort; }

}  // namespace API
