#pragma once
// Base of the counting analysers (the basic and the size-distribution
// trigger): a receive object that counts the frames its filter matches. It
// adds nothing to Rx; it makes the counting analysers one family.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/analyser/Rx.h"

namespace API {

class Trigger : public Rx {
public:
    Trigger(AbstractObject& parent, const std::string& typeName);
    ~Trigger() override;

    // Those of Rx.
    bool Initialize() override = 0;
    bool Finalize() override = 0;
};

}  // namespace API
