#pragma once
// The latest cumulative transmit counters of one frame of a stream, as the
// server reported them at the last refresh ("Frame.GetCumulativeSnapshot",
// batched as "Frame.GetCumulativeSnapshot/Batch"): the twin of
// StreamResultSnapshot.
//
// The frame makes it on its first ResultGet and keeps it as a child; the
// constructor refreshes once, so a new snapshot holds server data, and a
// failing first refresh leaves no snapshot. Every getter answers from the
// last refresh and sends nothing. A reply without the interval duration is
// completed from the frame's result history (made on first use). The held
// counters go with the destructor.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "rpc/ClientObject.h"
#include "api/results/ResultCounters.h"
#include "communication/FrameTypes.h"

namespace API {

class Frame;
class FrameMobile;

class FrameResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<FrameResultSnapshot, Quandrel::Communication::Frame::GetCumulativeSnapshot>,
      public proxy::Proxiable<FrameResultSnapshot>,
      public ResultCounters {
public:
    using Refreshing = RefreshableResultImpl<FrameResultSnapshot, Quandrel::Communication::Frame::GetCumulativeSnapshot>;

    explicit FrameResultSnapshot(Frame& frame);
    // A Roamlet's frame: the same reads on the relay.
    explicit FrameResultSnapshot(FrameMobile& frame);
    ~FrameResultSnapshot() override;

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
    // Local only, after the frame's counters were cleared on the server.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    // Both owners: the result reads under the owner's identifier.
    FrameResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
