// The TCP session information and its results against an in-process
// server: the live state with its ERROR record, the kept segment size and
// algorithm, the snapshot made with it, how replies decode (and what a
// malformed one leaves), and the history's merge of successive replies.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/detail/ResultsRefresh.h"
#include "api/tcp/TCPConnectionState.h"
#include "rpc/Logging.h"
#include "rpc/tests/LogCapture.h"
#include "TcpWorld.h"

namespace {
namespace tcp_session {

using namespace TcpWorld;
using Quandrel::RPC::Pack;
using Quandrel::RPC::RecursiveAttribute;
using Id = T::CounterId;

// Wraps the members in one list node; replies below are built as such trees so the server sends
// them as given instead of packing a model record.
RecursiveAttribute List(std::vector<RecursiveAttribute> members) { return RecursiveAttribute(std::move(members)); }
// Builds the counter-map node as a pair of an INT32 identifier array and an INT64 value array. For
// example, Arrays({130}, {3}) gives a list of [{130}, {3}]; arrays of unequal length are accepted
// here, so malformed maps can be sent.
RecursiveAttribute Arrays(std::vector<int> ids, std::vector<long long> values) {
    return List({RecursiveAttribute(std::move(ids)), RecursiveAttribute(std::move(values))});
}

// Keeps only the ERROR-level messages, in capture order, so a case can compare its whole error
// output against zero or one expected line.
std::vector<std::string> Errors(LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& r : log.records())
        if (r.first == Quandrel::Logging::ERROR) out.push_back(r.second);
    return out;
}

TEST(TcpSessionInfo, TheLiveStateIsAskedEveryTimeAndOneOutsideReadsClosedWithAnError) {
    std::optional<LogCapture> log;  // one per case; declared first, it outlives the threads that log
    World w;
    API::TCPSessionInfo* tcp = w.tcp();
    // Each row gives the state number the server answers, the state expected back, and whether
    // "Invalid connection state: N" must be logged. In the table, 1, 5 and 11 decode without a
    // log, while 0, 12 and -1 all read as CLOSED with one error.
    const struct {
        int reply;
        API::TCPConnectionState state;
        bool logged;
    } cases[] = {
        {5, API::TCPConnectionState::ESTABLISHED, false}, {11, API::TCPConnectionState::TIME_WAIT, false},
        {1, API::TCPConnectionState::CLOSED, false},      {0, API::TCPConnectionState::CLOSED, true},
        {12, API::TCPConnectionState::CLOSED, true},      {-1, API::TCPConnectionState::CLOSED, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        w.edit([&](Model& m) { m.state = c.reply; });
        // Replacing the capture per case means the next comparison sees only the records of this
        // case's single read.
        log.emplace(Quandrel::Logging::ERROR);
        // Clears the journal so the count of 1 below shows the state is requested on every call,
        // not kept from an earlier case.
        w.peer.forget();
        EXPECT_EQ(tcp->ConnectionStateGet(), c.state);
        EXPECT_EQ(w.peer.count("TCP.SessionInfo.GetConnectionState"), 1u);
        const std::vector<std::string> expected =
            c.logged ? std::vector<std::string>{"Invalid connection state: " + std::to_string(c.reply)}
                     : std::vector<std::string>{};
        EXPECT_EQ(Errors(*log), expected);
    }
}

TEST(TcpSessionInfo, SegmentSizeAndAlgorithmAreKeptOnlyOnceAReadSucceeded) {
    World w;
    API::TCPSessionInfo* tcp = w.tcp();
    // The chain names TechnicalError, so the client raises API::TechnicalError. The failed read
    // must not leave a value behind.
    w.peer.fail("TCP.SessionInfo.GetMaximumSegmentSize", {"TechnicalError"}, "busy");
    EXPECT_THROW(tcp->MaximumSegmentSizeGet(), API::TechnicalError);
    w.peer.clear("TCP.SessionInfo.GetMaximumSegmentSize");
    EXPECT_EQ(tcp->MaximumSegmentSizeGet(), 1460);
    EXPECT_EQ(tcp->MaximumSegmentSizeGet(), 1460);
    // The count is 2: the failed read and the first successful one. The second 1460 comes from the
    // kept value, with no new request.
    EXPECT_EQ(w.peer.count("TCP.SessionInfo.GetMaximumSegmentSize"), 2u);

    w.edit([](Model& m) { m.algorithm = "cubic"; });
    try {
        tcp->CongestionAvoidanceAlgorithmGet();
        ADD_FAILURE() << "parsed";
    } catch (const API::PrivateExceptions::InvalidCongestionAvoider& e) {
        EXPECT_EQ(e.getInfo(), "cubic");
    }
    w.edit([](Model& m) { m.algorithm = "NewReno"; });
    EXPECT_EQ(tcp->CongestionAvoidanceAlgorithmGet(), API::TCPCongestionAvoidanceAlgorithm::NewReno);
    w.edit([](Model& m) { m.algorithm = "sack"; });
    // The model now says "sack", yet the kept NewReno is returned. The count of 2 is the refused
    // "cubic" read plus the one that parsed.
    EXPECT_EQ(tcp->CongestionAvoidanceAlgorithmGet(), API::TCPCongestionAvoidanceAlgorithm::NewReno);
    EXPECT_EQ(w.peer.count("TCP.SessionInfo.GetCongestionAvoidanceAlgorithm"), 2u);
}

TEST(TcpSessionInfo, AFailingSnapshotKeepsNothingAndTheParentsTeardownSendsNoTcpCommand) {
    World w;
    w.peer.fail("TCP.SessionInfo.GetCumulativeSnapshot", {"TechnicalError"}, "no counters");
    EXPECT_THROW(w.info->TcpSessionInfoGet(), API::TechnicalError);
    w.peer.clear("TCP.SessionInfo.GetCumulativeSnapshot");
    API::TCPSessionInfo* tcp = w.info->TcpSessionInfoGet();
    // Two creates: the failed snapshot read discarded the first TCP object, and the retry made a
    // new one.
    EXPECT_EQ(w.peer.count("TCP.SessionInfo.Create"), 2u);
    EXPECT_EQ(w.info->TcpSessionInfoGet(), tcp);
    // Makes the history child, so the teardown below has TCP children to finalise.
    tcp->ResultHistoryGet();
    w.peer.forget();
    w.client->HttpSessionInfoDestroy();
    // The destroy is sent without waiting for its reply, so the test waits for it to arrive. The
    // journal then holds only the HTTP destroy, with no TCP command for the TCP children.
    ASSERT_TRUE(w.peer.awaitCount("HTTP.SessionInfo.Destroy", 1));
    EXPECT_EQ(w.peer.names(), std::vector<std::string>{"HTTP.SessionInfo.Destroy"});
}

TEST(TcpSessionInfo, TheHistoryGoesBeforeTheSnapshotAndTheTcpObjectBeforeTheHttpResults) {
    // Started at the teardown; declared first, it outlives the threads that
    // log the destroy commands, which are sent without waiting for replies.
    std::optional<LogCapture> log;
    World w;
    w.tcp()->ResultHistoryGet();
    log.emplace(Quandrel::Logging::TRACE);
    w.client->HttpSessionInfoDestroy();
    std::vector<std::string> finalized;
    for (const auto& r : log->records())
        if (r.second.find("Finalizing ") == 0) finalized.push_back(r.second);
    // Five finalisations are expected. The first is not checked; the order of the rest shows the
    // TCP object before its history and snapshot, and all of them before the HTTP snapshot.
    ASSERT_EQ(finalized.size(), 5u);
    EXPECT_NE(finalized[1].find("TCPSessionInfo"), std::string::npos) << finalized[1];
    EXPECT_NE(finalized[2].find("TCPResultHistory"), std::string::npos) << finalized[2];
    EXPECT_NE(finalized[3].find("TCPResultSnapshot"), std::string::npos) << finalized[3];
    EXPECT_NE(finalized[4].find("HTTPResultSnapshot"), std::string::npos) << finalized[4];
}

// ---- Decoding: a reply read into a fresh record, changing nothing when it
// fails. ----

TEST(TcpReplies, MalformedRecordsChangeNothingAndWellFormedOnesReplaceTheMap) {
    World w;
    API::TCPResultSnapshot* snapshot = w.tcp()->ResultGet();
    Map first;
    first[Id::RxSegments] = 1;
    first[Id::TxSegments] = 2;
    // Sets the server's snapshot record to stamp 9. By the expectations below, identifier 130
    // reads back as RxSegments and 150 as TxSegments.
    w.serve(first, 9);
    snapshot->Refresh();
    const char* read = "TCP.SessionInfo.GetCumulativeSnapshot";
    // Each reply here must be refused. A null error means any exception passes and its text is not
    // checked.
    const struct {
        const char* label;
        RecursiveAttribute reply;
        const char* error;
    } refused[] = {
        {"unequal arrays", List({Pack(10LL), Arrays({130, 150, 160}, {3, 4})}),
         "Deserialization failed for std::map: number of keys != number of values."},
        {"one child", List({Pack(10LL)}), nullptr},
        {"empty time stamp", List({RecursiveAttribute(std::vector<long long>{}), Arrays({130}, {3})}), nullptr},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.label);
        w.peer.answer(read, c.reply);
        try {
            snapshot->Refresh();
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            if (c.error != nullptr) {
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
        }
        // After every refused reply, the stamp 9 and the Tx count 2 of the accepted map remain, so
        // decoding writes nothing until the whole record is read.
        EXPECT_EQ(snapshot->RefreshTimestampGet(), 9);
        EXPECT_EQ(snapshot->TxSegmentCountTotalGet(), 2);
    }
    // A repeated identifier keeps its last value; a third child is ignored;
    // a counter of the earlier reply that this one lacks is gone.
    w.peer.answer(read, List({Pack(11LL), Arrays({130, 130, 105}, {3, 4, 5}), Pack(1LL)}));
    snapshot->Refresh();
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 11);
    // For the two values under 130 (3, then 4), the last one, 4, is kept.
    EXPECT_EQ(snapshot->RxSegmentCountTotalGet(), 4);
    // TxSegments was in the earlier map but not this one. It now raises CounterUnavailable instead
    // of returning the old 2, because the whole map was replaced.
    EXPECT_THROW(snapshot->TxSegmentCountTotalGet(), API::PrivateExceptions::CounterUnavailable);
    std::ostringstream printed;
    // A number with no counter name prints as the number inside "CounterId(...)".
    printed << static_cast<Id>(105);
    EXPECT_EQ(printed.str(), "CounterId(105)");
    // update replaces the map locally and keeps the refresh time stamp.
    snapshot->update(Map());
    EXPECT_THROW(snapshot->RxSegmentCountTotalGet(), API::PrivateExceptions::CounterUnavailable);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 11);
}

