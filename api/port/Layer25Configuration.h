#pragma once
// Base of a port's layer 2.5 configurations (VLAN tags, PPPoE clients),
// made only as the base of those classes.
//
// The port owns each through one of its child lists; the pointer to the port
// is non-owning and outlives the configuration. No state but the port; sends
// nothing.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"

namespace API {

class LoadweaverPort;

class Layer25Configuration : public AbstractObject {
public:
    bool Initialize() override;
    bool Finalize() override;

    LoadweaverPort* PortGet();
    const LoadweaverPort* PortGet() const;

protected:
    // `typeName` is the derived class's object type name.
    Layer25Configuration(LoadweaverPort& port, const std::string& typeName);
    ~Layer25Configuration() override;

private:
    LoadweaverPort* fPort;
};

}  // namespace API
