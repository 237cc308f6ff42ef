/*
 * Passes the time-stamp tag type to TaggedRx and forwards both lifecycle calls to it unchanged.
 */
#include "api/analyser/Latency.h"

namespace API {

Latency::Latency(AbstractObject& parent, const std::string& typeName)
    : TaggedRx(parent, typeName, FrameTagType::TimeStamp) {}

Latency::~Latency() = default;

// Latency declares these pure yet defines them, so the concrete latency analysers can call
// Latency::Initialize and Latency::Finalize.
bool Latency::Initialize() { return TaggedRx::Initialize(); }

bool Latency::Finalize() { return TaggedRx::Finalize(); }

}  // namespace API
