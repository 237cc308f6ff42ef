#pragma once
// Objects of a serving process, found by their remote identifier.
#include <map>
#include <mutex>

#include "rpc/RemoteId.h"

namespace Quandrel {
namespace RPC {

class Server;

class ServerObjectInterface {
public:
    virtual ~ServerObjectInterface() = default;
    virtual const RemoteId& getRemoteId() const = 0;
    virtual const Server& getServer() const = 0;
    virtual Server& getServer() = 0;

    using Registry = std::map<RemoteId, ServerObjectInterface*>;
    // The process-wide registry; whoever inserts or erases holds the mutex.
    static std::mutex& GetMutex();
    static Registry& GetRegisteredObjects(const std::lock_guard<std::mutex>& heldLock);
    static ServerObjectInterface* FindInterfaceById(const RemoteId& id);
    // Throws std::runtime_error "Remote object not found: <id>".
    static ServerObjectInterface& GetInterfaceById(const RemoteId& id);
};

class AbstractServerObject : public virtual ServerObjectInterface {
public:
    AbstractServerObject(Server& server, const RemoteId& id) : server_(server), id_(id) {}
    const RemoteId& getRemoteId() const override { return id_; }
    const Server& getServer() const override { return server_; }
    Server& getServer() override { return server_; }

private:
    Server& server_;
    RemoteId id_;
};

}  // namespace RPC
}  // namespace Quandrel
