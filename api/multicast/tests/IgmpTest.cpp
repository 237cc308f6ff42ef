// The IGMP classes' client-side rules the Python tests cannot reach: the two
// enumerations' converters and printers, the schedules (made only by the
// sessions' factories, so C++ only) with their requests, their refusal of a
// create answered without an identifier and their guard once the session is
// gone, and the teardown a failed construction leaves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "api/core/Exception.h"
#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/RemoteException.h"
#include "api/multicast/IGMPIPMulticastListen.h"
#include "api/multicast/IGMPJoin.h"
#include "api/multicast/IGMPLeave.h"
#include "api/multicast/IGMPMemberSessionInfo.h"
#include "api/multicast/IGMPProtocol.h"
#include "api/multicast/IGMPProtocolInfo.h"
#include "api/multicast/IGMPVersion.h"
#include "api/multicast/IGMPv1MemberSession.h"
#include "api/multicast/IGMPv2MemberSession.h"
#include "api/multicast/IGMPv3MemberSession.h"
#include "api/multicast/MulticastSourceFilter.h"
#include "api/port/IPv4Configuration.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "communication/IGMPTypes.h"
#include "communication/IPv4Types.h"
#include "communication/ScheduleTypes.h"

namespace {

namespace IgmpRules {

using Connected::Raised;
using TrafficServer::RemoteId;
namespace IGMP = Quandrel::Communication::IGMP;
using Texts = std::vector<std::string>;

// ---- converters -------------------------------------------------------------

TEST(IgmpEnums, VersionTextsAreExactAndRoundTrip) {
    // Each row pairs a version with its only accepted text, and the loop checks that converting,
    // parsing and printing all agree on it.
    const struct {
        API::IGMPVersion value;
        const char* text;
    } rows[] = {{API::IGMPVersion::IGMPv1, "1"}, {API::IGMPVersion::IGMPv2, "2"}, {API::IGMPVersion::IGMPv3, "3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(API::IGMPVersionToString(row.value), row.text);
        EXPECT_EQ(API::ParseIGMPVersion(row.text), row.value);
        std::ostringstream printed;
        printed << row.value;
        EXPECT_EQ(printed.str(), row.text);
    }
    // Parsing matches the whole text: a prefixed name, a leading zero, a space on either side, the
    // empty text and numbers past the three versions all fail, and the error keeps the text
    // exactly as given while reporting ConfigError publicly.
    for (const std::string& text : Texts{"IGMPv2", "v2", "02", " 2", "2 ", "", "4", "0"}) {
        SCOPED_TRACE(text);
        const auto e = Raised<API::PrivateExceptions::ParseEnumException>([&] { API::ParseIGMPVersion(text); });
        EXPECT_EQ(e.getInfo(), "Not a valid IGMP version: " + text);
        EXPECT_EQ(e.getPublicName(), "ConfigError");
    }
}

TEST(IgmpEnums, FilterTextsIgnoreCaseAndKeepTheCallersTextInTheError) {
    const struct {
        const char* text;
        API::MulticastSourceFilter value;
    } parsed[] = {{"include", API::MulticastSourceFilter::Include}, {"Include", API::MulticastSourceFilter::Include},
                  {"INCLUDE", API::MulticastSourceFilter::Include}, {"Exclude", API::MulticastSourceFilter::Exclude},
                  {"exclude", API::MulticastSourceFilter::Exclude}};
    // Every letter case of both words parses, while converting back always gives lower case, as
    // the next two checks pin.
    for (const auto& row : parsed) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(API::ParseMulticastFilter(row.text), row.value);
    }
    EXPECT_EQ(API::MulticastFilterToString(API::MulticastSourceFilter::Exclude), "exclude");
    EXPECT_EQ(API::MulticastFilterToString(API::MulticastSourceFilter::Include), "include");
    std::ostringstream printed;
    // Chaining works because the operator returns the stream it wrote to.
    printed << API::MulticastSourceFilter::Include << '|' << API::MulticastSourceFilter::Exclude;
    EXPECT_EQ(printed.str(), "include|exclude");
    // The wire number of Include, 1, is still not a valid text, because only the names parse; a
    // trailing letter or a leading space fails too.
    for (const std::string& text : Texts{" include", "includes", "INCLUDES", "", "1"}) {
        SCOPED_TRACE(text);
        const auto e = Raised<API::PrivateExceptions::ParseEnumException>([&] { API::ParseMulticastFilter(text); });
        EXPECT_EQ(e.getInfo(), "Not a valid Multicast filter: " + text);
    }
}

TEST(IgmpEnums, UnnamedValuesRaiseInvalidEnumAndPrintNothing) {
    // Each case casts a number that no enumerator names into the type, then checks both the
    // converter and the printer on it; the expected info names the type and the number, as in
    // API::IGMPVersion: 4.
    const struct {
        std::function<void(std::ostream&)> print;
        std::function<void()> convert;
        std::string info;
    } cases[] = {
        {[](std::ostream& os) { os << static_cast<API::IGMPVersion>(0); },
         [] { API::IGMPVersionToString(static_cast<API::IGMPVersion>(0)); }, "API::IGMPVersion: 0"},
        {[](std::ostream& os) { os << static_cast<API::IGMPVersion>(4); },
         [] { API::IGMPVersionToString(static_cast<API::IGMPVersion>(4)); }, "API::IGMPVersion: 4"},
        {[](std::ostream& os) { os << static_cast<API::MulticastSourceFilter>(2); },
         [] { API::MulticastFilterToString(static_cast<API::MulticastSourceFilter>(2)); },
         "API::MulticastSourceFilter: 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info);
        // The converter must raise a RemoteException coded InvalidEnumException, and a conversion
        // that returns at all is recorded as a failure.
        try {
            c.convert();
            ADD_FAILURE() << "converted";
        } catch (const ::RemoteException& e) {
            EXPECT_EQ(e.GetCode(), "InvalidEnumException");
            EXPECT_EQ(e.GetAdditionalInfo(), c.info);
        }
        std::ostringstream out;
        // The printer must throw without writing anything; for the filter this holds because its
        // operator converts the whole value before the stream sees it.
        EXPECT_ANY_THROW(c.print(out));
        EXPECT_EQ(out.str(), "");
    }
}

// ---- on a server ------------------------------------------------------------

// A server of the IGMP area: sessions 800 on, schedules 900 on, counter
// objects 950 on.
TrafficServer::Server::Options WithIgmp() {
    TrafficServer::Server::Options options;
    // The callback registers handlers on the test server so that each IGMP command the client
    // sends gets an answer.
    options.extra = [](TrafficServer::Server& peer) {
        namespace S = Quandrel::Communication::Schedule;
        // One counter is shared by the session creates and the schedule creates, so identifiers
        // keep rising across both: three sessions take 800, 801 and 802, and the next schedule
        // gets 903, not 900.
        auto next = std::make_shared<long long>(0);
        // Fixed answers for the IPv4 protocol and the IGMP protocol, the two objects the fixture's
        // chain makes before any session.
        peer.serve<Quandrel::Communication::IPv4::AddIPv4Protocol>([](const RemoteId&) { return RemoteId(700); });
        peer.serve<IGMP::Create>([](const RemoteId&) { return RemoteId(710); });
        peer.serve<IGMP::Destroy>([](const RemoteId&) {});
        peer.serve<IGMP::CreateSession>(
            [next](const RemoteId&, IGMP::Version, Quandrel::IPv4Address) { return RemoteId(800 + (*next)++); });
        peer.serve<IGMP::DestroySession>([](const RemoteId&) {});
        peer.serve<IGMP::CreateJoinSchedule>([next](const RemoteId&) { return RemoteId(900 + (*next)++); });
        peer.serve<IGMP::CreateLeaveSchedule>([next](const RemoteId&) { return RemoteId(900 + (*next)++); });
        peer.serve<IGMP::CreateIPMulticastListenSchedule>(
            [next](const RemoteId&) { return RemoteId(900 + (*next)++); });
        // The setters answer nothing, and the tests read what was sent back from the server's log
        // of arguments.
        peer.serve<IGMP::Schedule::SetFilterMode>([](const RemoteId&, IGMP::FilterMode) {});
        peer.serve<IGMP::Schedule::SetSourceList>([](const RemoteId&, std::vector<Quandrel::IPv4Address>) {});
        peer.serve<S::SetInitialTimeToWait>([](const RemoteId&, long long) {});
        peer.serve<S::Start>([](const RemoteId&) {});
        peer.serve<S::Destroy>([](const RemoteId&) {});
        // Counter objects get fixed identifiers and their snapshots return a default result, which
        // is enough for reads to succeed.
        peer.serve<IGMP::SessionInfo::CreateMemberInfo>([](const RemoteId&) { return RemoteId(950); });
        peer.serve<IGMP::SessionInfo::GetCumulativeSnapshot>(
            [](const RemoteId&) { return IGMP::SessionInfo::Result(); });
        peer.serve<IGMP::SessionInfo::Destroy>([](const RemoteId&) {});
        peer.serve<IGMP::ProtocolInfo::Create>([](const RemoteId&) { return RemoteId(960); });
        peer.serve<IGMP::ProtocolInfo::GetCumulativeSnapshot>(
            [](const RemoteId&) { return IGMP::ProtocolInfo::Result(); });
        peer.serve<IGMP::ProtocolInfo::Destroy>([](const RemoteId&) {});
    };
    return options;
}

struct IgmpServer : ::testing::Test {
    // Members initialise in declaration order: the server entry needs root and peer, and the
    // protocol needs the server; in reverse order, root is torn down while peer still answers.
    TrafficServer::Server peer{WithIgmp()};
    Connected::Root root;
    API::LoadweaverServer* server = root.add(peer);
    // Builds the port's layers in turn and returns the IGMP protocol of its IPv4 layer, so every
    // test starts from a protocol that is ready for sessions.
    API::IGMPProtocol* protocol = [this] {
        API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
        port->Layer2EthIISet();
        return port->Layer3IPv4Set()->ProtocolIgmpGet();
    }();

    template <class S>
    std::unique_ptr<S> made(API::SchedulableObject& session) {
        // createSchedule returns a schedule that the caller owns and the session does not list;
        // the cast gives it the concrete type so its own setters can be called.
        return std::unique_ptr<S>(dynamic_cast<S*>(session.createSchedule(typeid(S))));
    }

    std::tuple<RemoteId, int> sentMode() {
        // Decodes the last filter mode sent as the schedule's identifier and a plain number, 0 for
        // Exclude and 1 for Include.
        return Quandrel::RPC::Extract<std::tuple<RemoteId, int>>(peer.arguments("IGMP.Schedule.SetFilterMode").back());
    }

    std::vector<Quandrel::IPv4Address> sentSources() {
        // Decodes the last source list sent and keeps only the addresses.
        return std::get<1>(Quandrel::RPC::Extract<std::tuple<RemoteId, std::vector<Quandrel::IPv4Address>>>(
            peer.arguments("IGMP.Schedule.SetSourceList").back()));
    }
};

TEST_F(IgmpServer, EachSessionMakesItsOwnScheduleKindsAndRefusesTheOthers) {
    API::IGMPv1MemberSession* v1 = protocol->SessionV1Add("235.0.0.1");
    API::IGMPv2MemberSession* v2 = protocol->SessionV2Add("235.0.0.2");
    API::IGMPv3MemberSession* v3 = protocol->SessionV3Add("235.0.0.3");
    peer.forget();
    // Accepted rows give the create command and the metadata name as the classes spell it
    // (IgmpJoin beside IGMPLeave); refused rows give the TechnicalError text, which names the
    // session class and the requested type.
    const struct {
        API::SchedulableObject* session;
        const std::type_info& type;
        const char* command;  // nullptr: refused
        const char* typeName;
        const char* refusal;
    } cases[] = {
        {v1, typeid(API::IGMPJoin), "IGMP.CreateJoinSchedule", "IgmpJoin", nullptr},
        {v1, typeid(API::IGMPLeave), "IGMP.CreateLeaveSchedule", "IGMPLeave", nullptr},
        {v2, typeid(API::IGMPJoin), "IGMP.CreateJoinSchedule", "IgmpJoin", nullptr},
        {v2, typeid(API::IGMPLeave), "IGMP.CreateLeaveSchedule", "IGMPLeave", nullptr},
        {v3, typeid(API::IGMPIPMulticastListen), "IGMP.CreateIPMulticastListenSchedule", "IpMulticastListen", nullptr},
        {v1, typeid(API::IGMPIPMulticastListen), nullptr, nullptr,
         "IGMPv1MemberSession::createSchedule did not implement: API::IGMPIPMulticastListen"},
        {v2, typeid(API::IGMPIPMulticastListen), nullptr, nullptr,
         "IGMPv2MemberSession::createSchedule did not implement: API::IGMPIPMulticastListen"},
        {v3, typeid(API::IGMPJoin), nullptr, nullptr,
         "IGMPv3MemberSession::createSchedule did not implement: API::IGMPJoin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(API::Demangle(typeid(*c.session).name()) + " " + API::Demangle(c.type.name()));
        // Clearing the log for each row lets every check see only that row's commands.
        peer.forget();
        // A refused type raises before anything reaches the server.
        if (c.command == nullptr) {
            const auto e = Raised<API::TechnicalError>([&] { c.session->createSchedule(c.type); });
            EXPECT_EQ(e.getInfo(), c.refusal);
            EXPECT_TRUE(peer.names().empty());
            continue;
        }
        std::unique_ptr<API::Schedule> schedule(c.session->createSchedule(c.type));
        EXPECT_EQ(typeid(*schedule), c.type);
        EXPECT_EQ(schedule->GetMetaDataName(), c.typeName);
        EXPECT_EQ(schedule->GetSchedulableObject(), c.session);
        EXPECT_EQ(peer.names().front(), c.command);
        // The create carries one argument, the owning session's remote identifier.
        const auto owner = Quandrel::RPC::Extract<std::tuple<RemoteId>>(peer.arguments(c.command).back());
        EXPECT_EQ(std::get<0>(owner), dynamic_cast<Quandrel::RPC::AbstractClientObject&>(*c.session).getRemoteId());
        EXPECT_TRUE(c.session->ScheduleGet().empty());  // not adopted
        peer.forget();
        schedule.reset();
        EXPECT_TRUE(peer.names().empty());  // deleting sends nothing
    }
}

TEST_F(IgmpServer, ListenScheduleStartsExcludingAndKeepsWhatTheServerAccepted) {
    API::IGMPv3MemberSession* session = protocol->SessionV3Add("235.0.0.3");
    peer.forget();
    // Making the listen schedule sends its create and then filter mode 0, so the server and the
    // getter both start at Exclude with no sources.
    auto listen = made<API::IGMPIPMulticastListen>(*session);
    EXPECT_EQ(peer.names(), (Texts{"IGMP.CreateIPMulticastListenSchedule", "IGMP.Schedule.SetFilterMode"}));
    const auto id = listen->getRemoteId();
    EXPECT_EQ(sentMode(), std::make_tuple(id, 0));
    EXPECT_EQ(listen->SourceFilterGet(), API::MulticastSourceFilter::Exclude);
    EXPECT_TRUE(listen->MulticastSourcesGet().empty());

    listen->SourceFilterSet(API::MulticastSourceFilter::Include);
    EXPECT_EQ(sentMode(), std::make_tuple(id, 1));
    EXPECT_EQ(listen->SourceFilterGet(), API::MulticastSourceFilter::Include);

    listen->MulticastSourcesSet({"10.0.0.01", "10.0.0.2", "10.0.0.01"});
    const auto sent = sentSources();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].toString(), "10.0.0.1");
    EXPECT_EQ(sent[2].toString(), "10.0.0.1");
    EXPECT_EQ(listen->MulticastSourcesGet(), (Texts{"10.0.0.01", "10.0.0.2", "10.0.0.01"}));

    // Refused before sending: a mode outside the two, a list with a bad text
    // among good ones; refused by the server: the kept values stay.
    peer.forget();
    // A cast value of 2 raises with the bare number as info, and no command goes out.
    const auto mode = Raised<API::PrivateExceptions::ParseEnumException>(
        [&] { listen->SourceFilterSet(static_cast<API::MulticastSourceFilter>(2)); });
    EXPECT_EQ(mode.getInfo(), "2");
    // One unparsable text among good ones rejects the whole list, so none of it is sent.
    EXPECT_THROW(listen->MulticastSourcesSet({"10.0.0.3", "10.0.0", "10.0.0.4"}), Quandrel::IPv4Address::ParseError);
    EXPECT_TRUE(peer.names().empty());
    // Each failed command answers with a remote error whose class chain includes ConfigError; the
    // setters raise that error and keep their previous values, so only what the server accepted is
    // stored.
    peer.fail("IGMP.Schedule.SetSourceList", {"DomainError", "ConfigError", "InvalidConfig"}, "no");
    peer.fail("IGMP.Schedule.SetFilterMode", {"DomainError", "ConfigError", "InvalidConfig"}, "no");
    EXPECT_THROW(listen->MulticastSourcesSet({}), API::ConfigError);
    EXPECT_THROW(listen->SourceFilterSet(API::MulticastSourceFilter::Exclude), API::ConfigError);
    EXPECT_EQ(listen->SourceFilterGet(), API::MulticastSourceFilter::Include);
    EXPECT_EQ(listen->MulticastSourcesGet(), (Texts{"10.0.0.01", "10.0.0.2", "10.0.0.01"}));

    // With the failure cleared, an empty list is sent empty and replaces the kept sources.
    peer.clear("IGMP.Schedule.SetSourceList");
    listen->MulticastSourcesSet({});
    EXPECT_TRUE(sentSources().empty());
    EXPECT_TRUE(listen->MulticastSourcesGet().empty());
}

TEST_F(IgmpServer, ARefusedFirstFilterModeDestroysTheNewSchedule) {
    API::IGMPv3MemberSession* session = protocol->SessionV3Add("235.0.0.3");
    // Failing the first filter mode makes construction throw after the create has succeeded, so
    // the client must destroy the schedule it already made on the server, which is awaited and
    // then checked in order.
    peer.fail("IGMP.Schedule.SetFilterMode", {"DomainError", "ConfigError", "InvalidConfig"}, "no");
    peer.forget();
    EXPECT_THROW(made<API::IGMPIPMulticastListen>(*session), API::ConfigError);
    ASSERT_TRUE(peer.awaitCount("Schedule.Destroy", 1));
    EXPECT_EQ(peer.names(), (Texts{"IGMP.CreateIPMulticastListenSchedule", "IGMP.Schedule.SetFilterMode",
                                   "Schedule.Destroy"}));
}

// A new schedule of class S, adopted into the session's list.
template <class S>
API::Schedule& Listed(API::SchedulableObject& session) {
    // Unlike made, the session keeps the schedule in its own list and returns only a reference.
    return session.createTypedSchedule<S>();
}

// A schedule create answered with no identifier raises what carrying the
// empty one would (std::bad_cast) before the schedule exists: the session
// lists none, nothing more is sent, and the same create answered next makes
// one that works.
TEST_F(IgmpServer, AScheduleCreateAnsweredWithoutAnIdentifierIsRefused) {
    API::IGMPv1MemberSession* v1 = protocol->SessionV1Add("235.0.0.1");
    API::IGMPv2MemberSession* v2 = protocol->SessionV2Add("235.0.0.2");
    API::IGMPv3MemberSession* v3 = protocol->SessionV3Add("235.0.0.3");
    const struct {
        const char* name;
        API::SchedulableObject* session;
        const char* command;
        std::function<API::Schedule&()> add;  // made and listed by the session
    } kinds[] = {
        {"v1 join", v1, "IGMP.CreateJoinSchedule", [&]() -> API::Schedule& { return Listed<API::IGMPJoin>(*v1); }},
        {"v1 leave", v1, "IGMP.CreateLeaveSchedule", [&]() -> API::Schedule& { return Listed<API::IGMPLeave>(*v1); }},
        {"v2 join", v2, "IGMP.CreateJoinSchedule", [&]() -> API::Schedule& { return Listed<API::IGMPJoin>(*v2); }},
        {"v2 leave", v2, "IGMP.CreateLeaveSchedule", [&]() -> API::Schedule& { return Listed<API::IGMPLeave>(*v2); }},
        {"v3 listen", v3, "IGMP.CreateIPMulticastListenSchedule",
         [&]() -> API::Schedule& { return Listed<API::IGMPIPMulticastListen>(*v3); }},
    };
    for (const auto& kind : kinds) {
        // Each reply pairs a label with an answer that carries no usable identifier.
        for (const auto& reply : TrafficServer::NotAnIdentifier()) {
            SCOPED_TRACE(std::string(kind.name) + ", " + reply.first);
            // The list as it was before, to show that a refused create adds nothing.
            const std::vector<API::Schedule*> listed = kind.session->ScheduleGet();
            // The create is answered with that reply until it is cleared below.
            peer.answer(kind.command, reply.second);
            peer.forget();
            EXPECT_THROW(kind.add(), std::bad_cast);
            EXPECT_EQ(peer.names(), Texts{kind.command});
            EXPECT_EQ(kind.session->ScheduleGet(), listed);
            // Clearing restores the served handler, which answers from the shared counter.
            peer.clear(kind.command);
            EXPECT_NO_THROW(kind.add().Start());  // on the identifier it was answered
            // Each working add lists exactly one more schedule, across every reply and kind.
            EXPECT_EQ(kind.session->ScheduleGet().size(), listed.size() + 1);
        }
    }
}

// A caller-owned schedule may outlive its session, whose connection it
// would send on: every sending operation raises and sends nothing.
TEST_F(IgmpServer, ASchedulePastItsSessionRaisesAndSendsNothing) {
    API::IGMPv2MemberSession* v2 = protocol->SessionV2Add("235.0.0.2");
    API::IGMPv3MemberSession* v3 = protocol->SessionV3Add("235.0.0.3");
    // Both schedules are caller-owned; the join is initialised while its session exists and
    // finalised after the session is gone.
    auto join = made<API::IGMPJoin>(*v2);
    auto listen = made<API::IGMPIPMulticastListen>(*v3);
    join->Initialize();
    // Destroying the sessions leaves both schedules alive with no session to send on.
    protocol->SessionDestroy(*v2);
    protocol->SessionDestroy(*v3);
    peer.forget();
    const struct {
        const char* name;
        std::function<void()> call;
        const char* owner;
    } operations[] = {
        {"Start", [&] { join->Start(); }, "IGMPv2MemberSession"},
        {"Prepare", [&] { join->Prepare(); }, "IGMPv2MemberSession"},
        {"Stop", [&] { listen->Stop(); }, "IGMPv3MemberSession"},
        {"InitialTimeToWaitSet", [&] { join->InitialTimeToWaitSet(5); }, "IGMPv2MemberSession"},
        {"SourceFilterSet", [&] { listen->SourceFilterSet(API::MulticastSourceFilter::Include); },
         "IGMPv3MemberSession"},
        {"MulticastSourcesSet", [&] { listen->MulticastSourcesSet({"10.0.0.1"}); }, "IGMPv3MemberSession"},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        // Every operation raises NullPointerException naming its former session's class, reported
        // publicly as ConfigError.
        const auto e = Raised<API::PrivateExceptions::NullPointerException>(operation.call);
        EXPECT_EQ(e.getInfo(), operation.owner);
        EXPECT_EQ(e.getPublicName(), "ConfigError");
    }
    EXPECT_EQ(join->GetSchedulableObject(), nullptr);
    // Getters still answer from kept state; the listen schedule never changed its filter, so it
    // reads Exclude.
    EXPECT_EQ(listen->SourceFilterGet(), API::MulticastSourceFilter::Exclude);
    // Finalize, deletion and server removal must all pass without raising and without sending any
    // schedule command.
    join->Finalize();
    join.reset();
    listen.reset();
    root.servers.ServerRemoveAll();
    EXPECT_EQ(peer.count("Schedule.Destroy"), 0u);
    // rfind with position 0 tests for a prefix, so any Schedule. command, not just a destroy,
    // fails the check.
    for (const auto& name : peer.names()) EXPECT_EQ(name.rfind("Schedule.", 0), std::string::npos) << name;
}

TEST_F(IgmpServer, AFailedFirstReadingDestroysTheNewCounterObject) {
    API::IGMPv1MemberSession* session = protocol->SessionV1Add("235.0.0.1");
    const struct {
        const char* read;
        const char* destroy;
        std::function<void()> get;
    } cases[] = {
        {"IGMP.SessionInfo.GetCumulativeSnapshot", "IGMP.SessionInfo.Destroy", [&] { session->SessionInfoGet(); }},
        {"IGMP.ProtocolInfo.GetCumulativeSnapshot", "IGMP.ProtocolInfo.Destroy", [&] { protocol->ProtocolInfoGet(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        // Failing the first snapshot makes the getter throw after the counter object was created,
        // and the client then destroys that object.
        peer.fail(c.read, {"TechnicalError"}, "unreadable");
        EXPECT_THROW(c.get(), API::TechnicalError);
        ASSERT_TRUE(peer.awaitCount(c.destroy, 1));
        peer.clear(c.read);
        c.get();  // the next call makes a new one
    }
}

TEST_F(IgmpServer, TeardownReleasesSessionsThenCountersThenDestroysTheProtocolUnawaited) {
    API::IGMPv1MemberSession* v1 = protocol->SessionV1Add("235.0.0.1");
    protocol->SessionV3Add("235.0.0.3");
    // Only v1 gets session counters, so teardown should send one SessionInfo.Destroy for the two
    // sessions.
    v1->SessionInfoGet();
    protocol->ProtocolInfoGet();
    peer.forget();
    // Removing the server tears down the session's counters, then each session, then the protocol
    // counters, and IGMP.Destroy last; that last command is awaited because the teardown does not
    // wait for its answer.
    root.servers.ServerRemoveAll();
    ASSERT_TRUE(peer.awaitCount("IGMP.Destroy", 1));
    Texts multicast;
    // Only IGMP commands are kept, which drops the port and server teardown around them.
    for (const auto& name : peer.names())
        if (name.rfind("IGMP.", 0) == 0) multicast.push_back(name);
    EXPECT_EQ(multicast, (Texts{"IGMP.SessionInfo.Destroy", "IGMP.DestroySession", "IGMP.DestroySession",
                                "IGMP.ProtocolInfo.Destroy", "IGMP.Destroy"}));
}

}  // namespace IgmpRules

}  // namespace
