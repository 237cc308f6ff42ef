#pragma once
// The counter getters that the TCP result snapshot and the samples of the
// TCP result history both declare, under the same names (what each reads:
// detail/TcpCounterTable.h). ConnectionStateGet gives the low 32 bits of
// the state counter, not checked against the states. Written once here;
// the Python layer reads this file before the two class headers.
//
// Use inside the class, after `public:`, with <cstdint> and
// api/tcp/TCPConnectionState.h included.
#define LW_TCP_COUNTER_GETTER_DECLARATIONS \
    int64_t TimestampGet() const;                   \
    int64_t TimeFirstSnapshotCreated() const;       \
    int64_t TimeSnapshotRequested() const;          \
    int64_t RxSegmentCountTotalGet() const;         \
    int64_t RxSegmentCountOutOfOrderGet() const;    \
    int64_t TxSegmentCountTotalGet() const;         \
    int64_t RxByteCountHeaderGet() const;           \
    int64_t RxByteCountPayloadGet() const;          \
    int64_t RxByteCountTotalGet() const;            \
    int64_t TxByteCountHeaderGet() const;           \
    int64_t TxByteCountPayloadGet() const;          \
    int64_t TxByteCountTotalGet() const;            \
    int64_t ReceiverWindowCurrentGet() const;       \
    int64_t ReceiverWindowMinimumGet() const;       \
    int64_t ReceiverWindowMaximumGet() const;       \
    int64_t CongestionWindowCurrentGet() const;     \
    int64_t CongestionWindowMinimumGet() const;     \
    int64_t CongestionWindowMaximumGet() const;     \
    int64_t FlightSizeCurrentGet() const;           \
    int64_t FlightSizeMinimumGet() const;           \
    int64_t FlightSizeMaximumGet() const;           \
    int64_t SlowStartThresholdCurrentGet() const;   \
    int64_t SlowStartThresholdMinimumGet() const;   \
    int64_t SlowStartThresholdMaximumGet() const;   \
    int64_t RetransmissionCountFastGet() const;     \
    int64_t RetransmissionCountSlowGet() const;     \
    int64_t RetransmissionCountTotalGet() const;    \
    int64_t RoundTripTimeCurrentGet() const;        \
    int64_t RoundTripTimeAverageGet() const;        \
    int64_t RoundTripTimeMinimumGet() const;        \
    int64_t RoundTripTimeMaximumGet() const;        \
    int64_t RxTimestampLastGet() const;             \
    int64_t TxTimestampLastGet() const;             \
    int64_t TimestampSynSentGet() const;            \
    int64_t TimestampSynReceivedGet() const;        \
    int64_t TimestampEstablishedGet() const;        \
    int64_t TimestampFinSentGet() const;            \
    int64_t TimestampFinReceivedGet() const;        \
    int64_t NumberOfSynSentGet() const;             \
    int64_t NumberOfSynReceivedGet() const;         \
    int64_t NumberOfFinSentGet() const;             \
    int64_t NumberOfFinReceivedGet() const;         \
    TCPConnectionState ConnectionStateGet() const;  \
    int64_t IntervalDurationGet() const;           
