#pragma once
// Base of a port's layer 3 configuration (IPv4 or IPv6), made only as the
// base of those classes.
//
// The port owns it through its layer 3 slot; the pointer to the port is
// non-owning and outlives the configuration. No state but the port; sends
// nothing.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"

namespace API {

class LoadweaverPort;

class Layer3Configuration : public AbstractObject {
public:
    // Public for the port's layer 3 slot, which deletes the configuration.
    ~Layer3Configuration() override;

    bool Initialize() override;
    bool Finalize() override;

    LoadweaverPort* PortGet();
    const LoadweaverPort* PortGet() const;

    // An IPv4 address, or else an IPv6 address; never raises (the empty
    // text is not valid).
    static bool IsValidLayer3Address(const std::string& address);

protected:
    // `typeName` is the derived class's object type name.
    Layer3Configuration(LoadweaverPort& port, const std::string& typeName);

private:
    LoadweaverPort* fPort;
};

}  // namespace API
