#pragma once
// Counter identifiers of the result areas, with the names they print as.
//
// Each identifier is a 32-bit enumeration of its area, carried on the wire as
// INT32 and read without a range check, so any int may arrive: every printer
// has a text for every value, and none of them fails. The enumerators are
// named exactly as they print.
//
// Each area's identifiers are written once, as a list X(Name, value) in value
// order; the enumeration here and the name table in CounterTypes.cpp are both
// expanded from it, so a name cannot drift from its value. A new area is its
// list, `enum CounterId : int { LW_<AREA>_COUNTERS(LW_COUNTER_ENUMERATOR) };`,
// its printers, and one LW_COUNTER_NAMES line in CounterTypes.cpp.
//
// Free functions only; callable from any thread.
#include <iosfwd>
#include <string>

// An area's enumerators, from its list.
#define LW_COUNTER_ENUMERATOR(Name, value) Name = value,

// The seven counters every traffic area (Frame, Stream, Trigger,
// SizeDistribution, Latency::Basic, Latency::Tracker, OutOfSequence) begins
// with.
#define LW_TRAFFIC_COUNTERS(X) \
    X(PacketCount, 100)        \
    X(ByteCount, 110)          \
    X(Timestamp, 120)          \
    X(TimestampFirst, 130)     \
    X(TimestampLast, 140)      \
    X(FramesizeMinimum, 150)   \
    X(FramesizeMaximum, 160)

