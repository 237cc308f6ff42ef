#pragma once
// One sample of an out-of-sequence analyser's result history: the counters
// accumulated since the start (type Cumulative) or counted over one sampling
// interval (type Interval).
//
// A local, read-only view of one counter map of a history reply; it talks
// to no server. Only its history (the parent) makes it, updates it in place
// and releases it; the sample is not in the history's list of children, so
// the history's description and refresh do not reach it. A missing interval
// duration reads as the history's sampling interval, at every read (the
// history asks the server once).
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/core/ResultDataType.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/results/ResultOutOfSequence.h"
#include "communication/ResultRecords.h"

namespace API {

class OutOfSequenceResultHistory;

class OutOfSequenceResultData : public AbstractObject,
                                public ResultOutOfSequence,
                                public proxy::Proxiable<OutOfSequenceResultData> {
public:
    using CounterMap = Quandrel::Communication::OutOfSequence::CounterMap;

    OutOfSequenceResultData(OutOfSequenceResultHistory& history, CounterMap counters, ResultDataType type);
    ~OutOfSequenceResultData() override;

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
    int64_t PacketCountOutOfSequenceGet() const override;
    // Packets minus invalid packets, wrapping in 64 bits; not clamped.
    int64_t PacketCountValidGet() const override;
    int64_t PacketCountInvalidGet() const override;
    int64_t PacketCountMissingGet() const;
    int64_t BiggestSequenceNumberGapGet() const;
    int64_t IntervalDurationGet() const;

    // The history's merge: replaces the whole counter map; the type stays.
    void update(CounterMap counters);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
