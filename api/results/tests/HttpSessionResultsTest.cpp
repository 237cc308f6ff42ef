// The results of one HTTP exchange against a test server: the session
// counters as snapshot and samples read them (totals, rates, durations by
// kind, average speed by owner and method, relative times, wrapping sums),
// the history's merge (in place, a time stamp added, the first map of an
// empty list too, a new interval emptying it), the snapshot's two time
// stamps, a failed refresh and short and long batches.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ResultsRefresh.h"
#include "api/http/HTTPClient.h"
#include "api/http/HTTPServer.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/HTTPResultData.h"
#include "api/results/HTTPResultHistory.h"
#include "api/results/HTTPResultSnapshot.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "communication/HTTPTypes.h"
#include "HttpResultsTestSupport.h"

namespace {
namespace http_session_results {

namespace H = Quandrel::Communication::HTTP;
namespace SI = H::SessionInfo;
using TrafficServer::RemoteId;
using HttpResultsTest::Pairs;

// Builds a session-information map from pairs, order and duplicates kept.
SI::CounterMap Map(const Pairs& pairs) { return HttpResultsTest::MapOf<SI::CounterMap>(pairs); }

// What the peer answers, per session information id (700 the client's,
// 701 and up the server's keys).
struct Model {
    // Taken through locked in the peer handlers and by World::edit.
    std::mutex mutex;
    // Answered by GetMethod; the average speed picks its direction from it.
    std::string method = "GET";
    // Keyed by session information id; an id never set reads a default Result.
    std::map<long long, SI::Result> snapshots;
    std::deque<SI::History> histories;  // one per history read, then empty ones
    // Served by the sampling getters and overwritten by their setters, so a set is visible in the
    // next get.
    long long interval = 1000000000;
    long long buffer = 600;
    // Each CreateServerInfoForClient takes this and increments it: the first server key gets 701,
    // the next 702.
    long long nextServerInfo = 701;
};

TrafficServer::Server::Options Serving(std::shared_ptr<Model> m, std::set<std::string> omit = {}) {
    TrafficServer::Server::Options options;
    options.omit = std::move(omit);
    options.extra = [m](TrafficServer::Server& peer) {
        // Wraps a handler so it runs under the model's mutex; the wrapped one receives the
        // arguments unchanged.
        auto locked = [m](auto f) {
            return [m, f](auto&&... a) {
                std::lock_guard<std::mutex> lock(m->mutex);
                return f(a...);
            };
        };
        // Fixed ids: the client 600, the server 650, the client's session information 700.
        peer.serve<H::Client::Create>([](const RemoteId&) { return RemoteId(600); });
        peer.serve<H::Client::Destroy>([](const RemoteId&) {});
        peer.serve<H::Server::Create>([](const RemoteId&) { return RemoteId(650); });
        peer.serve<H::Server::Destroy>([](const RemoteId&) {});
        peer.serve<SI::CreateClientInfo>([](const RemoteId&) { return RemoteId(700); });
        peer.serve<SI::CreateServerInfoForClient>(
            locked([m](const RemoteId&, const std::string&) { return RemoteId(m->nextServerInfo++); }));
        peer.serve<SI::Destroy>([](const RemoteId&) {});
        // Every session answers request type Size with value 1000.
        peer.serve<SI::GetRequestType>([](const RemoteId&) { return H::RequestType::Size; });
        peer.serve<SI::GetRequestValue>([](const RemoteId&) { return 1000LL; });
        peer.serve<SI::GetMethod>(locked([m](const RemoteId&) { return m->method; }));
        // operator[] under the lock: an unknown id reads a default Result.
        auto snapshot = locked([m](const RemoteId& id) { return m->snapshots[id.asInt64()]; });
        peer.serve<SI::GetCumulativeSnapshot>(snapshot);
        // Batch form: one Result per id, in request order.
        peer.serve<Quandrel::Communication::Batch<Quandrel::Communication::Bound<SI::GetCumulativeSnapshot>>>(
            [snapshot](const std::vector<RemoteId>& ids) {
                std::vector<SI::Result> out;
                for (const auto& id : ids) out.push_back(snapshot(id));
                return out;
            });
        // Pops one queued reply per read; an empty queue answers an empty History.
        peer.serve<SI::GetCombinedSnapshotHistory>(locked([m](const RemoteId&) {
            if (m->histories.empty()) return SI::History();
            SI::History h = m->histories.front();
            m->histories.pop_front();
            return h;
        }));
        peer.serve<SI::GetIntervalDuration>(locked([m](const RemoteId&) { return m->interval; }));
        peer.serve<SI::GetBufferLength>(locked([m](const RemoteId&) { return m->buffer; }));
        peer.serve<SI::SetIntervalDuration>(locked([m](const RemoteId&, long long v) { m->interval = v; }));
        peer.serve<SI::SetIntervalBufferLength>(locked([m](const RemoteId&, long long v) { m->buffer = v; }));
    };
    return options;
}

struct World {
    // model is declared before peer and so is built first, which this initialiser needs.
    explicit World(std::set<std::string> omit = {}) : peer(Serving(model, std::move(omit))) {}

