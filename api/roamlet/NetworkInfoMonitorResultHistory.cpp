/*
 * Keeps a monitor's interval samples on the client and merges each fetched or batch-delivered
 * history into them. Impl holds the sample list, the last refresh time stamp and the cached
 * sampling interval. RefreshImpl and AcceptResult both hand a record to Impl::Merge, which passes
 * each sample to the AppendOrUpdateLast policy through the List and Ops adapters. Readers index or
 * scan the list directly. Setting the sampling interval goes to the relay first and only then
 * empties the list, so a refused set leaves the samples and the cached value as they were.
 */
#include "api/roamlet/NetworkInfoMonitorResultHistory.h"

#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/results/detail/HistoryCore.h"
#include "api/results/detail/ResultSource.h"
#include "api/roamlet/NetworkInfoMonitor.h"
#include "api/roamlet/NetworkInfoMonitorResultData.h"

namespace API {

namespace MD = Quandrel::Communication::MobileDevice;

namespace {

// A sample record always carries its time stamp.
struct SampleTimestamp {
    // Gives the merge policy the key it compares with the newest held sample's TimestampGet.
    static long long Read(const MD::NetworkInfoMonitorResultData& record) { return record.timestamp; }
};

using SampleMerge = Detail::AppendOrUpdateLast<SampleTimestamp>;

}  // namespace

// Teardown: the samples, first to last; the cached values need nothing.
class NetworkInfoMonitorResultHistory::Impl {
public:
    static constexpr const char* kFinalized = "NetworkInfoMonitorResultHistory: the history has been removed.";
    // Sentinel for the cached sampling interval: while the cache holds it,
    // SamplingIntervalDurationGet asks the relay.
    static constexpr long long kNotRead = -1;

    Impl(NetworkInfoMonitorResultHistory& self, const Quandrel::RPC::AbstractClientObject& monitor)
        : owner(self), source(monitor) {}

    // The sample list as the merge policy sees it.
    struct List {
        ChildList<NetworkInfoMonitorResultData>& samples;
        bool empty() const { return samples.empty(); }
        std::size_t size() const { return samples.size(); }
        // Reads the time stamp from the held sample object, so the policy compares the incoming
        // record with what the list already contains.
        long long Timestamp(std::size_t i) const { return samples.at(i)->TimestampGet(); }
    };
    struct Ops {
        Impl& impl;
        // Counters and Prepare return the record unchanged, so each sample is stored exactly as
        // received.
        const MD::NetworkInfoMonitorResultData& Counters(const MD::NetworkInfoMonitorResultData& record) const {
            return record;
        }
        const MD::NetworkInfoMonitorResultData& Prepare(const MD::NetworkInfoMonitorResultData& record) const {
            return record;
        }
        void Append(const MD::NetworkInfoMonitorResultData& record) const {
            // A new sample is made with this history as owner and tagged as an interval result.
            impl.samples.Create(impl.owner, record, ResultDataType::Interval);
        }
        void Update(std::size_t i, const MD::NetworkInfoMonitorResultData& record) const {
            // The existing object is updated rather than replaced, so pointers already returned by
            // IntervalGet still refer to it.
            impl.samples.at(i)->update(record);
        }
    };

    // The time stamp first; a sample that fails stops the merge with the
    // ones before it merged.
    void Merge(const MD::NetworkInfoMonitorResultHistory& record) {
        // Set before any sample is merged, so a sample that throws still leaves the new time stamp
        // recorded.
        refreshTimestamp = record.timestamp;
        // The adapters are rebuilt for each merge and hold only references into this Impl.
        List list{samples};
        const Ops ops{*this};
        for (const MD::NetworkInfoMonitorResultData& sample : record.samples) SampleMerge::Apply(list, sample, ops);
    }

    NetworkInfoMonitorResultData* At(std::size_t index) const {
        // The bound is checked here, so any index at or past size() raises the API's OutOfRange.
        if (index >= samples.size()) throw PrivateExceptions::OutOfRange();
        return samples.at(index);
    }

