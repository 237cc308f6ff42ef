/*
 * Keeps the frame as a reference for FrameGet and makes the modifier the frame's child under its
 * kind's type name.
 */
#include "api/stream/FrameFieldModifier.h"

#include "api/stream/Frame.h"

namespace API {

FrameFieldModifier::FrameFieldModifier(Frame& frame, const std::string& typeName)
    : AbstractObject(frame, typeName), fFrame(frame) {}

FrameFieldModifier::~FrameFieldModifier() = default;

Frame* FrameFieldModifier::FrameGet() { return &fFrame; }

}  // namespace API
