#include "api/results/FrameResultData.h"

#include <string>

#include "api/core/PrivateExceptions.h"
#include "api/results/FrameResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/SampleCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Frame::CounterId;

struct Traits {
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Interval>;
    static long long IntervalFallback(const AbstractObject& sample) {
        if (const auto* history = dynamic_cast<const FrameResultHistory*>(sample.ParentGet()))
            return history->SamplingIntervalDurationGet();
        throw PrivateExceptions::NullPointerException(std::string("FrameResultHistory"));
    }
};
}  // namespace

class FrameResultData::Impl : public Detail::SampleCore<Traits, CounterMap> {
public:
    static constexpr const char* kFinalized = "FrameResultData: the sample has been removed.";
    using SampleCore::SampleCore;
};

FrameResultData::FrameResultData(FrameResultHistory& history, CounterMap counters, ResultDataType type)
    : AbstractObject(history, "FrameResultData"), fImpl(*this, std::move(counters), type) {}

FrameResultData::~FrameResultData() = default;

bool FrameResultData::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool FrameResultData::Finalize() { return AbstractObject::Finalize(); }

void FrameResultData::RefreshImpl() {}

int64_t FrameResultData::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t FrameResultData::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t FrameResultData::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t FrameResultData::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t FrameResultData::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }
int32_t FrameResultData::FramesizeMaximumGet() const { return fImpl->Int32(Id::FramesizeMaximum); }
int32_t FrameResultData::FramesizeMinimumGet() const { return fImpl->Int32(Id::FramesizeMinimum); }
int64_t FrameResultData::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }
void FrameResultData::update(CounterMap counters) { fImpl->Update(std::move(counters)); }

}  // namespace API
