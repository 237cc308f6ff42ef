#pragma once
// The latest cumulative counters of one out-of-sequence analyser, as the
// server reported them at the last refresh ("OutOfSequence.GetCounters",
// batched as "OutOfSequence.GetCounters/Batch"): packets and bytes, time
// stamps, frame sizes, the packets out of sequence, invalid and missing,
// the biggest sequence-number gap and the interval duration.
//
// The analyser makes it on its first ResultGet and keeps it as a child; the
// constructor refreshes once, so a new snapshot holds server data, and a
// failing first refresh leaves no snapshot. Every getter answers from the
// last refresh and sends nothing. A reply without the interval duration is
// completed from the analyser's result history (made on first use, then its
// sampling interval, read once); should that fail, the error reaches the
// refresh's caller with the new counters stored and the interval duration
// absent until a later completion succeeds. The analyser's ResultClear
// clears it after the server cleared its counters.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "api/results/ResultOutOfSequence.h"
#include "communication/OutOfSequenceTypes.h"

namespace API {

class OutOfSequence;

class OutOfSequenceResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<OutOfSequenceResultSnapshot, Quandrel::Communication::OutOfSequence::GetCounters>,
      public ResultOutOfSequence,
      public proxy::Proxiable<OutOfSequenceResultSnapshot> {
public:
    using Refreshing =
        RefreshableResultImpl<OutOfSequenceResultSnapshot, Quandrel::Communication::OutOfSequence::GetCounters>;

    explicit OutOfSequenceResultSnapshot(OutOfSequence& analyser);
    ~OutOfSequenceResultSnapshot() override;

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
    int64_t PacketCountOutOfSequenceGet() const override;
    // Packets minus invalid packets, wrapping in 64 bits; not clamped.
    int64_t PacketCountValidGet() const override;
    int64_t PacketCountInvalidGet() const override;
    int64_t PacketCountMissingGet() const;
    int64_t BiggestSequenceNumberGapGet() const;
    int64_t IntervalDurationGet() const;
    // The server's time of the last accepted reply, nanoseconds; 0 after Clear.
    int64_t RefreshTimestampGet() const;
    // Local only, after the analyser's counters were cleared on the server.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
