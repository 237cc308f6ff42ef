#include "api/capture/CapturedFrame.h"

#include <utility>

#include "api/core/DataSize.h"
#include "api/core/Utilities.h"

namespace API {

namespace {

DataSize FrameLength(std::size_t bytes) { return DataSize(static_cast<long long>(bytes)); }

}  // namespace

CapturedFrame::CapturedFrame(AbstractObject& parent, long long timestamp, std::vector<unsigned char> bytes)
    : AbstractObject(parent, "CapturedFrame"), fTimestamp(timestamp), fBytes(std::move(bytes)) {}

CapturedFrame::~CapturedFrame() = default;

// Member getters and a plain function only: every frame then shares one
// attribute table instead of keeping its own (a capture may hold millions).
bool CapturedFrame::Initialize() {
    RegisterAttribute("Length", &CapturedFrame::LengthGet, &FrameLength);
    RegisterAttribute("Timestamp", &CapturedFrame::TimestampGet);
    RegisterAttribute("Bytes", &CapturedFrame::BytesGet);
    return AbstractObject::Initialize();
}

bool CapturedFrame::Finalize() { return AbstractObject::Finalize(); }

long long CapturedFrame::TimestampGet() const { return fTimestamp; }
const std::vector<unsigned char>& CapturedFrame::BufferGet() const { return fBytes; }
std::size_t CapturedFrame::LengthGet() const { return fBytes.size(); }
std::string CapturedFrame::BytesGet() const { return ToHexString(fBytes); }

}  // namespace API
