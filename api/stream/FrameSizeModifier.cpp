/*
 * Shared base of the growing and random size modifiers. Impl keeps the owning frame and a result
 * snapshot made on demand. Derived setters run their candidates through CheckAndCommit, which
 * calls checkSize on each bound and then commits on FrameObject, the frame itself as RPC target.
 */
#include "api/stream/FrameSizeModifier.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/results/FrameSizeModifierResultSnapshot.h"
#include "api/port/LoadweaverPort.h"
#include "api/stream/Frame.h"
#include "api/stream/Stream.h"

namespace API {

// Holds the frame by reference, so the frame must outlive the modifier.
class FrameSizeModifier::Impl {
public:
    static constexpr const char* kFinalized = "FrameSizeModifier: the modifier has been removed.";

    explicit Impl(Frame& f) : frame(f) {}

    Frame& frame;
    ChildObject<FrameSizeModifierResultSnapshot> result;
};

FrameSizeModifier::FrameSizeModifier(Frame& frame, const std::string& typeName)
    : AbstractObject(frame, typeName), fImpl(frame) {}

FrameSizeModifier::~FrameSizeModifier() = default;

bool FrameSizeModifier::Initialize() { return AbstractObject::Initialize(); }

bool FrameSizeModifier::Finalize() { return AbstractObject::Finalize(); }

Frame* FrameSizeModifier::FrameGet() { return &fImpl->frame; }

void FrameSizeModifier::ResultClear() {
    if (fImpl->result.IsSet()) fImpl->result.Get()->Clear();
}

FrameSizeModifierResultSnapshot* FrameSizeModifier::ResultGet() {
    // The snapshot is adopted as a child; the tree owns it and the slot only refers to it, so
    // later calls find IsSet and return the same object.
    if (!fImpl->result.IsSet()) fImpl->result = AdoptChild(new FrameSizeModifierResultSnapshot(*this));
    return fImpl->result.Get();
}

void FrameSizeModifier::checkSize(std::int64_t size) const {
    // For example, a size of 59 throws here without asking the port, while 60 goes on to the MDL
    // check.
    if (size < DEFAULT_MIN_SIZE) throw PrivateExceptions::FrameTooSmall(size);
    // The chain from frame to stream to port is walked on every check, so a changed port maximum
    // applies to the next check.
    const std::int64_t mdl = fImpl->frame.StreamGet()->PortGet()->MDLMaximumGet();
    if (size > mdl) throw PrivateExceptions::FrameSizeExceedsMDL(size);
}

const Quandrel::RPC::AbstractClientObject& FrameSizeModifier::FrameObject() const { return fImpl->frame; }

}  // namespace API