namespace Quandrel {
namespace Communication {

namespace Frame {
// Frame, Stream and Trigger count the same: the seven and the length of the
// interval the values cover.
#define LW_FLOW_COUNTERS(X) \
    LW_TRAFFIC_COUNTERS(X)  \
    X(IntervalDuration, 170)
enum CounterId : int { LW_FLOW_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "Frame.CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace Frame

namespace Stream {
enum CounterId : int { LW_FLOW_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "UNKNOWN".
std::string ConvertCounterId(const CounterId& id);
std::ostream& operator<<(std::ostream& os, const CounterId& id);

// Keys of a stream's runtime-status map (values are 32-bit).
enum class RuntimeStatusId : int { TransmitStatus = 1, TransmitErrorStatus = 100, TransmitErrorSource = 101 };
// Values under RuntimeStatusId::TransmitStatus.
enum class TransmitStatus : int { Inactive = 1, Active = 2 };
enum class TransmitErrorStatus : int { None = 0, OutOfResources = 1 };
enum class TransmitErrorSource : int { None = 0, Interface = 1, SchedulingConflict = 2, TransmitUser = 3 };
}  // namespace Stream

namespace Trigger {
enum CounterId : int { LW_FLOW_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "Trigger::CounterId(<value>)".
std::string ConvertTriggerCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace Trigger

namespace SizeDistribution {
#define LW_SIZE_DISTRIBUTION_COUNTERS(X) \
    LW_TRAFFIC_COUNTERS(X)               \
    X(PacketCountBelowMinimum, 170)      \
    X(PacketCountAboveMaximum, 180)
enum CounterId : int { LW_SIZE_DISTRIBUTION_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace SizeDistribution

namespace Latency {
namespace Basic {
#define LW_LATENCY_BASIC_COUNTERS(X) \
    LW_TRAFFIC_COUNTERS(X)           \
    X(MinimumLatency, 170)           \
    X(AverageLatency, 180)           \
    X(MaximumLatency, 190)           \
    X(Jitter, 200)                   \
    X(PacketCountInvalid, 210)       \
    X(IntervalDuration, 220)
enum CounterId : int { LW_LATENCY_BASIC_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace Basic

namespace Tracker {
#define LW_LATENCY_TRACKER_COUNTERS(X) \
    LW_TRAFFIC_COUNTERS(X)             \
    X(MinimumLatency, 170)             \
    X(AverageLatency, 180)             \
    X(MaximumLatency, 190)             \
    X(Jitter, 200)                     \
    X(Resolution, 210)                 \
    X(RangeMinimum, 220)               \
    X(RangeMaximum, 230)               \
    X(BucketWidth, 240)                \
    X(BucketCount, 250)                \
    X(PacketCountInvalid, 260)         \
    X(PacketCountBelowMinimum, 270)    \
    X(PacketCountAboveMaximum, 280)    \
    X(IntervalDuration, 290)
enum CounterId : int { LW_LATENCY_TRACKER_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace Tracker
}  // namespace Latency

namespace OutOfSequence {
#define LW_OUT_OF_SEQUENCE_COUNTERS(X) \
    LW_TRAFFIC_COUNTERS(X)             \
    X(OutOfSequenceCount, 170)         \
    X(InvalidSequenceCount, 180)       \
    X(IntervalDuration, 190)           \
    X(MissingPacketCount, 200)         \
    X(BiggestSequenceGap, 210)
enum CounterId : int { LW_OUT_OF_SEQUENCE_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace OutOfSequence

namespace Capture {
// Keys of the capture status ("Capture.GetStatus").
#define LW_CAPTURE_STATUS_COUNTERS(X) \
    X(PacketCount, 100)               \
    X(ByteCount, 110)                 \
    X(ErrorCount, 120)                \
    X(Duration, 130)                  \
    X(State, 140)
enum StatusInfoId : int { LW_CAPTURE_STATUS_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "StatusInfoId(<value>)".
std::string ConvertStatusInfoId(StatusInfoId id);
std::ostream& operator<<(std::ostream& os, StatusInfoId id);
}  // namespace Capture

namespace HTTP {
namespace MultiClient {
// Counters of multi-session HTTP clients and servers.
#define LW_HTTP_MULTI_CLIENT_COUNTERS(X) \
    X(Timestamp, 100)                    \
    X(SnapshotInterval, 110)             \
    X(Finished, 120)                     \
    X(RxBytes, 200)                      \
    X(RxDuration, 210)                   \
    X(RxTimeFirst, 220)                  \
    X(RxTimeLast, 230)                   \
    X(TxBytes, 250)                      \
    X(TxDuration, 260)                   \
    X(TxTimeFirst, 270)                  \
    X(TxTimeLast, 280)                   \
    X(RxBytesTCP, 300)                   \
    X(RxSegmentsTCP, 310)                \
    X(RxDurationTCP, 320)                \
    X(RxTimeFirstTCP, 330)               \
    X(RxTimeLastTCP, 340)                \
    X(TxBytesTCP, 350)                   \
    X(TxSegmentsTCP, 360)                \
    X(TxDurationTCP, 370)                \
    X(TxTimeFirstTCP, 380)               \
    X(TxTimeLastTCP, 390)                \
    X(AverageRoundTripTime, 400)         \
    X(MinimumRoundTripTime, 410)         \
    X(MaximumRoundTripTime, 420)         \
    X(Retransmissions, 430)              \
    X(ConnectionAttemptsStarted, 510)    \
    X(ConnectionAttemptsSucceeded, 520)  \
    X(ConnectionAttemptsAborted, 530)    \
    X(ConnectionAttemptsRefused, 540)    \
    X(SessionsActive, 550)               \
    X(SessionsFinished, 560)             \
    X(SessionsAborted, 570)              \
    X(SessionsResetByPeer, 580)          \
    X(State_Closed, 600)                 \
    X(State_Listen, 601)                 \
    X(State_SynReceived, 602)            \
    X(State_SynSent, 603)                \
    X(State_Established, 604)            \
    X(State_FinWait1, 605)               \
    X(State_FinWait2, 606)               \
    X(State_Closing, 607)                \
    X(State_CloseWait, 608)              \
    X(State_LastAck, 609)                \
    X(State_TimeWait, 610)               \
    X(ConnectionTableSize, 700)
enum CounterId : int { LW_HTTP_MULTI_CLIENT_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "CounterId(" then the value as the stream writes ints, ")".
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace MultiClient

namespace SessionInfo {
// Counters of one HTTP exchange (its snapshot and history samples).
#define LW_HTTP_SESSION_INFO_COUNTERS(X) \
    X(TimeFirstSnapshotCreated, 100)      \
    X(IntervalDuration, 110)              \
    X(TimeSnapshotCreated, 120)           \
    X(TimeSnapshotRequested, 130)         \
    X(TimeFirstReceived, 140)             \
    X(TimeFirstSent, 150)                 \
    X(TimeLastReceived, 160)              \
    X(TimeLastSent, 170)                  \
    X(RxHeaderBytes, 180)                 \
    X(RxPayloadBytes, 190)                \
    X(TxHeaderBytes, 200)                 \
    X(TxPayloadBytes, 210)                \
    X(AverageLatency, 220)                \
    X(MinimumLatency, 230)                \
    X(MaximumLatency, 240)                \
    X(Jitter, 250)                        \
    X(LatencySamples, 260)                \
    X(SessionsStarted, 1000)              \
    X(SessionsFinished, 1010)             \
    X(SessionsErrored, 1020)
enum CounterId : int { LW_HTTP_SESSION_INFO_COUNTERS(LW_COUNTER_ENUMERATOR) };
// By name ("RxHeaderBytes", as the session results name a missing counter);
// unknown values: "CounterId(" then the value as the stream writes ints, ")".
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace SessionInfo
}  // namespace HTTP

namespace TCP {
namespace SessionInfo {
// Counters of one TCP session.
#define LW_TCP_SESSION_INFO_COUNTERS(X) \
    X(TimeSnapshotCreated, 100)         \
    X(TimeFirstSnapshotCreated, 110)    \
    X(TimeSnapshotRequested, 120)       \
    X(RxSegments, 130)                  \
    X(RxOutOfOrder, 140)                \
    X(TxSegments, 150)                  \
    X(RxHeaderBytes, 160)               \
    X(RxPayloadBytes, 170)              \
    X(TxHeaderBytes, 180)               \
    X(TxPayloadBytes, 190)              \
    X(CurrentReceiverWindow, 200)       \
    X(MinimumReceiverWindow, 210)       \
    X(MaximumReceiverWindow, 220)       \
    X(CurrentCongestionWindow, 230)     \
    X(CurrentFlightSize, 232)           \
    X(MinimumCongestionWindow, 240)     \
    X(MinimumFlightSize, 242)           \
    X(MaximumCongestionWindow, 250)     \
    X(MaximumFlightSize, 252)           \
    X(CurrentSlowStartThreshold, 260)   \
    X(MinimumSlowStartThreshold, 270)   \
    X(MaximumSlowStartThreshold, 280)   \
    X(RxtFast, 290)                     \
    X(RxtExpired, 300)                  \
    X(CurrentRoundTripTime, 310)        \
    X(AverageRoundTripTime, 312)        \
    X(MinimumRoundTripTime, 320)        \
    X(MaximumRoundTripTime, 330)        \
    X(TimeLastReceived, 340)            \
    X(TimeLastSent, 350)                \
    X(TimeSynReceived, 360)             \
    X(NumSynReceived, 362)              \
    X(TimeSynSent, 370)                 \
    X(NumSynSent, 372)                  \
    X(TimeEstablished, 380)             \
    X(TimeFinReceived, 390)             \
    X(NumFinReceived, 392)              \
    X(TimeFinSent, 400)                 \
    X(NumFinSent, 402)                  \
    X(ConnectionState, 410)             \
    X(IntervalDuration, 420)
enum CounterId : int { LW_TCP_SESSION_INFO_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "CounterId(" then the value as the stream writes ints, ")".
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace SessionInfo
}  // namespace TCP

namespace RTP {
// The receive state of one remote source (RFC 3550, appendix A.1, and a few
// more), numbered from 0 in steps of one.
#define LW_RTP_INBOUND_COUNTERS(X) \
    X(ssrc, 0)                     \
    X(max_seq, 1)                  \
    X(seq_cycles, 2)               \
    X(base_seq, 3)                 \
    X(bad_seq, 4)                  \
    X(probation, 5)                \
    X(received, 6)                 \
    X(payload_bytes_received, 7)   \
    X(bad_packets_received, 8)     \
    X(misordered, 9)               \
    X(expected_prior, 10)          \
    X(received_prior, 11)          \
    X(inter_arrival_jitter, 12)    \
    X(transit, 13)                 \
    X(timestamp_wraparounds, 14)   \
    X(timestamp_prior, 15)
enum class InboundResultId : int { LW_RTP_INBOUND_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "InboundResultId(<value>)".
std::ostream& operator<<(std::ostream& os, InboundResultId id);

// The counters of the local sender.
#define LW_RTP_OUTBOUND_COUNTERS(X)     \
    X(TimestampWrapArounds, 100)        \
    X(SequenceNumberWrapArounds, 110)   \
    X(NumberOfPacketsSent, 120)         \
    X(NumberOfOctetsSent, 130)          \
    X(NumberOfPacketsLost, 140)
enum class OutboundResultId : int { LW_RTP_OUTBOUND_COUNTERS(LW_COUNTER_ENUMERATOR) };
// Unknown values: "OutboundResultId(<value>)".
std::ostream& operator<<(std::ostream& os, OutboundResultId id);
}  // namespace RTP

}  // namespace Communication
}  // namespace Quandrel