TEST(TcpReplies, ABatchedReplyDecodesAsASingleOne) {
    World w;
    // The group holds the same snapshot returned on the next line, so refreshing the group updates
    // the object checked below.
    std::vector<API::AbstractRefreshableResult*> group{w.tcp()->ResultGet()};
    API::TCPResultSnapshot* snapshot = w.tcp()->ResultGet();
    const char* batch = "TCP.SessionInfo.GetCumulativeSnapshot/Batch";
    // The batched reply is a list with one record per refreshed result. Here the single record is
    // read exactly as a plain reply: 150→1 gives Tx 1, and 130→2 then 3 gives Rx 3.
    w.peer.answer(batch, List({List({Pack(12LL), Arrays({150, 130, 130}, {1, 2, 3})})}));
    API::Detail::ResultsRefresh(group);
    EXPECT_EQ(snapshot->RxSegmentCountTotalGet(), 3);
    EXPECT_EQ(snapshot->TxSegmentCountTotalGet(), 1);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 12);
    const struct {
        const char* label;
        RecursiveAttribute reply;
    } refused[] = {
        {"unequal arrays", List({List({Pack(13LL), Arrays({130, 150}, {4})})})},
        {"a map of one array", List({List({Pack(13LL), List({RecursiveAttribute(std::vector<int>{130})})})})},
        {"ids of another kind", List({List({Pack(13LL), List({RecursiveAttribute(std::vector<long long>{130}),
                                                              RecursiveAttribute(std::vector<long long>{4})})})})},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.label);
        w.peer.answer(batch, c.reply);
        // Each refused batch throws and leaves stamp 12 and Rx 3 from the accepted batch.
        EXPECT_ANY_THROW(API::Detail::ResultsRefresh(group));
        EXPECT_EQ(snapshot->RefreshTimestampGet(), 12);
        EXPECT_EQ(snapshot->RxSegmentCountTotalGet(), 3);
    }
}

