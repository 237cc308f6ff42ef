#pragma once
// The latest counters the server keeps for the size modifier of one frame:
// the frame counters and a size table of the packets sent per frame size
// ("Frame.GetFrameSizeModifierResult" on the frame's identifier, batched as
// "Frame.GetFrameSizeModifierResult/Batch"; a frame has at most one size
// modifier, so the frame names it). Below-minimum and above-maximum counts
// are always 0: the modifier's sizes are its range.
//
// The modifier makes it on its first ResultGet and keeps it as a child; the
// constructor refreshes once, and a failing first refresh leaves no
// snapshot. Every getter answers from the last refresh and sends nothing. A
// reply without the interval duration is completed from the frame's result
// history (made on first use). Finalize releases the held data.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "api/results/ResultCountersSizeDistribution.h"
#include "communication/FrameTypes.h"

namespace API {

class FrameSizeModifier;

class FrameSizeModifierResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<FrameSizeModifierResultSnapshot,
                                    Quandrel::Communication::Frame::GetFrameSizeModifierResult>,
      public proxy::Proxiable<FrameSizeModifierResultSnapshot>,
      public ResultCountersSizeDistribution {
public:
    using Refreshing =
        RefreshableResultImpl<FrameSizeModifierResultSnapshot, Quandrel::Communication::Frame::GetFrameSizeModifierResult>;

    explicit FrameSizeModifierResultSnapshot(FrameSizeModifier& modifier);
    ~FrameSizeModifierResultSnapshot() override;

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
    // Packets of exactly this frame size; 0 for a size the table lacks.
    int64_t PacketCountGet(int32_t frameSize) const override;
    int64_t PacketCountBelowMinimumGet() const override;
    int64_t PacketCountAboveMaximumGet() const override;
    int64_t IntervalDurationGet() const;
    int64_t RefreshTimestampGet() const;
    // Local only, after the frame's counters were cleared on the server.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
