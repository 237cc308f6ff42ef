/*
 * Keeps a tag's length and alignment together with a pointer back to the tag. The getters read the
 * signed wire fields as unsigned. GetPacketTagMetrics rebuilds a wire record from them, which
 * FrameTagRx::MetricsSet sends to the analyser.
 */
#include "api/stream/FrameTagMetrics.h"

#include "api/stream/FrameTag.h"

namespace API {

class FrameTagMetrics::Impl {
public:
    static constexpr const char* kFinalized = "FrameTagMetrics: the metrics have been removed.";

    // The two fields are copied out of the record, and all three members are const, so nothing
    // changes after construction.
    Impl(FrameTag* t, const packet::TagMetrics& m) : tag(t), length(m.length), alignment(m.alignment) {}

    FrameTag* const tag;  // the owner; outlives this object
    const int length;
    const int alignment;
};

FrameTagMetrics::FrameTagMetrics(FrameTag* tag, const packet::TagMetrics& metrics)
    : AbstractObject(tag, "FrameTagMetrics"), fImpl(tag, metrics) {}

FrameTagMetrics::~FrameTagMetrics() = default;

bool FrameTagMetrics::Initialize() {
    RegisterAttributes();
    return AbstractObject::Initialize();
}

bool FrameTagMetrics::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void FrameTagMetrics::RegisterAttributes() {
    RegisterAttribute("Alignment", &FrameTagMetrics::AlignmentGet);
    RegisterAttribute("Length", &FrameTagMetrics::LengthGet);
}

// A negative wire value shows here as a large unsigned one; for example, -1 reads as 4294967295.
std::uint32_t FrameTagMetrics::LengthGet() const { return static_cast<std::uint32_t>(fImpl->length); }

std::uint32_t FrameTagMetrics::AlignmentGet() const { return static_cast<std::uint32_t>(fImpl->alignment); }

FrameTag* FrameTagMetrics::FrameTagGet() { return fImpl->tag; }

const FrameTag* FrameTagMetrics::FrameTagGet() const { return fImpl->tag; }

packet::TagMetrics FrameTagMetrics::GetPacketTagMetrics() const {
    // Rebuilt from the stored signed values, so the record round-trips exactly even where the
    // unsigned getters show large numbers.
    return packet::TagMetrics(fImpl->length, fImpl->alignment);
}

}  // namespace API
