#pragma once
// Base of a PPP object's network control protocols (IPCP, IPv6CP). Adds
// nothing; a derived object is owned by its PPP object.
#include "api/core/AbstractObject.h"

namespace API {

class PPPNetworkControlProtocol : public AbstractObject {
public:
    bool Initialize() override = 0;
    bool Finalize() override = 0;

protected:
    using AbstractObject::AbstractObject;
};

}  // namespace API
