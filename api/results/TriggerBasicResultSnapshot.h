#pragma once
// The latest cumulative receive counters of one basic trigger, as the
// server reported them at the last refresh ("Trigger.GetCounters", batched
// as "Trigger.GetCounters/Batch").
//
// The snapshot keeps no counters itself: every counter map it accepts
// becomes a new cumulative TriggerBasicResultData, which replaces the one
// before, and every getter reads the current one. A map without the
// interval duration takes that of the trigger's result history (made on
// first use, with its own first read), so IntervalDurationGet always
// answers. Clear installs an empty sample (which also asks the history)
// with refresh time stamp 0. A sample that cannot be built leaves the
// previous one current, after the refresh time stamp took its new value.
//
// The trigger makes it on its first ResultGet and keeps it as a child; the
// constructor refreshes once, and a failing first refresh leaves no
// snapshot. Finalize releases the current sample.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "rpc/ClientObject.h"
#include "api/results/ResultCounters.h"
#include "communication/TriggerTypes.h"

namespace API {

class TriggerBasic;
class TriggerBasicMobile;

class TriggerBasicResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<TriggerBasicResultSnapshot, Quandrel::Communication::Trigger::GetCounters>,
      public ResultCounters,
      public proxy::Proxiable<TriggerBasicResultSnapshot> {
public:
    using Refreshing = RefreshableResultImpl<TriggerBasicResultSnapshot, Quandrel::Communication::Trigger::GetCounters>;

    explicit TriggerBasicResultSnapshot(TriggerBasic& trigger);
    // A Roamlet's analyser: the same reads on the relay.
    explicit TriggerBasicResultSnapshot(TriggerBasicMobile& trigger);
    ~TriggerBasicResultSnapshot() override;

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
    int64_t IntervalDurationGet() const;
    // The server's time of the last accepted reply, nanoseconds; 0 after Clear.
    int64_t RefreshTimestampGet() const;
    // Local: time stamp 0 and a sample of no counters but the interval.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    // Both owners: the result reads under the owner's identifier.
    TriggerBasicResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