    template <class F>
    void edit(F change) {
        std::lock_guard<std::mutex> lock(model->mutex);
        change(*model);
    }
    // The next history read answers these interval and cumulative maps.
    void queue(long long stamp, std::vector<Pairs> interval, std::vector<Pairs> cumulative) {
        SI::History h;
        h.timestamp = stamp;
        for (const auto& p : interval) h.interval.push_back(Map(p));
        for (const auto& p : cumulative) h.cumulative.push_back(Map(p));
        edit([&](Model& m) { m.histories.push_back(h); });
    }

    std::shared_ptr<Model> model = std::make_shared<Model>();
    TrafficServer::Server peer;
    Connected::Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
};

using HttpResultsTest::Raised;

using HttpResultsTest::Attribute;

// A sample of the client's history: the first cumulative one, or the
// first interval one.
API::HTTPResultData* Sample(World& w, const Pairs& counters, bool cumulative) {
    // Queues the reply before the client exists, because getting the new client's history reads it
    // at once.
    if (cumulative)
        w.queue(1, {}, {counters});
    else
        w.queue(1, {counters}, {});
    // Each call adds a new client, so a second Sample in one World reads the next queued reply.
    API::HTTPResultHistory* history = w.port->ProtocolHttpClientAdd()->ResultHistoryGet();
    return cumulative ? history->CumulativeGetByIndex(0) : history->IntervalGetByIndex(0);
}

// The total adds counters 180 and 190, e.g. 100 + 900 = 1000; the cumulative rate divides it by
// 160 minus 140, 1000 bytes over 3000 - 1000 = 2000 ns being 5e8 bytes a second; an interval
// sample divides by 110 instead, 1000 over 1000000000 giving 1000.
TEST(HttpSessionData, TotalsRatesAndDurationsByKind) {
    // A zero total gives rate 0 even without time stamps, yet a non-zero total without 160 raises
    // naming TimeLastReceived; equal time stamps give the byte count itself; LLONG_MAX + 1 wraps
    // to LLONG_MIN, which over one second is also the rate; of two 180 entries the first, 1,
    // counts.
    const struct {
        const char* label;
        bool cumulative;
        Pairs counters;
        long long rxTotal;
        double rxByteRate;    // bytes per second
        std::string rxError;  // what the rate raises instead
    } cases[] = {
        {"nothing moved and no time stamps: a zero rate", true, {{180, 0}, {190, 0}}, 0, 0, ""},
        {"1000 bytes over 2000 ns", true, {{180, 100}, {190, 900}, {140, 1000}, {160, 3000}}, 1000, 5e8, ""},
        {"equal first and last: the size over no time", true, {{180, 0}, {190, 1000}, {140, 7}, {160, 7}}, 1000,
         1000, ""},
        {"an interval sample takes its interval", false, {{180, 0}, {190, 1000}, {110, 1000000000}}, 1000, 1000, ""},
        {"an interval sample without its interval", false, {{180, 0}, {190, 1000}, {140, 1}, {160, 2}}, 1000, -1,
         "The counter IntervalDuration is unavailable"},
        {"a cumulative sample reads the last time stamp first", true, {{180, 5}, {190, 5}}, 10, -1,
         "The counter TimeLastReceived is unavailable"},
        {"sums wrap in 64 bits", true, {{180, LLONG_MAX}, {190, 1}, {140, 0}, {160, 1000000000}}, LLONG_MIN,
         static_cast<double>(LLONG_MIN), ""},
        {"an identifier twice: the first counts", true, {{180, 1}, {180, 50}, {190, 0}, {140, 1}, {160, 1000000001}},
         1, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        API::HTTPResultData* data = Sample(w, c.counters, c.cumulative);
        // The total is checked even in the raising cases: it needs no time stamps.
        EXPECT_EQ(data->RxByteCountTotalGet(), c.rxTotal);
        // An empty error text means the rate must answer.
        if (!c.rxError.empty())
            EXPECT_EQ(Raised([&] { data->RxByteCountRateGet(); }), c.rxError);
        else
            EXPECT_DOUBLE_EQ(data->RxByteCountRateGet().ByteRateGet(), c.rxByteRate);
    }
}

TEST(HttpSessionData, AMissingCounterIsNamedHeaderFirst) {
    World w;
    // Only 190 and 210 are served; 180 is absent.
    API::HTTPResultData* data = Sample(w, {{190, 10}, {210, 10}}, true);
    // Header, total and rate each raise naming RxHeaderBytes: the total and the rate reach the
    // header counter before anything else.
    for (const auto& read : std::vector<std::function<void()>>{[&] { data->RxByteCountHeaderGet(); },
                                                               [&] { data->RxByteCountTotalGet(); },
                                                               [&] { data->RxByteCountRateGet(); }})
        EXPECT_EQ(Raised(read), "The counter RxHeaderBytes is unavailable");
    // The payload counter 190 alone answers.
    EXPECT_EQ(data->RxByteCountPayloadGet(), 10);
    EXPECT_EQ(Raised([&] { data->TxByteCountTotalGet(); }), "The counter TxHeaderBytes is unavailable");
    // Latency's counter is absent, yet the getter answers the caller's default instead of raising.
    EXPECT_EQ(data->LatencyMaximumGet(-1), -1);
    // The description shows Latency.Maximum alike for this map and for one holding only 240 at 0;
    // the second Sample adds another client and reads the next queued reply.
    EXPECT_EQ(Attribute(*data, "Latency.Maximum"), Attribute(*Sample(w, {{240, 0}}, true), "Latency.Maximum"));
}

// Tx.Time.First is 150 minus 100: 2500 - 1000 shows as Duration(1500); 150 at 0 shows "(not
// available)"; 150 without 100 shows "(unavailable)".
TEST(HttpSessionData, RelativeTimesInTheDescription) {
    const struct {
        Pairs counters;
        std::string text;
    } cases[] = {
        {{{150, 0}, {100, 1000}}, "(not available)"},
        {{{150, 2500}, {100, 1000}}, API::Detail::ToText(API::Duration(1500))},
        {{{150, 2500}}, "(unavailable)"},
    };
    for (const auto& c : cases) {
        World w;
        EXPECT_EQ(Attribute(*Sample(w, c.counters, true), "Tx.Time.First"), c.text);
    }
}

// Owner × method: the rate the average data speed is.
TEST(HttpSessionData, AverageSpeedByOwnerAndMethod) {
    // 4000 bytes received (190) and 1000 sent (210), each over 0 to 1000000000 between 140 and 160
    // or 150 and 170.
    const Pairs counters = {{180, 0}, {190, 4000}, {200, 0}, {210, 1000}, {140, 0}, {160, 1000000000},
                            {150, 0}, {170, 1000000000}};
    const struct {
        const char* method;
        bool clientSide;
        double byteRate;  // 4000 received, 1000 sent, in one second
    } cases[] = {{"GET", true, 4000}, {"PUT", true, 1000}, {"GET", false, 1000}, {"PUT", false, 4000}};
    // A GET client and a PUT server take the received rate 4000; a PUT client and a GET server the
    // sent rate 1000.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.clientSide ? " client" : " server"));
        World w;
        // Set before the client or server exists, since creating the session information reads the
        // method.
        w.edit([&](Model& m) { m.method = c.method; });
        w.queue(1, {}, {counters});
        API::HTTPResultHistory* history = c.clientSide
                                              ? w.port->ProtocolHttpClientAdd()->ResultHistoryGet()
                                              : w.port->ProtocolHttpServerAdd()->ResultHistoryGet("srv/client-1");
        EXPECT_DOUBLE_EQ(history->CumulativeGetByIndex(0)->AverageDataSpeedGet().ByteRateGet(), c.byteRate);
        // The same counters as a snapshot under that id, so the snapshot's speed must match the
        // sample's.
        w.edit([&](Model& m) { m.snapshots[c.clientSide ? 700 : 701] = SI::Result(1, Map(counters)); });
        // The snapshot belongs to the session information behind the history.
        API::HTTPResultSnapshot* snapshot = history->GetHTTPSessionInfo().ResultGet();
        snapshot->Refresh();
        EXPECT_DOUBLE_EQ(snapshot->AverageDataSpeedGet().ByteRateGet(), c.byteRate);
    }
}

TEST(HttpSessionData, AnotherMethodRaisesBeforeAnyCounterIsRead) {
    World w;
    w.edit([](Model& m) { m.method = "HEAD"; });
    // An empty map: no counter is read before the method check raises.
    API::HTTPResultData* data = Sample(w, {}, true);
    const std::string error = Raised([&] { data->AverageDataSpeedGet(); });
    // HEAD arrives as value 3 and raises InvalidEnumException, whose text carries the server and
    // the enum type.
    EXPECT_EQ(error, "localhost\tInvalidEnumException\tAPI::HTTPRequestMethod: 3");
    // The description catches the exception and shows its text in the attribute.
    EXPECT_EQ(Attribute(*data, "Average dataspeed"), "(Caught exception: " + error + ")");
}

TEST(HttpSessionHistory, MergesByTheNewestTimeStamp) {
    World w;
    // 120 is the sample's time stamp, as TimestampGet shows below: the two maps at 10 merge into
    // one, the later winning, and 20 follows, giving length 2.
    w.queue(5, {}, {{{120, 10}, {190, 1}}, {{120, 10}, {190, 2}}, {{120, 20}, {190, 3}}});
    API::HTTPResultHistory* history = w.port->ProtocolHttpClientAdd()->ResultHistoryGet();
    ASSERT_EQ(history->CumulativeLengthGet(), 2u);
    // The sample at 20, kept to check it is updated in place.
    API::HTTPResultData* newest = history->CumulativeGetByIndex(1);
    EXPECT_EQ(history->CumulativeGetByIndex(0)->RxByteCountPayloadGet(), 2);  // the later map of one time stamp
    // A map without a time stamp counts as 0: appended after 20; the next
    // map with 0 updates it; a time stamp seen before is appended again.
    w.queue(6, {}, {{{120, 20}, {190, 4}}, {{190, 5}}, {{120, 0}, {190, 6}}, {{120, 10}, {190, 7}}});
    history->Refresh();
    // The refresh time is the reply's stamp 6.
    EXPECT_EQ(history->RefreshTimestampGet(), 6);
    EXPECT_EQ(newest->RxByteCountPayloadGet(), 4);  // updated in place, the same object
    ASSERT_EQ(history->CumulativeLengthGet(), 4u);
    EXPECT_EQ(history->CumulativeGetByIndex(2)->TimestampGet(), 0);
    EXPECT_EQ(history->CumulativeGetByIndex(2)->RxByteCountPayloadGet(), 6);
    EXPECT_EQ(history->CumulativeGetByTime(10), history->CumulativeGetByIndex(0));  // the older of the two
    EXPECT_EQ(history->CumulativeLatestGet()->RxByteCountPayloadGet(), 7);
}

// Mended: a first map without a time stamp used to stay without one, and
// every later merge into its list then failed until Clear.
TEST(HttpSessionHistory, AFirstMapWithoutATimeStampIsStoredWithZero) {
    World w;
    // Both lists start with a map without 120, stored at time stamp 0.
    w.queue(1, {{{190, 1}}}, {{{190, 1}}});
    API::HTTPResultHistory* history = w.port->ProtocolHttpClientAdd()->ResultHistoryGet();
    EXPECT_EQ(history->CumulativeGetByIndex(0)->TimestampGet(), 0);
    EXPECT_EQ(history->IntervalGetByIndex(0)->TimestampGet(), 0);
    // The interval map with 120 at 0 meets the stored 0 and updates it; the cumulative one at 30
    // is appended.
    w.queue(2, {{{120, 0}, {190, 2}}}, {{{120, 30}, {190, 2}}});
    history->Refresh();
    EXPECT_EQ(history->IntervalLengthGet(), 1u);  // updated in place
    EXPECT_EQ(history->IntervalGetByIndex(0)->RxByteCountPayloadGet(), 2);
    EXPECT_EQ(history->CumulativeLengthGet(), 2u);
}

TEST(HttpSessionHistory, SamplingIsAskedOnceAndANewIntervalEmptiesTheLists) {
    World w;
    // Three interval maps and two cumulative ones.
    w.queue(1, {{{120, 1}}, {{120, 2}}, {{120, 3}}}, {{{120, 1}}, {{120, 2}}});
    API::HTTPResultHistory* history = w.port->ProtocolHttpClientAdd()->ResultHistoryGet();
    EXPECT_EQ(history->IntervalLatestGet()->TimestampGet(), 2);  // the newest is still running
    EXPECT_EQ(history->CumulativeLatestGet()->TimestampGet(), 2);
    EXPECT_FALSE(history->CumulativeGetByIndex(0)->DescriptionGet().empty());
    // Clears recorded commands, so names() shows only the sampling reads.
    w.peer.forget();
    EXPECT_EQ(history->SamplingIntervalDurationGet(), 1000000000);
    EXPECT_EQ(history->SamplingBufferLengthGet(), 600);
    // The repeated get sends nothing: each value is asked once and kept.
    EXPECT_EQ(history->SamplingIntervalDurationGet(), 1000000000);
    EXPECT_EQ(w.peer.names(), (std::vector<std::string>{"HTTP.SessionInfo.GetIntervalDuration",
                                                        "HTTP.SessionInfo.GetBufferLength"}));
    // Changing the buffer length leaves the samples.
    history->SamplingBufferLengthSet(6);
    EXPECT_EQ(history->CumulativeLengthGet(), 2u);
    // A new interval empties both lists.
    history->SamplingIntervalDurationSet(500000000);
    EXPECT_EQ(history->CumulativeLengthGet(), 0u);
    EXPECT_EQ(history->IntervalLengthGet(), 0u);
    EXPECT_THROW(history->IntervalLatestGet(), API::PrivateExceptions::OutOfRange);
    // After the sets the getters answer the stored values without asking the peer.
    w.peer.forget();
    EXPECT_EQ(history->SamplingIntervalDurationGet(), 500000000);
    EXPECT_EQ(history->SamplingBufferLengthGet(), 6);
    EXPECT_TRUE(w.peer.names().empty());
    // The next interval set fails at the peer.
    w.peer.fail("HTTP.SessionInfo.SetIntervalDuration", {"ConfigError"}, "refused");
    w.queue(3, {}, {{{120, 4}}});
    // One cumulative sample is appended.
    history->Refresh();
    // The failed set raises, keeps 500000000 and leaves the sample, so the lists empty only after
    // a set the peer accepts.
    EXPECT_ANY_THROW(history->SamplingIntervalDurationSet(7));
    EXPECT_EQ(history->SamplingIntervalDurationGet(), 500000000);
    EXPECT_EQ(history->CumulativeLengthGet(), 1u);
}

TEST(HttpSessionSnapshot, MadeWithTheSessionInformationWithItsTwoTimeStamps) {
    World w;
    // Record time 111, counter 130 at 222 and counter 120 at 5.
    w.edit([](Model& m) { m.snapshots[700] = SI::Result(111, Map({{130, 222}, {120, 5}})); });
    API::HTTPClient* client = w.port->ProtocolHttpClientAdd();
    w.peer.forget();
    // Getting the session information creates it and reads type, value, method and a first
    // snapshot, in this order.
    API::HTTPSessionInfo* info = client->HttpSessionInfoGet();
    EXPECT_EQ(w.peer.names(),
              (std::vector<std::string>{"HTTP.SessionInfo.CreateClientInfo", "HTTP.SessionInfo.GetRequestType",
                                        "HTTP.SessionInfo.GetRequestValue", "HTTP.SessionInfo.GetMethod",
                                        "HTTP.SessionInfo.GetCumulativeSnapshot"}));
    API::HTTPResultSnapshot* snapshot = client->ResultGet();
    // The client's snapshot is the information's own object.
    EXPECT_EQ(snapshot, info->ResultGet());
    // RefreshTimestampGet is counter 130's 222; TimeSnapshotRequested is the record's 111.
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 222);
    EXPECT_EQ(snapshot->TimeSnapshotRequested(), 111);
    EXPECT_EQ(Attribute(*snapshot, "RefreshTimestamp"), "222");
    EXPECT_EQ(Attribute(*snapshot, "Cumulative/Interval"), "Cumulative");
    // No 140 or 100 in this map, so the relative time shows "(unavailable)".
    EXPECT_EQ(Attribute(*snapshot, "Rx.Time.First"), "(unavailable)");
    EXPECT_EQ(Attribute(*snapshot, "Tx.ByteCount.Total"), "(unavailable)");
    // The description shows a zero duration for the absent average latency, while the getter gives
    // the caller's -1.
    EXPECT_EQ(Attribute(*snapshot, "Latency.Average"), API::Detail::ToText(API::Duration(0)));
    EXPECT_EQ(snapshot->LatencyAverageGet(-1), -1);
    // A failed refresh keeps what the last good one brought.
    w.peer.fail("HTTP.SessionInfo.GetCumulativeSnapshot", {"TechnicalError"}, "gone");
    EXPECT_ANY_THROW(snapshot->Refresh());
    // Still the 5 of the first reply.
    EXPECT_EQ(snapshot->TimestampGet(), 5);
    w.peer.clear("HTTP.SessionInfo.GetCumulativeSnapshot");
    // A record at 333 without 130, with 140 at 2500, 100 at 1000 and 150 at 0.
    w.edit([](Model& m) { m.snapshots[700] = SI::Result(333, Map({{120, 6}, {100, 1000}, {140, 2500}, {150, 0}})); });
    snapshot->Refresh();
    // 2500 - 1000 = 1500.
    EXPECT_EQ(Attribute(*snapshot, "Rx.Time.First"), API::Detail::ToText(API::Duration(1500)));
    EXPECT_EQ(Attribute(*snapshot, "Tx.Time.First"), "(not available)");
    // Without 130 the refresh time raises under the name TimeSnapshotRequested, while the record's
    // time still answers below.
    EXPECT_EQ(Raised([&] { snapshot->RefreshTimestampGet(); }), "The counter TimeSnapshotRequested is unavailable");
    EXPECT_EQ(snapshot->TimeSnapshotRequested(), 333);
    // A map whose two arrays differ in length is refused whole.
    w.peer.answer("HTTP.SessionInfo.GetCumulativeSnapshot",
                  Quandrel::RPC::Pack(std::make_tuple(
                      444LL, std::make_tuple(std::vector<int>{120, 130}, std::vector<long long>{7}))));
    // The reply's record time is 444 with two keys but one value; the error names the length
    // mismatch.
    EXPECT_EQ(Raised([&] { snapshot->Refresh(); }),
              "Deserialization failed for counter map: number of keys != number of values.");
    // Neither the record's time nor the counters change: 333 and 6 stay.
    EXPECT_EQ(snapshot->TimeSnapshotRequested(), 333);
    EXPECT_EQ(snapshot->TimestampGet(), 6);
}

// A short batch reply updates the results it has records for, then raises;
// a long one updates all, then raises.
TEST(HttpSessionSnapshot, BatchesOfEveryLength) {
    // Two, three and four records for three results.
    for (int records : {2, 3, 4}) {
        SCOPED_TRACE(records);
        World w;
        w.edit([](Model& m) {
            // Each id's first snapshot carries 120 at 0.
            for (long long id : {701, 702, 703}) m.snapshots[id] = SI::Result(id, Map({{120, 0}}));
        });
        API::HTTPServer* server = w.port->ProtocolHttpServerAdd();
        std::vector<API::AbstractRefreshableResult*> results;
        // Keys a, b and c get session information 701, 702 and 703, in this order.
        for (const char* key : {"a", "b", "c"}) results.push_back(server->ResultGet(key));
        std::vector<SI::Result> reply;
        // Record n carries 120 at 900 + n.
        for (int n = 0; n < records; ++n) reply.push_back(SI::Result(9, Map({{120, 900 + n}})));
        w.peer.answer("HTTP.SessionInfo.GetCumulativeSnapshot/Batch", Quandrel::RPC::Pack(reply));
        // Only a reply with exactly three records refreshes without raising.
        if (records == 3)
            API::Detail::ResultsRefresh(results);
        else
            EXPECT_THROW(API::Detail::ResultsRefresh(results), std::out_of_range);
        // Result n takes record n when there is one: with two records the third keeps 0, with four
        // all three take theirs before the raise.
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(static_cast<API::HTTPResultSnapshot*>(results[n])->TimestampGet(), n < records ? 900 + n : 0);
    }
}

}  // namespace http_session_results
}  // namespace
