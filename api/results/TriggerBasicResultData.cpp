#include "api/results/TriggerBasicResultData.h"

#include <string>

#include "api/analyser/TriggerBasic.h"
#include "api/roamlet/TriggerBasicMobile.h"
#include "api/core/PrivateExceptions.h"
#include "api/results/TriggerBasicResultHistory.h"
#include "api/results/TriggerBasicResultSnapshot.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/SampleCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Trigger::CounterId;

// The interval duration is filled in at construction (Filled below), so a
// read never falls back.
struct Traits {
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Raise>;
    static long long IntervalFallback(const AbstractObject&) { return 0; }
};

// The map as a snapshot's sample keeps it: a missing interval duration is
// added as 0 (a full map raises "StaticVector Capacity exceeded.") and then
// set to the sampling interval of the trigger's history, so that an error of
// either step fails the construction before the sample exists. (A history
// fills its maps that way itself, before it stores them.)
TriggerBasicResultData::CounterMap Filled(const TriggerBasicResultData& sample,
                                          TriggerBasicResultData::CounterMap counters) {
    if (counters.find(Id::IntervalDuration) == nullptr) {
        TriggerBasicResultHistory* history = sample.ResultHistoryGet();
        long long& interval = counters[Id::IntervalDuration];
        interval = history->SamplingIntervalDurationGet();
    }
    return counters;
}
}  // namespace

class TriggerBasicResultData::Impl : public Detail::SampleCore<Traits, CounterMap> {
public:
    static constexpr const char* kFinalized = "TriggerBasicResultData: the sample has been removed.";
    using SampleCore::SampleCore;
};

TriggerBasicResultData::TriggerBasicResultData(TriggerBasicResultHistory& history, CounterMap counters,
                                               ResultDataType type)
    : AbstractObject(history, "TriggerBasicResult"), fImpl(*this, std::move(counters), type) {}

TriggerBasicResultData::TriggerBasicResultData(TriggerBasicResultSnapshot& snapshot, CounterMap counters,
                                               ResultDataType type)
    : AbstractObject(snapshot, "TriggerBasicResult"), fImpl(*this, Filled(*this, std::move(counters)), type) {}

TriggerBasicResultData::~TriggerBasicResultData() = default;

bool TriggerBasicResultData::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool TriggerBasicResultData::Finalize() { return AbstractObject::Finalize(); }

void TriggerBasicResultData::RefreshImpl() {}

TriggerBasicResultHistory* TriggerBasicResultData::ResultHistoryGet() const {
    // The owner is not part of the sample: a const sample still reaches a
    // history that it may have to make.
    AbstractObject* parent = const_cast<AbstractObject*>(ParentGet());
    if (auto* history = dynamic_cast<TriggerBasicResultHistory*>(parent)) return history;
    if (auto* snapshot = dynamic_cast<TriggerBasicResultSnapshot*>(parent)) {
        if (auto* trigger = dynamic_cast<TriggerBasic*>(snapshot->ParentGet())) return trigger->ResultHistoryGet();
        if (auto* mobile = dynamic_cast<TriggerBasicMobile*>(snapshot->ParentGet())) return mobile->ResultHistoryGet();
    }
    throw PrivateExceptions::NullPointerException(std::string("TriggerBasicResultHistory"));
}

ResultDataType TriggerBasicResultData::TypeGet() const { return fImpl->Type(); }
int64_t TriggerBasicResultData::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t TriggerBasicResultData::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t TriggerBasicResultData::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t TriggerBasicResultData::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t TriggerBasicResultData::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }
int32_t TriggerBasicResultData::FramesizeMaximumGet() const { return fImpl->Int32(Id::FramesizeMaximum); }
int32_t TriggerBasicResultData::FramesizeMinimumGet() const { return fImpl->Int32(Id::FramesizeMinimum); }
int64_t TriggerBasicResultData::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }
void TriggerBasicResultData::update(const CounterMap& counters) { fImpl->Update(counters); }

}  // namespace API
