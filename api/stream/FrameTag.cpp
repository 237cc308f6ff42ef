#include "api/stream/FrameTag.h"

#include <utility>

#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/stream/FrameTagFormat.h"
#include "api/stream/FrameTagMetrics.h"

namespace API {

// Members go in the reverse of their order: the metrics object first, then
// the format object.
class FrameTag::Impl {
public:
    static constexpr const char* kFinalized = "FrameTag: the tag has been removed.";

    explicit Impl(FrameTagType t) : type(t) {}

    FrameTagType type;
    ChildObject<FrameTagFormat> format;
    ChildObject<FrameTagMetrics> metrics;
};

namespace {
// Empties the slot before the object goes (the move leaves it empty), so
// that its teardown never finds itself still kept.
template <class T>
void Release(ChildObject<T>& slot) noexcept {
    ChildObject<T> released = std::move(slot);
}
}  // namespace

FrameTag::FrameTag(AbstractObject& parent, const std::string& typeName, FrameTagType type)
    : AbstractObject(parent, typeName), fImpl(type) {}

FrameTag::~FrameTag() = default;

bool FrameTag::Initialize() {
    RegisterAttribute("Type", &FrameTag::TypeGet, ConvertFrameTagTypeToString);
    RegisterAttribute("Position", [this] { return PositionGet(); });
    return AbstractObject::Initialize();
}

bool FrameTag::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

FrameTagType FrameTag::TypeGet() const { return fImpl->type; }

FrameTagFormat* FrameTag::FormatGet() {
    Impl& impl = fImpl.Get();
    if (!impl.format.IsSet()) {
        const packet::TagFormat format = GetFormat();
        impl.format = AdoptChild(new FrameTagFormat(this, format));
    }
    return impl.format.Get();
}

FrameTagMetrics* FrameTag::MetricsGet() {
    Impl& impl = fImpl.Get();
    if (!impl.metrics.IsSet()) {
        const packet::TagMetrics metrics = GetMetrics();
        impl.metrics = AdoptChild(new FrameTagMetrics(this, metrics));
    }
    return impl.metrics.Get();
}

std::string FrameTag::FormatStringGet() { return FormatGet()->FormatStringGet(); }

void FrameTag::FormatDestroy() { Release(fImpl->format); }

void FrameTag::MetricsDestroy() { Release(fImpl->metrics); }

}  // namespace API
