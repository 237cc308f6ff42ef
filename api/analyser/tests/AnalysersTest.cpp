// The port's five receive analysers against a test server, one table over
// the five: the requests of their creation in order, the filter (kept once
// accepted, with or without a clear; a refused one keeps the old filter and
// clears nothing), the result clear's command, removal with its destroy
// command, and what a refused create or a failed set-up leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "AnalyserPeer.h"
#include "api/analyser/LatencyBasic.h"
#include "api/analyser/LatencyDistribution.h"
#include "api/analyser/OutOfSequence.h"
#include "api/analyser/TriggerBasic.h"
#include "api/analyser/TriggerSizeDistribution.h"
#include "api/core/PrivateExceptions.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"

namespace {

using AnalyserPeer::LastArguments;
using AnalyserPeer::NamesAfter;
using Connected::Raised;
using Connected::Root;
using TrafficServer::RemoteId;
using Names = std::vector<std::string>;
namespace C = Quandrel::Communication;

// Error path the peer returns for a refused filter; the tests expect the client to raise it as
// PrivateExceptions::BadFilter.
const std::vector<std::string> kBadFilter{"DomainError", "ConfigError", "BadFilter"};

// One analyser class as the port offers it, with its wire names.
struct Kind {
    // Class name; it is both the trace label and the heading expected in the analyser's
    // description.
    std::string label;
    std::string area;  // "Trigger", "Latency.Basic", ...
    // Full wire name of the create command, used to find its arguments and to make it fail.
    std::string create;
    // Full wire name of the result-clear command; the tracker's is Reset rather than
    // ClearCounters.
    std::string clear;
    Names creation;     // the requests of an Add, in order
    bool filterClears;  // an accepted filter also sends the clear command
    // Type-erased port calls, built by Make from member pointers, so one loop can drive all five
    // classes.
    std::function<API::Rx*(API::LoadweaverPort&)> add;
    std::function<std::size_t(API::LoadweaverPort&)> count;
    std::function<void(API::LoadweaverPort&, API::Rx&)> remove;
    std::function<void(API::Rx&)> resultClear;

