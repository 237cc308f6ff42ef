#pragma once
// Base of a PPP object's authentication protocols (PAP, CHAP). Adds
// nothing; a derived object is owned by its PPP object.
#include "api/core/AbstractObject.h"

namespace API {

class PPPAuthProtocol : public AbstractObject {
public:
    bool Initialize() override = 0;
    bool Finalize() override = 0;

protected:
    using AbstractObject::AbstractObject;
};

}  // namespace API
