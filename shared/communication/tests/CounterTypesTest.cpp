// Counter identifiers print by name, and every other value still has a text.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "communication/CounterTypes.h"

using namespace Quandrel::Communication;

namespace {

// Casts the raw int to the identifier type and streams it, so the text comes from that type's
// operator<<, the same path any logging of the id takes; no range check happens before the cast,
// which is how the tests reach values outside the list.
template <class Id>
std::string Printed(int value) {
    std::ostringstream os;
    os << static_cast<Id>(value);
    return os.str();
}

// "100 PacketCount, 110 ByteCount" -> checks that each value prints its name.
template <class Id>
void ExpectNames(const std::string& table) {
    // Reads the table as whitespace-separated pairs of an int and a word, e.g. "100 PacketCount,
    // 110 ByteCount" gives (100, "PacketCount,") and then (110, "ByteCount").
    std::istringstream in(table);
    int value;
    std::string name;
    int seen = 0;
    // Extraction stops at the first pair that does not read as an int followed by a word, so
    // entries after that point go unchecked; well-formed tables are read to the end.
    while (in >> value >> name) {
        // Every name except the last carries the comma that separated it from the next entry;
        // "PacketCount," is trimmed to "PacketCount" before the comparison.
        if (!name.empty() && name.back() == ',') name.pop_back();
        // Streaming the value into the failure message shows which entry of a long table printed
        // the wrong text.
        EXPECT_EQ(Printed<Id>(value), name) << value;
        ++seen;
    }
    // Fails a table that yields no pair at all, such as one that begins with a word, which would
    // otherwise pass with nothing compared.
    EXPECT_GT(seen, 0);
}

// Holds the ids 100 to 160 that every traffic area shares. Each caller appends its own entries
// from 170 on, starting with ", " so the joined table still splits into pairs.
const char* const kTrafficCommon =
    "100 PacketCount, 110 ByteCount, 120 Timestamp, 130 TimestampFirst, 140 TimestampLast, "
    "150 FramesizeMinimum, 160 FramesizeMaximum";

TEST(CounterIds, EveryListedValuePrintsItsName) {
    // Frame, Stream and Trigger all end the shared list with IntervalDuration at 170.
    ExpectNames<Frame::CounterId>(std::string(kTrafficCommon) + ", 170 IntervalDuration");
    ExpectNames<Stream::CounterId>(std::string(kTrafficCommon) + ", 170 IntervalDuration");
    ExpectNames<Trigger::CounterId>(std::string(kTrafficCommon) + ", 170 IntervalDuration");
    // From 170 on the areas give the same number different names, so each area's table has to be
    // checked on its own.
    ExpectNames<SizeDistribution::CounterId>(std::string(kTrafficCommon) +
                                             ", 170 PacketCountBelowMinimum, 180 PacketCountAboveMaximum");
    ExpectNames<Latency::Basic::CounterId>(std::string(kTrafficCommon) +
                                           ", 170 MinimumLatency, 180 AverageLatency, 190 MaximumLatency, "
                                           "200 Jitter, 210 PacketCountInvalid, 220 IntervalDuration");
    ExpectNames<Latency::Tracker::CounterId>(
        std::string(kTrafficCommon) +
        ", 170 MinimumLatency, 180 AverageLatency, 190 MaximumLatency, 200 Jitter, 210 Resolution, "
        "220 RangeMinimum, 230 RangeMaximum, 240 BucketWidth, 250 BucketCount, 260 PacketCountInvalid, "
        "270 PacketCountBelowMinimum, 280 PacketCountAboveMaximum, 290 IntervalDuration");
    ExpectNames<OutOfSequence::CounterId>(std::string(kTrafficCommon) +
                                          ", 170 OutOfSequenceCount, 180 InvalidSequenceCount, "
                                          "190 IntervalDuration, 200 MissingPacketCount, 210 BiggestSequenceGap");
    // Capture's status ids use their own names from 120 on and do not share the traffic list.
    ExpectNames<Capture::StatusInfoId>("100 PacketCount, 110 ByteCount, 120 ErrorCount, 130 Duration, 140 State");
    // These ids jump between ranges (100s, 200s, 300s, 400s, 500s, 600 to 610, 700); only the
    // listed numbers are expected to print a name, and the gaps are covered by the fallback test.
    ExpectNames<HTTP::MultiClient::CounterId>(
        "100 Timestamp, 110 SnapshotInterval, 120 Finished, 200 RxBytes, 210 RxDuration, 220 RxTimeFirst, "
        "230 RxTimeLast, 250 TxBytes, 260 TxDuration, 270 TxTimeFirst, 280 TxTimeLast, 300 RxBytesTCP, "
        "310 RxSegmentsTCP, 320 RxDurationTCP, 330 RxTimeFirstTCP, 340 RxTimeLastTCP, 350 TxBytesTCP, "
        "360 TxSegmentsTCP, 370 TxDurationTCP, 380 TxTimeFirstTCP, 390 TxTimeLastTCP, 400 AverageRoundTripTime, "
        "410 MinimumRoundTripTime, 420 MaximumRoundTripTime, 430 Retransmissions, 510 ConnectionAttemptsStarted, "
        "520 ConnectionAttemptsSucceeded, 530 ConnectionAttemptsAborted, 540 ConnectionAttemptsRefused, "
        "550 SessionsActive, 560 SessionsFinished, 570 SessionsAborted, 580 SessionsResetByPeer, "
        "600 State_Closed, 601 State_Listen, 602 State_SynReceived, 603 State_SynSent, 604 State_Established, "
        "605 State_FinWait1, 606 State_FinWait2, 607 State_Closing, 608 State_CloseWait, 609 State_LastAck, "
        "610 State_TimeWait, 700 ConnectionTableSize");
    ExpectNames<HTTP::SessionInfo::CounterId>(
        "100 TimeFirstSnapshotCreated, 110 IntervalDuration, 120 TimeSnapshotCreated, 130 TimeSnapshotRequested, "
        "140 TimeFirstReceived, 150 TimeFirstSent, 160 TimeLastReceived, 170 TimeLastSent, 180 RxHeaderBytes, "
        "190 RxPayloadBytes, 200 TxHeaderBytes, 210 TxPayloadBytes, 220 AverageLatency, 230 MinimumLatency, "
        "240 MaximumLatency, 250 Jitter, 260 LatencySamples, 1000 SessionsStarted, 1010 SessionsFinished, "
        "1020 SessionsErrored");
    // Entries such as 232, 242, 312 and 362 sit between multiples of ten, and each must still
    // print its own name instead of a neighbour's.
    ExpectNames<TCP::SessionInfo::CounterId>(
        "100 TimeSnapshotCreated, 110 TimeFirstSnapshotCreated, 120 TimeSnapshotRequested, 130 RxSegments, "
        "140 RxOutOfOrder, 150 TxSegments, 160 RxHeaderBytes, 170 RxPayloadBytes, 180 TxHeaderBytes, "
        "190 TxPayloadBytes, 200 CurrentReceiverWindow, 210 MinimumReceiverWindow, 220 MaximumReceiverWindow, "
        "230 CurrentCongestionWindow, 232 CurrentFlightSize, 240 MinimumCongestionWindow, 242 MinimumFlightSize, "
        "250 MaximumCongestionWindow, 252 MaximumFlightSize, 260 CurrentSlowStartThreshold, "
        "270 MinimumSlowStartThreshold, 280 MaximumSlowStartThreshold, 290 RxtFast, 300 RxtExpired, "
        "310 CurrentRoundTripTime, 312 AverageRoundTripTime, 320 MinimumRoundTripTime, 330 MaximumRoundTripTime, "
        "340 TimeLastReceived, 350 TimeLastSent, 360 TimeSynReceived, 362 NumSynReceived, 370 TimeSynSent, "
        "372 NumSynSent, 380 TimeEstablished, 390 TimeFinReceived, 392 NumFinReceived, 400 TimeFinSent, "
        "402 NumFinSent, 410 ConnectionState, 420 IntervalDuration");
}

// Unlisted numbers go through each area's fallback, and the form differs: Frame writes
// "Frame.CounterId(n)", Trigger writes "Trigger::CounterId(n)", Stream writes "UNKNOWN" for every
// such number (0 and negatives included), and the others write "CounterId(n)".
TEST(CounterIds, UnlistedValuesPrintTheirAreaFallback) {
    // The int minimum shows that the fallback prints the whole negative number, "-2147483648",
    // without overflowing.
    const int kMin = std::numeric_limits<int>::min();
    // Each case holds text that was already computed, together with its expectation, so one
    // failing case does not stop the others from being compared.
    struct Case {
        std::string printed, expected;
    };
    // The rows built with Printed check that streaming gives the same fallback text as the Convert
    // functions; the last three show that 210 is PacketCountInvalid in Basic but Resolution in
    // Tracker.
    const Case cases[] = {
        {Frame::ConvertCounterId(static_cast<Frame::CounterId>(175)), "Frame.CounterId(175)"},
        {Frame::ConvertCounterId(static_cast<Frame::CounterId>(-7)), "Frame.CounterId(-7)"},
        {Stream::ConvertCounterId(static_cast<Stream::CounterId>(175)), "UNKNOWN"},
        {Stream::ConvertCounterId(static_cast<Stream::CounterId>(0)), "UNKNOWN"},
        {Stream::ConvertCounterId(static_cast<Stream::CounterId>(-3)), "UNKNOWN"},
        {Trigger::ConvertTriggerCounterId(static_cast<Trigger::CounterId>(-1)), "Trigger::CounterId(-1)"},
        {SizeDistribution::ConvertCounterId(static_cast<SizeDistribution::CounterId>(190)), "CounterId(190)"},
        {Latency::Basic::ConvertCounterId(static_cast<Latency::Basic::CounterId>(230)), "CounterId(230)"},
        {Latency::Tracker::ConvertCounterId(static_cast<Latency::Tracker::CounterId>(kMin)),
         "CounterId(-2147483648)"},
        {OutOfSequence::ConvertCounterId(static_cast<OutOfSequence::CounterId>(220)), "CounterId(220)"},
        {Capture::ConvertStatusInfoId(static_cast<Capture::StatusInfoId>(150)), "StatusInfoId(150)"},
        {Printed<Trigger::CounterId>(99), "Trigger::CounterId(99)"},
        {Printed<Stream::CounterId>(1), "UNKNOWN"},
        {Printed<TCP::SessionInfo::CounterId>(231), "CounterId(231)"},
        {Printed<HTTP::MultiClient::CounterId>(611), "CounterId(611)"},
        {Printed<HTTP::SessionInfo::CounterId>(1030), "CounterId(1030)"},
        // The same number means different counters in different areas.
        {Latency::Basic::ConvertCounterId(static_cast<Latency::Basic::CounterId>(210)), "PacketCountInvalid"},
        {Latency::Tracker::ConvertCounterId(static_cast<Latency::Tracker::CounterId>(210)), "Resolution"},
        {Capture::ConvertStatusInfoId(static_cast<Capture::StatusInfoId>(120)), "ErrorCount"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

// With std::hex set, the TCP and HTTP fallbacks print the number in the stream's base, so 255
// becomes "ff", while Frame's fallback stays decimal. A listed value such as CurrentFlightSize
// prints its name in any base.
TEST(CounterIds, HttpAndTcpFallbacksUseTheStreamsIntegerFormatOthersAlwaysDecimal) {
    std::ostringstream os;
    os << std::hex << static_cast<TCP::SessionInfo::CounterId>(255) << " "
       << static_cast<HTTP::MultiClient::CounterId>(255) << " " << static_cast<Frame::CounterId>(255) << " "
       << TCP::SessionInfo::CurrentFlightSize;
    EXPECT_EQ(os.str(), "CounterId(ff) CounterId(ff) Frame.CounterId(255) CurrentFlightSize");
}

}  // namespace
