#pragma once
// A port-creation interface: the place on a traffic server where ports and
// packet dumps are created. It is the single interface of a non-trunk or USB
// physical interface, or one member of a trunk.
//
// Mirrors one interface identifier of its physical interface's descriptor;
// created by that physical interface and owned by it. It owns the ports and
// packet dumps created on it: ports go before packet dumps when it is torn
// down, by Finalize or by the destructor when Finalize never ran; after that
// every operation raises std::runtime_error "LoadweaverInterface: the
// interface has been finalized.". Its name is its physical interface's
// name, followed by "-" and the member number for a trunk member
// ("trunk-1-4"). Besides the create and destroy commands its ports and
// dumps send, it sends only the two optional queries "Interface.GetSpeed"
// and "Interface.GetSwitchId".
//
// Threads: the thread that runs API calls; the lists are not locked.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverPort;
class PacketDump;
class PhysicalInterface;

class LoadweaverInterface : public AbstractObject,
                            public Quandrel::RPC::ClientObject<LoadweaverInterface>,
                            public proxy::Proxiable<LoadweaverInterface> {
public:
    // `index` is 0 for the single interface of a non-trunk or USB physical
    // interface, 1 to N for the members of a trunk.
    LoadweaverInterface(PhysicalInterface& physical, const Quandrel::RPC::RemoteId& id, int index);
    ~LoadweaverInterface() override;

    bool Initialize() override;
    // Tears the ports down, then the packet dumps.
    bool Finalize() override;

    const std::string& NameGet() const;
    PhysicalInterface* GetPhysicalInterface();
    // The member number (0 when not a trunk member).
    int32_t PortIdGet() const;
    uint32_t PortCountGet() const;

    LoadweaverPort* PortCreate();
    // In creation order.
    std::vector<LoadweaverPort*> PortGet();
    // Removes and tears down the port; a port this interface does not hold
    // is ignored.
    void PortDestroy(LoadweaverPort& port);

    // API::UnsupportedFeature on a server that cannot dump.
    PacketDump* PacketDumpCreate();
    void PacketDumpDestroy(PacketDump& dump);

    // Bits per second; 1000000000 from a server that cannot tell.
    int64_t SpeedGet() const;
    // The switch the interface belongs to; 1 from a server that cannot tell.
    int64_t SwitchIdGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
