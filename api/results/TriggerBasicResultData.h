#pragma once
// One set of receive counters of a basic trigger: a sample of the trigger's
// result history (cumulative since the start, or one sampling interval), or
// the current counters of the trigger's result snapshot (always
// cumulative), which the snapshot replaces with a new one at every refresh
// and clear.
//
// A local, read-only view of one counter map; it sends nothing of its own.
// Its owner (the parent) makes it, updates it in place (a history) and
// releases it; it is not in the owner's list of children. A map without the
// interval duration gets the sampling interval of the trigger's history: a
// history fills it in when it stores the map, before any sample is made of
// it; a snapshot's sample at construction (it asks the trigger for its
// history, which makes the history, with its first read, when there is
// none). That value stays with the sample; an update brings whatever its
// map holds.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/core/ResultDataType.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/results/ResultCounters.h"
#include "communication/ResultRecords.h"

namespace API {

class TriggerBasicResultHistory;
class TriggerBasicResultSnapshot;

class TriggerBasicResultData : public AbstractObject,
                               public ResultCounters,
                               public proxy::Proxiable<TriggerBasicResultData> {
public:
    using CounterMap = Quandrel::Communication::Trigger::CounterMap;

    // A history's sample takes the map as the history stored it; a
    // snapshot's fills in the interval duration (see above).
    TriggerBasicResultData(TriggerBasicResultHistory& history, CounterMap counters, ResultDataType type);
    TriggerBasicResultData(TriggerBasicResultSnapshot& snapshot, CounterMap counters, ResultDataType type);
    ~TriggerBasicResultData() override;

    bool Initialize() override;
    bool Finalize() override;
    // Nothing: a sample changes only through its owner.
    void RefreshImpl() override;

    ResultDataType TypeGet() const;
    int64_t TimestampGet() const override;
    int64_t TimestampFirstGet() const override;
    int64_t TimestampLastGet() const override;
    int64_t PacketCountGet() const override;
    int64_t ByteCountGet() const override;
    int32_t FramesizeMaximumGet() const override;
    int32_t FramesizeMinimumGet() const override;
    // The map's value; no fallback when read.
    int64_t IntervalDurationGet() const;
    // The parent history, or that of the snapshot's trigger (made on first
    // use); PrivateExceptions::NullPointerException when there is none.
    TriggerBasicResultHistory* ResultHistoryGet() const;

    // The history's merge: replaces the whole counter map; the type stays.
    void update(const CounterMap& counters);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
