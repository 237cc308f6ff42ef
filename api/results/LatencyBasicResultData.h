#pragma once
// One sample of a basic latency analyser's result history: the receive
// counters and latency figures accumulated since the start (type
// Cumulative) or counted over one sampling interval (type Interval).
//
// A local, read-only view of one counter map of a history reply; it talks
// to no server. Only its history (the parent) makes it, updates it in place
// and releases it; the sample is not in the history's list of children.
// A missing interval duration reads as the history's sampling interval, at
// every read. The latency and validity getters are the class's own, not
// those of an interface.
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

class LatencyBasicResultHistory;

class LatencyBasicResultData : public AbstractObject,
                               public ResultCounters,
                               public proxy::Proxiable<LatencyBasicResultData> {
public:
    using CounterMap = Quandrel::Communication::Latency::Basic::CounterMap;

    LatencyBasicResultData(LatencyBasicResultHistory& history, CounterMap counters, ResultDataType type);
    ~LatencyBasicResultData() override;

    bool Initialize() override;
    bool Finalize() override;
    // Nothing: a sample changes only through its history.
    void RefreshImpl() override;

    int64_t TimestampGet() const override;
    int64_t TimestampFirstGet() const override;
    int64_t TimestampLastGet() const override;
    int64_t PacketCountGet() const override;
    int64_t ByteCountGet() const override;
    int32_t FramesizeMaximumGet() const override;
    int32_t FramesizeMinimumGet() const override;
    int64_t PacketCountValidGet() const;
    int64_t PacketCountInvalidGet() const;
    int64_t LatencyMinimumGet() const;
    int64_t LatencyMaximumGet() const;
    int64_t LatencyAverageGet() const;
    int64_t JitterGet() const;
    int64_t IntervalDurationGet() const;

    // The history's merge: replaces the whole counter map; the type stays.
    void update(CounterMap counters);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
