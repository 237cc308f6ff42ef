/*
 * Implements one sample of the stream history. The counter map sits in a SampleCore behind the
 * private record, and the flow-counter getters answer from it. The history builds the sample with
 * its counters and result type and later replaces the counters through update.
 */
#include "api/results/StreamResultData.h"

#include <string>

#include "api/core/PrivateExceptions.h"
#include "api/results/StreamResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/SampleCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Stream::CounterId;

struct Traits {
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Interval>;
    // Answers from the parent's sampling interval when the parent is a StreamResultHistory. A
    // missing parent or a parent of any other type makes the cast yield null and raises
    // NullPointerException.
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

// Empty: the counters change only through update.
void StreamResultData::RefreshImpl() {}

LW_FLOW_COUNTER_GETTERS(StreamResultData)
void StreamResultData::update(CounterMap counters) { fImpl->Update(std::move(counters)); }

}  // namespace API
