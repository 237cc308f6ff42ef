/*
 * Represents one sample of a latency distribution history: the tracker counters, plus a list of
 * per-bucket packet counts held by a BucketSampleCore. The history builds the sample and replaces
 * both the counters and the buckets through update; the sample sends nothing, and RefreshImpl does
 * nothing. A missing interval duration is never filled in: IntervalFallback raises
 * CounterUnavailable.
 */
#include "api/results/LatencyDistributionResultData.h"

#include "api/core/PrivateExceptions.h"
#include "api/results/LatencyDistributionResultHistory.h"
#include "api/results/detail/BucketLists.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/TrackerCounterTable.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Latency::Tracker::CounterId;

struct Traits {
    using Table = Detail::TrackerCounterTable<true>;
    // The table has no Interval rule: never asked.
    static long long IntervalFallback(const AbstractObject&) {
        throw PrivateExceptions::CounterUnavailable(Id::IntervalDuration);
    }
};
}  // namespace

class LatencyDistributionResultData::Impl : public Detail::BucketSampleCore<Traits, CounterMap> {
public:
    static constexpr const char* kFinalized = "LatencyDistributionResultData: the sample has been removed.";
    using BucketSampleCore::BucketSampleCore;
};

LatencyDistributionResultData::LatencyDistributionResultData(LatencyDistributionResultHistory& history,
                                                             CounterMap counters, const BucketCounts& buckets,
                                                             ResultDataType type)
    : AbstractObject(history, "LatencyDistributionResult"), fImpl(*this, std::move(counters), buckets, type) {}

LatencyDistributionResultData::~LatencyDistributionResultData() = default;

bool LatencyDistributionResultData::Initialize() {
    fImpl->RegisterAttributes();
    // The valid count is registered as a lambda that calls the getter, so the attribute always
    // reflects the current counters.
    RegisterAttribute("PacketCount.Valid", [this] { return PacketCountValidGet(); });
    return AbstractObject::Initialize();
}

bool LatencyDistributionResultData::Finalize() { return AbstractObject::Finalize(); }

void LatencyDistributionResultData::RefreshImpl() {}

LW_FLOW_COUNTER_GETTERS(LatencyDistributionResultData)
int64_t LatencyDistributionResultData::PacketCountValidGet() const {
    const long long packets = PacketCountGet();
    // Valid packets are the received minus the invalid packets, computed by WrappingDifference;
    // for 100 received and 3 invalid packets, that is 97.
    return Detail::WrappingDifference(packets, PacketCountInvalidGet());
}
int64_t LatencyDistributionResultData::PacketCountInvalidGet() const { return fImpl->Value(Id::PacketCountInvalid); }
int64_t LatencyDistributionResultData::LatencyMinimumGet() const { return fImpl->Value(Id::MinimumLatency); }
int64_t LatencyDistributionResultData::LatencyMaximumGet() const { return fImpl->Value(Id::MaximumLatency); }
int64_t LatencyDistributionResultData::LatencyAverageGet() const { return fImpl->Value(Id::AverageLatency); }
int64_t LatencyDistributionResultData::JitterGet() const { return fImpl->Value(Id::Jitter); }
int64_t LatencyDistributionResultData::RangeMinimumGet() const { return fImpl->Value(Id::RangeMinimum); }
int64_t LatencyDistributionResultData::RangeMaximumGet() const { return fImpl->Value(Id::RangeMaximum); }
int64_t LatencyDistributionResultData::BucketWidthGet() const { return fImpl->Value(Id::BucketWidth); }
// The bucket count is read through Int32 to match the int32_t return type.
int32_t LatencyDistributionResultData::BucketCountGet() const { return fImpl->Int32(Id::BucketCount); }
int64_t LatencyDistributionResultData::PacketCountBelowMinimumGet() const {
    return fImpl->Value(Id::PacketCountBelowMinimum);
}
int64_t LatencyDistributionResultData::PacketCountAboveMaximumGet() const {
    return fImpl->Value(Id::PacketCountAboveMaximum);
}
std::vector<int64_t> LatencyDistributionResultData::PacketCountBucketsGet() const {
    const auto& buckets = fImpl->Buckets();
    // Returns a copy, so the caller's vector stays unchanged when a later update replaces the
    // buckets.
    return std::vector<int64_t>(buckets.begin(), buckets.end());
}
void LatencyDistributionResultData::update(const CounterMap& counters, const BucketCounts& buckets) {
    // Replaces the counters and the buckets together; the type given at construction stays.
    fImpl->Update(counters, buckets);
}

}  // namespace API
