#pragma once
// A recording of all traffic of one port-creation interface, made on the
// server.
//
// Mirrors the server-side dump known by the identifier "PacketDump.Create"
// returned. The interface it was created on owns it; tearing it down sends
// "PacketDump.Destroy" without waiting for the reply.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"
#include "rpc/ClientObject.h"
#include "api/detail/Proxy.h"

namespace API {

class LoadweaverInterface;

class PacketDump : public AbstractObject,
                   public Quandrel::RPC::ClientObject<PacketDump>,
                   public proxy::Proxiable<PacketDump> {
public:
    // API::UnsupportedFeature "PacketDump" when the server does not list
    // "PacketDump.Create" (nothing is sent then); otherwise creates the dump
    // and reads its filter and snapshot length.
    explicit PacketDump(LoadweaverInterface& interface);
    ~PacketDump() override;

    bool Initialize() override;
    // Sends "PacketDump.Destroy"; raises nothing.
    bool Finalize() override;

    LoadweaverInterface* GetLoadweaverInterface();

private:
    LoadweaverInterface& fInterface;
    std::string fFilter;
    int fSnapshotLength;
};

}  // namespace API