// ---- The history's merge, through AcceptResult. ----

// A map with the time stamp `stamp` (none below 0) and RxSegments `n`.
Map Sample(long long stamp, long long n = 0) {
    // A negative stamp leaves out the time-stamp counter, making a sample the merge cannot date.
    Map m;
    if (stamp >= 0) m[Id::TimeSnapshotCreated] = stamp;
    m[Id::RxSegments] = n;
    return m;
}

std::vector<long long> Stamps(const std::vector<API::TCPResultData*>& samples) {
    std::vector<long long> out;
    for (auto* s : samples) out.push_back(s->TimestampGet());
    return out;
}

// The merge compares each incoming sample only with the newest stored one. An equal stamp updates
// that sample in place; any other stamp is appended, even an older one or one equal to an earlier
// sample.
TEST(TcpHistoryMerge, RepliesMergeByTheNewestSampleOnly) {
    const struct {
        const char* label;
        std::vector<std::vector<Map>> replies;  // cumulative maps of successive replies
        std::vector<long long> stamps;
        std::vector<long long> segments;
    } cases[] = {
        {"running sample updated in place", {{Sample(10, 1), Sample(20, 2)}, {Sample(20, 5), Sample(30, 6)}},
         {10, 20, 30}, {1, 5, 6}},
        {"an older stamp is appended", {{Sample(10), Sample(20)}, {Sample(5)}}, {10, 20, 5}, {0, 0, 0}},
        {"an older equal stamp is appended", {{Sample(10), Sample(20)}, {Sample(10, 7)}}, {10, 20, 10}, {0, 0, 7}},
        {"empty replies change nothing", {{Sample(10)}, {}, {}}, {10}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        API::TCPResultHistory* history = w.tcp()->ResultHistoryGet();
        history->Clear();
        long long refresh = 100;
        // Each reply gets the next refresh stamp (101, 102 and so on), and the same maps are given
        // as both lists, so both lists must show the same stamps.
        for (const auto& maps : c.replies) history->AcceptResult(T::History(++refresh, maps, maps));
        EXPECT_EQ(Stamps(history->CumulativeGet()), c.stamps);
        EXPECT_EQ(Stamps(history->IntervalGet()), c.stamps);
        std::vector<long long> segments;
        for (auto* s : history->CumulativeGet()) segments.push_back(s->RxSegmentCountTotalGet());
        EXPECT_EQ(segments, c.segments);
        // Empty replies still move the refresh stamp, so the last case ends at 103.
        EXPECT_EQ(history->RefreshTimestampGet(), refresh);
    }
}

TEST(TcpHistoryMerge, AMissingTimeStampStopsTheMergeWhereItIs) {
    World w;
    API::TCPResultHistory* history = w.tcp()->ResultHistoryGet();
    history->Clear();
    history->AcceptResult(T::History(1, {Sample(10)}, {Sample(10)}));
    // The pointer is kept to show that the in-place update changes the same object rather than
    // replacing it.
    API::TCPResultData* held = history->CumulativeGetByIndex(0);
    try {
        // Trace: Sample(10, 3) matches the newest stamp 10 and sets Rx to 3 in place. Sample(-1)
        // has no stamp, so map::at throws. Sample(12) is never appended, and the interval list is
        // left at its one sample.
        history->AcceptResult(T::History(2, {Sample(11)}, {Sample(10, 3), Sample(-1), Sample(12)}));
        ADD_FAILURE() << "merged";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "map::at");
    }
    // The refresh stamp was already set to 2 before the failure, so it does not roll back.
    EXPECT_EQ(history->RefreshTimestampGet(), 2);
    EXPECT_EQ(Stamps(history->CumulativeGet()), (std::vector<long long>{10}));
    EXPECT_EQ(held->RxSegmentCountTotalGet(), 3);
    EXPECT_EQ(history->IntervalLengthGet(), 1u);

    // A first sample without one enters an empty list; the next merge into
    // that list cannot compare and fails until the list is cleared.
    history->Clear();
    history->AcceptResult(T::History(3, {}, {Sample(-1)}));
    EXPECT_EQ(history->CumulativeLengthGet(), 1u);
    // Here the error is CounterUnavailable, not the std::out_of_range that an incoming map without
    // a stamp raised above.
    EXPECT_THROW(history->AcceptResult(T::History(4, {}, {Sample(10)})), API::PrivateExceptions::CounterUnavailable);
    history->Clear();
    history->AcceptResult(T::History(5, {}, {Sample(10)}));
    EXPECT_EQ(Stamps(history->CumulativeGet()), (std::vector<long long>{10}));
}

