#include "api/results/StreamResultSnapshot.h"

#include "api/results/StreamResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/SnapshotCore.h"
#include "api/stream/Stream.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Stream::CounterId;

struct Traits {
    using Cmd = Quandrel::Communication::Stream::GetCounters;
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Raise>;
    static std::optional<long long> MissingInterval(AbstractObject& snapshot) {
        return Detail::OwnerHistoryInterval<Stream>(snapshot);
    }
};
}  // namespace

class StreamResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "StreamResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;
};

StreamResultSnapshot::StreamResultSnapshot(Stream& stream)
    : AbstractRefreshableResult(stream, "StreamResultSnapshot"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<Stream>&>(stream)) {
    fImpl->Refresh();
}

StreamResultSnapshot::~StreamResultSnapshot() = default;

bool StreamResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool StreamResultSnapshot::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void StreamResultSnapshot::RefreshImpl() { fImpl->Refresh(); }

int64_t StreamResultSnapshot::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t StreamResultSnapshot::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t StreamResultSnapshot::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t StreamResultSnapshot::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t StreamResultSnapshot::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }
int32_t StreamResultSnapshot::FramesizeMaximumGet() const { return fImpl->Int32(Id::FramesizeMaximum); }
int32_t StreamResultSnapshot::FramesizeMinimumGet() const { return fImpl->Int32(Id::FramesizeMinimum); }
int64_t StreamResultSnapshot::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }
int64_t StreamResultSnapshot::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
void StreamResultSnapshot::Clear() { fImpl->Clear(); }
void StreamResultSnapshot::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void StreamResultSnapshot::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

}  // namespace API
