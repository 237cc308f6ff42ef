// Child holders, observer pointers and the liveness registry.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "api/testing/TestObjects.h"
#include "api/core/Exception.h"
#include "api/core/LiveObjects.h"
#include "rpc/Logging.h"
#include "rpc/tests/LogCapture.h"

using TestObjects::Leaf;
using TestObjects::Node;
using Journal = std::vector<std::string>;

namespace {

// The type name an API::ChildObject<Node> puts in its error and log texts; the expected messages
// below are built from it.
const char kNodeHolder[] = "API::ChildObject<TestObjects::Node>*";

}  // namespace

// An empty holder reports IsSet false and Get throws naming the holder type. reset on an empty
// holder and destroy(nullptr) do nothing, and HolderName reports other element types the same way.
TEST(ChildObject, EmptyHolderNamesItsType) {
    API::ChildObject<Node> empty;
    EXPECT_FALSE(empty.IsSet());
    try {
        empty.Get();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), std::string(kNodeHolder) + ": value not set.");
    }
    empty.reset();
    API::ChildObject<Node>::destroy(nullptr);
    EXPECT_EQ(API::ChildObject<Leaf>::HolderName(), "API::ChildObject<TestObjects::Leaf>*");
}

// A move leaves the source empty and hands the pointer over, so resetting the source touches
// nothing. Resetting the owner runs Finalize and then the destructor, once each, and the child
// leaves its parent's list.
TEST(ChildObject, MovedHolderFinalisesThenDeletesOnce) {
    Journal journal;
    Node parent(nullptr, "P");
    API::ChildObject<Node> first(new Node(&parent, "C", &journal));
    Node* child = first.Get();
    API::ChildObject<Node> second = std::move(first);
    EXPECT_FALSE(first.IsSet());
    EXPECT_EQ(second.Get(), child);
    first.reset();
    EXPECT_TRUE(journal.empty());
    second.reset();
    EXPECT_EQ(journal, (Journal{"Finalize C", "~C"}));
    EXPECT_TRUE(parent.GetMetaDataChildren().empty());
}

// Assigning to a filled holder takes the new child first, then releases
// the old one, which sees its successor in place while it goes.
TEST(ChildObject, AssignmentReleasesThePreviousChildAfterTakingTheNewOne) {
    Journal journal;
    Node parent(nullptr, "P");
    API::ChildObject<Node> slot(new Node(&parent, "Old", &journal));
    API::ChildObject<Node> fresh(new Node(&parent, "New", &journal));
    Node* successor = fresh.Get();
    Node* seen = nullptr;
    // The callback runs inside the old child's Finalize, during the assignment, and records what
    // slot holds at that moment.
    slot.Get()->onFinalize = [&] { seen = slot.IsSet() ? slot.Get() : nullptr; };
    slot = std::move(fresh);
    EXPECT_EQ(journal, (Journal{"Finalize Old", "~Old"}));
    EXPECT_EQ(seen, successor);
    // Self-move-assignment keeps the child and releases nothing, so the journal stays at two
    // entries.
    slot = std::move(slot);
    EXPECT_EQ(slot.Get(), successor);
    EXPECT_EQ(journal.size(), 2u);
}

// Finalize runs top-down. Each node finalizes, then each child subtree is finalized and destroyed
// in list order, and only then is the node itself destroyed. A1 goes before A, and P is destroyed
// last.
TEST(ChildObject, TearDownRunsFromTheParentDown) {
    Journal journal;
    {
        API::ChildObject<Node> root(new Node(nullptr, "P", &journal));
        Node* a = root.Get()->AddChild("A");
        a->AddChild("A1");
        root.Get()->AddChild("B");
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"Finalize P", "Finalize A", "Finalize A1", "~A1", "~A", "Finalize B", "~B", "~P"}));
}