TEST(TcpHistoryMerge, LatestLookupsAndSamplingSettings) {
    World w;
    API::TCPResultHistory* history = w.tcp()->ResultHistoryGet();
    history->Clear();
    // Asking for the latest sample of an empty list raises the API's OutOfRange.
    EXPECT_THROW(history->IntervalLatestGet(), API::PrivateExceptions::OutOfRange);
    history->AcceptResult(T::History(1, {Sample(10)}, {Sample(10)}));
    EXPECT_EQ(history->IntervalLatestGet()->TimestampGet(), 10);
    history->AcceptResult(T::History(2, {Sample(20), Sample(30)}, {Sample(20)}));
    EXPECT_EQ(history->IntervalLatestGet()->TimestampGet(), 20);
    EXPECT_EQ(history->CumulativeLatestGet()->TimestampGet(), 20);
    // The cumulative list holds 10 and 20, so index 2 is past its end.
    EXPECT_THROW(history->CumulativeGetByIndex(2), API::PrivateExceptions::OutOfRange);

    w.peer.forget();
    EXPECT_EQ(history->SamplingIntervalDurationGet(), 1000000000);
    // The second read sends no request; the journal below lists the duration request only once.
    EXPECT_EQ(history->SamplingIntervalDurationGet(), 1000000000);
    EXPECT_EQ(history->SamplingBufferLengthGet(), 10);
    history->SamplingBufferLengthSet(6);
    // Setting the buffer length sends the command but keeps the stored samples.
    EXPECT_EQ(history->CumulativeLengthGet(), 2u);
    history->SamplingIntervalDurationSet(5);
    EXPECT_EQ(history->SamplingIntervalDurationGet(), 5);
    // Setting the duration empties both lists. The refresh stamp stays at 2, and the next duration
    // read returns 5 with no request.
    EXPECT_EQ((std::vector<std::size_t>{history->CumulativeLengthGet(), history->IntervalLengthGet()}),
              (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(history->RefreshTimestampGet(), 2);
    EXPECT_EQ(w.peer.names(), (std::vector<std::string>{
                                  "TCP.SessionInfo.GetIntervalDuration", "TCP.SessionInfo.GetBufferLength",
                                  "TCP.SessionInfo.SetIntervalBufferLength", "TCP.SessionInfo.SetIntervalDuration"}));
}

}  // namespace tcp_session
}  // namespace
