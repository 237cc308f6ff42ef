/*
 * Implements the trigger's counter snapshot on SampleSnapshotCore, which holds the current
 * TriggerBasicResultData; every getter forwards to that sample, so the values and the
 * absent-counter errors come from the sample. The two public constructors differ only in which
 * ClientObject base they pass, and both delegate to the private constructor, which refreshes once.
 * Initialize registers one attribute per row of the flow counter table, each read through ValueOf
 * from whichever sample is current when it is read, and then adds the refresh attribute.
 */
#include "api/results/TriggerBasicResultSnapshot.h"

#include "api/analyser/TriggerBasic.h"
#include "api/roamlet/TriggerBasicMobile.h"
#include "api/results/TriggerBasicResultData.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/SampleSnapshotCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Trigger::CounterId;
using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Raise>;

struct Traits {
    using Cmd = Quandrel::Communication::Trigger::GetCounters;
    using Sample = TriggerBasicResultData;
};

// A counter of the current sample, by the table's rows.
long long ValueOf(const TriggerBasicResultData& sample, Id id) {
    // The switch has no default. Id::IntervalDuration breaks out to the return below, so
    // ValueOf(sample, Id::IntervalDuration) returns IntervalDurationGet(), as does any id not
    // listed. Id::ByteCount returns ByteCountGet() directly, and the two frame-size getters widen
    // their int32_t result to long long.
    switch (id) {
        case Id::PacketCount: return sample.PacketCountGet();
        case Id::ByteCount: return sample.ByteCountGet();
        case Id::Timestamp: return sample.TimestampGet();
        case Id::TimestampFirst: return sample.TimestampFirstGet();
        case Id::TimestampLast: return sample.TimestampLastGet();
        case Id::FramesizeMinimum: return sample.FramesizeMinimumGet();
        case Id::FramesizeMaximum: return sample.FramesizeMaximumGet();
        case Id::IntervalDuration: break;
    }
    return sample.IntervalDurationGet();
}
}  // namespace

class TriggerBasicResultSnapshot::Impl : public Detail::SampleSnapshotCore<Traits, TriggerBasicResultSnapshot> {
public:
    static constexpr const char* kFinalized = "TriggerBasicResultSnapshot: the snapshot has been removed.";
    using SampleSnapshotCore::SampleSnapshotCore;
};

// The cast picks the trigger's ClientObject base, the source that the core's commands are
// addressed to.
TriggerBasicResultSnapshot::TriggerBasicResultSnapshot(TriggerBasic& trigger) : TriggerBasicResultSnapshot(trigger, static_cast<Quandrel::RPC::ClientObject<TriggerBasic>&>(trigger)) {}

TriggerBasicResultSnapshot::TriggerBasicResultSnapshot(TriggerBasicMobile& trigger) : TriggerBasicResultSnapshot(trigger, static_cast<Quandrel::RPC::ClientObject<TriggerBasicMobile>&>(trigger)) {}

TriggerBasicResultSnapshot::TriggerBasicResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "TriggerBasicResult"), fImpl(*this, source) {
    fImpl->Refresh();
}

TriggerBasicResultSnapshot::~TriggerBasicResultSnapshot() = default;

bool TriggerBasicResultSnapshot::Initialize() {
    Impl& impl = fImpl.Get();
    // The lambda captures impl by reference and calls Current() on every read, so an attribute
    // read after a refresh or Clear sees the replacement sample, not the one current at
    // registration.
    Detail::CounterRead<Table>::RegisterAttributes(*this, [&impl](Id id) { return ValueOf(impl.Current(), id); });
    impl.RegisterRefreshAttribute();
    return AbstractObject::Initialize();
}

bool TriggerBasicResultSnapshot::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void TriggerBasicResultSnapshot::RefreshImpl() { fImpl->Refresh(); }

int64_t TriggerBasicResultSnapshot::TimestampGet() const { return fImpl->Current().TimestampGet(); }
int64_t TriggerBasicResultSnapshot::TimestampFirstGet() const { return fImpl->Current().TimestampFirstGet(); }
int64_t TriggerBasicResultSnapshot::TimestampLastGet() const { return fImpl->Current().TimestampLastGet(); }
int64_t TriggerBasicResultSnapshot::PacketCountGet() const { return fImpl->Current().PacketCountGet(); }
int64_t TriggerBasicResultSnapshot::ByteCountGet() const { return fImpl->Current().ByteCountGet(); }
int32_t TriggerBasicResultSnapshot::FramesizeMaximumGet() const { return fImpl->Current().FramesizeMaximumGet(); }
int32_t TriggerBasicResultSnapshot::FramesizeMinimumGet() const { return fImpl->Current().FramesizeMinimumGet(); }
int64_t TriggerBasicResultSnapshot::IntervalDurationGet() const { return fImpl->Current().IntervalDurationGet(); }
int64_t TriggerBasicResultSnapshot::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
void TriggerBasicResultSnapshot::Clear() { fImpl->Clear(); }
void TriggerBasicResultSnapshot::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void TriggerBasicResultSnapshot::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

}  // namespace API