// Initialize throws inside the holder's scope, so unwinding runs Finalize and the destructor of
// the new child, and the child leaves the parent's list.
TEST(ChildObject, FailedInitializeReleasesTheNewChild) {
    Journal journal;
    Node parent(nullptr, "P", &journal);
    parent.onFinalize = nullptr;
    auto* created = new Node(&parent, "C", &journal);
    created->failInitialize = true;
    try {
        API::ChildObject<Node> holder(created);
        holder.Get()->Initialize();
        FAIL();
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(journal, (Journal{"Initialize C", "Finalize C", "~C"}));
    EXPECT_TRUE(parent.GetMetaDataChildren().empty());
}

// An exception from Finalize never escapes, and the destructor still runs. A std::exception is
// logged as a warning with its type and what() text; anything else is logged as an error. Each
// teardown first logs one TRACE line.
TEST(ChildObject, ErrorsOfFinalizeAreLoggedAndSwallowed) {
    struct Case {
        std::function<void()> raise;
        Quandrel::Logging::LogLevel level;
        std::string text;
    };
    const std::string holder = kNodeHolder;
    const std::vector<Case> cases = {
        {[] { throw std::runtime_error("boom"); }, Quandrel::Logging::WARNING,
         holder + ": Caught std::runtime_error(boom) during finalize"},
        {[] { throw API::ConfigError("x"); }, Quandrel::Logging::WARNING,
         holder + ": Caught API::ConfigError(Config error: x) during finalize"},
        {[] { throw 7; }, Quandrel::Logging::ERROR, holder + ": Caught unknown exception during finalize."},
    };
    for (const Case& c : cases) {
        // A new capture per case, so each case sees exactly its own two records.
        LogCapture log(Quandrel::Logging::TRACE);
        Journal journal;
        {
            API::ChildObject<Node> child(new Node(nullptr, "C", &journal));
            child.Get()->onFinalize = c.raise;
        }
        EXPECT_EQ(journal, (Journal{"Finalize C", "~C"}));
        const auto records = log.records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].first, Quandrel::Logging::TRACE);
        EXPECT_EQ(records[0].second, "Finalizing " + holder);
        EXPECT_EQ(records[1].first, c.level);
        EXPECT_EQ(records[1].second, c.text);
    }
}

// With the threshold at CRITICAL, the warning from the failing Finalize is not recorded, and reset
// still returns normally.
TEST(ChildObject, QuietBelowTheThreshold) {
    LogCapture log(Quandrel::Logging::CRITICAL);
    API::ChildObject<Node> child(new Node(nullptr, "C"));
    child.Get()->onFinalize = [] { throw std::runtime_error("ignored"); };
    child.reset();
    EXPECT_TRUE(log.records().empty());
}

// Every observer reads null once the target is destroyed, whether it was constructed, copied,
// assigned or stored in a vector. Dereferencing a null observer throws std::logic_error.
TEST(Proxy, ObserversReadNullOnceTheTargetIsDestroyed) {
    auto target = std::make_unique<Node>(nullptr, "T");
    proxy::Proxy<Node> watcher(target.get());
    proxy::Proxy<Node> copy = watcher;
    std::vector<proxy::Proxy<Node>> many(5, watcher);
    many.reserve(100);  // reallocation re-registers every copy
    proxy::Proxy<Node> assigned;
    assigned = copy;
    EXPECT_EQ(watcher.get(), target.get());
    EXPECT_EQ(many[4].get(), target.get());
    // operator-> reaches the target itself: both calls return a reference to the same name object.
    EXPECT_EQ(&assigned->GetMetaDataName(), &target->GetMetaDataName());
    target.reset();
    for (const auto* p : {&watcher, &copy, &assigned}) EXPECT_EQ(p->get(), nullptr);
    for (const auto& p : many) EXPECT_FALSE(p);
    try {
        *watcher;
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Proxy Subject is null.");
    }
}

// Observers that end or switch targets first are unlinked from the old target, so the targets'
// destructors later reach no freed observer. Resetting to the same target twice leaves it watching
// that target.
TEST(Proxy, ObserversThatGoFirstAreForgotten) {
    Node target(nullptr, "T");
    Node other(nullptr, "O");
    {
        proxy::Proxy<Node> shortLived(&target);
        auto heap = std::make_unique<proxy::Proxy<Node>>(&target);
        heap->reset(&other);
        heap->reset(&other);
        EXPECT_EQ(heap->get(), &other);
    }
    proxy::Proxy<Node> longLived(&target);
    longLived.reset();
    EXPECT_EQ(longLived.get(), nullptr);
    auto cleared = std::make_unique<proxy::Proxy<Node>>(&target);
    cleared->clear();
    EXPECT_EQ(cleared->get(), nullptr);
    cleared.reset();
    // The targets' destructors run after the observers are gone (ASan checks
    // that nothing writes to them).
}

