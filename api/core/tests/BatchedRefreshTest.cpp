// The batched refresh of result objects, with two small result classes of
// the test's own: one "/Batch" request per connection and class when the
// server offers it, one request per object otherwise.
#include <gtest/gtest.h>

#include <algorithm>

#include "api/testing/Connected.h"
#include "api/core/AbstractRefreshableResult.h"
#include "api/core/Exception.h"
#include "api/server/LoadweaverInterface.h"
#include "api/detail/RefreshableResultImpl.h"
#include "api/detail/ResultsRefresh.h"

namespace Quandrel {
namespace Communication {
namespace RefreshTest {

// The record of GetCounters; tie lists both fields by reference, packets first.
struct Counters {
    long long packets = 0;
    long long bytes = 0;
    auto tie() { return std::tie(packets, bytes); }
};

struct GetCounters : OnObject<Counters> {};

struct GetLevel : OnObject<long long> {};

}  // namespace RefreshTest
}  // namespace Communication
}  // namespace Quandrel

namespace {

namespace C = Quandrel::Communication;
namespace T = Quandrel::Communication::RefreshTest;
using Connected::Root;
using TrafficServer::RemoteId;
using Names = std::vector<std::string>;
using Results = std::vector<API::AbstractRefreshableResult*>;

// Which objects took a record, in order ("<class> <id>").
std::vector<std::string> gAccepted;

// A result on the object `id` of the server behind `parent`: the few lines a
// result class needs beside its getters.
template <class Self, class Cmd>
class Result : public API::AbstractRefreshableResult,
               public Quandrel::RPC::ClientObject<Self>,
               private API::RefreshableResultImpl<Self, Cmd> {
public:
    using Record = typename Cmd::result_type;

    // Used under an interface, whose own client carries the result's requests.
    Result(API::LoadweaverInterface& parent, const std::string& name, RemoteId id)
        : API::AbstractRefreshableResult(parent, name), Quandrel::RPC::ClientObject<Self>(parent.getClient(), id) {}
    // Used under any parent, such as a plain test node, with the server's client passed in
    // explicitly, since the parent need not have one.
    Result(API::AbstractObject& parent, const Quandrel::RPC::Client& client, RemoteId id)
        : API::AbstractRefreshableResult(parent, "Result"), Quandrel::RPC::ClientObject<Self>(client, id) {}

    bool Initialize() override { return API::AbstractObject::Initialize(); }
    bool Finalize() override { return API::AbstractObject::Finalize(); }
    // The one-by-one path: sends Cmd for this object alone and takes its reply as the record.
    void RefreshImpl() override { AcceptResult(this->getClient().template send<Cmd>(this->getRemoteId())); }

    // Only the remote id goes into the batch; the reply's records come back in the order the ids
    // were appended.
    void AppendToBatch(C::Batch<C::Bound<Cmd>>& batch) { batch.append(this->getRemoteId()); }
    // Each applied record bumps accepted and appends "<name> <id>" to gAccepted, so tests can
    // check both how often and in what order records arrived.
    void AcceptResult(const Record& record) {
        value = record;
        ++accepted;
        gAccepted.push_back(GetMetaDataName() + " " + this->getRemoteId().toString());
    }

    Record value{};
    int accepted = 0;
};

// Two classes on separate commands make one server receive two separate batch requests.
class CountersResult : public Result<CountersResult, T::GetCounters> {
    using Result::Result;
};
class LevelResult : public Result<LevelResult, T::GetLevel> {
    using Result::Result;
};

// A result class that never bound itself to a command.
class Unbound : public API::AbstractRefreshableResult {
public:
    // Derives from AbstractRefreshableResult alone, with no RefreshableResultImpl, so the refresh
    // has nothing to call for it.
    explicit Unbound(API::AbstractObject& parent) : API::AbstractRefreshableResult(parent, "Unbound") {}
    bool Initialize() override { return API::AbstractObject::Initialize(); }
    bool Finalize() override { return API::AbstractObject::Finalize(); }
};

// The batched commands go under these names with "/Batch" appended.
const std::string kCounters = "RefreshTest.GetCounters";
const std::string kLevel = "RefreshTest.GetLevel";

// Serves both reads and their batched forms (unless omitted): the counters
// of object n are (n, 10 n), its level is -n.
TrafficServer::Server::Options Serving(std::set<std::string> omit = {}) {
    // The names in omit are passed into the server options so the server does not serve them,
    // which forces the one-by-one fallback.
    return {std::move(omit), [](TrafficServer::Server& s) {
                // Object 3, for instance, reads as packets 3 and bytes 30, and its level as -3.
                auto counters = [](const RemoteId& id) { return T::Counters{id.asInt64(), 10 * id.asInt64()}; };
                auto level = [](const RemoteId& id) { return -id.asInt64(); };
                s.serve<T::GetCounters>(counters);
                s.serve<T::GetLevel>(level);
                // A batch answer holds one record per id, in the order of the ids, duplicates
                // included.
                s.serve<C::Batch<C::Bound<T::GetCounters>>>([counters](const std::vector<RemoteId>& ids) {
                    std::vector<T::Counters> records;
                    for (const auto& id : ids) records.push_back(counters(id));
                    return records;
                });
                s.serve<C::Batch<C::Bound<T::GetLevel>>>([level](const std::vector<RemoteId>& ids) {
                    std::vector<long long> records;
                    for (const auto& id : ids) records.push_back(level(id));
                    return records;
                });
            }};
}

// Results below the interfaces of one server, kept by the test.
struct Tree {
    // Results are kept in keep so they live as long as the Tree.
    explicit Tree(API::LoadweaverServer& s) : server(s) {}
    template <class R>
    R* add(const std::string& interface, long long id, const std::string& name) {
        // The interface is found by name on this server; the result sits directly below it and
        // uses its client.
        auto* result = new R(*server.InterfaceGetByName(interface), name, RemoteId(id));
        keep.emplace_back(result);
        return result;
    }
    API::LoadweaverServer& server;
    std::vector<API::ChildObject<API::AbstractObject>> keep;
};

// Collects the id list that was the only argument of each recorded call of name, in the order the
// calls were made.
std::vector<long long> IdsSent(TrafficServer::Server& peer, const std::string& name) {
    std::vector<long long> ids;
    for (const auto& tree : peer.arguments(name)) {
        const auto arguments = Quandrel::RPC::Extract<std::tuple<std::vector<RemoteId>>>(tree);
        for (const auto& id : std::get<0>(arguments)) ids.push_back(id.asInt64());
    }
    return ids;
}

TEST(BatchedRefresh, OneRequestPerConnectionAndClassAllSentBeforeAnyIsApplied) {
    TrafficServer::Server one(Serving());
    TrafficServer::Server two(Serving());
    Root root;
    Tree a(*root.add(one));
    Tree b(*root.add(two));
    auto* c1 = a.add<CountersResult>("trunk-1-1", 1, "Counters");
    auto* c2 = a.add<CountersResult>("trunk-1-2", 2, "Counters");
    auto* c3 = a.add<CountersResult>("nontrunk-1", 3, "Counters");
    auto* l4 = a.add<LevelResult>("trunk-1-1", 4, "Level");
    auto* c5 = b.add<CountersResult>("trunk-1-1", 5, "Counters");
    // Clears what the peers recorded while the tree was built, so only the refresh's traffic is
    // counted.
    one.forget();
    two.forget();
    gAccepted.clear();

    // Server one gets counters 1, 2, 3, 1 and level 4, and server two gets counters 5: two batches
    // on one, one on two.
    API::Detail::ResultsRefresh({c1, c5, c2, l4, c3, c1});

    EXPECT_EQ(one.journal().size(), 2u);
    // Ids follow the list order, and a result listed twice is sent twice.
    EXPECT_EQ(IdsSent(one, kCounters + "/Batch"), (std::vector<long long>{1, 2, 3, 1}));
    EXPECT_EQ(IdsSent(one, kLevel + "/Batch"), (std::vector<long long>{4}));
    EXPECT_EQ(two.names(), Names{kCounters + "/Batch"});
    EXPECT_EQ(IdsSent(two, kCounters + "/Batch"), (std::vector<long long>{5}));

    EXPECT_EQ(c1->accepted, 2);  // listed twice, two records
    // Object 3's bytes are 10 * 3.
    EXPECT_EQ(c3->value.bytes, 30);
    EXPECT_EQ(l4->value, -4);
    EXPECT_EQ(c5->value.packets, 5);

    // The classes of one server are applied in the reverse order of sending.
    const auto sent = one.names();
    // The index of the first accepted entry with that prefix, or gAccepted.size() when none has
    // it.
    const auto firstOf = [](const std::string& prefix) {
        return std::find_if(gAccepted.begin(), gAccepted.end(),
                            [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }) -
               gAccepted.begin();
    };
    // The test does not fix which class is sent first, so it reads the order from the peer.
    const bool countersSentFirst = sent[0] == kCounters + "/Batch";
    EXPECT_EQ(firstOf("Level") < firstOf("Counters 1"), countersSentFirst);
}

TEST(BatchedRefresh, WithoutTheBatchedCommandObjectsAreRefreshedOneByOne) {
    // Only the batched counters command is missing, so the level result still goes as a batch.
    TrafficServer::Server peer(Serving({kCounters + "/Batch"}));
    Root root;
    Tree tree(*root.add(peer));
    auto* c1 = tree.add<CountersResult>("trunk-1-1", 1, "Counters");
    auto* c2 = tree.add<CountersResult>("trunk-1-1", 2, "Counters");
    auto* l3 = tree.add<LevelResult>("trunk-1-1", 3, "Level");
    peer.forget();
    API::Detail::ResultsRefresh({c1, l3, c2});
    EXPECT_EQ(peer.count(kCounters), 2u);
    EXPECT_EQ(peer.count(kLevel + "/Batch"), 1u);
    // Two single counters reads plus one level batch make three requests.
    EXPECT_EQ(peer.journal().size(), 3u);
    EXPECT_EQ(c2->value.packets, 2);
    EXPECT_EQ(l3->value, -3);
}

TEST(BatchedRefresh, RecordsAreMatchedByPosition) {
    using R = T::Counters;
    // Each case replaces the batch reply for three objects with ids 1 to 3.
    const struct {
        std::string title;
        std::vector<R> reply;
        std::vector<long long> packets;
        std::string error;  // empty: none
    } cases[] = {
        {"as many records as objects", {{7, 0}, {8, 0}, {9, 0}}, {7, 8, 9}, ""},
        // The records present are applied, then the short reply is an error.
        {"fewer records", {{7, 0}}, {7, 0, 0}, "Batch reply: 1 records for 3 results."},
        {"no records", {}, {0, 0, 0}, "Batch reply: 0 records for 3 results."},
        {"more records",
         {{7, 0}, {8, 0}, {9, 0}, {10, 0}},
         {7, 8, 9},
         "vector::_M_range_check: __n (which is 3) >= this->size() (which is 3)"},
    };
    // A fresh server and tree per case, so no reply override or applied value carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TrafficServer::Server peer(Serving());
        Root root;
        Tree tree(*root.add(peer));
        Results results;
        std::vector<CountersResult*> objects;
        for (long long id : {1, 2, 3}) {
            objects.push_back(tree.add<CountersResult>("trunk-1-1", id, "Counters"));
            results.push_back(objects.back());
        }
        // Overrides the served batch reply with the case's records.
        peer.answer(kCounters + "/Batch", Quandrel::RPC::Pack(c.reply));
        // Packets are checked on both branches, so a case with an error also shows which records
        // were applied before it was raised.
        if (!c.error.empty()) {
            try {
                API::Detail::ResultsRefresh(results);
                ADD_FAILURE() << "no error";
            } catch (const std::out_of_range& e) {
                // Every error case raises std::out_of_range. With four records, all three objects
                // take theirs before the fourth raises.
                EXPECT_EQ(std::string(e.what()), c.error);
            }
        } else {
            API::Detail::ResultsRefresh(results);
        }
        std::vector<long long> packets;
        for (auto* o : objects) packets.push_back(o->value.packets);
        EXPECT_EQ(packets, c.packets);
    }
}

