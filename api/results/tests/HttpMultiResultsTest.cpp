// The results of multi-session flows and servers against a test server:
// the counter reader (guards, defaults, speeds, debug counters), the
// snapshot's refresh time and batches of every length for both flavours,
// and the history that appends every map.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/detail/ResultsRefresh.h"
#include "api/http/HTTPMultiClient.h"
#include "api/http/HTTPMultiServer.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/HTTPMultiResultData.h"
#include "api/results/HTTPMultiResultHistory.h"
#include "api/results/HTTPMultiResultSnapshot.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "communication/HTTPTypes.h"
#include "HttpResultsTestSupport.h"

namespace {
namespace http_multi_results {

namespace H = Quandrel::Communication::HTTP;
namespace MC = H::MultiClient;
namespace MS = H::MultiServer;
using TrafficServer::RemoteId;
using HttpResultsTest::Pairs;

// Keeps the pairs' order and duplicates; the server flavour's reads answer this MultiClient map
// type too.
MC::CounterMap Map(const Pairs& pairs) { return HttpResultsTest::MapOf<MC::CounterMap>(pairs); }

// Per owner id (910 the flow, 911 the server): the snapshot map and the
// history replies, one per read.
struct Model {
    // Taken by every peer handler and by World::edit, so the test's changes and the handlers'
    // reads never overlap.
    std::mutex mutex;
    // Looked up with operator[], so an owner never set reads an empty map instead of failing.
    std::map<long long, MC::CounterMap> snapshots;
    // Each history read pops the front reply of its owner; an empty queue answers a default
    // History.
    std::map<long long, std::deque<MC::History>> histories;
};

// ClientReads and ServerReads name each flavour's read commands, so ServeReads registers the same
// handlers for both.
struct ClientReads {
    using GetCumulativeSnapshot = MC::GetCumulativeSnapshot;
    using GetHistory = MC::GetHistory;
};
struct ServerReads {
    using GetCumulativeSnapshot = MS::GetCumulativeSnapshot;
    using GetHistory = MS::GetHistory;
};

template <class Area>
void ServeReads(TrafficServer::Server& peer, std::shared_ptr<Model> m) {
    auto snapshot = [m](const RemoteId& id) {
        std::lock_guard<std::mutex> lock(m->mutex);
        return m->snapshots[id.asInt64()];
    };
    peer.serve<typename Area::GetCumulativeSnapshot>(snapshot);
    // The batch form answers one map per requested id, in request order, through the same locked
    // lookup as the single read.
    peer.serve<Quandrel::Communication::Batch<Quandrel::Communication::Bound<typename Area::GetCumulativeSnapshot>>>(
        [snapshot](const std::vector<RemoteId>& ids) {
            std::vector<MC::CounterMap> out;
            for (const auto& id : ids) out.push_back(snapshot(id));
            return out;
        });
    peer.serve<typename Area::GetHistory>([m](const RemoteId& id) {
        std::lock_guard<std::mutex> lock(m->mutex);
        auto& queue = m->histories[id.asInt64()];
        if (queue.empty()) return MC::History();
        MC::History h = queue.front();
        queue.pop_front();
        return h;
    });
}

// omit lists commands the peer will not serve, which BatchesPerFlavour uses to drop "/Batch";
// creation always returns 910 for the flow and 911 for the server.
TrafficServer::Server::Options Serving(std::shared_ptr<Model> m, std::set<std::string> omit = {}) {
    TrafficServer::Server::Options options;
    options.omit = std::move(omit);
    options.extra = [m](TrafficServer::Server& peer) {
        peer.serve<MC::Create>([](const RemoteId&) { return RemoteId(910); });
        peer.serve<MC::Destroy>([](const RemoteId&) {});
        peer.serve<MS::Create>([](const RemoteId&) { return RemoteId(911); });
        peer.serve<MS::Destroy>([](const RemoteId&) {});
        ServeReads<ClientReads>(peer, m);
        ServeReads<ServerReads>(peer, m);
    };
    return options;
}

// The clock the snapshots read while World has TestClock installed; tests set it just before the
// refresh whose time they check.
int64_t gNow = 0;
int64_t TestClock() { return gNow; }

struct World {
    // peer is built from model in this initialiser; that works because model is declared before
    // peer and so is constructed first.
    explicit World(std::set<std::string> omit = {}) : peer(Serving(model, std::move(omit))) {
        API::HTTPMultiResultSnapshot::ClockSet(&TestClock);
    }
    // Uninstalls the test clock so nothing reads it once the World is gone.
    ~World() { API::HTTPMultiResultSnapshot::ClockSet(nullptr); }

