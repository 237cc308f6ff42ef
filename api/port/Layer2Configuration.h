#pragma once
// Base of a port's layer 2 configuration (Ethernet II is the only one).
//
// The port owns it through its layer 2 slot; the pointer to the port is
// non-owning and valid for the configuration's whole life, since the port
// releases its slots before it goes. The base holds no state of its own and
// sends nothing.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"

namespace API {

class LoadweaverPort;

class Layer2Configuration : public AbstractObject {
public:
    // `typeName` is the derived class's object type name.
    Layer2Configuration(LoadweaverPort* port, const std::string& typeName);
    ~Layer2Configuration() override;

    bool Initialize() override;
    bool Finalize() override;

    // The text is sent as given; the server judges it.
    virtual void AddressSet(const std::string& address) = 0;
    virtual std::string AddressGet() const = 0;

    LoadweaverPort* PortGet();

private:
    LoadweaverPort* fPort;
};

}  // namespace API