TEST(BatchedRefresh, AServerErrorOfABatchIsTranslated) {
    TrafficServer::Server peer(Serving());
    Root root;
    Tree tree(*root.add(peer));
    auto* c1 = tree.add<CountersResult>("trunk-1-1", 1, "Counters");
    // The server fails the batch with the error types DomainError and ConfigError and the text "no
    // counters".
    peer.fail(kCounters + "/Batch", {"DomainError", "ConfigError"}, "no counters");
    try {
        API::Detail::ResultsRefresh({c1});
        ADD_FAILURE() << "no error";
    } catch (const API::ConfigError& e) {
        // The failure is raised as API::ConfigError carrying the server's text and the address of
        // the server it came from.
        EXPECT_EQ(e.getInfo(), "no counters");
        EXPECT_EQ(e.GetServer(), "127.0.0.1");
    }
    // Nothing is applied from a failed batch.
    EXPECT_EQ(c1->accepted, 0);
}

TEST(BatchedRefresh, ResultsWithoutAServerWithinTenLevelsAreSkipped) {
    TrafficServer::Server peer(Serving());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverInterface* interface = server->InterfaceGetByName("trunk-1-1");
    // The result sits `depth` levels below the interface, which is 3 below
    // the server: found up to 10 levels, skipped beyond.
    const struct {
        int depth;
        std::size_t requests;
    } cases[] = {{0, 1}, {7, 1}, {8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        // Nodes from the interface down to the result's parent; each is the parent of the next.
        std::vector<API::ChildObject<TestObjects::Node>> chain;
        API::AbstractObject* parent = interface;
        for (int i = 0; i < c.depth; ++i) {
            chain.emplace_back(new TestObjects::Node(parent, "Level"));
            parent = chain.back().Get();
        }
        // The result is given the server's client explicitly, since it may sit below plain nodes.
        API::ChildObject<CountersResult> result(new CountersResult(*parent, server->getClient(), RemoteId(1)));
        peer.forget();
        // The null entry is skipped, so at depth 0 exactly one request goes out.
        API::Detail::ResultsRefresh({result.Get(), nullptr});
        EXPECT_EQ(peer.journal().size(), c.requests);
        // The result goes before the nodes, and the nodes go from the deepest up, so each child is
        // destroyed before its parent.
        result.reset();
        while (!chain.empty()) chain.pop_back();
    }
    // Nor is a result outside any server's tree, or an empty list.
    TestObjects::Node elsewhere(nullptr, "Elsewhere");
    // Same server client, but its tree holds no server, so no request is made.
    API::ChildObject<CountersResult> orphan(new CountersResult(elsewhere, server->getClient(), RemoteId(1)));
    peer.forget();
    API::Detail::ResultsRefresh({orphan.Get()});
    // An empty list sends nothing either.
    API::Detail::ResultsRefresh({});
    EXPECT_TRUE(peer.journal().empty());
}

TEST(BatchedRefresh, AClassWithoutARefreshFunctionIsAnError) {
    TrafficServer::Server peer(Serving());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::ChildObject<Unbound> unbound(new Unbound(*server->InterfaceGetByName("trunk-1-1")));
    // Unbound has no refresh function, so the refresh raises std::runtime_error instead of
    // skipping it.
    EXPECT_THROW(API::Detail::ResultsRefresh({unbound.Get()}), std::runtime_error);
}

TEST(BatchedRefresh, ResultsRefreshAllTakesEveryResultBelowTheServer) {
    TrafficServer::Server peer(Serving());
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    peer.forget();
    // With no results below the server, nothing is sent.
    server->ResultsRefreshAll();
    EXPECT_TRUE(peer.journal().empty());

    Tree tree(*server);
    auto* c1 = tree.add<CountersResult>("nontrunk-1", 1, "Counters");
    auto* c2 = tree.add<CountersResult>("trunk-1-4", 2, "Counters");
    // No pointer is kept to the level result, yet it is found and refreshed in its own batch.
    tree.add<LevelResult>("trunk-1-1", 3, "Level");
    server->ResultsRefreshAll();
    EXPECT_EQ(IdsSent(peer, kCounters + "/Batch"), (std::vector<long long>{2, 1}));  // tree order
    EXPECT_EQ(IdsSent(peer, kLevel + "/Batch"), (std::vector<long long>{3}));
    // The values come from the batch replies: object 1 reads packets 1, object 2 packets 2.
    EXPECT_EQ(c1->value.packets, 1);
    EXPECT_EQ(c2->value.packets, 2);
}

}  // namespace
