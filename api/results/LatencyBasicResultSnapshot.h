#pragma once
// The latest cumulative counters of one basic latency analyser, as the
// server reported them at the last refresh ("Latency.Basic.GetCounters",
// batched as "Latency.Basic.GetCounters/Batch"): packets and bytes, time
// stamps, frame sizes, minimum, average and maximum latency, jitter, the
// invalid packets and the interval duration.
//
// The analyser makes it on its first ResultGet and keeps it as a child; the
// constructor refreshes once, so a new snapshot holds server data, and a
// failing first refresh leaves no snapshot. Every getter answers from the
// last refresh and sends nothing; an absent counter raises
// PrivateExceptions::CounterUnavailable (the interval duration too: there
// is no fallback). Finalize releases the held counters.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "rpc/ClientObject.h"
#include "api/results/ResultLatency.h"
#include "communication/LatencyTypes.h"

namespace API {

class LatencyBasic;
class LatencyBasicMobile;

class LatencyBasicResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<LatencyBasicResultSnapshot, Quandrel::Communication::Latency::Basic::GetCounters>,
      public ResultLatency,
      public proxy::Proxiable<LatencyBasicResultSnapshot> {
public:
    using Refreshing =
        RefreshableResultImpl<LatencyBasicResultSnapshot, Quandrel::Communication::Latency::Basic::GetCounters>;

    explicit LatencyBasicResultSnapshot(LatencyBasic& analyser);
    // A Roamlet's analyser: the same reads on the relay.
    explicit LatencyBasicResultSnapshot(LatencyBasicMobile& analyser);
    ~LatencyBasicResultSnapshot() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t TimestampGet() const override;
    int64_t TimestampFirstGet() const override;
    int64_t TimestampLastGet() const override;
    int64_t PacketCountGet() const override;
    int64_t ByteCountGet() const override;
    int32_t FramesizeMaximumGet() const override;
    int32_t FramesizeMinimumGet() const override;
    // Received minus invalid packets; negative when the server reports more
    // invalid than received packets.
    int64_t PacketCountValidGet() const override;
    int64_t PacketCountInvalidGet() const override;
    int64_t LatencyMinimumGet() const override;
    int64_t LatencyMaximumGet() const override;
    int64_t LatencyAverageGet() const override;
    int64_t JitterGet() const override;
    int64_t IntervalDurationGet() const;
    // The server's time of the last accepted reply, nanoseconds; 0 after Clear.
    int64_t RefreshTimestampGet() const;
    // Local only: no counters and time stamp 0 until the next refresh.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    // Both owners: the result reads under the owner's identifier.
    LatencyBasicResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