TEST(Proxy, ClearingAndCopyingTargets) {
    Node target(nullptr, "T");
    proxy::Proxy<Node> watcher(&target);
    // ClearProxies nulls the target's observers, which can afterwards be pointed back at it.
    target.ClearProxies();
    EXPECT_EQ(watcher.get(), nullptr);
    watcher.reset(&target);

    // A copied target starts unwatched: destroying the copy leaves the
    // original's observers alone.
    struct Plain : proxy::Proxiable<Plain> {};
    Plain original;
    proxy::Proxy<Plain> onOriginal(&original);
    { Plain copy(original); }
    EXPECT_EQ(onOriginal.get(), &original);
}

// Track returns the address of the CountedInstance base and a nonzero serial. The node stays live,
// recorded as Node, until the holder deletes it. After that every lookup reports it gone, and
// SerialOf the old address returns 0; a handle from a null pointer is never live.
TEST(LiveObjects, AliveUntilTheHolderLetsGo) {
    API::ChildObject<Node> holder(new Node(nullptr, "N"));
    Node* node = holder.Get();
    const auto handle = API::LiveObjects::Track(node);
    EXPECT_EQ(handle.address, static_cast<const API::CountedInstance*>(node));
    EXPECT_NE(handle.serial, 0u);
    EXPECT_TRUE(API::LiveObjects::IsLive(handle));
    EXPECT_EQ(API::LiveObjects::TypeOf(handle), &typeid(Node));
    EXPECT_EQ(API::LiveObjects::SerialOf(handle.address), handle.serial);

    holder.reset();
    EXPECT_FALSE(API::LiveObjects::IsLive(handle));
    EXPECT_FALSE(API::LiveObjects::IsLiveAs<Node>(handle));
    EXPECT_EQ(API::LiveObjects::TypeOf(handle), nullptr);
    EXPECT_EQ(API::LiveObjects::SerialOf(handle.address), 0u);
    EXPECT_FALSE(API::LiveObjects::IsLive(API::LiveObjects::Track(static_cast<Node*>(nullptr))));
}

// IsLiveAs answers true for the recorded class and each of its public bases, the library's own
// included, and false for a private base and unrelated types. Tracking through an Interface
// pointer resolves to the same CountedInstance address.
TEST(LiveObjects, ClassChecksFollowPublicInheritance) {
    struct Interface {
        virtual ~Interface() = default;
    };
    struct PrivatelyWatched {
        virtual ~PrivatelyWatched() = default;
    };
    struct Implementation : Interface, Node, private PrivatelyWatched {
        Implementation() : Node(nullptr, "Impl") {}
    };
    API::ChildObject<Node> holder(new Implementation);
    const Interface* asInterface = dynamic_cast<Implementation*>(holder.Get());
    const auto handle = API::LiveObjects::Track(asInterface);
    EXPECT_EQ(handle.address, static_cast<const API::CountedInstance*>(holder.Get()));
    const struct {
        bool expected;
        const std::type_info& cls;
    } cases[] = {
        {true, typeid(Implementation)},
        {true, typeid(Interface)},
        {true, typeid(Node)},
        {true, typeid(API::AbstractObject)},
        {true, typeid(API::MetaData)},
        {true, typeid(API::CountedInstance)},
        {true, typeid(proxy::Proxiable<Node>)},
        {false, typeid(PrivatelyWatched)},  // a private base
        {false, typeid(Leaf)},
        {false, typeid(int)},
    };
    for (const auto& c : cases) EXPECT_EQ(API::LiveObjects::IsLiveAs(handle, c.cls), c.expected) << c.cls.name();
}

