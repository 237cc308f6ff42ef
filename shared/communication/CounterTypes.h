#pragma once
// Counter identifiers of the result areas, with the names they print as.
//
// Each identifier is a 32-bit enumeration of its area, carried on the wire as
// INT32 and read without a range check, so any int may arrive: every printer
// has a text for every value, and none of them fails. The enumerators are
// named exactly as they print.
//
// Free functions only; callable from any thread.
#include <iosfwd>
#include <string>

namespace Quandrel {
namespace Communication {

// The seven traffic areas (Frame, Stream, Trigger, SizeDistribution,
// Latency::Basic, Latency::Tracker, OutOfSequence) share 100 to 160.

namespace Frame {
enum CounterId : int {
    PacketCount = 100,
    ByteCount = 110,
    Timestamp = 120,
    TimestampFirst = 130,
    TimestampLast = 140,
    FramesizeMinimum = 150,
    FramesizeMaximum = 160,
    IntervalDuration = 170
};
// Unknown values: "Frame.CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace Frame

namespace Stream {
enum CounterId : int {
    PacketCount = 100,
    ByteCount = 110,
    Timestamp = 120,
    TimestampFirst = 130,
    TimestampLast = 140,
    FramesizeMinimum = 150,
    FramesizeMaximum = 160,
    IntervalDuration = 170
};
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
enum CounterId : int {
    PacketCount = 100,
    ByteCount = 110,
    Timestamp = 120,
    TimestampFirst = 130,
    TimestampLast = 140,
    FramesizeMinimum = 150,
    FramesizeMaximum = 160,
    IntervalDuration = 170
};
// Unknown values: "Trigger::CounterId(<value>)".
std::string ConvertTriggerCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace Trigger

namespace SizeDistribution {
enum CounterId : int {
    PacketCount = 100,
    ByteCount = 110,
    Timestamp = 120,
    TimestampFirst = 130,
    TimestampLast = 140,
    FramesizeMinimum = 150,
    FramesizeMaximum = 160,
    PacketCountBelowMinimum = 170,
    PacketCountAboveMaximum = 180
};
// Unknown values: "CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace SizeDistribution

namespace Latency {
namespace Basic {
enum CounterId : int {
    PacketCount = 100,
    ByteCount = 110,
    Timestamp = 120,
    TimestampFirst = 130,
    TimestampLast = 140,
    FramesizeMinimum = 150,
    FramesizeMaximum = 160,
    MinimumLatency = 170,
    AverageLatency = 180,
    MaximumLatency = 190,
    Jitter = 200,
    PacketCountInvalid = 210,
    IntervalDuration = 220
};
// Unknown values: "CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace Basic

namespace Tracker {
enum CounterId : int {
    PacketCount = 100,
    ByteCount = 110,
    Timestamp = 120,
    TimestampFirst = 130,
    TimestampLast = 140,
    FramesizeMinimum = 150,
    FramesizeMaximum = 160,
    MinimumLatency = 170,
    AverageLatency = 180,
    MaximumLatency = 190,
    Jitter = 200,
    Resolution = 210,
    RangeMinimum = 220,
    RangeMaximum = 230,
    BucketWidth = 240,
    BucketCount = 250,
    PacketCountInvalid = 260,
    PacketCountBelowMinimum = 270,
    PacketCountAboveMaximum = 280,
    IntervalDuration = 290
};
// Unknown values: "CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace Tracker
}  // namespace Latency

namespace OutOfSequence {
enum CounterId : int {
    PacketCount = 100,
    ByteCount = 110,
    Timestamp = 120,
    TimestampFirst = 130,
    TimestampLast = 140,
    FramesizeMinimum = 150,
    FramesizeMaximum = 160,
    OutOfSequenceCount = 170,
    InvalidSequenceCount = 180,
    IntervalDuration = 190,
    MissingPacketCount = 200,
    BiggestSequenceGap = 210
};
// Unknown values: "CounterId(<value>)".
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace OutOfSequence

namespace Capture {
// Keys of the capture status ("Capture.GetStatus").
enum StatusInfoId : int { PacketCount = 100, ByteCount = 110, ErrorCount = 120, Duration = 130, State = 140 };
// Unknown values: "StatusInfoId(<value>)".
std::string ConvertStatusInfoId(StatusInfoId id);
std::ostream& operator<<(std::ostream& os, StatusInfoId id);
}  // namespace Capture

namespace HTTP {
namespace MultiClient {
// Counters of multi-session HTTP clients and servers.
enum CounterId : int {
    Timestamp = 100,
    SnapshotInterval = 110,
    Finished = 120,
    RxBytes = 200,
    RxDuration = 210,
    RxTimeFirst = 220,
    RxTimeLast = 230,
    TxBytes = 250,
    TxDuration = 260,
    TxTimeFirst = 270,
    TxTimeLast = 280,
    RxBytesTCP = 300,
    RxSegmentsTCP = 310,
    RxDurationTCP = 320,
    RxTimeFirstTCP = 330,
    RxTimeLastTCP = 340,
    TxBytesTCP = 350,
    TxSegmentsTCP = 360,
    TxDurationTCP = 370,
    TxTimeFirstTCP = 380,
    TxTimeLastTCP = 390,
    AverageRoundTripTime = 400,
    MinimumRoundTripTime = 410,
    MaximumRoundTripTime = 420,
    Retransmissions = 430,
    ConnectionAttemptsStarted = 510,
    ConnectionAttemptsSucceeded = 520,
    ConnectionAttemptsAborted = 530,
    ConnectionAttemptsRefused = 540,
    SessionsActive = 550,
    SessionsFinished = 560,
    SessionsAborted = 570,
    SessionsResetByPeer = 580,
    State_Closed = 600,
    State_Listen = 601,
    State_SynReceived = 602,
    State_SynSent = 603,
    State_Established = 604,
    State_FinWait1 = 605,
    State_FinWait2 = 606,
    State_Closing = 607,
    State_CloseWait = 608,
    State_LastAck = 609,
    State_TimeWait = 610,
    ConnectionTableSize = 700
};
// Unknown values: "CounterId(" then the value as the stream writes ints, ")".
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace MultiClient
}  // namespace HTTP

namespace TCP {
namespace SessionInfo {
// Counters of one TCP session.
enum CounterId : int {
    TimeSnapshotCreated = 100,
    TimeFirstSnapshotCreated = 110,
    TimeSnapshotRequested = 120,
    RxSegments = 130,
    RxOutOfOrder = 140,
    TxSegments = 150,
    RxHeaderBytes = 160,
    RxPayloadBytes = 170,
    TxHeaderBytes = 180,
    TxPayloadBytes = 190,
    CurrentReceiverWindow = 200,
    MinimumReceiverWindow = 210,
    MaximumReceiverWindow = 220,
    CurrentCongestionWindow = 230,
    CurrentFlightSize = 232,
    MinimumCongestionWindow = 240,
    MinimumFlightSize = 242,
    MaximumCongestionWindow = 250,
    MaximumFlightSize = 252,
    CurrentSlowStartThreshold = 260,
    MinimumSlowStartThreshold = 270,
    MaximumSlowStartThreshold = 280,
    RxtFast = 290,
    RxtExpired = 300,
    CurrentRoundTripTime = 310,
    AverageRoundTripTime = 312,
    MinimumRoundTripTime = 320,
    MaximumRoundTripTime = 330,
    TimeLastReceived = 340,
    TimeLastSent = 350,
    TimeSynReceived = 360,
    NumSynReceived = 362,
    TimeSynSent = 370,
    NumSynSent = 372,
    TimeEstablished = 380,
    TimeFinReceived = 390,
    NumFinReceived = 392,
    TimeFinSent = 400,
    NumFinSent = 402,
    ConnectionState = 410,
    IntervalDuration = 420
};
// Unknown values: "CounterId(" then the value as the stream writes ints, ")".
std::ostream& operator<<(std::ostream& os, CounterId id);
}  // namespace SessionInfo
}  // namespace TCP

}  // namespace Communication
}  // namespace Quandrel
