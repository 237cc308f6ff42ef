#include "api/capture/PacketDump.h"

#include "api/core/Exception.h"
#include "api/server/LoadweaverInterface.h"
#include "communication/PacketDumpTypes.h"

namespace API {

namespace Dump = Quandrel::Communication::PacketDump;

namespace {

// The new dump's identifier; nothing is sent to a server that cannot dump.
Quandrel::RPC::RemoteId CreateOn(LoadweaverInterface& interface) {
    const auto& client = interface.getClient();
    if (!client.hasCommandImpl(Quandrel::RPC::WireName<Dump::Create>::get())) throw UnsupportedFeature("PacketDump");
    return client.send<Dump::Create>(interface.getRemoteId());
}

}  // namespace

PacketDump::PacketDump(LoadweaverInterface& interface)
    : AbstractObject(interface, "PacketDump"),
      Quandrel::RPC::ClientObject<PacketDump>(interface.getClient(), CreateOn(interface)),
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
