#include "api/results/LatencyBasicResultSnapshot.h"

#include "api/analyser/LatencyBasic.h"
#include "api/results/detail/LatencyBasicCounterTable.h"
#include "api/results/detail/SnapshotCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Latency::Basic::CounterId;

struct Traits {
    using Cmd = Quandrel::Communication::Latency::Basic::GetCounters;
    using Table = Detail::LatencyBasicCounterTable<Detail::WhenAbsent::Raise>;
    static std::optional<long long> MissingInterval(AbstractObject&) { return std::nullopt; }
};
}  // namespace

class LatencyBasicResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "LatencyBasicResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;
};

LatencyBasicResultSnapshot::LatencyBasicResultSnapshot(LatencyBasic& analyser)
    : AbstractRefreshableResult(analyser, "LatencyBasicResultSnapshot"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<LatencyBasic>&>(analyser)) {
    fImpl->Refresh();
}

LatencyBasicResultSnapshot::~LatencyBasicResultSnapshot() = default;

bool LatencyBasicResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    Detail::RegisterValidPackets(*this, fImpl.Get());
    return AbstractObject::Initialize();
}

bool LatencyBasicResultSnapshot::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void LatencyBasicResultSnapshot::RefreshImpl() { fImpl->Refresh(); }

int64_t LatencyBasicResultSnapshot::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t LatencyBasicResultSnapshot::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t LatencyBasicResultSnapshot::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t LatencyBasicResultSnapshot::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t LatencyBasicResultSnapshot::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }
int32_t LatencyBasicResultSnapshot::FramesizeMaximumGet() const { return fImpl->Int32(Id::FramesizeMaximum); }
int32_t LatencyBasicResultSnapshot::FramesizeMinimumGet() const { return fImpl->Int32(Id::FramesizeMinimum); }
int64_t LatencyBasicResultSnapshot::PacketCountValidGet() const { return Detail::ValidPackets(fImpl.Get()); }
int64_t LatencyBasicResultSnapshot::PacketCountInvalidGet() const { return fImpl->Value(Id::PacketCountInvalid); }
int64_t LatencyBasicResultSnapshot::LatencyMinimumGet() const { return fImpl->Value(Id::MinimumLatency); }
int64_t LatencyBasicResultSnapshot::LatencyMaximumGet() const { return fImpl->Value(Id::MaximumLatency); }
int64_t LatencyBasicResultSnapshot::LatencyAverageGet() const { return fImpl->Value(Id::AverageLatency); }
int64_t LatencyBasicResultSnapshot::JitterGet() const { return fImpl->Value(Id::Jitter); }
int64_t LatencyBasicResultSnapshot::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }
int64_t LatencyBasicResultSnapshot::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
void LatencyBasicResultSnapshot::Clear() { fImpl->Clear(); }
void LatencyBasicResultSnapshot::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void LatencyBasicResultSnapshot::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

}  // namespace API
