#pragma once
// The cumulative TCP counters of the connection behind one HTTP exchange,
// as the traffic server last reported them ("TCP.SessionInfo.
// GetCumulativeSnapshot", batched as "TCP.SessionInfo.GetCumulativeSnapshot/
// Batch"), addressed to the owning TCP session information: the snapshot has
// no server object of its own.
//
// Every accepted reply replaces the refresh time stamp and the whole
// counter map: a counter the reply lacks is absent afterwards, and its
// getter raises PrivateExceptions::CounterUnavailable naming it. The
// totals, relative times and rates are computed when read.
//
// The TCP session information makes it while it is initialised and keeps it
// as a child; the constructor refreshes once, and a failing first refresh
// leaves no snapshot. Finalize sends nothing.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "api/tcp/TCPConnectionState.h"
#include "communication/TCPTypes.h"

namespace API {

class TCPSessionInfo;

class TCPResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<TCPResultSnapshot, Quandrel::Communication::TCP::SessionInfo::GetCumulativeSnapshot>,
      public proxy::Proxiable<TCPResultSnapshot> {
public:
    using Refreshing =
        RefreshableResultImpl<TCPResultSnapshot, Quandrel::Communication::TCP::SessionInfo::GetCumulativeSnapshot>;
    using CounterMap = Quandrel::Communication::TCP::SessionInfo::CounterMap;

    explicit TCPResultSnapshot(TCPSessionInfo& sessionInfo);
    ~TCPResultSnapshot() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    // The server's time of the last accepted reply, nanoseconds; not the
    // sample's own time stamp (TimestampGet).
    int64_t RefreshTimestampGet() const;
    int64_t TimestampGet() const;
    int64_t TimeFirstSnapshotCreated() const;
    int64_t TimeSnapshotRequested() const;
    int64_t RxSegmentCountTotalGet() const;
    int64_t RxSegmentCountOutOfOrderGet() const;
    int64_t TxSegmentCountTotalGet() const;
    int64_t RxByteCountHeaderGet() const;
    int64_t RxByteCountPayloadGet() const;
    int64_t RxByteCountTotalGet() const;
    int64_t TxByteCountHeaderGet() const;
    int64_t TxByteCountPayloadGet() const;
    int64_t TxByteCountTotalGet() const;
    int64_t ReceiverWindowCurrentGet() const;
    int64_t ReceiverWindowMinimumGet() const;
    int64_t ReceiverWindowMaximumGet() const;
    int64_t CongestionWindowCurrentGet() const;
    int64_t CongestionWindowMinimumGet() const;
    int64_t CongestionWindowMaximumGet() const;
    int64_t FlightSizeCurrentGet() const;
    int64_t FlightSizeMinimumGet() const;
    int64_t FlightSizeMaximumGet() const;
    int64_t SlowStartThresholdCurrentGet() const;
    int64_t SlowStartThresholdMinimumGet() const;
    int64_t SlowStartThresholdMaximumGet() const;
    int64_t RetransmissionCountFastGet() const;
    int64_t RetransmissionCountSlowGet() const;
    int64_t RetransmissionCountTotalGet() const;
    int64_t RoundTripTimeCurrentGet() const;
    int64_t RoundTripTimeAverageGet() const;
    int64_t RoundTripTimeMinimumGet() const;
    int64_t RoundTripTimeMaximumGet() const;
    int64_t RxTimestampLastGet() const;
    int64_t TxTimestampLastGet() const;
    int64_t TimestampSynSentGet() const;
    int64_t TimestampSynReceivedGet() const;
    int64_t TimestampEstablishedGet() const;
    int64_t TimestampFinSentGet() const;
    int64_t TimestampFinReceivedGet() const;
    int64_t NumberOfSynSentGet() const;
    int64_t NumberOfSynReceivedGet() const;
    int64_t NumberOfFinSentGet() const;
    int64_t NumberOfFinReceivedGet() const;
    // The low 32 bits of the counter, not checked against the states.
    TCPConnectionState ConnectionStateGet() const;
    int64_t IntervalDurationGet() const;

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);
    void AcceptResult(Refreshing::Record&& record);
    // Local: replaces the counters, the refresh time stamp stays.
    void update(CounterMap counters);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
