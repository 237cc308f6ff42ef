#pragma once
// Base of the latency analysers (basic and distribution): a tagged receive
// object bound to the time-stamp tag.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/analyser/TaggedRx.h"

namespace API {

class Latency : public TaggedRx {
public:
    Latency(AbstractObject& parent, const std::string& typeName);
    ~Latency() override;

    // Those of TaggedRx.
    bool Initialize() override = 0;
    bool Finalize() override = 0;
};

}  // namespace API
