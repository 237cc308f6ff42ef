#include "api/stream/FrameSizeModifier.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildObject.h"
#include "api/port/LoadweaverPort.h"
#include "api/stream/Frame.h"
#include "api/stream/Stream.h"

namespace API {

// The result snapshot comes with the results area; its slot is declared here
// so that it goes with the modifier.
class FrameSizeModifierResultSnapshot;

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

// The snapshot slot is filled only by the result getter, which comes with
// the snapshot's class together with the local clear that goes here; until
// then there is nothing to clear.
void FrameSizeModifier::ResultClear() {}

void FrameSizeModifier::checkSize(std::int64_t size) const {
    if (size < DEFAULT_MIN_SIZE) throw PrivateExceptions::FrameTooSmall(size);
    const std::int64_t mdl = fImpl->frame.StreamGet()->PortGet()->MDLMaximumGet();
    if (size > mdl) throw PrivateExceptions::FrameSizeExceedsMDL(size);
}

const Quandrel::RPC::AbstractClientObject& FrameSizeModifier::FrameObject() const { return fImpl->frame; }

}  // namespace API
