/*
 * Keeps the analyser's fixed tag type and its lazily made receive tag in a private record.
 * FrameTagGet creates the FrameTagRx as a child of this object, and the default and copy
 * operations go through that tag's own setters, which reach the concrete analyser's nine tag
 * commands. Finalize releases the record before Rx's Finalize.
 */
#include "api/analyser/TaggedRx.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/stream/FrameTagRx.h"
#include "api/stream/FrameTagTx.h"

namespace API {

class TaggedRx::Impl {
public:
    static constexpr const char* kFinalized = "TaggedRx: the analyser has been removed.";

    explicit Impl(FrameTagType t) : tagType(t) {}

    // Fixed at construction: FrameTagSet compares the transmit tag's type with it, and every
    // receive tag is made with it.
    const FrameTagType tagType;
    ChildObject<FrameTagRx> tag;
};

TaggedRx::TaggedRx(AbstractObject& parent, const std::string& typeName, FrameTagType tagType)
    : Rx(parent, typeName), fImpl(tagType) {}

// Without Finalize the record, and a tag it still holds, goes with fImpl.
TaggedRx::~TaggedRx() = default;

bool TaggedRx::Initialize() { return Rx::Initialize(); }

bool TaggedRx::Finalize() {
    // Dropping the record releases the receive tag before Rx's Finalize runs.
    fImpl.Release();
    return Rx::Finalize();
}

FrameTagRx* TaggedRx::FrameTagGet() {
    Impl& impl = fImpl.Get();
    if (!impl.tag.IsSet()) impl.tag = AdoptChild(new FrameTagRx(*this, impl.tagType));
    return impl.tag.Get();
}

void TaggedRx::FrameTagDefaultSet() {
    FrameTagRx& tag = *FrameTagGet();
    // Each setter is its own server exchange, so a failing one leaves the earlier defaults
    // applied.
    tag.FormatDefaultSet();
    tag.MetricsDefaultSet();
    tag.PositionDefaultSet();
}

void TaggedRx::FrameTagSet(FrameTagTx& transmitTag) {
    if (transmitTag.TypeGet() != fImpl->tagType)
        throw PrivateExceptions::InvalidArgumentException(std::string("FrameTag is of incorrect Type"));
    // All three values are read from the transmit tag before the receive tag is made, so a failing
    // read makes no new tag.
    FrameTagFormat& format = *transmitTag.FormatGet();
    FrameTagMetrics& metrics = *transmitTag.MetricsGet();
    const FrameTag::frame_position_type position = transmitTag.PositionGet();
    FrameTagRx& tag = *FrameTagGet();
    tag.FormatSet(format);
    tag.MetricsSet(metrics);
    tag.PositionSet(position);
}

}  // namespace API
