/*
 * Implements the frame of a Roamlet stream as a relay client object created under the stream's
 * identifier. The payload lives in the private record and is sent to the relay on each PayloadSet.
 * The time tag, result snapshot and result history are made on first request and adopted as
 * children. ResultClear clears the relay's counters first, then whichever local history and
 * snapshot exist.
 */
#include "api/roamlet/FrameMobile.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "api/core/Utilities.h"
#include "api/detail/ChildList.h"
#include "api/detail/CreatedId.h"
#include "api/results/FrameResultHistory.h"
#include "api/results/FrameResultSnapshot.h"
#include "api/roamlet/StreamMobile.h"
#include "api/stream/FrameTagTx.h"
#include "communication/FrameTypes.h"

namespace API {

namespace FrameCmd = Quandrel::Communication::Frame;

namespace {

// The payload's text as bytes; the conversion's errors as the plain
// standard exceptions they are.
std::vector<unsigned char> PayloadFromText(const std::string& text) {
    // ConvertStringToByteString allocates the buffer and returns the byte count. Its
    // ByteStringError wrappers are rethrown as plain std exceptions with the same message.
    unsigned char* raw = nullptr;
    std::uint32_t count = 0;
    try {
        count = ConvertStringToByteString(text, &raw);
    } catch (const ByteStringError<std::invalid_argument>& error) {
        throw std::invalid_argument(error.Message());
    } catch (const ByteStringError<std::out_of_range>& error) {
        throw std::out_of_range(error.Message());
    }
    // Owning the buffer through unique_ptr<unsigned char[]> frees it with delete[], even if
    // building the vector throws.
    const std::unique_ptr<unsigned char[]> owned(raw);
    return std::vector<unsigned char>(owned.get(), owned.get() + count);
}

}  // namespace

// Teardown (PrivateRecord.h), bottom-up: the history, the snapshot, the tag.
class FrameMobile::Impl {
public:
    static constexpr const char* kFinalized = "FrameMobile: the frame has been removed.";

    explicit Impl(StreamMobile& owner) : stream(owner) {}

    StreamMobile& stream;
    // The 60 zero bytes report as 120 '0' digits from PayloadGet until the first PayloadSet.
    std::vector<unsigned char> payload = std::vector<unsigned char>(60, 0);
    ChildObject<FrameTagTx> timeTag;
    ChildObject<FrameResultSnapshot> resultSnapshot;
    ChildObject<FrameResultHistory> resultHistory;
};

// The ClientObject base sends the create command before fImpl is built, so a failed create throws
// before any record exists.
FrameMobile::FrameMobile(StreamMobile& stream)
    : AbstractObject(stream, "FrameMobile"),
      Quandrel::RPC::ClientObject<FrameMobile>(stream.getClient(), Detail::CreateOn<FrameCmd::Create>(stream)),
      fImpl(stream) {}

// The children go with the record, after the frame's destroy command.
FrameMobile::~FrameMobile() = default;

bool FrameMobile::Initialize() {
    RegisterAttribute("Payload", &FrameMobile::PayloadGet);
    return AbstractObject::Initialize();
}

bool FrameMobile::Finalize() {
    // The command is not awaited, so a relay failure to destroy the frame is not reported here.
    getClient().send_no_return<FrameCmd::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

void FrameMobile::PayloadSet(const std::string& bytes) {
    // Stored before sending, so if the send throws, PayloadGet still reports the new bytes.
    fImpl->payload = PayloadFromText(bytes);
    getClient().send<FrameCmd::SetPayload>(getRemoteId(), fImpl->payload);
}

std::string FrameMobile::PayloadGet() const { return ToHexString(fImpl->payload); }

FrameTagTx* FrameMobile::FrameTagTimeGet() {
    // The tag is made only once; later calls return the same child.
    if (!fImpl->timeTag.IsSet()) fImpl->timeTag = AdoptChild(new FrameTagTx(*this, FrameTagType::TimeStamp));
    return fImpl->timeTag.Get();
}

StreamMobile* FrameMobile::StreamGet() { return &fImpl->stream; }

FrameResultSnapshot* FrameMobile::ResultGet() {
    if (!fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot = AdoptChild(new FrameResultSnapshot(*this));
    return fImpl->resultSnapshot.Get();
}

FrameResultHistory* FrameMobile::ResultHistoryGet() {
    if (!fImpl->resultHistory.IsSet()) fImpl->resultHistory = AdoptChild(new FrameResultHistory(*this));
    return fImpl->resultHistory.Get();
}

void FrameMobile::ResultClear() {
    getClient().send<FrameCmd::ClearCounters>(getRemoteId());
    // Local results are cleared only after the relay command returns, so a failed send leaves them
    // untouched.
    if (fImpl->resultHistory.IsSet()) fImpl->resultHistory.Get()->Clear();
    if (fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot.Get()->Clear();
}

}  // namespace API
