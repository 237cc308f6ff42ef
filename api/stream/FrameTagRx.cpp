/*
 * The receive tag of a TaggedRx analyser, and the owner to which every FrameTag operation is
 * delegated. Each setter sends to the analyser first, then drops the kept metrics and, for format
 * changes, the kept format, so the next get reads them again. FormatSet skips changes that would
 * do nothing and refuses a format of the other tag type. GetLoadweaverTaggedRx reaches the
 * analyser through the description tree instead of the stored reference.
 */
#include "api/stream/FrameTagRx.h"

#include "api/analyser/TaggedRx.h"
#include "api/core/PrivateExceptions.h"
#include "api/stream/FrameTagFormat.h"
#include "api/stream/FrameTagMetrics.h"
#include "api/stream/SequenceNumberFormat.h"
#include "api/stream/TimeStampFormat.h"

namespace API {

class FrameTagRx::Impl {
public:
    static constexpr const char* kFinalized = "FrameTagRx: the tag has been removed.";

    explicit Impl(TaggedRx& a) : analyser(a) {}

    TaggedRx& analyser;
};

namespace {

// Equal records of a tag type that exists: setting one would change nothing.
bool SameFormat(const packet::TagFormat& a, const packet::TagFormat& b) {
    // Requiring a known type means two records with the same unknown type never count as equal.
    // They fall through to TypeGet, which raises.
    return a.type == b.type && (a.type == packet::TimeStamp || a.type == packet::SequenceNumber) &&
           a.format == b.format;
}

}  // namespace

FrameTagRx::FrameTagRx(TaggedRx& analyser, FrameTagType type)
    : FrameTag(analyser, "FrameTagRx", type), fImpl(analyser) {}

FrameTagRx::~FrameTagRx() = default;

bool FrameTagRx::Initialize() { return FrameTag::Initialize(); }

bool FrameTagRx::Finalize() {
    fImpl.Release();
    return FrameTag::Finalize();
}

FrameTag::frame_position_type FrameTagRx::PositionGet() { return fImpl->analyser.GetTagPosition(); }

void FrameTagRx::PositionSet(frame_position_type position) { fImpl->analyser.SetTagPosition(position); }

void FrameTagRx::PositionDefaultSet() { fImpl->analyser.SetDefaultTagPosition(); }

packet::TagFormat FrameTagRx::GetFormat() { return fImpl->analyser.GetTagFormat(); }

packet::TagMetrics FrameTagRx::GetMetrics() { return fImpl->analyser.GetTagMetrics(); }

void FrameTagRx::FormatSet(const FrameTagFormat& format) {
    // FormatGet may read from the analyser when no format is kept. Every comparison below finishes
    // before SetFormat deletes the kept object this reference points to.
    const FrameTagFormat& current = *FormatGet();
    // Passing back the kept object itself changes nothing.
    if (&format == &current) return;
    if (SameFormat(current.GetPacketTagFormat(), format.GetPacketTagFormat())) return;
    // For example, a time-stamp tag given a sequence-number format throws here; a record of
    // unknown type has already raised inside TypeGet.
    if (current.TypeGet() != format.TypeGet())
        throw PrivateExceptions::InvalidArgumentException(std::string("FrameTagFormat is for different Frame Tag Type"));
    SetFormat(format.GetPacketTagFormat());
}

// Skips FormatSet's no-op and type checks: the text is converted for the kept format's type and
// always sent, even when it names the current format.
void FrameTagRx::FormatSetFromString(const std::string& text) { SetFormat(GetFormatFromString(text)); }

packet::TagFormat FrameTagRx::GetFormatFromString(const std::string& text) {
    // The current format decides which converter reads the text, so only a format name of the
    // tag's own type is accepted.
    switch (FormatGet()->TypeGet()) {
        case FrameTagType::TimeStamp:
            return packet::TagFormat(packet::TimeStamp, static_cast<int>(ConvertTimeStampFormatFromString(text)));
        case FrameTagType::SequenceNumber:
            return packet::TagFormat(packet::SequenceNumber,
                                     static_cast<int>(ConvertSequenceNumberFormatFromString(text)));
    }
    // TypeGet() answers one of the two or raises.
    throw PrivateExceptions::BadCastException(std::string("LoadweaverPacketTagFormat::PacketTagFormat"));
}

void FrameTagRx::SetFormat(const packet::TagFormat& format) {
    // The analyser is called first, so if it throws, the kept objects stay. The metrics are
    // dropped as well, so both are read again after a format change.
    fImpl->analyser.SetTagFormat(format);
    MetricsDestroy();
    FormatDestroy();
}

void FrameTagRx::FormatDefaultSet() {
    fImpl->analyser.SetDefaultTagFormat();
    MetricsDestroy();
    FormatDestroy();
}

void FrameTagRx::MetricsSet(const FrameTagMetrics& metrics) {
    // Only the metrics are dropped; the kept format object stays valid.
    fImpl->analyser.SetTagMetrics(metrics.GetPacketTagMetrics());
    MetricsDestroy();
}

void FrameTagRx::MetricsDefaultSet() {
    fImpl->analyser.SetDefaultTagMetrics();
    MetricsDestroy();
}

TaggedRx& FrameTagRx::GetLoadweaverTaggedRx() const {
    // Uses the tree parent rather than fImpl, and raises BadCastException when that parent is not
    // a TaggedRx. The const_cast hands out a mutable reference from this const method.
    auto* analyser = dynamic_cast<const TaggedRx*>(ParentGet());
    if (analyser == nullptr) throw PrivateExceptions::BadCastException(std::string("LoadweaverTaggedRx"));
    return const_cast<TaggedRx&>(*analyser);
}

}  // namespace API
