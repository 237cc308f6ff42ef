// Schedules and their owners: the commands a schedule sends, the owner's
// ordered list (adopt, start, stop, remove), the lookups of owner and server,
// and starting and stopping schedules through a server and per server
// through the root.
//
// The owner and schedule classes below stand in for the protocol objects
// that own schedules (HTTP clients, multicast sessions); the test server
// creates schedules with a command of their own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "api/testing/Connected.h"
#include "api/core/Exception.h"
#include "api/core/Loadweaver.h"
#include "api/port/LoadweaverPort.h"
#include "api/core/SchedulableObject.h"
#include "api/core/Schedule.h"
#include "api/core/ScheduleHelper.h"
#include "communication/ScheduleTypes.h"

namespace Quandrel {
namespace Communication {
namespace SessionTest {
// Creates a schedule on a session; replies with its identifier.
struct CreateSchedule : OnObject<RPC::RemoteId> {};
}  // namespace SessionTest
}  // namespace Communication
}  // namespace Quandrel

namespace {

namespace C = Quandrel::Communication;
using Connected::kTimeout;
using Connected::Raised;
using Connected::Root;
using TrafficServer::RemoteId;
using Ids = std::vector<RemoteId>;
using Schedules = std::vector<API::Schedule*>;

// Declared ahead because the Join and Unready constructors take a Session, and their bodies need
// its full definition further down.
class Session;

// A schedule of the kind every session makes.
class Join : public API::ScheduleHelper<Join> {
public:
    explicit Join(Session& session);
};

// A kind whose initialisation fails.
class Unready : public API::ScheduleHelper<Unready> {
public:
    explicit Unready(Session& session);
    // Throwing here makes createTypedSchedule fail after the schedule already exists on the
    // server, so the failure test expects that server object to be destroyed again and the owner's
    // list to stay unchanged.
    bool Initialize() override { throw std::runtime_error("not ready"); }
};

// An owner of schedules that is also an RPC client object with the fixed remote identifier 42,
// which CreateOn sends with each creation request.
class Session : public API::SchedulableObject, public Quandrel::RPC::ClientObject<Session> {
public:
    Session(API::AbstractObject& parent, const Quandrel::RPC::Client& client)
        : API::SchedulableObject(parent, "Session"), Quandrel::RPC::ClientObject<Session>(client, RemoteId(42)) {}
    bool Initialize() override { return API::SchedulableObject::Initialize(); }
    bool Finalize() override { return API::SchedulableObject::Finalize(); }
    // The factory is keyed on the exact type: only Join and Unready are made, and any other type,
    // such as int in the failure test, throws the message that test compares. Each schedule's
    // constructor already contacts the server.
    API::Schedule* createSchedule(const std::type_info& type) override {
        if (type == typeid(Join)) return new Join(*this);
        if (type == typeid(Unready)) return new Unready(*this);
        throw std::runtime_error("Invalid schedule type");
    }
};

// Asks the server for a new schedule on this session. With WithSchedules the replies count up from
// 500 for each server, so the first schedule on a server gets 500 and the next gets 501.
RemoteId CreateOn(Session& session) {
    return session.getClient().send<C::SessionTest::CreateSchedule>(session.getRemoteId());
}

// The creation request is sent while the constructor's arguments are evaluated, before the helper
// base is built. If that request throws, no schedule object comes into being.
Join::Join(Session& session) : ScheduleHelper(session, CreateOn(session), "Join") {}
Unready::Unready(Session& session) : ScheduleHelper(session, CreateOn(session), "Unready") {}

// A traffic server that also serves schedules: identifiers from 500 up, and
// "Schedule.Start" and "Schedule.Stop" refused for `refused`.
TrafficServer::Server::Options WithSchedules(std::set<RemoteId> refused = {}) {
    TrafficServer::Server::Options options;
    // Handlers are registered through the options' extra hook, which receives the server being
    // configured. Each command a schedule sends gets a handler.
    options.extra = [refused](TrafficServer::Server& peer) {
        // The counter lives in a shared_ptr so that every copy of the creation handler increments
        // the same value. A new counter is made on each call of the hook, which is why two peers
        // both hand out 500 and 501.
        auto next = std::make_shared<long long>(500);
        peer.serve<C::SessionTest::CreateSchedule>([next](const RemoteId&) { return RemoteId((*next)++); });
        peer.serve<C::Schedule::SetInitialTimeToWait>([](const RemoteId&, long long) {});
        peer.serve<C::Schedule::Prepare>([](const RemoteId&) {});
        // Start and Stop share this check. A listed identifier makes the request fail, and the
        // client sees this as a TechnicalError whose message contains the thrown text.
        auto refuse = [refused](const RemoteId& id) {
            if (refused.count(id) != 0) throw std::runtime_error("schedule refused");
        };
        peer.serve<C::Schedule::Start>(refuse);
        peer.serve<C::Schedule::Stop>(refuse);
        peer.serve<C::Schedule::Destroy>([](const RemoteId&) {});
    };
    return options;
}

// The single identifier of every request of `name`, in arrival order.
Ids SentIds(TrafficServer::Server& peer, const std::string& name) {
    Ids ids;
    // Each recorded argument tree is decoded as a one-element tuple. SetInitialTimeToWait carries
    // two arguments, so the first test reads it directly instead.
    for (const auto& tree : peer.arguments(name))
        ids.push_back(std::get<0>(Quandrel::RPC::Extract<std::tuple<RemoteId>>(tree)));
    return ids;
}

// Gives the identifiers of local schedules in list order, so that the list order can be compared
// with the creation order 500, 501, 502.
Ids IdsOf(const Schedules& schedules) {
    Ids ids;
    for (API::Schedule* s : schedules) ids.push_back(s->getRemoteId());
    return ids;
}

// A session below a port of `server`, held (and finally released) the way
// its parent would hold it.
struct Owned {
    // Creates a port for the interface on the server, places the session under it and initialises
    // it. The holder releases the session when Owned ends or when holder.reset() is called.
    Owned(API::LoadweaverServer& server, const std::string& interfaceName)
        : holder(new Session(*server.PortCreate(interfaceName), server.getClient())) {
        holder.Get()->Initialize();
    }
    Session& operator*() const { return *holder.Get(); }
    Session* operator->() const { return holder.Get(); }
    // Public so that a test can end the session's lifetime before the Owned itself goes out of
    // scope.
    API::ChildObject<Session> holder;
};

TEST(Schedules, EachOperationSendsOneCommandWithTheScheduleIdentifier) {
    TrafficServer::Server peer(WithSchedules());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    Owned session(*server, "trunk-1-1");
    Join& join = session->createTypedSchedule<Join>();
    // On a fresh peer the first schedule gets 500, and each command below must carry that
    // identifier.
    ASSERT_EQ(join.getRemoteId(), RemoteId(500));

    // Each call is checked against the whole log of its command name, so an equal one-element list
    // proves that exactly one request was sent.
    const struct {
        const char* name;
        std::function<void(API::Schedule&)> call;
    } operations[] = {
        {"Schedule.Prepare", [](API::Schedule& s) { s.Prepare(); }},
        {"Schedule.Start", [](API::Schedule& s) { s.Start(); }},
        {"Schedule.Stop", [](API::Schedule& s) { s.Stop(); }},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        operation.call(join);
        EXPECT_EQ(SentIds(peer, operation.name), Ids{RemoteId(500)});
    }

    // Any 64-bit value goes out unchanged and is kept once accepted.
    for (long long ns : {-5LL, 0LL, 9223372036854775807LL}) {
        join.InitialTimeToWaitSet(ns);
        // Only the newest request is read, since each pass of the loop appends one more. The
        // values -5, 0 and the int64 maximum show that nothing is clamped or changes sign.
        const auto sent = Quandrel::RPC::Extract<std::tuple<RemoteId, long long>>(
            peer.arguments("Schedule.SetInitialTimeToWait").back());
        EXPECT_EQ(sent, std::make_tuple(RemoteId(500), ns));
        EXPECT_EQ(join.InitialTimeToWaitGet(), ns);
    }
}

TEST(Schedules, InitialTimeToWaitIsKeptOnlyWhenTheServerAcceptsIt) {
    TrafficServer::Server peer(WithSchedules());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    Owned session(*server, "trunk-1-1");
    Join& join = session->createTypedSchedule<Join>();

    // Reading the value must not contact the server: the journal is as long afterwards as before,
    // and the unset value is 0.
    const std::size_t before = peer.journal().size();
    EXPECT_EQ(join.InitialTimeToWaitGet(), 0);
    EXPECT_EQ(peer.journal().size(), before);

    join.InitialTimeToWaitSet(1500);
    // The owner's description nests the schedule under its name and shows 1500 ns as 1.50us.
    EXPECT_NE(session->DescriptionGet().find("  Join: {\n    InitialTimeToWait: 1.50us\n  }\n"), std::string::npos);
    // From here the peer fails the command with the error names given. The client raises it as
    // ConfigError naming the server's address, and the accepted 1500 is kept instead of 7.
    peer.fail("Schedule.SetInitialTimeToWait", {"DomainError", "ConfigError", "OutOfRange"}, "too late");
    const auto error = Raised<API::ConfigError>([&] { join.InitialTimeToWaitSet(7); });
    EXPECT_EQ(error.GetServer(), "127.0.0.1");
    EXPECT_EQ(join.InitialTimeToWaitGet(), 1500);
}

TEST(Schedules, OwnerListsAdoptedSchedulesAndRemovesThemInOrder) {
    TrafficServer::Server peer(WithSchedules());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    Owned session(*server, "trunk-1-1");
    Owned other(*server, "trunk-1-2");
    // Three schedules are made on session, then one on other. Both sessions use the same peer and
    // its counter, so a, b and c are 500, 501 and 502, and foreign is 503.
    Join* a = &session->createTypedSchedule<Join>();
    Join* b = &session->createTypedSchedule<Join>();
    Join* c = &session->createTypedSchedule<Join>();
    Join* foreign = &other->createTypedSchedule<Join>();
    // This is a copy of the list in adoption order. The check after the removal shows that
    // removing from the owner leaves this copy untouched.
    const Schedules listed = session->ScheduleGet();
    EXPECT_EQ(listed, (Schedules{a, b, c}));
    EXPECT_EQ(IdsOf(listed), (Ids{RemoteId(500), RemoteId(501), RemoteId(502)}));
    EXPECT_EQ(a->GetSchedulableObject(), &*session);
    EXPECT_EQ(a->ServerGet(), server);
    EXPECT_EQ(a->ParentGet(), &*session);

    // One of another owner: nothing happens.
    session->ScheduleRemove(*foreign);
    EXPECT_EQ(session->ScheduleGet(), listed);
    EXPECT_EQ(other->ScheduleGet(), Schedules{foreign});

    // A listed one is destroyed on the server and gone; the others keep
    // their order, and the copy taken before is unchanged.
    proxy::Proxy<Join> watch(b);
    session->ScheduleRemove(*b);
    // The proxy turns false once the schedule object is deleted, so a removal both frees the local
    // object and sends Destroy.
    EXPECT_FALSE(watch);
    ASSERT_TRUE(peer.awaitCount("Schedule.Destroy", 1));
    EXPECT_EQ(SentIds(peer, "Schedule.Destroy"), Ids{RemoteId(501)});
    EXPECT_EQ(session->ScheduleGet(), (Schedules{a, c}));
    EXPECT_EQ(listed.size(), 3u);

    // Removing all goes front to back; finalising the owner releases the rest.
    session->ScheduleRemoveAll();
    EXPECT_TRUE(session->ScheduleGet().empty());
    // Releasing the other owner finalises it, which destroys its remaining schedule, 503.
    other.holder.reset();
    ASSERT_TRUE(peer.awaitCount("Schedule.Destroy", 4));
    // Destroy order: 501 from the single removal, then 500 and 502 from ScheduleRemoveAll front to
    // back, then 503 from the released owner.
    EXPECT_EQ(SentIds(peer, "Schedule.Destroy"), (Ids{RemoteId(501), RemoteId(500), RemoteId(502), RemoteId(503)}));
}

TEST(Schedules, StartAndStopGoInListOrderAndEndAtTheFirstRefusal) {
    // Identifiers 500, 501 (refused) and 502 in creation order.
    const struct {
        const char* label;
        const char* name;
        std::function<void(Session&, API::LoadweaverServer&, const Schedules&)> call;
        // The identifiers that reach the peer. In owner order 500 is accepted, 501 is refused and
        // the call ends, so 502 is never sent. The server lists run 502 then 501, so 500 is never
        // sent, and the null entry in the start list causes no request.
        Ids sent;
    } cases[] = {
        {"owner start", "Schedule.Start", [](Session& o, API::LoadweaverServer&, const Schedules&) { o.ScheduleStart(); },
         {RemoteId(500), RemoteId(501)}},
        {"owner stop", "Schedule.Stop", [](Session& o, API::LoadweaverServer&, const Schedules&) { o.ScheduleStop(); },
         {RemoteId(500), RemoteId(501)}},
        {"server start", "Schedule.Start",
         [](Session&, API::LoadweaverServer& s, const Schedules& l) { s.SchedulesStart({l[2], nullptr, l[1], l[0]}); },
         {RemoteId(502), RemoteId(501)}},
        {"server stop", "Schedule.Stop",
         [](Session&, API::LoadweaverServer& s, const Schedules& l) { s.SchedulesStop({l[2], l[1], l[0]}); },
         {RemoteId(502), RemoteId(501)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh peer and root for each case, so every case's counter starts at 500 and its log
        // holds only its own requests.
        TrafficServer::Server peer(WithSchedules({RemoteId(501)}));
        Root root;
        API::LoadweaverServer* server = root.add(peer);
        Owned session(*server, "trunk-1-1");
        for (int i = 0; i < 3; ++i) session->createTypedSchedule<Join>();
        // The list is read after the three creations, so l[0], l[1] and l[2] are 500, 501 and 502.
        // The refusal surfaces from the whole call as a TechnicalError.
        const auto error = Raised<API::TechnicalError>([&] { c.call(*session, *server, session->ScheduleGet()); });
        EXPECT_NE(error.getMessage().find("schedule refused"), std::string::npos) << error.getMessage();
        EXPECT_EQ(SentIds(peer, c.name), c.sent);
    }
}

TEST(Schedules, NothingToStartSendsNothing) {
    TrafficServer::Server peer(WithSchedules());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    Owned session(*server, "trunk-1-1");
    session->ScheduleStart();
    session->ScheduleStop();
    server->SchedulesStart({});
    // A list holding only a null entry behaves like an empty one: no request is made.
    server->SchedulesStop({nullptr});
    // Neither the test root's server collection nor the process-wide instance contacts this peer
    // for an empty list.
    root.servers.SchedulesStart({});
    API::Loadweaver::InstanceGet()->SchedulesStop({});
    EXPECT_EQ(peer.count("Schedule.Start") + peer.count("Schedule.Stop"), 0u);
}

TEST(Schedules, FailedCreationOrAdoptionLeavesTheListUnchanged) {
    TrafficServer::Server peer(WithSchedules());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    Owned session(*server, "trunk-1-1");
    // kept is 500, so the failing Unready below gets 501 and the stray's schedule gets 502.
    Join& kept = session->createTypedSchedule<Join>();

    try {
        // Calling the factory directly with an unknown type reaches Session's own throw.
        session->createSchedule(typeid(int));
        ADD_FAILURE() << "made a schedule of an unknown type";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid schedule type");
    }

    // Initialisation fails: the schedule is destroyed on the server at once.
    EXPECT_THROW(session->createTypedSchedule<Unready>(), std::runtime_error);
    ASSERT_TRUE(peer.awaitCount("Schedule.Destroy", 1));
    EXPECT_EQ(SentIds(peer, "Schedule.Destroy"), Ids{RemoteId(501)});
    EXPECT_EQ(session->ScheduleGet(), Schedules{&kept});

    // An owner with no server above it makes no schedule.
    TestObjects::Node loose(nullptr, "Loose");
    // stray has no server above it, yet it shares the peer's client, so its creation requests
    // still reach this peer.
    Session stray(loose, server->getClient());
    try {
        stray.ServerGet();
        ADD_FAILURE() << "found a server";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no server");
    }
    // The schedule is created remotely as 502 before the missing server is found. The owner's list
    // stays empty.
    EXPECT_THROW(stray.createTypedSchedule<Join>(), std::runtime_error);
    EXPECT_TRUE(stray.ScheduleGet().empty());
    // The server object made for it is destroyed again.
    ASSERT_TRUE(peer.awaitCount("Schedule.Destroy", 2));
    EXPECT_EQ(SentIds(peer, "Schedule.Destroy"), (Ids{RemoteId(501), RemoteId(502)}));
}

TEST(Schedules, RootStartsEachServersSchedulesInListOrder) {
    TrafficServer::Server first(WithSchedules());
    // Only the second peer refuses, and only 502, the third schedule made on it further down.
    TrafficServer::Server second(WithSchedules({RemoteId(502)}));
    Root root;
    API::LoadweaverServer* one = root.add(first);
    API::LoadweaverServer* two = root.add(second);
    Owned onFirst(*one, "trunk-1-1");
    Owned onSecond(*two, "nontrunk-1");
    for (int i = 0; i < 2; ++i) {
        onFirst->createTypedSchedule<Join>();
        onSecond->createTypedSchedule<Join>();
    }
    const Schedules x = onFirst->ScheduleGet();   // 500, 501 on the first server
    const Schedules y = onSecond->ScheduleGet();  // 500, 501 on the second

    // The mixed list is split per server, keeping the relative order: x[1] and x[0] reach the
    // first peer as 501 and 500, y[0] and y[1] reach the second as 500 and 501, and the null entry
    // is skipped.
    root.servers.SchedulesStart({x[1], y[0], nullptr, x[0], y[1]});
    EXPECT_EQ(SentIds(first, "Schedule.Start"), (Ids{RemoteId(501), RemoteId(500)}));
    EXPECT_EQ(SentIds(second, "Schedule.Start"), (Ids{RemoteId(500), RemoteId(501)}));

    // An error of one server ends the operation with that server's error.
    Join& refused = onSecond->createTypedSchedule<Join>();
    // refused is 502 on the second peer and comes first, so y[0] is never stopped there.
    EXPECT_THROW(root.servers.SchedulesStop({&refused, y[0]}), API::TechnicalError);
    EXPECT_EQ(SentIds(second, "Schedule.Stop"), Ids{RemoteId(502)});
}

TEST(Schedules, RootForwardsToItsServers) {
    TrafficServer::Server peer(WithSchedules());
    API::Loadweaver* root = API::Loadweaver::InstanceGet();
    // The process-wide instance is used here instead of a Root, so the server added here is
    // removed again at the end.
    API::LoadweaverServer* server = root->ServerAdd("127.0.0.1", peer.port(), kTimeout);
    {
        Owned session(*server, "trunk-1-1");
        Join& join = session->createTypedSchedule<Join>();
        root->SchedulesStart({&join});
        // A duplicate entry is not merged: the same schedule is stopped twice.
        root->SchedulesStop({&join, &join});
        EXPECT_EQ(SentIds(peer, "Schedule.Start"), Ids{RemoteId(500)});
        EXPECT_EQ(SentIds(peer, "Schedule.Stop"), (Ids{RemoteId(500), RemoteId(500)}));
    }
    // The session's scope has already ended, so its schedule was released while the server still
    // existed.
    root->ServerRemoveAll();
}

TEST(Schedules, ScheduleWhoseOwnerIsGoneHasNoOwner) {
    TrafficServer::Server peer(WithSchedules());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // The session is held directly so that it can be deleted while its unadopted schedule lives
    // on.
    auto session = std::make_unique<Session>(*server->PortCreate("trunk-1-1"), server->getClient());
    // Made but not adopted: the caller owns it.
    API::ChildObject<API::Schedule> loose(session->createSchedule(typeid(Join)));
    loose.Get()->Initialize();
    session.reset();
    // Once the owner is deleted the schedule reports no owner, yet ServerGet still finds the
    // server.
    EXPECT_EQ(loose.Get()->GetSchedulableObject(), nullptr);
    EXPECT_EQ(loose.Get()->ServerGet(), server);
    try {
        // Starting through the root still fails with "There is no server" and sends nothing, even
        // though ServerGet above succeeded.
        root.servers.SchedulesStart({loose.Get()});
        ADD_FAILURE() << "started a schedule without owner";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no server");
    }
    EXPECT_EQ(peer.count("Schedule.Start"), 0u);
}

}  // namespace
