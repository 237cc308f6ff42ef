#include "api/capture/PacketDump.h"

#include "api/detail/OptionalCommand.h"
#include "api/server/LoadweaverInterface.h"
#include "communication/PacketDumpTypes.h"

namespace API {

namespace Dump = Quandrel::Communication::PacketDump;

PacketDump::PacketDump(LoadweaverInterface& interface)
    : AbstractObject(interface, "PacketDump"),
      Quandrel::RPC::ClientObject<PacketDump>(
          interface.getClient(),
          Detail::SendOrRaise<Dump::Create>(interface.getClient(), "PacketDump", interface.getRemoteId())),
      fInterface(interface),
      fFilter(getClient().send<Dump::GetFilter>(getRemoteId())),
      fSnapshotLength(getClient().send<Dump::GetSnapshotLength>(getRemoteId())) {}

PacketDump::~PacketDump() = default;

bool PacketDump::Initialize() { return AbstractObject::Initialize(); }

bool PacketDump::Finalize() {
    getClient().send_no_return<Dump::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

LoadweaverInterface* PacketDump::GetLoadweaverInterface() { return &fInterface; }

}  // namespace API
