#include "communication/CounterTypes.h"

#include <cstddef>
#include <ostream>

namespace Quandrel {
namespace Communication {
namespace {

// One name table per identifier enumeration. A table entry is spelled with
// NAMED(Scope, Enumerator), which takes the printed name from the enumerator
// itself, so a name can never drift from its value.
struct IdName {
    int value;
    const char* name;
};

#define NAMED(Scope, id) \
    IdName { static_cast<int>(Scope::id), #id }

// The seven identifiers every traffic area has.
template <class Id>
constexpr IdName kTrafficCommon[] = {
    NAMED(Id, PacketCount),      NAMED(Id, ByteCount),        NAMED(Id, Timestamp),        NAMED(Id, TimestampFirst),
    NAMED(Id, TimestampLast),    NAMED(Id, FramesizeMinimum), NAMED(Id, FramesizeMaximum),
};

// Per enumeration: `own`, its names beyond the shared seven, and `traffic`,
// whether the shared seven apply.
template <class Id>
struct AreaNames;

template <>
struct AreaNames<Frame::CounterId> {
    static constexpr bool traffic = true;
    static constexpr IdName own[] = {NAMED(Frame, IntervalDuration)};
};

template <>
struct AreaNames<Stream::CounterId> {
    static constexpr bool traffic = true;
    static constexpr IdName own[] = {NAMED(Stream, IntervalDuration)};
};

template <>
struct AreaNames<Trigger::CounterId> {
    static constexpr bool traffic = true;
    static constexpr IdName own[] = {NAMED(Trigger, IntervalDuration)};
};

template <>
struct AreaNames<SizeDistribution::CounterId> {
    static constexpr bool traffic = true;
    static constexpr IdName own[] = {
        NAMED(SizeDistribution, PacketCountBelowMinimum),
        NAMED(SizeDistribution, PacketCountAboveMaximum),
    };
};

template <>
struct AreaNames<Latency::Basic::CounterId> {
    static constexpr bool traffic = true;
    static constexpr IdName own[] = {
        NAMED(Latency::Basic, MinimumLatency), NAMED(Latency::Basic, AverageLatency),
        NAMED(Latency::Basic, MaximumLatency), NAMED(Latency::Basic, Jitter),
        NAMED(Latency::Basic, PacketCountInvalid), NAMED(Latency::Basic, IntervalDuration),
    };
};

template <>
struct AreaNames<Latency::Tracker::CounterId> {
    static constexpr bool traffic = true;
    static constexpr IdName own[] = {
        NAMED(Latency::Tracker, MinimumLatency),          NAMED(Latency::Tracker, AverageLatency),
        NAMED(Latency::Tracker, MaximumLatency),          NAMED(Latency::Tracker, Jitter),
        NAMED(Latency::Tracker, Resolution),              NAMED(Latency::Tracker, RangeMinimum),
        NAMED(Latency::Tracker, RangeMaximum),            NAMED(Latency::Tracker, BucketWidth),
        NAMED(Latency::Tracker, BucketCount),             NAMED(Latency::Tracker, PacketCountInvalid),
        NAMED(Latency::Tracker, PacketCountBelowMinimum), NAMED(Latency::Tracker, PacketCountAboveMaximum),
        NAMED(Latency::Tracker, IntervalDuration),
    };
};

template <>
struct AreaNames<OutOfSequence::CounterId> {
    static constexpr bool traffic = true;
    static constexpr IdName own[] = {
        NAMED(OutOfSequence, OutOfSequenceCount), NAMED(OutOfSequence, InvalidSequenceCount),
        NAMED(OutOfSequence, IntervalDuration),   NAMED(OutOfSequence, MissingPacketCount),
        NAMED(OutOfSequence, BiggestSequenceGap),
    };
};

template <>
struct AreaNames<Capture::StatusInfoId> {
    static constexpr bool traffic = false;
    static constexpr IdName own[] = {
        NAMED(Capture, PacketCount), NAMED(Capture, ByteCount), NAMED(Capture, ErrorCount),
        NAMED(Capture, Duration),    NAMED(Capture, State),
    };
};

template <>
struct AreaNames<HTTP::MultiClient::CounterId> {
    static constexpr bool traffic = false;
#define MC(id) NAMED(HTTP::MultiClient, id)
    static constexpr IdName own[] = {
        MC(Timestamp),
        MC(SnapshotInterval),
        MC(Finished),
        MC(RxBytes),
        MC(RxDuration),
        MC(RxTimeFirst),
        MC(RxTimeLast),
        MC(TxBytes),
        MC(TxDuration),
        MC(TxTimeFirst),
        MC(TxTimeLast),
        MC(RxBytesTCP),
        MC(RxSegmentsTCP),
        MC(RxDurationTCP),
        MC(RxTimeFirstTCP),
        MC(RxTimeLastTCP),
        MC(TxBytesTCP),
        MC(TxSegmentsTCP),
        MC(TxDurationTCP),
        MC(TxTimeFirstTCP),
        MC(TxTimeLastTCP),
        MC(AverageRoundTripTime),
        MC(MinimumRoundTripTime),
        MC(MaximumRoundTripTime),
        MC(Retransmissions),
        MC(ConnectionAttemptsStarted),
        MC(ConnectionAttemptsSucceeded),
        MC(ConnectionAttemptsAborted),
        MC(ConnectionAttemptsRefused),
        MC(SessionsActive),
        MC(SessionsFinished),
        MC(SessionsAborted),
        MC(SessionsResetByPeer),
        MC(State_Closed),
        MC(State_Listen),
        MC(State_SynReceived),
        MC(State_SynSent),
        MC(State_Established),
        MC(State_FinWait1),
        MC(State_FinWait2),
        MC(State_Closing),
        MC(State_CloseWait),
        MC(State_LastAck),
        MC(State_TimeWait),
        MC(ConnectionTableSize),
    };
#undef MC
};

template <>
struct AreaNames<TCP::SessionInfo::CounterId> {
    static constexpr bool traffic = false;
#define TS(id) NAMED(TCP::SessionInfo, id)
    static constexpr IdName own[] = {
        TS(TimeSnapshotCreated),
        TS(TimeFirstSnapshotCreated),
        TS(TimeSnapshotRequested),
        TS(RxSegments),
        TS(RxOutOfOrder),
        TS(TxSegments),
        TS(RxHeaderBytes),
        TS(RxPayloadBytes),
        TS(TxHeaderBytes),
        TS(TxPayloadBytes),
        TS(CurrentReceiverWindow),
        TS(MinimumReceiverWindow),
        TS(MaximumReceiverWindow),
        TS(CurrentCongestionWindow),
        TS(CurrentFlightSize),
        TS(MinimumCongestionWindow),
        TS(MinimumFlightSize),
        TS(MaximumCongestionWindow),
        TS(MaximumFlightSize),
        TS(CurrentSlowStartThreshold),
        TS(MinimumSlowStartThreshold),
        TS(MaximumSlowStartThreshold),
        TS(RxtFast),
        TS(RxtExpired),
        TS(CurrentRoundTripTime),
        TS(AverageRoundTripTime),
        TS(MinimumRoundTripTime),
        TS(MaximumRoundTripTime),
        TS(TimeLastReceived),
        TS(TimeLastSent),
        TS(TimeSynReceived),
        TS(NumSynReceived),
        TS(TimeSynSent),
        TS(NumSynSent),
        TS(TimeEstablished),
        TS(TimeFinReceived),
        TS(NumFinReceived),
        TS(TimeFinSent),
        TS(NumFinSent),
        TS(ConnectionState),
        TS(IntervalDuration),
    };
#undef TS
};

#undef NAMED

template <std::size_t N>
const char* Search(const IdName (&table)[N], int value) {
    for (const IdName& entry : table)
        if (entry.value == value) return entry.name;
    return nullptr;
}

// The printed name of `id`, or null for a value its area does not list.
template <class Id>
const char* NameOf(Id id) {
    const int value = static_cast<int>(id);
    if constexpr (AreaNames<Id>::traffic) {
        if (const char* name = Search(kTrafficCommon<Id>, value)) return name;
    }
    return Search(AreaNames<Id>::own, value);
}

// The name, or `prefix`, the value in signed decimal and ")".
template <class Id>
std::string NameOr(Id id, const char* prefix) {
    if (const char* name = NameOf(id)) return name;
    return prefix + std::to_string(static_cast<int>(id)) + ")";
}

// The name, or "CounterId(" and the value formatted by the stream itself.
template <class Id>
std::ostream& PrintWithStreamFormat(std::ostream& os, Id id) {
    if (const char* name = NameOf(id)) return os << name;
    return os << "CounterId(" << static_cast<int>(id) << ")";
}

}  // namespace

namespace Frame {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "Frame.CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace Frame

namespace Stream {
std::string ConvertCounterId(const CounterId& id) {
    const char* name = NameOf(id);
    return name ? name : "UNKNOWN";
}
std::ostream& operator<<(std::ostream& os, const CounterId& id) { return os << ConvertCounterId(id); }
}  // namespace Stream

namespace Trigger {
std::string ConvertTriggerCounterId(CounterId id) { return NameOr(id, "Trigger::CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertTriggerCounterId(id); }
}  // namespace Trigger

namespace SizeDistribution {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace SizeDistribution

namespace Latency {
namespace Basic {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace Basic
namespace Tracker {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace Tracker
}  // namespace Latency

namespace OutOfSequence {
std::string ConvertCounterId(CounterId id) { return NameOr(id, "CounterId("); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace OutOfSequence

namespace Capture {
std::string ConvertStatusInfoId(StatusInfoId id) { return NameOr(id, "StatusInfoId("); }
std::ostream& operator<<(std::ostream& os, StatusInfoId id) { return os << ConvertStatusInfoId(id); }
}  // namespace Capture

namespace HTTP {
namespace MultiClient {
std::ostream& operator<<(std::ostream& os, CounterId id) { return PrintWithStreamFormat(os, id); }
}  // namespace MultiClient
}  // namespace HTTP

namespace TCP {
namespace SessionInfo {
std::ostream& operator<<(std::ostream& os, CounterId id) { return PrintWithStreamFormat(os, id); }
}  // namespace SessionInfo
}  // namespace TCP

}  // namespace Communication
}  // namespace Quandrel
