#pragma once
// Base of the two stream-level size modifiers (StreamGrowingSizeModifier,
// StreamRandomSizeModifier): a convenience over the frames' own size
// modifiers. It owns no server object and sends nothing of its own; it keeps
// one set of values for the stream and gives every frame the stream has at
// that moment a frame size modifier of its kind with those values. Frames
// added later get nothing until they are handed to ReCommitValues.
//
// Not exposed to Python.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>

#include "api/stream/AbstractModifier.h"

namespace API {

class SizeModifier : public AbstractModifier {
public:
    SizeModifier(Stream& stream, const std::string& typeName, ModifierType type);
    ~SizeModifier() override;

    bool Initialize() override;
    bool Finalize() override;

    // PrivateExceptions::FrameTooSmall at most 59 (nothing asked); otherwise
    // one "Port.GetMaximumMDL" and PrivateExceptions::FrameSizeExceedsMDL
    // above it. The information text is the size in unsigned decimal: a
    // negative value given to a setter counts as huge (-1 reads
    // "18446744073709551615").
    void checkSize(std::uint64_t size) const;
};

}  // namespace API
