#pragma once
// The latency distribution analyser of a Roamlet: the device sorts the
// latency of the time-stamped frames it receives that match its filter into
// buckets over a range, for a duration. It mirrors the relay's
// "Latency.Tracker" object made under the Roamlet and reads its results
// with the port analysers' result classes.
//
// Creation reads the range ("Latency.Tracker.GetRange"); should that fail,
// the relay object just made is destroyed (unawaited) before the error
// leaves. The range is then kept, replaced by an accepted RangeSet; the
// bucket width and count are asked each time. The filter as the mobile
// trigger's (MobileReceiveFilter.h), the tag settings as the mobile basic
// latency's. ResultGet makes a new snapshot at every call, which replaces
// (and deletes) the previous one; ResultClear only sends
// "Latency.Tracker.Reset".
//
// Made and owned by its Roamlet; Finalize sends "Latency.Tracker.Destroy"
// without waiting and releases the receive tag; the results go when the
// analyser is deleted right after.
//
// Threads: the thread that runs API calls.
#include <cstdint>
#include <string>
#include <utility>

#include "api/analyser/Latency.h"
#include "api/detail/MobileReceiveFilter.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LatencyDistributionResultHistory;
class LatencyDistributionResultSnapshot;
class Roamlet;

class LatencyDistributionMobile : public Latency,
                                  public Quandrel::RPC::ClientObject<LatencyDistributionMobile>,
                                  public proxy::Proxiable<LatencyDistributionMobile> {
public:
    explicit LatencyDistributionMobile(Roamlet& roamlet);
    ~LatencyDistributionMobile() override;

    // Registers "Duration" and the three filter fields; sends nothing.
    bool Initialize() override;
    bool Finalize() override;

    LW_MOBILE_FILTER_OPERATIONS

    // Unchecked here; kept once the relay accepted it.
    void RangeSet(int64_t minimum, int64_t maximum);
    // Local: (minimum, maximum) in nanoseconds.
    std::pair<int64_t, int64_t> RangeGet() const;
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    int64_t BucketWidthGet() const;
    int32_t BucketCountGet() const;

    LatencyDistributionResultSnapshot* ResultGet();
    LatencyDistributionResultHistory* ResultHistoryGet();
    void ResultClear();

    LW_RECEIVE_TAG_OVERRIDES

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
