#include "api/results/StreamResultData.h"

#include <string>

#include "api/core/PrivateExceptions.h"
#include "api/results/StreamResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/SampleCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Stream::CounterId;

struct Traits {
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Interval>;
    static long long IntervalFallback(const AbstractObject& sample) {
        if (const auto* history = dynamic_cast<const StreamResultHistory*>(sample.ParentGet()))
            return history->SamplingIntervalDurationGet();
        throw PrivateExceptions::NullPointerException(std::string("StreamResultHistory"));
    }
};
}  // namespace

class StreamResultData::Impl : public Detail::SampleCore<Traits, CounterMap> {
public:
    static constexpr const char* kFinalized = "StreamResultData: the sample has been removed.";
    using SampleCore::SampleCore;
};

StreamResultData::StreamResultData(StreamResultHistory& history, CounterMap counters, ResultDataType type)
    : AbstractObject(history, "StreamResultData"), fImpl(*this, std::move(counters), type) {}

StreamResultData::~StreamResultData() = default;

bool StreamResultData::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool StreamResultData::Finalize() { return AbstractObject::Finalize(); }

void StreamResultData::RefreshImpl() {}

int64_t StreamResultData::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t StreamResultData::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t StreamResultData::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t StreamResultData::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t StreamResultData::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }
int32_t StreamResultData::FramesizeMaximumGet() const { return fImpl->Int32(Id::FramesizeMaximum); }
int32_t StreamResultData::FramesizeMinimumGet() const { return fImpl->Int32(Id::FramesizeMinimum); }
int64_t StreamResultData::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }
void StreamResultData::update(CounterMap counters) { fImpl->Update(std::move(counters)); }

}  // namespace API
