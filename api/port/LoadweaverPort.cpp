#include "api/port/LoadweaverPort.h"

#include "api/server/LoadweaverInterface.h"
#include "api/server/PhysicalInterface.h"
#include "api/core/Utilities.h"
#include "communication/PortTypes.h"

namespace API {

namespace Port = Quandrel::Communication::Port;

LoadweaverPort::LoadweaverPort(LoadweaverInterface& interface)
    : AbstractObject(interface, "LoadweaverPort"),
      Quandrel::RPC::ClientObject<LoadweaverPort>(
          interface.getClient(), interface.getClient().send<Port::Create>(interface.getRemoteId(), IdentifyUser())),
      fInterface(interface) {}

LoadweaverPort::~LoadweaverPort() = default;

bool LoadweaverPort::Initialize() { return AbstractObject::Initialize(); }

bool LoadweaverPort::Finalize() {
    getClient().send_no_return<Port::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

LoadweaverInterface* LoadweaverPort::GetLoadweaverInterface() { return &fInterface; }

LoadweaverServer* LoadweaverPort::ServerGet() { return fInterface.GetPhysicalInterface()->GetLoadweaverServer(); }

}  // namespace API
