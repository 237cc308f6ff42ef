// Schedule groups: the status machine, one request per server with its
// members' identifiers, membership rules, members destroyed elsewhere, the
// status texts and the root's groups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "api/core/Exception.h"
#include "api/core/InvalidEnumException.h"
#include "api/core/Loadweaver.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/SchedulableObject.h"
#include "api/core/Schedule.h"
#include "api/core/ScheduleGroup.h"
#include "api/core/ScheduleHelper.h"
#include "api/port/LoadweaverPort.h"
#include "api/stream/Stream.h"
#include "api/testing/Connected.h"
#include "communication/ScheduleGroupTypes.h"
#include "communication/ScheduleTypes.h"
#include "communication/StreamTypes.h"

namespace Quandrel {
namespace Communication {
namespace GroupTest {
// Creates a schedule on a session; replies with its identifier.
struct CreateSchedule : OnObject<RPC::RemoteId> {};
}  // namespace GroupTest
}  // namespace Communication
}  // namespace Quandrel

namespace {
namespace schedule_group {

namespace C = Quandrel::Communication;
using API::ScheduleGroupStatus;
using Connected::kTimeout;
using Connected::Raised;
using Connected::Root;
using TrafficServer::RemoteId;
using Ids = std::vector<RemoteId>;
using Status = ScheduleGroupStatus;

// The one message every refused step raises, whether the step was an add, a start or a stop, as
// the status-machine test checks for each refused cell.
const char* const kNotPrepared = "You must prepare the ScheduleGroup before trying to start it";

class Session;

// A schedule type of the test's own: constructing one sends CreateSchedule for its session, so
// each Join takes its identifier from the peer's schedule counter.
class Join : public API::ScheduleHelper<Join> {
public:
    explicit Join(Session& session);
};

// A schedulable object with remote identifier 42 that builds only Join schedules; asking it for
// any other schedule type raises a runtime_error.
class Session : public API::SchedulableObject, public Quandrel::RPC::ClientObject<Session> {
public:
    Session(API::AbstractObject& parent, const Quandrel::RPC::Client& client)
        : API::SchedulableObject(parent, "Session"), Quandrel::RPC::ClientObject<Session>(client, RemoteId(42)) {}
    API::Schedule* createSchedule(const std::type_info& type) override {
        if (type == typeid(Join)) return new Join(*this);
        throw std::runtime_error("Invalid schedule type");
    }
};

// The identifier sent is the session's, and the reply (a RemoteId from the peer's counter) is what
// the ScheduleHelper base is given.
Join::Join(Session& session)
    : ScheduleHelper(session, session.getClient().send<C::GroupTest::CreateSchedule>(session.getRemoteId()), "Join") {}

// A traffic server serving streams (identifiers from `firstStream` up),
// schedules (from 500 up) and the group requests; the group requests whose
// names are in `refused` fail.
TrafficServer::Server::Options Serving(long long firstStream = 100, std::set<std::string> refused = {}) {
    TrafficServer::Server::Options options;
    // The handlers are installed on the peer through its options; the counters sit behind shared
    // pointers so every copy of a handler draws from the same sequence.
    options.extra = [firstStream, refused](TrafficServer::Server& peer) {
        auto streams = std::make_shared<long long>(firstStream);
        auto schedules = std::make_shared<long long>(500);
        // Streams are numbered upward from firstStream: with the default 100 the first TxStreamAdd
        // on this peer gets 100 and the next 101.
        peer.serve<C::Stream::Create>([streams](const RemoteId&) { return RemoteId((*streams)++); });
        peer.serve<C::Stream::Destroy>([](const RemoteId&) {});
        peer.serve<C::GroupTest::CreateSchedule>([schedules](const RemoteId&) { return RemoteId((*schedules)++); });
        peer.serve<C::Schedule::Destroy>([](const RemoteId&) {});
        // Builds one handler per request name; a name listed in `refused` makes that request fail
        // with "group refused", which the client raises as a TechnicalError carrying that text.
        auto group = [refused](const char* name) {
            return [refused, name](const std::vector<RemoteId>&) {
                if (refused.count(name) != 0) throw std::runtime_error("group refused");
            };
        };
        peer.serve<C::ScheduleGroup::Prepare>(group("ScheduleGroup.Prepare"));
        peer.serve<C::ScheduleGroup::Start>(group("ScheduleGroup.Start"));
        peer.serve<C::ScheduleGroup::Stop>(group("ScheduleGroup.Stop"));
    };
    return options;
}

// The identifier list of every request of `name`, in arrival order.
std::vector<Ids> Sent(TrafficServer::Server& peer, const std::string& name) {
    std::vector<Ids> lists;
    // Each request's argument tree is decoded as a one-element tuple holding the identifier list.
    for (const auto& tree : peer.arguments(name))
        lists.push_back(std::get<0>(Quandrel::RPC::Extract<std::tuple<Ids>>(tree)));
    return lists;
}

// The sum of all three group request kinds, so a test can check that a step sent nothing at all.
std::size_t GroupRequests(TrafficServer::Server& peer) {
    return peer.count("ScheduleGroup.Prepare") + peer.count("ScheduleGroup.Start") + peer.count("ScheduleGroup.Stop");
}

// A group below the test root, held and finally released as the root would;
// requests go to the servers in the registry's order unless told otherwise.
struct Group {
    // The default order is read from the registry each time the lambda is called, not when the
    // group is built.
    explicit Group(Root& root)
        : Group(root, [&root] { return root.servers.ServerGet(); }) {}
    // An explicit order lets a test ask the servers in another sequence than the registry's.
    Group(Root& root, API::ScheduleGroup::ServerOrder order)
        : holder(API::AdoptChild(new API::ScheduleGroup(root.node, std::move(order)))) {}
    API::ScheduleGroup& operator*() const { return *holder.Get(); }
    API::ScheduleGroup* operator->() const { return holder.Get(); }
    API::ChildObject<API::ScheduleGroup> holder;
};

// A session below a port of `server`, holding schedules.
struct Owned {
    // The session is a child of the port but talks through the server's client, so its schedules
    // are created on that server's peer.
    Owned(API::LoadweaverServer& server, API::LoadweaverPort& port)
        : holder(API::AdoptChild(new Session(port, server.getClient()))) {}
    Session* operator->() const { return holder.Get(); }
    API::ChildObject<Session> holder;
};

// Brings an empty group to `status` the ordinary way.
void Reach(API::ScheduleGroup& group, Status status) {
    if (status == Status::Configuration) return;
    group.Prepare();
    if (status == Status::Prepared) return;
    group.Start();
    if (status == Status::Started) return;
    group.Stop();
}

// Converts stream pointers to the element type of MembersGet so the lists compare directly.
std::vector<API::AbstractObject*> Objects(std::initializer_list<API::Stream*> streams) {
    return std::vector<API::AbstractObject*>(streams.begin(), streams.end());
}

// Each cell builds a fresh group with one member, brings it to the row's status, then tries one
// step: a refused step must raise, keep the status and members and send nothing, while an accepted
// one reaches the expected status.
TEST(ScheduleGroup, StatusMachineRefusesOutOfOrderStepsAndChangesNothing) {
    enum Step { Add, Remove, Clear, Prepare, Start, Stop };
    const char* const names[] = {"add", "remove", "clear", "prepare", "start", "stop"};
    // The status after each step from each status; Error stands for refused.
    const Status R = Status::Error;
    const struct {
        Status from;
        Status after[6];
    } rows[] = {
        {Status::Configuration, {Status::Configuration, Status::Configuration, Status::Configuration, Status::Prepared, R, R}},
        {Status::Prepared, {Status::Configuration, Status::Prepared, Status::Prepared, Status::Prepared, Status::Started, R}},
        {Status::Started, {R, Status::Started, Status::Started, Status::Prepared, R, Status::Stopped}},
        {Status::Stopped, {Status::Configuration, Status::Stopped, Status::Stopped, Status::Prepared, R, R}},
    };
    TrafficServer::Server peer(Serving());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    API::Stream* member = port->TxStreamAdd();
    API::Stream* other = port->TxStreamAdd();
    for (const auto& row : rows) {
        for (int step = Add; step <= Stop; ++step) {
            SCOPED_TRACE(API::ConvertScheduleGroupStatusToString(row.from) + " " + names[step]);
            // A fresh group per cell, so no step sees the effect of an earlier one.
            Group group(root);
            group->MembersAdd(*member);
            Reach(*group, row.from);
            ASSERT_EQ(group->StatusGet(), row.from);
            // Prepare, Start and Stop each send one request, since the single member lives on one
            // server; add, remove and clear send none.
            const std::size_t before = GroupRequests(peer);
            const std::function<void()> calls[] = {
                [&] { group->MembersAdd(*other); },   [&] { group->MembersRemove(*member); },
                [&] { group->MembersClear(); },       [&] { group->Prepare(); },
                [&] { group->Start(); },              [&] { group->Stop(); },
            };
            if (row.after[step] == R) {
                const auto error = Raised<API::ConfigError>(calls[step]);
                EXPECT_EQ(error.getMessage(), kNotPrepared);
                EXPECT_EQ(group->StatusGet(), row.from);
                EXPECT_EQ(group->MembersGet(), Objects({member}));
                EXPECT_EQ(GroupRequests(peer), before);
            } else {
                calls[step]();
                EXPECT_EQ(group->StatusGet(), row.after[step]);
                // Relies on the enum order, where Prepare, Start and Stop come after Add, Remove
                // and Clear.
                EXPECT_EQ(GroupRequests(peer), before + (step >= Prepare ? 1u : 0u));
            }
        }
    }
}

// With no members no server has anything to do, so the status still advances but no request goes
// out.
TEST(ScheduleGroup, EmptyGroupChangesStatusWithoutSending) {
    TrafficServer::Server peer(Serving());
    Root root;
    root.add(peer);
    Group group(root);
    EXPECT_EQ(group->StatusGet(), Status::Configuration);
    group->Prepare();
    group->Start();
    EXPECT_EQ(group->StatusGet(), Status::Started);
    group->Stop();
    EXPECT_EQ(group->StatusGet(), Status::Stopped);
    EXPECT_EQ(GroupRequests(peer), 0u);
    EXPECT_EQ(group->MembersLengthGet(), 0);
}

TEST(ScheduleGroup, OneRequestPerServerStreamsBeforeSchedulesInServerOrder) {
    TrafficServer::Server first(Serving(100));
    // The second peer numbers its streams from 200 and refuses every Start.
    TrafficServer::Server second(Serving(200, {"ScheduleGroup.Start"}));
    Root root;
    API::LoadweaverServer* one = root.add(first);
    API::LoadweaverServer* two = root.add(second);
    API::LoadweaverPort* p1 = one->PortCreate("trunk-1-1");
    API::LoadweaverPort* p2 = two->PortCreate("trunk-1-1");
    Owned s1(*one, *p1);
    Owned s2(*two, *p2);
    // Each peer keeps its own schedule counter, so both Joins are 500, one on each server.
    Join& j1 = s1->createTypedSchedule<Join>();  // 500 on the first
    API::Stream* a = p1->TxStreamAdd();         // 100
    API::Stream* b = p2->TxStreamAdd();         // 200
    API::Stream* c = p1->TxStreamAdd();         // 101
    Join& j2 = s2->createTypedSchedule<Join>();  // 500 on the second

    Group group(root);
    group->MembersAdd(j1);
    group->MembersAdd(*c);
    group->MembersAdd(j2);
    group->MembersAdd(*b);
    group->MembersAdd(*a);
    // Schedules are members but not listed; the rest in the order of adding.
    EXPECT_EQ(group->MembersGet(), Objects({c, b, a}));
    EXPECT_EQ(group->MembersLengthGet(), 3);
    // The first server gets its streams in the order of adding, c (101) then a (100), and its
    // schedule 500 last; the second gets b (200), then its own 500.
    group->Prepare();
    EXPECT_EQ(Sent(first, "ScheduleGroup.Prepare"), (std::vector<Ids>{{RemoteId(101), RemoteId(100), RemoteId(500)}}));
    EXPECT_EQ(Sent(second, "ScheduleGroup.Prepare"), (std::vector<Ids>{{RemoteId(200), RemoteId(500)}}));
    // Clearing keeps Prepared, and the adds that follow put the group back to Configuration, so it
    // is prepared again before starting.
    group->MembersClear();

    // The second server refuses the start: the first has started, the
    // status stays prepared.
    group->MembersAdd(*a);
    group->MembersAdd(*b);
    group->Prepare();
    // The first server is asked first and starts 100; the second then refuses 200, the error
    // surfaces and the group stays Prepared although one server did start.
    const auto error = Raised<API::TechnicalError>([&] { group->Start(); });
    EXPECT_NE(error.getMessage().find("group refused"), std::string::npos) << error.getMessage();
    EXPECT_EQ(Sent(first, "ScheduleGroup.Start"), (std::vector<Ids>{{RemoteId(100)}}));
    EXPECT_EQ(Sent(second, "ScheduleGroup.Start"), (std::vector<Ids>{{RemoteId(200)}}));
    EXPECT_EQ(group->StatusGet(), Status::Prepared);

    // Asked second-server-first, the refusal leaves the first server unasked.
    Group backwards(root, [&] { return std::vector<API::LoadweaverServer*>{two, one}; });
    backwards->MembersAdd(*a);
    backwards->MembersAdd(*b);
    backwards->Prepare();
    EXPECT_THROW(backwards->Start(), API::TechnicalError);
    EXPECT_EQ(first.count("ScheduleGroup.Start"), 1u);
    EXPECT_EQ(backwards->StatusGet(), Status::Prepared);
}

TEST(ScheduleGroup, MembershipRules) {
    TrafficServer::Server peer(Serving());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    API::Stream* a = port->TxStreamAdd();  // 100
    API::Stream* b = port->TxStreamAdd();  // 101
    Group g1(root);
    Group g2(root);

    // Added twice: one member; the repeat still resets the status.
    g1->MembersAdd(*a);
    g1->Prepare();
    // The list keeps one entry for a, yet the repeated add still drops a Prepared group back to
    // Configuration.
    g1->MembersAdd(*a);
    EXPECT_EQ(g1->MembersGet(), Objects({a}));
    EXPECT_EQ(g1->StatusGet(), Status::Configuration);

    // In two groups: both send it.
    g2->MembersAdd(*a);
    g2->MembersAdd(*b);
    g1->Prepare();
    g2->Prepare();
    // Three requests in order: g1's prepare before the repeated add, g1's second prepare, then
    // g2's with both streams.
    EXPECT_EQ(Sent(peer, "ScheduleGroup.Prepare"),
              (std::vector<Ids>{{RemoteId(100)}, {RemoteId(100)}, {RemoteId(100), RemoteId(101)}}));

    // Not a member: nothing happens.
    g1->MembersRemove(*b);
    EXPECT_EQ(g1->MembersGet(), Objects({a}));

    // SetScheduleGroup records a group without adding; moving to another
    // group takes the object out of the one recorded before.
    b->SetScheduleGroup(*g2);
    b->SetScheduleGroup(*g2);  // the same group: no removal
    EXPECT_EQ(g2->MembersGet(), Objects({a, b}));
    // Moving the record to g1 takes b out of g2 but does not add it to g1, which still lists only
    // a.
    b->SetScheduleGroup(*g1);
    EXPECT_EQ(g2->MembersGet(), Objects({a}));
    EXPECT_EQ(g1->MembersGet(), Objects({a}));

    // Removal through the group base finds the stream's set.
    API::GroupSchedulableObject& base = *a;
    g2->MembersRemove(base);
    EXPECT_TRUE(g2->MembersGet().empty());
    EXPECT_EQ(g1->MembersGet(), Objects({a}));

    // Clearing keeps the status.
    g1->Prepare();
    g1->MembersClear();
    EXPECT_TRUE(g1->MembersGet().empty());
    EXPECT_EQ(g1->StatusGet(), Status::Prepared);
}

// A member destroyed elsewhere drops out: nothing reads it and its
// identifier is not sent again.
TEST(ScheduleGroup, DestroyedMembersDropOut) {
    const struct {
        const char* label;
        // Destroys one member of the group by a path outside the group: the port removes the
        // stream, or the session removes the schedule.
        std::function<void(API::LoadweaverPort&, API::Stream&, Session&, API::Schedule&)> destroy;
        Ids left;  // identifiers still sent
    } cases[] = {
        {"stream removed", [](API::LoadweaverPort& p, API::Stream& s, Session&, API::Schedule&) { p.TxStreamRemove(s); },
         {RemoteId(101), RemoteId(500)}},
        {"schedule removed", [](API::LoadweaverPort&, API::Stream&, Session& o, API::Schedule& j) { o.ScheduleRemove(j); },
         {RemoteId(100), RemoteId(101)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TrafficServer::Server peer(Serving());
        Root root;
        API::LoadweaverServer* server = root.add(peer);
        API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
        Owned session(*server, *port);
        API::Stream* gone = port->TxStreamAdd();  // 100
        API::Stream* kept = port->TxStreamAdd();  // 101
        Join& join = session->createTypedSchedule<Join>();
        Group group(root);
        group->MembersAdd(*gone);
        group->MembersAdd(*kept);
        group->MembersAdd(join);
        // The removed stream also has this group recorded, so its destruction is also seen through
        // that record.
        gone->SetScheduleGroup(*group);
        // The Session is reached through the holder because Owned's arrow operator yields a
        // pointer.
        c.destroy(*port, *gone, *session.holder.Get(), join);
        group->Prepare();
        group->Start();
        group->Stop();
        for (const char* name : {"ScheduleGroup.Prepare", "ScheduleGroup.Start", "ScheduleGroup.Stop"})
            EXPECT_EQ(Sent(peer, name), std::vector<Ids>{c.left}) << name;
        // MembersLengthGet counts streams only, so the schedule 500 is subtracted when it
        // survived: {101, 500} gives 1 and {100, 101} gives 2.
        EXPECT_EQ(group->MembersLengthGet(), static_cast<long long>(c.left.size()) - (c.left.back() == RemoteId(500)));
        group->MembersClear();
        EXPECT_EQ(group->MembersLengthGet(), 0);
    }

    // The server goes with everything below it; the group is finalised
    // afterwards, as the root does.
    TrafficServer::Server peer(Serving());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    Owned session(*server, *port);
    Group group(root);
    group->MembersAdd(*port->TxStreamAdd());
    group->MembersAdd(session->createTypedSchedule<Join>());
    // The session goes first; removing the server then takes its port and stream with it.
    session.holder.reset();
    root.servers.ServerRemove(*server);
    // Both members are gone, so the group lists nothing and its Prepare reaches no server.
    EXPECT_TRUE(group->MembersGet().empty());
    group->Prepare();
    EXPECT_EQ(GroupRequests(peer), 0u);
    // Finalises the group only after the server and everything below it are gone.
    group.holder.reset();  // finalises the group
}

TEST(ScheduleGroup, StatusTexts) {
    const struct {
        Status status;
        const char* text;
    } rows[] = {
        {Status::Configuration, "configure"}, {Status::Prepared, "prepared"}, {Status::Started, "started"},
        {Status::Stopped, "stopped"},         {Status::Error, "error"},
    };
    for (const auto& row : rows) EXPECT_EQ(API::ConvertScheduleGroupStatusToString(row.status), row.text);
    try {
        // 5 is a value the converter rejects; the exception text names the enum type and the
        // value.
        API::ConvertScheduleGroupStatusToString(static_cast<Status>(5));
        ADD_FAILURE() << "converted 5";
    } catch (const API::InvalidEnumException<Status>& e) {
        EXPECT_NE(std::string(e.what()).find("API::ScheduleGroupStatus: 5"), std::string::npos) << e.what();
    }
}

TEST(ScheduleGroup, DescriptionShowsMembersAndStatus) {
    TrafficServer::Server peer(Serving());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::Stream* stream = server->PortCreate("trunk-1-1")->TxStreamAdd();
    Group group(root);
    group->MembersAdd(*stream);
    group->Prepare();
    // The description carries both the member count and the status text in its lines.
    const std::string text = group->DescriptionGet();
    EXPECT_NE(text.find("Number of members: 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Status: prepared"), std::string::npos) << text;
}

// The root lists its groups in creation order and releases them after the
// servers, whose streams the groups still hold. Run in a child process: the
// root cannot come back after its destruction.
TEST(ScheduleGroup, RootKeepsGroupsAndReleasesThemAfterTheServers) {
    TrafficServer::Server peer(Serving());
    // The peer is created before the fork so the child can reach it at a known port; the parent
    // only waits for the child's exit.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        bool ok = true;
        API::Loadweaver* root = API::Loadweaver::InstanceGet();
        API::LoadweaverServer* server = root->ServerAdd("127.0.0.1", peer.port(), kTimeout);
        API::Stream* stream = server->PortCreate("trunk-1-1")->TxStreamAdd();
        API::ScheduleGroup* first = root->ScheduleGroupCreate();
        API::ScheduleGroup* second = root->ScheduleGroupCreate();
        ok = ok && root->ScheduleGroupGet() == (std::vector<API::ScheduleGroup*>{first, second});
        ok = ok && first->ParentGet() == root;
        first->MembersAdd(*stream);
        second->MembersAdd(*stream);
        // The stream is a member of both groups and has the second recorded, so the root's
        // teardown must release the servers, with this stream, while both groups still hold it.
        stream->SetScheduleGroup(*second);
        API::Loadweaver::DestroyInstance();
        // _Exit ends the child without running atexit handlers or static destructors, so the root
        // destroyed above is not touched again; exit code 1 means an order or parent check failed.
        std::_Exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A crash during the child's teardown shows up as a signal rather than an exit, which this
    // check reports.
    ASSERT_TRUE(WIFEXITED(status)) << "the child died";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace schedule_group
}  // namespace
