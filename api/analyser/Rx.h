#pragma once
// Base of every object that looks at the frames a port receives: it selects
// them with a BPF filter text that its server compiles and applies. The
// filter interface is the concrete class's (each keeps the text its server
// last accepted); this base adds the start-up rule that every receive
// object begins with the empty filter on its server.
//
// Holds no server object and sends nothing itself.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"

namespace API {

class Rx : public AbstractObject {
public:
    // Under `parent` (the object that creates it: a port) with the concrete
    // class's type name.
    Rx(AbstractObject& parent, const std::string& typeName);
    ~Rx() override;

    // The concrete class's FilterSet with the empty text, then the object
    // base's. An error of FilterSet ends it there; the creator then
    // discards the object.
    bool Initialize() override = 0;
    bool Finalize() override = 0;

    // The filter goes to the server unexamined; it must accept the empty
    // text, which Initialize sends.
    virtual void FilterSet(const std::string& filter) = 0;
    // The text the server last accepted; no request.
    virtual std::string FilterGet() const = 0;
};

}  // namespace API
