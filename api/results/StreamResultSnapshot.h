#pragma once
// The latest cumulative transmit counters of one stream, as the server
// reported them at the last refresh ("Stream.GetCounters", batched as
// "Stream.GetCounters/Batch").
//
// The stream makes it on its first ResultGet and keeps it as a child; the
// constructor refreshes once, so a new snapshot holds server data, and a
// failing first refresh leaves no snapshot. Every getter answers from the
// last refresh and sends nothing. A reply without the interval duration is
// completed from the stream's result history (made on first use).
// Finalize releases the held counters.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "rpc/ClientObject.h"
#include "api/results/ResultCounters.h"
#include "communication/StreamTypes.h"

namespace API {

class Stream;
class StreamMobile;

class StreamResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<StreamResultSnapshot, Quandrel::Communication::Stream::GetCounters>,
      public ResultCounters,
      public proxy::Proxiable<StreamResultSnapshot> {
public:
    using Refreshing = RefreshableResultImpl<StreamResultSnapshot, Quandrel::Communication::Stream::GetCounters>;

    explicit StreamResultSnapshot(Stream& stream);
    // A Roamlet's stream: the same reads on the relay.
    explicit StreamResultSnapshot(StreamMobile& stream);
    ~StreamResultSnapshot() override;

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
    // Local only, after the stream's counters were cleared on the server.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    // Both owners: the result reads under the owner's identifier.
    StreamResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
