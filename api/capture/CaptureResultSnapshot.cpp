/*
 * Downloads a capture's frames and status from the server, keeping the frames as CapturedFrame
 * children that can be written to a pcap file. The constructor runs a first refresh and only then
 * records that a clear is owed, so a snapshot that failed to build owes nothing; after that,
 * Finalize, or failing that Impl's destructor, sends "Capture.Clear" once. A refresh reads the
 * packet count, fetches the missing frames in pages of at most 1000 starting after those held,
 * then reads the status again into the counters the getters use. Clear drops the local frames
 * before sending the command and resets the counters only if the command succeeded.
 */
#include "api/capture/CaptureResultSnapshot.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "api/capture/CaptureRawPacket.h"
#include "api/capture/CapturedFrame.h"
#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/PCAPWriter.h"
#include "api/detail/SendTo.h"
#include "api/results/detail/CounterTable.h"

namespace API {

namespace {

namespace CaptureCommands = Quandrel::Communication::Capture;
using StatusId = CaptureCommands::StatusInfoId;

// The most frames one download request asks for.
constexpr long long kFramesPerRequest = 1000;

// Names the status's State counter; any value outside 0 to 3 reads as "invalid".
const char* StateName(long long state) {
    switch (state) {
        case 0: return "unknown";
        case 1: return "unavailable";
        case 2: return "inactive";
        case 3: return "active";
        default: return "invalid";
    }
}

}  // namespace

// Teardown (PrivateRecord.h): the destructor body sends the clear a
// snapshot owes the server (dropping its error), then the frames go.
class CaptureResultSnapshot::Impl {
public:
    static constexpr const char* kFinalized = "CaptureResultSnapshot: the capture has been removed.";