    template <class F>
    void edit(F change) {
        std::lock_guard<std::mutex> lock(model->mutex);
        change(*model);
    }
    // Appends one history reply for owner, its maps in the given order; each history read consumes
    // one.
    void queue(long long owner, long long stamp, std::vector<Pairs> interval, std::vector<Pairs> cumulative) {
        MC::History h;
        h.timestamp = stamp;
        for (const auto& p : interval) h.interval.push_back(Map(p));
        for (const auto& p : cumulative) h.cumulative.push_back(Map(p));
        edit([&](Model& m) { m.histories[owner].push_back(h); });
    }
    // Sets the flow's map (owner 910) and refreshes the flow's snapshot; the same object comes
    // back each call, so earlier pointers see the new map.
    API::HTTPMultiResultSnapshot* snapshot(const Pairs& counters) {
        edit([&](Model& m) { m.snapshots[910] = Map(counters); });
        API::HTTPMultiResultSnapshot* s = flow->ResultGet();
        s->Refresh();
        return s;
    }

    std::shared_ptr<Model> model = std::make_shared<Model>();
    // Declared after model; World's constructor relies on that order.
    TrafficServer::Server peer;
    Connected::Root root;
    API::LoadweaverServer* server = root.add(peer);
    // The port, then the flow (id 910) and the server (id 911) are created in this order on one
    // connected server.
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    API::HTTPMultiClient* flow = port->ProtocolHttpMultiClientAdd();
    API::HTTPMultiServer* multiServer = port->ProtocolHttpMultiServerAdd();
};

using HttpResultsTest::Raised;

std::string Missing(const std::string& name) { return "The counter " + name + " is unavailable"; }

// TxTimestampFirstGet(-1) shows the guard order: with no TxBytes (250) it raises naming TxBytes;
// with TxBytes 0 it returns -1 even beside 270; with TxBytes 10 and no 270 it raises naming
// TxTimeFirst.
TEST(HttpMultiCounters, GuardsDefaultsAndTheCounterAMissingReadNames) {
    using Read = std::function<long long(const API::HTTPMultiResultSnapshot&)>;
    // In the TCP speed case the rate is RxBytes (200) at 1000 over 320's 1000000000, giving 1000,
    // while 300's 5000 is not used; an RX speed on an empty map raises naming RxDuration before
    // any byte count.
    const struct {
        const char* label;
        Pairs counters;
        Read read;
        std::string expected;  // the value, or what is raised
    } cases[] = {
        {"no TxBytes: the count raises", {{270, 5}}, [](auto& s) { return s.TxByteCountGet(); }, Missing("TxBytes")},
        {"no TxBytes: the guarded time raises too", {{270, 5}}, [](auto& s) { return s.TxTimestampFirstGet(-1); },
         Missing("TxBytes")},
        {"TxBytes 0: the default, even beside 270", {{250, 0}, {270, 5}},
         [](auto& s) { return s.TxTimestampFirstGet(-1); }, "-1"},
        {"TxBytes set, 270 missing", {{250, 10}}, [](auto& s) { return s.TxTimestampFirstGet(-1); },
         Missing("TxTimeFirst")},
        {"TCP guard is the segment count", {{300, 5000}, {310, 0}, {330, 9}},
         [](auto& s) { return s.TcpRxTimestampFirstGet(5); }, "5"},
        {"TCP guard set", {{360, 2}, {390, 77}}, [](auto& s) { return s.TcpTxTimestampLastGet(5); }, "77"},
        {"round trip 0: the default", {{400, 0}}, [](auto& s) { return s.RoundTripTimeAverageGet(7); }, "7"},
        {"round trip missing raises", {}, [](auto& s) { return s.RoundTripTimeAverageGet(7); },
         Missing("AverageRoundTripTime")},
        {"a speed reads its duration first", {}, [](auto& s) { return (long long)s.RxSpeedGet().ByteRateGet(); },
         Missing("RxDuration")},
        {"the TCP speed: HTTP bytes over the TCP duration", {{200, 1000}, {300, 5000}, {320, 1000000000}},
         [](auto& s) { return (long long)s.TcpRxSpeedGet().ByteRateGet(); }, "1000"},
        {"finished is non-zero", {{120, 7}}, [](auto& s) { return (long long)s.FinishedGet(); }, "1"},
        {"an identifier twice: the first", {{560, 3}, {560, 4}}, [](auto& s) { return s.SessionsFinishedGet(); },
         "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh World per case, so no map or result survives from the previous case.
        World w;
        API::HTTPMultiResultSnapshot* s = w.snapshot(c.counters);
        // Throwing the read's value as a runtime_error turns a normal return into text too, so
        // Raised yields either the number or the raised message for one comparison.
        EXPECT_EQ(Raised([&] { throw std::runtime_error(std::to_string(c.read(*s))); }), c.expected);
    }
}

TEST(HttpMultiCounters, DebugCountersKeepOlderNamesButListTheLastReply) {
    World w;
    // 999 has no name of its own and is listed as "CounterId(999)"; 200 appears twice.
    API::HTTPMultiResultSnapshot* s = w.snapshot({{999, 1}, {200, 5}, {200, 6}, {604, 2}});
    // Names follow the reply's keys in order, duplicates included.
    EXPECT_EQ(s->DebugCountersNamesGet(),
              (std::vector<std::string>{"CounterId(999)", "RxBytes", "RxBytes", "State_Established"}));
    EXPECT_EQ(s->DebugCountersGetByName("CounterId(999)"), 1);
    EXPECT_EQ(s->DebugCountersGetByName("RxBytes"), 6);  // the later occurrence
    EXPECT_EQ(s->RxByteCountGet(), 5);                   // the first
    // The name lookup is exact: lower-case "rxbytes" is not found, and the error names the text
    // asked for.
    EXPECT_EQ(Raised([&] { s->DebugCountersGetByName("rxbytes"); }), Missing("rxbytes"));
    // A second refresh of the same snapshot, now holding only TxBytes.
    w.snapshot({{250, 1}});
    // The name list comes from the latest reply only.
    EXPECT_EQ(s->DebugCountersNamesGet(), (std::vector<std::string>{"TxBytes"}));
    EXPECT_EQ(s->DebugCountersGetByName("State_Established"), 2);  // stale, still there
    // The typed getter reads only the latest map, where RxBytes is gone.
    EXPECT_EQ(Raised([&] { s->RxByteCountGet(); }), Missing("RxBytes"));
}

TEST(HttpMultiSnapshot, TheDescriptionShowsElevenAttributes) {
    World w;
    API::HTTPMultiResultSnapshot* s = w.snapshot({{200, 2048}, {210, 1000000000}, {510, 3}});
    // The model keeps the same map, so the attributes below match these counters whether or not
    // describing reads again.
    w.edit([](Model& m) { m.snapshots[910] = Map({{200, 2048}, {210, 1000000000}, {510, 3}}); });
    EXPECT_EQ(HttpResultsTest::Attribute(*s, "RxByteCount"), API::Detail::ToText(API::DataSize(2048)));
    // The attribute is the RxSpeed getter's own toString for these counters.
    EXPECT_EQ(HttpResultsTest::Attribute(*s, "RxSpeed"), s->RxSpeedGet().toString());
    EXPECT_EQ(HttpResultsTest::Attribute(*s, "ConnectionsAttempted"), "3");
    // No Tx counter was served, so this speed shows "(unavailable)" rather than raising.
    EXPECT_EQ(HttpResultsTest::Attribute(*s, "TxSpeed"), "(unavailable)");
    const std::string text = s->DescriptionGet();
    std::size_t lines = 0;
    // Counts the description's lines by their newline characters.
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 13u) << text;  // the type's line, eleven attributes, the closing brace
}

TEST(HttpMultiSnapshot, RefreshTimeIsTheHostsAtEachAcceptedReply) {
    World w;
    // The clock reads 1000 when the snapshot's first reply is accepted.
    gNow = 1000;
    API::HTTPMultiResultSnapshot* s = w.snapshot({{100, 42}});
    EXPECT_EQ(s->RefreshTimestampGet(), 1000);
    // TimestampGet is the served counter 100, that is 42, not the host's clock.
    EXPECT_EQ(s->TimestampGet(), 42);
    gNow = 2000;
    // Every read of this command now fails; the refresh raises and keeps both time stamps from the
    // last accepted reply, though the clock moved to 2000.
    w.peer.fail("HTTP.MultiClient.GetCumulativeSnapshot", {"TechnicalError"}, "gone");
    EXPECT_ANY_THROW(s->Refresh());
    EXPECT_EQ(s->RefreshTimestampGet(), 1000);
    EXPECT_EQ(s->TimestampGet(), 42);
    // A map whose two arrays differ in length is refused whole.
    w.peer.clear("HTTP.MultiClient.GetCumulativeSnapshot");
    // Two keys, one value.
    w.peer.answer("HTTP.MultiClient.GetCumulativeSnapshot",
                  Quandrel::RPC::Pack(std::make_tuple(std::vector<int>{100, 200}, std::vector<long long>{43})));
    EXPECT_EQ(Raised([&] { s->Refresh(); }),
              "Deserialization failed for counter map: number of keys != number of values.");
    EXPECT_EQ(s->TimestampGet(), 42);
    // With the override gone the model's map answers again, and this accepted reply sets the
    // refresh time to the current 2000.
    w.peer.clear("HTTP.MultiClient.GetCumulativeSnapshot");
    s->Refresh();
    EXPECT_EQ(s->RefreshTimestampGet(), 2000);
}

// Both flavours, with and without "/Batch", and replies of every length.
TEST(HttpMultiSnapshot, BatchesPerFlavour) {
    for (bool server : {false, true}) {
        const std::string read = server ? "HTTP.MultiServer.GetCumulativeSnapshot" : "HTTP.MultiClient.GetCumulativeSnapshot";
        for (int maps : {-1, 0, 1, 2}) {  // -1: the server lists no "/Batch"
            SCOPED_TRACE(read + " " + std::to_string(maps));
            // For -1 the "/Batch" command is omitted, so the refresh falls back to the plain read.
            World w(maps < 0 ? std::set<std::string>{read + "/Batch"} : std::set<std::string>{});
            gNow = 5;
            // ResultGet reads once at creation, while the clock is 5 and the map says 77; the
            // zero-map case shows this first read.
            w.edit([](Model& m) { m.snapshots[910] = m.snapshots[911] = Map({{100, 77}}); });
            API::HTTPMultiResultSnapshot* s = server ? w.multiServer->ResultGet() : w.flow->ResultGet();
            w.edit([](Model& m) { m.snapshots[910] = m.snapshots[911] = Map({{100, 78}}); });
            gNow = 9;
            // Forgets the commands recorded so far, so names() below lists only what
            // ResultsRefresh sends.
            w.peer.forget();
            if (maps >= 0) {
                // maps copies of a map whose counter 100 is 88, for one result asking.
                std::vector<MC::CounterMap> reply(maps, Map({{100, 88}}));
                w.peer.answer(read + "/Batch", Quandrel::RPC::Pack(reply));
            }
            // One result asked for and 0 or 2 maps answered: the refresh raises std::out_of_range.
            if (maps == 0 || maps == 2)
                EXPECT_THROW(API::Detail::ResultsRefresh({s}), std::out_of_range);
            else
                API::Detail::ResultsRefresh({s});
            // Exactly one command: the batch when served, the plain read when omitted.
            EXPECT_EQ(w.peer.names(), std::vector<std::string>{maps < 0 ? read : read + "/Batch"});
            // -1 reads the model's 78; 0 applies nothing and keeps 77; 1 and 2 apply 88, the
            // two-map case before raising.
            EXPECT_EQ(s->TimestampGet(), maps < 0 ? 78 : maps == 0 ? 77 : 88);
            // The refresh time moves to 9 whenever a map was applied, including the two-map case
            // that raised; only the empty reply leaves 5.
            EXPECT_EQ(s->RefreshTimestampGet(), maps == 0 ? 5 : 9);
        }
    }
}

TEST(HttpMultiHistory, AppendsEveryMapCumulativeFirst) {
    World w;
    // Owner 910 at time stamp 50: two interval maps with counter 100 at 1 and 2, three cumulative
    // ones with 1, 2 and 3.
    w.queue(910, 50, {{{100, 1}}, {{100, 2}}}, {{{100, 1}}, {{100, 2}}, {{100, 3}}});
    // Getting the history reads it, so the lengths below already count the first reply.
    API::HTTPMultiResultHistory* h = w.flow->ResultHistoryGet();
    EXPECT_EQ(h->CumulativeLengthGet(), 3u);
    EXPECT_EQ(h->IntervalLengthGet(), 2u);
    // The refresh time is the reply's time stamp 50, not the host clock.
    EXPECT_EQ(h->RefreshTimestampGet(), 50);
    EXPECT_EQ(h->IntervalLatestGet()->TimestampGet(), 2);  // the newest
    API::HTTPMultiResultData* first = h->CumulativeGetByIndex(0);
    // Stamps 3 and 1 repeat earlier ones, yet both maps are appended, not merged: the length grows
    // from 3 to 5.
    w.queue(910, 60, {}, {{{100, 3}}, {{100, 1}, {200, 9}}});
    h->Refresh();
    EXPECT_EQ(h->CumulativeLengthGet(), 5u);
    EXPECT_EQ(h->CumulativeGetByTime(1), first);  // the older of the two
    EXPECT_EQ(h->CumulativeLatestGet()->RxByteCountGet(), 9);
    // Interval samples hold time stamps 1 and 2 only.
    EXPECT_THROW(h->IntervalGetByTime(3), API::PrivateExceptions::OutOfRange);
    // Five cumulative samples, indexes 0 to 4.
    EXPECT_THROW(h->CumulativeGetByIndex(5), API::PrivateExceptions::OutOfRange);
    EXPECT_EQ(first->ParentGet(), h);
    // Describing refreshes first: one more reply, appended; no sample listed.
    w.queue(910, 80, {}, {{{100, 3}}});
    // DescriptionGet has read the queued reply, as the length 6 below shows, but lists no sample.
    EXPECT_EQ(h->DescriptionGet().find("HTTPMultiResultData"), std::string::npos);
    EXPECT_EQ(h->CumulativeLengthGet(), 6u);
    // Clear empties both lists but keeps the refresh time 80.
    h->Clear();
    EXPECT_EQ(h->CumulativeLengthGet() + h->IntervalLengthGet(), 0u);
    EXPECT_THROW(h->IntervalLatestGet(), API::PrivateExceptions::OutOfRange);
    EXPECT_EQ(h->RefreshTimestampGet(), 80);
}

TEST(HttpMultiHistory, TheServerFlavourReadsItsOwnCommand) {
    World w;
    // Owner 911, the server's id: one cumulative map with 100 at 4 and TxBytes at 0.
    w.queue(911, 70, {}, {{{100, 4}, {250, 0}}});
    w.peer.forget();
    API::HTTPMultiResultHistory* h = w.multiServer->ResultHistoryGet();
    // Getting the server's history sends only the MultiServer command, never the client's.
    EXPECT_EQ(w.peer.names(), std::vector<std::string>{"HTTP.MultiServer.GetHistory"});
    API::HTTPMultiResultData* sample = h->CumulativeGetByIndex(0);
    // TxBytes at 0 makes the guarded time return the default.
    EXPECT_EQ(sample->TxTimestampFirstGet(-1), -1);
    // Names follow the map's keys: 100 is Timestamp, 250 TxBytes.
    EXPECT_EQ(sample->DebugCountersNamesGet(), (std::vector<std::string>{"Timestamp", "TxBytes"}));
}

}  // namespace http_multi_results
}  // namespace