    // Builds a wire name inside the area; for example, "Latency.Basic" and "Destroy" give
    // "Latency.Basic.Destroy".
    std::string command(const std::string& name) const { return area + "." + name; }
};

// Wraps the port's typed add, get and remove members for T, so the table holds one shape for every
// class.
template <class T>
Kind Make(std::string label, std::string area, std::string create, std::string clear, Names creation,
          bool filterClears, T* (API::LoadweaverPort::*add)(), std::vector<T*> (API::LoadweaverPort::*get)() const,
          void (API::LoadweaverPort::*remove)(T&)) {
    // The four function members start null and are filled in below.
    Kind kind{std::move(label), std::move(area), std::move(create), std::move(clear), std::move(creation),
              filterClears, nullptr, nullptr, nullptr, nullptr};
    kind.add = [add](API::LoadweaverPort& port) -> API::Rx* { return (port.*add)(); };
    kind.count = [get](API::LoadweaverPort& port) { return (port.*get)().size(); };
    // The reference dynamic_cast throws std::bad_cast if the Rx is not a T, so each entry must
    // only be given its own class.
    kind.remove = [remove](API::LoadweaverPort& port, API::Rx& rx) { (port.*remove)(dynamic_cast<T&>(rx)); };
    // ResultClear is called through T, the class that declares it.
    kind.resultClear = [](API::Rx& rx) { dynamic_cast<T&>(rx).ResultClear(); };
    return kind;
}

// One entry per analyser class. The creation lists show which classes clear on a new filter (three
// requests), and that the tracker reads its range before setting the filter.
std::vector<Kind> Kinds() {
    using P = API::LoadweaverPort;
    return {
        Make<API::TriggerBasic>("TriggerBasic", "Trigger", "Trigger.CreateBasic", "Trigger.ClearCounters",
                                {"Trigger.CreateBasic", "Trigger.SetFilter", "Trigger.ClearCounters"}, true,
                                &P::RxTriggerBasicAdd, &P::RxTriggerBasicGet, &P::RxTriggerBasicRemove),
        Make<API::TriggerSizeDistribution>(
            "TriggerSizeDistribution", "SizeDistribution", "SizeDistribution.Create",
            "SizeDistribution.ClearCounters", {"SizeDistribution.Create", "SizeDistribution.SetFilter"}, false,
            &P::RxTriggerSizeDistributionAdd, &P::RxTriggerSizeDistributionGet, &P::RxTriggerSizeDistributionRemove),
        Make<API::LatencyBasic>("LatencyBasic", "Latency.Basic", "Latency.Basic.Create", "Latency.Basic.ClearCounters",
                                {"Latency.Basic.Create", "Latency.Basic.SetFilter", "Latency.Basic.ClearCounters"},
                                true, &P::RxLatencyBasicAdd, &P::RxLatencyBasicGet, &P::RxLatencyBasicRemove),
        Make<API::LatencyDistribution>(
            "LatencyDistribution", "Latency.Tracker", "Latency.Tracker.Create", "Latency.Tracker.Reset",
            {"Latency.Tracker.Create", "Latency.Tracker.GetRange", "Latency.Tracker.SetFilter"}, false,
            &P::RxLatencyDistributionAdd, &P::RxLatencyDistributionGet, &P::RxLatencyDistributionRemove),
        Make<API::OutOfSequence>("OutOfSequence", "OutOfSequence", "OutOfSequence.Create",
                                 "OutOfSequence.ClearCounters",
                                 {"OutOfSequence.Create", "OutOfSequence.SetFilter", "OutOfSequence.ClearCounters"},
                                 true, &P::RxOutOfSequenceBasicAdd, &P::RxOutOfSequenceBasicGet,
                                 &P::RxOutOfSequenceBasicRemove),
    };
}

// The single identifier each request of `name` carried, in arrival order.
std::vector<RemoteId> SentIds(TrafficServer::Server& peer, const std::string& name) {
    std::vector<RemoteId> ids;
    for (const auto& tree : peer.arguments(name))
        ids.push_back(std::get<0>(Quandrel::RPC::Extract<std::tuple<RemoteId>>(tree)));
    return ids;
}

// The identifier the create returned; the cross-cast reaches the ClientObject side of the class.
RemoteId IdOf(API::Rx& rx) { return dynamic_cast<Quandrel::RPC::AbstractClientObject&>(rx).getRemoteId(); }

// Each test gets a fresh peer serving the analyser areas, a connected server and one port named
// "trunk-1-1".
struct Analysers : ::testing::Test {
    TrafficServer::Server peer{AnalyserPeer::WithAnalysers()};
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
};

TEST_F(Analysers, AddSendsTheCreationRequestsInOrderAndStartsWithTheEmptyFilter) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.label);
        // Journal length before the add, so NamesAfter shows only this add's requests.
        const std::size_t mark = peer.journal().size();
        API::Rx* rx = kind.add(*port);
        EXPECT_EQ(NamesAfter(peer, mark), kind.creation);
        // The create carries the port's identifier, the filter the new one.
        EXPECT_EQ(SentIds(peer, kind.create).back(), port->getRemoteId());
        const auto filter = Quandrel::RPC::Extract<std::tuple<RemoteId, std::string>>(
            peer.arguments(kind.command("SetFilter")).back());
        // The initial filter names the new analyser and carries the empty text.
        EXPECT_EQ(filter, std::make_tuple(IdOf(*rx), std::string()));
        EXPECT_EQ(rx->FilterGet(), "");
        EXPECT_EQ(kind.count(*port), 1u);
        EXPECT_EQ(rx->ParentGet(), port);
        // An empty filter is shown as "(empty)" under the class name.
        EXPECT_NE(rx->DescriptionGet().find(kind.label + ": {\n  Filter: (empty)\n}"), std::string::npos)
            << rx->DescriptionGet();
    }
}

TEST_F(Analysers, AnAcceptedFilterIsKeptAndClearsWhereTheAnalyserSaysARefusedOneChangesNothing) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.label);
        API::Rx* rx = kind.add(*port);

        std::size_t mark = peer.journal().size();
        rx->FilterSet("udp port 5000 and ip[1] = 0xc3");
        Names expected{kind.command("SetFilter")};
        // Only kinds whose filter clears expect their clear command right after SetFilter.
        if (kind.filterClears) expected.push_back(kind.clear);
        EXPECT_EQ(NamesAfter(peer, mark), expected);
        EXPECT_EQ(rx->FilterGet(), "udp port 5000 and ip[1] = 0xc3");

        // The same text again still goes out.
        mark = peer.journal().size();
        // An unchanged filter is not skipped; SetFilter, and any clear, are sent again.
        rx->FilterSet(rx->FilterGet());
        EXPECT_EQ(NamesAfter(peer, mark), expected);

        // From here the peer refuses every SetFilter until peer.clear, so the kept filter must
        // stay as it was.
        peer.fail(kind.command("SetFilter"), kBadFilter, "syntax error");
        mark = peer.journal().size();
        const auto error = Raised<API::PrivateExceptions::BadFilter>([&] { rx->FilterSet("udp port"); });
        // The exception names the peer address that refused the filter.
        EXPECT_EQ(error.GetServer(), "127.0.0.1");
        // A refused filter sends no clear, even for kinds whose accepted filter clears.
        EXPECT_EQ(NamesAfter(peer, mark), Names{kind.command("SetFilter")});
        EXPECT_EQ(rx->FilterGet(), "udp port 5000 and ip[1] = 0xc3");
        // Restores normal serving, so the next kind's add can set its empty filter.
        peer.clear(kind.command("SetFilter"));
    }
}

