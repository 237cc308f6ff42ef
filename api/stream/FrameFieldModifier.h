#pragma once
// Base of a frame's field modifiers, which make the server rewrite one field
// of the frame's bytes in every frame it sends: a counter
// (FrameFieldModifierIncremental) or a random value
// (FrameFieldModifierRandom). The field is given by its offset from the
// first byte of the frame and its length, both in bytes.
//
// Each modifier mirrors a server object of its own ("FrameModifier" area),
// made under the frame. The frame keeps at most one, of either kind, and
// refuses a second; it hands it out borrowed.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>

#include "api/core/AbstractObject.h"

namespace API {

class Frame;

class FrameFieldModifier : public AbstractObject {
public:
    // A child of `frame` in the description tree.
    FrameFieldModifier(Frame& frame, const std::string& typeName);
    ~FrameFieldModifier() override;

    // The frame the modifier was made on.
    Frame* FrameGet();

    // The field, as the modifier's kind keeps it.
    virtual std::int32_t OffsetGet() const = 0;
    virtual void OffsetSet(std::int32_t offset) = 0;
    virtual std::int32_t LengthGet() const = 0;
    virtual void LengthSet(std::int32_t length) = 0;

private:
    Frame& fFrame;
};

}  // namespace API