// One buffer, sized for either class, is reused through placement new. The new object gets the
// same address but a larger serial, so the old handle is dead although the address is live. The
// new handle is live only as Leaf.
TEST(LiveObjects, AnAddressReusedByAnotherClassIsNotTheOldObject) {
    alignas(std::max_align_t) unsigned char storage[sizeof(Node) + sizeof(Leaf)];
    Node* node = new (storage) Node(nullptr, "Old");
    const auto oldHandle = API::LiveObjects::Track(node);
    ASSERT_TRUE(API::LiveObjects::IsLiveAs<Node>(oldHandle));
    node->~Node();

    Leaf* leaf = new (storage) Leaf(nullptr);
    const auto newHandle = API::LiveObjects::Track(leaf);
    ASSERT_EQ(newHandle.address, oldHandle.address);
    EXPECT_GT(newHandle.serial, oldHandle.serial);
    EXPECT_FALSE(API::LiveObjects::IsLive(oldHandle));
    EXPECT_FALSE(API::LiveObjects::IsLiveAs<Node>(oldHandle));
    EXPECT_FALSE(API::LiveObjects::IsLiveAs<API::AbstractObject>(oldHandle));
    EXPECT_TRUE(API::LiveObjects::IsLiveAs<Leaf>(newHandle));
    EXPECT_FALSE(API::LiveObjects::IsLiveAs<Node>(newHandle));
    leaf->~Leaf();
}

// The holder records the dynamic type without a Track call. Liveness ends before Finalize runs, so
// the handle already reads dead inside it.
TEST(LiveObjects, HoldersRecordTheTypeAndTeardownEndsLiveness) {
    API::ChildObject<API::AbstractObject> holder(new Node(nullptr, "N"));
    const API::CountedInstance* counted = holder.Get();
    const API::LiveObjects::Handle handle{counted, API::LiveObjects::SerialOf(counted)};
    EXPECT_EQ(API::LiveObjects::TypeOf(handle), &typeid(Node));
    EXPECT_TRUE(API::LiveObjects::IsLiveAs<Node>(handle));

    bool liveDuringFinalize = true;
    static_cast<Node*>(holder.Get())->onFinalize = [&] { liveDuringFinalize = API::LiveObjects::IsLive(handle); };
    holder.reset();
    EXPECT_FALSE(liveDuringFinalize);
}

// A node never handed to a holder or to Track is live but has no recorded class, so IsLiveAs fails
// until Track records one.
TEST(LiveObjects, ObjectsNeverCompletedAreAliveButOfNoKnownClass) {
    Node node(nullptr, "Stack");
    const API::LiveObjects::Handle handle{&node, API::LiveObjects::SerialOf(&node)};
    EXPECT_TRUE(API::LiveObjects::IsLive(handle));
    EXPECT_FALSE(API::LiveObjects::IsLiveAs<Node>(handle));
    API::LiveObjects::Track(&node);
    EXPECT_TRUE(API::LiveObjects::IsLiveAs<Node>(handle));
}

// Each new node gets a larger serial even when the same stack slot is reused, so serials tell
// apart objects that share an address.
TEST(LiveObjects, SerialsAreNeverReused) {
    std::uint64_t previous = 0;
    for (int i = 0; i < 50; ++i) {
        Node node(nullptr, "N");
        const std::uint64_t serial = API::LiveObjects::SerialOf(&node);
        EXPECT_GT(serial, previous);
        previous = serial;
    }
}

// Four threads check liveness while 2000 children are created, tracked and destroyed. The kept
// node must always read live as Node, and the 20 released handles must always read dead. Each
// churn child joins and leaves Kept's list, so the list ends empty.
TEST(LiveObjects, LookupsFromOtherThreadsWhileObjectsComeAndGo) {
    API::ChildObject<Node> kept(new Node(nullptr, "Kept"));
    const auto keptHandle = API::LiveObjects::Track(kept.Get());
    std::vector<API::LiveObjects::Handle> gone;
    for (int i = 0; i < 20; ++i) {
        API::ChildObject<Node> shortLived(new Node(nullptr, "Gone"));
        gone.push_back(API::LiveObjects::Track(shortLived.Get()));
    }

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                if (!API::LiveObjects::IsLiveAs<Node>(keptHandle)) ++wrong;
                for (const auto& handle : gone)
                    if (API::LiveObjects::IsLive(handle)) ++wrong;
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        API::ChildObject<Node> churn(new Node(kept.Get(), "Churn"));
        API::LiveObjects::Track(churn.Get());
    }
    // Readers are joined before the count is read, so no increment can land after the check.
    stop = true;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_TRUE(kept.Get()->GetMetaDataChildren().empty());
}