TEST_F(Analysers, ResultClearSendsTheAreasClearCommandAndARefusalReachesTheCaller) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.label);
        API::Rx* rx = kind.add(*port);
        const std::size_t mark = peer.journal().size();
        kind.resultClear(*rx);
        EXPECT_EQ(NamesAfter(peer, mark), Names{kind.clear});
        // The clear carries this analyser's identifier and no other.
        EXPECT_EQ(SentIds(peer, kind.clear).back(), IdOf(*rx));

        // A TechnicalError path from the peer reaches the caller as API::TechnicalError.
        peer.fail(kind.clear, {"TechnicalError"}, "busy");
        Raised<API::TechnicalError>([&] { kind.resultClear(*rx); });
        peer.clear(kind.clear);
    }
}

TEST_F(Analysers, RemoveSendsTheDestroyCommandOnceAndIgnoresAnotherPortsAnalyser) {
    API::LoadweaverPort* other = server->PortCreate("trunk-1-2");
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.label);
        const std::string destroy = kind.command("Destroy");
        API::Rx* first = kind.add(*port);
        API::Rx* second = kind.add(*port);
        API::Rx* foreign = kind.add(*other);
        const RemoteId id = IdOf(*first);

        // Removing another port's analyser changes neither count and sends no destroy, as the
        // destroy list that follows shows.
        kind.remove(*port, *foreign);
        EXPECT_EQ(kind.count(*port), 2u);
        EXPECT_EQ(kind.count(*other), 1u);

        kind.remove(*port, *first);
        // Destroy is sent without waiting for an answer, so the test polls the peer until it
        // arrives.
        ASSERT_TRUE(peer.awaitCount(destroy, 1));
        EXPECT_EQ(SentIds(peer, destroy), std::vector<RemoteId>{id});
        EXPECT_EQ(kind.count(*port), 1u);
        // The remaining analyser on the port still answers.
        EXPECT_EQ(second->FilterGet(), "");

        // The port's teardown releases the rest, each with its destroy command.
        server->PortDestroy(*port);
        server->PortDestroy(*other);
        ASSERT_TRUE(peer.awaitCount(destroy, 3));
        // Fresh ports for the next kind, which also resets the fixture's port pointer.
        port = server->PortCreate("trunk-1-1");
        other = server->PortCreate("trunk-1-2");
    }
}

TEST_F(Analysers, AFailedSetUpLeavesNothingOnThePortAndDestroysTheServerObject) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.label);
        // The create succeeds but the initial SetFilter fails, so the failure comes during set-up.
        peer.fail(kind.command("SetFilter"), kBadFilter, "no");
        Raised<API::PrivateExceptions::BadFilter>([&] { kind.add(*port); });
        peer.clear(kind.command("SetFilter"));
        EXPECT_EQ(kind.count(*port), 0u);
        // The half-made analyser is discarded and its destroy is sent; it is polled because it is
        // sent without waiting.
        ASSERT_TRUE(peer.awaitCount(kind.command("Destroy"), 1));
        // Exactly one destroy for this kind's area.
        EXPECT_EQ(SentIds(peer, kind.command("Destroy")).size(), 1u);
        // Nothing of the failed analyser remains in the port's description.
        EXPECT_EQ(port->DescriptionGet().find(kind.label), std::string::npos);
    }
}

TEST_F(Analysers, ARefusedCreateAddsNothingAndSendsNothingMore) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.label);
        peer.fail(kind.create, {"TechnicalError"}, "no more analysers");
        const std::size_t mark = peer.journal().size();
        Raised<API::TechnicalError>([&] { kind.add(*port); });
        peer.clear(kind.create);
        // Only the create went out; no filter or destroy is sent for an object that was never
        // made.
        EXPECT_EQ(NamesAfter(peer, mark), Names{kind.create});
        EXPECT_EQ(kind.count(*port), 0u);
    }
}

TEST_F(Analysers, AnUnlistedCreateCommandIsNeverSent) {
    TrafficServer::Server::Options options = AnalyserPeer::WithAnalysers();
    // This peer does not serve the tracker's create at all.
    options.omit = {"Latency.Tracker.Create"};
    TrafficServer::Server bare(options);
    API::LoadweaverPort* other = root.add(bare)->PortCreate("trunk-1-1");
    const std::size_t mark = bare.journal().size();
    // The add fails with TechnicalError, without any request reaching the peer.
    const auto error = Raised<API::TechnicalError>([&] { other->RxLatencyDistributionAdd(); });
    // The info names the missing wire command.
    EXPECT_EQ(error.getInfo(), "UnknownCommand (Latency.Tracker.Create)");
    EXPECT_EQ(NamesAfter(bare, mark), Names{});
    // The port holds no latency distribution afterwards.
    EXPECT_TRUE(other->RxLatencyDistributionGet().empty());
}

}  // namespace