    NetworkInfoMonitorResultHistory& owner;
    Detail::ResultSource<MD::NetworkInfoMonitorHistoryGet> source;
    long long refreshTimestamp = 0;
    long long samplingInterval = kNotRead;
    ChildList<NetworkInfoMonitorResultData> samples;
};

NetworkInfoMonitorResultHistory::NetworkInfoMonitorResultHistory(NetworkInfoMonitor& monitor)
    : AbstractRefreshableResult(monitor, "NetworkInfoMonitorResultHistory"),
      fImpl(*this, static_cast<const Quandrel::RPC::AbstractClientObject&>(monitor)) {}

NetworkInfoMonitorResultHistory::~NetworkInfoMonitorResultHistory() = default;

bool NetworkInfoMonitorResultHistory::Initialize() {
    // Both values are nanosecond counts wrapped as Duration; reading Sampling.IntervalDuration
    // sends a request while the interval is not cached.
    RegisterAttribute("Sampling.IntervalDuration", [this] { return Duration(SamplingIntervalDurationGet()); });
    RegisterAttribute("Refresh.Timestamp", [this] { return Duration(RefreshTimestampGet()); });
    return AbstractObject::Initialize();
}

bool NetworkInfoMonitorResultHistory::Finalize() { return AbstractObject::Finalize(); }

// Synchronous path: one fetch for this history, then the same merge that the batch path uses.
void NetworkInfoMonitorResultHistory::RefreshImpl() { fImpl->Merge(fImpl->source.Fetch()); }

// Batch path: the request joins a shared batch, and its reply comes back later through
// AcceptResult.
void NetworkInfoMonitorResultHistory::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }

void NetworkInfoMonitorResultHistory::AcceptResult(const Refreshing::Record& record) { fImpl->Merge(record); }

int64_t NetworkInfoMonitorResultHistory::RefreshTimestampGet() const { return fImpl->refreshTimestamp; }

void NetworkInfoMonitorResultHistory::Clear() { fImpl->samples.ReleaseAll(); }

size_t NetworkInfoMonitorResultHistory::IntervalLengthGet() const { return fImpl->samples.size(); }

std::vector<NetworkInfoMonitorResultData*> NetworkInfoMonitorResultHistory::IntervalGet() const {
    return fImpl->samples.Objects();
}

NetworkInfoMonitorResultData* NetworkInfoMonitorResultHistory::IntervalGetByIndex(uint32_t index) const {
    return fImpl->At(index);
}

NetworkInfoMonitorResultData* NetworkInfoMonitorResultHistory::IntervalGetByTime(int64_t timestamp) const {
    for (NetworkInfoMonitorResultData* sample : fImpl->samples.Objects())
        if (sample->TimestampGet() == timestamp) return sample;
    // Also reached on an empty list, not only when no sample matches.
    throw PrivateExceptions::OutOfRange();
}

NetworkInfoMonitorResultData* NetworkInfoMonitorResultHistory::IntervalLatestGet() const {
    const std::size_t count = fImpl->samples.size();
    // With 3 samples this returns index 1, with 1 sample index 0, and with none At(0) raises
    // OutOfRange.
    return fImpl->At(count >= 2 ? count - 2 : 0);
}

int64_t NetworkInfoMonitorResultHistory::SamplingIntervalDurationGet() const {
    Impl& impl = fImpl.Get();
    // A relay answer of -1 equals the sentinel, so it is not kept and the next call asks again.
    if (impl.samplingInterval == Impl::kNotRead)
        impl.samplingInterval = impl.source.Send<MD::NetworkInfoMonitorIntervalDurationGet>();
    return impl.samplingInterval;
}

void NetworkInfoMonitorResultHistory::SamplingIntervalDurationSet(int64_t nanoseconds) {
    Impl& impl = fImpl.Get();
    // Sent before any local change: if the send throws, the cached interval and the samples stay
    // as they were.
    impl.source.Send<MD::NetworkInfoMonitorIntervalDurationSet>(static_cast<long long>(nanoseconds));
    impl.samplingInterval = nanoseconds;
    // Samples taken at the old interval are dropped, while the refresh time stamp is kept.
    impl.samples.ReleaseAll();
}

}  // namespace API
