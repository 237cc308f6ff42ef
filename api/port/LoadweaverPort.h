#pragma once
// One simulated network host on a traffic server, created on a port-creation
// interface.
//
// Mirrors the server-side port known by the identifier "Port.Create"
// returned. The interface it was created on owns it; tearing it down sends
// "Port.Destroy" without waiting for the reply.
//
// Threads: the thread that runs API calls.
#include "api/core/AbstractObject.h"
#include "rpc/ClientObject.h"
#include "api/detail/Proxy.h"

namespace API {

class LoadweaverInterface;
class LoadweaverServer;

class LoadweaverPort : public AbstractObject,
                       public Quandrel::RPC::ClientObject<LoadweaverPort>,
                       public proxy::Proxiable<LoadweaverPort> {
public:
    // Sends "Port.Create" with the interface's identifier and this client's
    // identity (user@host); a server error leaves no port behind.
    explicit LoadweaverPort(LoadweaverInterface& interface);
    ~LoadweaverPort() override;

    bool Initialize() override;
    // Tears the port's children down, then sends "Port.Destroy".
    bool Finalize() override;

    LoadweaverInterface* GetLoadweaverInterface();
    // The server connection the port lives on.
    LoadweaverServer* ServerGet();

private:
    LoadweaverInterface& fInterface;
};

}  // namespace API
