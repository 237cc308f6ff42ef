#include "api/results/FrameResultSnapshot.h"

#include "api/results/FrameResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/SnapshotCore.h"
#include "api/stream/Frame.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Frame::CounterId;

struct Traits {
    using Cmd = Quandrel::Communication::Frame::GetCumulativeSnapshot;
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Raise>;
    static std::optional<long long> MissingInterval(AbstractObject& snapshot) {
        return Detail::OwnerHistoryInterval<Frame>(snapshot);
    }
};
}  // namespace

class FrameResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "FrameResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;
};

FrameResultSnapshot::FrameResultSnapshot(Frame& frame)
    : AbstractRefreshableResult(frame, "FrameResultSnapshot"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<Frame>&>(frame)) {
    fImpl->Refresh();
}

FrameResultSnapshot::~FrameResultSnapshot() = default;

bool FrameResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool FrameResultSnapshot::Finalize() { return AbstractObject::Finalize(); }

void FrameResultSnapshot::RefreshImpl() { fImpl->Refresh(); }

int64_t FrameResultSnapshot::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t FrameResultSnapshot::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t FrameResultSnapshot::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t FrameResultSnapshot::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t FrameResultSnapshot::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }
int32_t FrameResultSnapshot::FramesizeMaximumGet() const { return fImpl->Int32(Id::FramesizeMaximum); }
int32_t FrameResultSnapshot::FramesizeMinimumGet() const { return fImpl->Int32(Id::FramesizeMinimum); }
int64_t FrameResultSnapshot::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }
int64_t FrameResultSnapshot::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
void FrameResultSnapshot::Clear() { fImpl->Clear(); }
void FrameResultSnapshot::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void FrameResultSnapshot::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

}  // namespace API
