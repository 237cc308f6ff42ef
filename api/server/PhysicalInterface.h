#pragma once
// One physical test interface of a traffic server: a trunk (a switch on one
// server interface, whose members are used separately), a non-trunk
// interface or a USB interface.
//
// A local view of the descriptor that interface discovery read from the
// server ("Server.GetInterfaces"); it sends nothing of its own. It owns the
// port-creation interfaces that lie on it, created by Initialize: one for a
// non-trunk or USB interface, one per member for a trunk. Its name and id are
// fixed at construction; a later discovery replaces its descriptor (link
// status, ...) but never its port-creation interfaces.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/server/LinkStatus.h"
#include "api/server/LinkType.h"
#include "api/server/PhysicalInterfaceType.h"
#include "api/detail/PrivateRecord.h"
#include "rpc/ClientObject.h"

namespace Quandrel {
namespace Communication {
namespace Server {
class PhysicalInterfaceDescriptor;
}  // namespace Server
}  // namespace Communication
}  // namespace Quandrel

namespace API {

class LoadweaverInterface;
class LoadweaverServer;

class PhysicalInterface : public AbstractObject, public Quandrel::RPC::ClientObject<PhysicalInterface> {
public:
    // Built by interface discovery; its id is the number of physical
    // interfaces the server holds at this moment.
    PhysicalInterface(LoadweaverServer& server,
                      const Quandrel::Communication::Server::PhysicalInterfaceDescriptor& descriptor,
                      const std::string& name);
    ~PhysicalInterface() override;

    // Registers the description attributes and creates the port-creation
    // interfaces.
    bool Initialize() override;
    // Releases the port-creation interfaces (and with them their ports and
    // packet dumps); from then on every operation raises std::runtime_error
    // "PhysicalInterface: the physical interface has been finalized.".
    bool Finalize() override;

    // Replaces the stored descriptor, all fields; nothing else changes.
    void updateDescriptor(const Quandrel::Communication::Server::PhysicalInterfaceDescriptor& descriptor);

    std::string NameGet() const;
    int32_t IdGet() const;
    // Parsed anew from the descriptor on every call (case-insensitive).
    PhysicalInterfaceType TypeGet() const;
    LinkStatus LinkStatusGet() const;
    // "trunk" and "nontrunk" are Ethernet, "usb" is USB (exact texts).
    LinkType LinkTypeGet() const;
    // The descriptor's texts as the server sent them.
    const std::string& MacAddressGet() const;
    const std::string& VendorNameGet() const;
    const std::string& ProductNameGet() const;

    // In creation order (for a trunk: member 1 to N).
    std::vector<LoadweaverInterface*> LoadweaverInterfaceGet();
    uint32_t LoadweaverInterfaceCountGet() const;
    LoadweaverServer* GetLoadweaverServer();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
