/*
 * Represents one sample of a basic latency history as a read-only view of one counter map; it
 * never talks to the server. Impl is a SampleCore over Traits, whose counter table answers a
 * missing interval duration through IntervalFallback, which re-reads the parent history's sampling
 * interval on every call. The history builds the sample with its counter map and type, and later
 * replaces the map through update; RefreshImpl does nothing.
 */
#include "api/results/LatencyBasicResultData.h"

#include <string>

#include "api/core/PrivateExceptions.h"
#include "api/results/LatencyBasicResultHistory.h"
#include "api/results/detail/LatencyBasicCounterTable.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/SampleCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Latency::Basic::CounterId;

struct Traits {
    using Table = Detail::LatencyBasicCounterTable<Detail::WhenAbsent::Interval>;
    // Finds the sampling interval through the parent; when the parent is absent or is not a
    // LatencyBasicResultHistory, it throws NullPointerException instead of returning a value.
    static long long IntervalFallback(const AbstractObject& sample) {
        if (const auto* history = dynamic_cast<const LatencyBasicResultHistory*>(sample.ParentGet()))
            return history->SamplingIntervalDurationGet();
        throw PrivateExceptions::NullPointerException(std::string("LatencyBasicResultHistory"));
    }
};
}  // namespace

class LatencyBasicResultData::Impl : public Detail::SampleCore<Traits, CounterMap> {
public:
    static constexpr const char* kFinalized = "LatencyBasicResultData: the sample has been removed.";
    using SampleCore::SampleCore;
};

// The history is both the parent and the source of the fallback interval, so the sample must not
// outlive it.
LatencyBasicResultData::LatencyBasicResultData(LatencyBasicResultHistory& history, CounterMap counters,
                                               ResultDataType type)
    : AbstractObject(history, "LatencyBasicResult"), fImpl(*this, std::move(counters), type) {}

LatencyBasicResultData::~LatencyBasicResultData() = default;

bool LatencyBasicResultData::Initialize() {
    fImpl->RegisterAttributes();
    // Adds the valid-packet attribute, which is derived from two counters rather than read from
    // the table.
    Detail::RegisterValidPackets(*this, fImpl.Get());
    return AbstractObject::Initialize();
}

bool LatencyBasicResultData::Finalize() { return AbstractObject::Finalize(); }

void LatencyBasicResultData::RefreshImpl() {}

LW_FLOW_COUNTER_GETTERS(LatencyBasicResultData)
int64_t LatencyBasicResultData::PacketCountValidGet() const { return Detail::ValidPackets(fImpl.Get()); }
int64_t LatencyBasicResultData::PacketCountInvalidGet() const { return fImpl->Value(Id::PacketCountInvalid); }
int64_t LatencyBasicResultData::LatencyMinimumGet() const { return fImpl->Value(Id::MinimumLatency); }
int64_t LatencyBasicResultData::LatencyMaximumGet() const { return fImpl->Value(Id::MaximumLatency); }
int64_t LatencyBasicResultData::LatencyAverageGet() const { return fImpl->Value(Id::AverageLatency); }
int64_t LatencyBasicResultData::JitterGet() const { return fImpl->Value(Id::Jitter); }
// Replaces the whole map; the type given at construction stays.
void LatencyBasicResultData::update(CounterMap counters) { fImpl->Update(std::move(counters)); }

}  // namespace API
