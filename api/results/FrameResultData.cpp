/*
 * One sample of a frame's result history, either one interval's counters or the cumulative ones,
 * held in a SampleCore. The history pushes new counters in through update, and the getters
 * generated by the shared macro read them. When a sample's counters lack the interval duration,
 * the parent history's sampling interval stands in.
 */
#include "api/results/FrameResultData.h"

#include <string>

#include "api/core/PrivateExceptions.h"
#include "api/results/FrameResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/SampleCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Frame::CounterId;

struct Traits {
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Interval>;
    // The parent must be a FrameResultHistory; any other parent, or none, raises
    // NullPointerException naming that type.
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

// A sample sends nothing of its own; its counters change only through update.
void FrameResultData::RefreshImpl() {}

LW_FLOW_COUNTER_GETTERS(FrameResultData)
void FrameResultData::update(CounterMap counters) { fImpl->Update(std::move(counters)); }

}  // namespace API
