#pragma once
// One sample of a TCP result history: the TCP counters of the connection
// cumulative since its start or for one sampling interval (the list that
// holds it says which), as the server reported them.
//
// A local, read-only view of one counter map; it sends nothing. The history
// makes it, updates it in place when a later reply repeats its time stamp,
// and releases it; it is not in the history's list of children, so neither
// the history's description nor its refresh reach it. IntervalDurationGet
// reads the sample's own counter, nothing else.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/core/ResultDataType.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/tcp/TCPConnectionState.h"
#include "communication/CounterMap.h"
#include "communication/CounterTypes.h"

namespace API {

class TCPResultHistory;

class TCPResultData : public AbstractObject, public proxy::Proxiable<TCPResultData> {
public:
    // The map as the history keeps it: its entries in identifier order.
    using CounterMap = Quandrel::Communication::FastMap<Quandrel::Communication::TCP::SessionInfo::CounterId, long long>;

    TCPResultData(TCPResultHistory& history, CounterMap counters, ResultDataType type);
    ~TCPResultData() override;

    bool Initialize() override;
    bool Finalize() override;
    // Nothing: a sample changes only through its history.
    void RefreshImpl() override;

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

    // The history's merge: replaces the whole counter map.
    void update(CounterMap counters);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