    Impl(CaptureRawPacket& capture, AbstractObject& self) : capture(capture), self(self) {}
    // Sends only a clear that is still owed, and drops its error because a destructor must not
    // throw.
    ~Impl() {
        if (!owesClear) return;
        try {
            sendClear();
        } catch (...) {
        }
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    CaptureRawPacket& capture;
    AbstractObject& self;
    CaptureCommands::StatusMap counters;
    std::string lastFileName;
    long long refreshTimestamp = 0;
    // Set once the snapshot exists: its teardown clears the server's frames.
    bool owesClear = false;
    ChildList<CapturedFrame> frames;

    // The number of frames held, which is also the offset of the next download.
    long long held() const { return static_cast<long long>(frames.size()); }

    void sendClear() {
        // Cleared before sending, so a failed clear is not sent again by the destructor.
        owesClear = false;
        Detail::SendTo<CaptureCommands::Clear>(capture);
    }

    // The batch reply is const, so the bytes are copied here, unlike in refresh.
    void appendFrames(const std::vector<CaptureCommands::FrameInfo>& records) {
        for (const auto& record : records)
            frames.Adopt(new CapturedFrame(self, record.timestamp, record.bytes));
    }

    // The timestamp is taken from the batch reply, as in refresh.
    void accept(const CaptureCommands::CaptureResult& reply) {
        appendFrames(reply.frames);
        refreshTimestamp = reply.timestamp;
    }

    void refresh() {
        const CaptureCommands::StatusMap first = Detail::SendTo<CaptureCommands::GetStatus>(capture);
        const long long* packets = first.find(StatusId::PacketCount);
        // A missing PacketCount counts as 0. With 2500 packets and none held, the requests are (0,
        // 1000), (1000, 1000) and (2000, 500); if more are held than counted, none is sent.
        long long remaining = (packets == nullptr ? 0 : *packets) - held();
        while (remaining > 0) {
            CaptureCommands::CaptureResult reply =
                Detail::SendTo<CaptureCommands::GetFrames>(capture, held(), std::min(remaining, kFramesPerRequest));
            // The reply is this refresh's own: its bytes move into the frames.
            for (auto& record : reply.frames)
                frames.Adopt(new CapturedFrame(self, record.timestamp, std::move(record.bytes)));
            refreshTimestamp = reply.timestamp;
            // A server that counts frames it does not hand out would be
            // asked for them without end: this refresh stops downloading.
            if (reply.frames.empty()) break;
            remaining -= static_cast<long long>(reply.frames.size());
        }
        // The counters come from this second read, so they may count frames that arrived during
        // the download; the first read only sizes it.
        counters = Detail::SendTo<CaptureCommands::GetStatus>(capture);
    }

    // Writes the frames in the order they were downloaded.
    void save(const std::string& path, Detail::PCAPPrecision precision) {
        Detail::PCAPWriter writer(path, precision);
        for (std::size_t n = 0; n < frames.size(); ++n) {
            const CapturedFrame& frame = *frames.at(n);
            const std::vector<unsigned char>& bytes = frame.BufferGet();
            // The frame length goes to the writer as unsigned int.
            writer.write(frame.TimestampGet(), bytes.data(), static_cast<unsigned int>(bytes.size()));
        }
        writer.Close();
        // Recorded only after Close returns, so a failed save leaves the last file name unchanged.
        lastFileName = path;
    }
};

CaptureResultSnapshot::CaptureResultSnapshot(CaptureRawPacket& capture)
    : AbstractRefreshableResult(capture, "CaptureResult"), fImpl(capture, *this) {
    // A refresh that throws here leaves owesClear false, so no clear is sent for a snapshot that
    // was never made.
    fImpl->refresh();
    fImpl->owesClear = true;
    // The capture holds the snapshot through its `resultSnapshot` member, not as a registered
    // child.
    capture.UnregisterChild(this);
}

CaptureResultSnapshot::~CaptureResultSnapshot() = default;

bool CaptureResultSnapshot::Initialize() {
    RegisterAttribute("PacketCount", &CaptureResultSnapshot::PacketCountGet);
    // The byte count and the two durations are wrapped in DataSize and Duration for display.
    RegisterAttribute("ByteCount", [this] { return DataSize(ByteCountGet()); });
    RegisterAttribute("ErrorCount", &CaptureResultSnapshot::ErrorCountGet);
    RegisterAttribute("Active for", [this] { return Duration(CaptureDurationGet()); });
    RegisterAttribute("Pcap.LastFileName", [this] { return PcapLastFileNameGet(); });
    RegisterAttribute("State", &CaptureResultSnapshot::StateNameGet);
    RegisterAttribute("Refresh.Timestamp", [this] { return Duration(RefreshTimestampGet()); });
    return AbstractObject::Initialize();
}

bool CaptureResultSnapshot::Finalize() {
    // The clear's error is kept, so that the release and the base's Finalize always run; it is
    // thrown only afterwards.
    std::exception_ptr error;
    if (fImpl.IsSet()) {
        try {
            fImpl->sendClear();
        } catch (...) {
            error = std::current_exception();
        }
    }
    // sendClear has reset owesClear, so releasing Impl does not send the clear a second time.
    fImpl.Release();
    AbstractObject::Finalize();
    if (error) std::rethrow_exception(error);
    return true;
}

void CaptureResultSnapshot::RefreshImpl() { fImpl->refresh(); }

// Each getter reads the counters of the last refresh, or of a reset after Clear, with no request.
long long CaptureResultSnapshot::PacketCountGet() const { return GetCounter(fImpl->counters, StatusId::PacketCount); }
long long CaptureResultSnapshot::ByteCountGet() const { return GetCounter(fImpl->counters, StatusId::ByteCount); }
long long CaptureResultSnapshot::ErrorCountGet() const { return GetCounter(fImpl->counters, StatusId::ErrorCount); }
long long CaptureResultSnapshot::CaptureDurationGet() const {
    return GetCounter(fImpl->counters, StatusId::Duration);
}
std::string CaptureResultSnapshot::StateNameGet() const {
    return StateName(GetCounter(fImpl->counters, StatusId::State));
}

std::vector<CapturedFrame*> CaptureResultSnapshot::FramesGet() { return fImpl->frames.Objects(); }

CapturedFrame* CaptureResultSnapshot::FramesGetByIndex(unsigned int index) {
    const Impl& impl = fImpl.Get();
    // Indexes from 0 up to one less than the number of frames held; anything else raises
    // OutOfRange.
    if (index >= impl.frames.size()) throw PrivateExceptions::OutOfRange();
    return impl.frames.at(index);
}

long long CaptureResultSnapshot::RefreshTimestampGet() const { return fImpl->refreshTimestamp; }
const std::string& CaptureResultSnapshot::PcapLastFileNameGet() const { return fImpl->lastFileName; }

void CaptureResultSnapshot::Clear() {
    Impl& impl = fImpl.Get();
    // The local frames go before the command, so they are dropped even if the server refuses the
    // clear.
    impl.frames.ReleaseAll();
    Detail::SendTo<CaptureCommands::Clear>(impl.capture);
    // Reached only if the clear succeeded; a refusal leaves the old counters.
    impl.counters = CaptureCommands::StatusMap();
}

// The two saves differ only in timestamp precision: microseconds here, nanoseconds below.
void CaptureResultSnapshot::PcapSave(std::string path) { fImpl->save(path, Detail::PCAPPrecision::Microseconds); }
void CaptureResultSnapshot::PcapNanoSave(std::string path) { fImpl->save(path, Detail::PCAPPrecision::Nanoseconds); }

void CaptureResultSnapshot::AppendToBatch(Refreshing::BatchType& batch) {
    const Impl& impl = fImpl.Get();
    // A batch asks for a single page after the frames held, unlike refresh, which loops until the
    // count is reached.
    batch.append(impl.capture.getRemoteId(), impl.held(), kFramesPerRequest);
}

// The batch reply's frames are appended and its timestamp kept.
void CaptureResultSnapshot::AcceptResult(const Refreshing::Record& record) { fImpl->accept(record); }

}  // namespace API
