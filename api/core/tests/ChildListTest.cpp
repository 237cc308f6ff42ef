// The parent's side of child ownership: create-and-adopt, release by
// identity, release of all in order, and what a failed creation leaves.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "api/testing/TestObjects.h"
#include "api/detail/ChildList.h"
#include "api/detail/Proxy.h"

using TestObjects::Node;
using Journal = std::vector<std::string>;

namespace {

enum class Fail { Nothing, Constructor, Initialize };

// A node that can be told, at construction, to fail there or in Initialize.
class Picky : public Node {
public:
    Picky(API::AbstractObject* parent, const std::string& name, Journal* journal, Fail fail = Fail::Nothing)
        : Node(parent, name, journal) {
        if (fail == Fail::Constructor) throw std::runtime_error("cannot construct");
        failInitialize = fail == Fail::Initialize;
    }
};

template <class T>
std::vector<std::string> NamesOf(const std::vector<T*>& objects) {
    std::vector<std::string> names;
    for (const T* object : objects) names.push_back(object->GetMetaDataName());
    return names;
}

}  // namespace

// Children are released first to last whether the list is emptied by
// ReleaseAll or goes with its owner, and none of them finds the list half
// released: it reads empty from the first Finalize on.
TEST(ChildList, ReleasesFirstToLastOnAListThatAlreadyReadsEmpty) {
    for (const bool byDestructor : {false, true}) {
        SCOPED_TRACE(byDestructor ? "destructor" : "ReleaseAll");
        Journal journal;
        Node parent(nullptr, "P");
        {
            API::ChildList<Node> list;
            for (const char* name : {"A", "B", "C"}) {
                Node* child = list.Create(&parent, name, &journal);
                child->onFinalize = [&journal, &list] {
                    journal.push_back("listed " + std::to_string(list.size()) + "/" +
                                      std::to_string(list.Objects().size()));
                };
            }
            EXPECT_EQ(NamesOf(list.Objects()), (Journal{"A", "B", "C"}));
            EXPECT_EQ(parent.GetMetaDataChildren().size(), 3u);
            journal.clear();
            if (!byDestructor) {
                list.ReleaseAll();
                EXPECT_TRUE(list.empty());
                list.ReleaseAll();
            }
        }
        EXPECT_EQ(journal, (Journal{"Finalize A", "listed 0/0", "~A", "Finalize B", "listed 0/0", "~B", "Finalize C",
                                    "listed 0/0", "~C"}));
        EXPECT_TRUE(parent.GetMetaDataChildren().empty());
    }
}

// Release finds the child by identity, releases only that one and keeps the
// others in order; an object the list does not hold changes nothing.
TEST(ChildList, ReleaseByIdentity) {
    const struct {
        const char* release;  // "elsewhere": a node held by another list
        bool listed;
        Journal left;
    } cases[] = {
        {"A", true, {"B", "C"}},
        {"B", true, {"A", "C"}},
        {"C", true, {"A", "B"}},
        {"elsewhere", false, {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.release);
        Journal journal;
        API::ChildList<Node> list;
        API::ChildList<Node> other;
        for (const char* name : {"A", "B", "C"}) list.Create(nullptr, name, &journal);
        // Same name, another object: identity, not likeness, decides.
        Node* stranger = other.Create(nullptr, c.listed ? "other" : "B", &journal);
        Node* target = stranger;
        for (Node* child : list.Objects())
            if (child->GetMetaDataName() == c.release) target = child;
        proxy::Proxy<Node> watch(target);
        stranger->onFinalize = [&journal] { journal.push_back("stranger released"); };
        target->onFinalize = [&journal, &list] {
            journal.push_back("listed " + std::to_string(list.size()));
        };
        journal.clear();

        EXPECT_EQ(list.Release(*target), c.listed);
        EXPECT_EQ(NamesOf(list.Objects()), c.left);
        if (c.listed) {
            EXPECT_FALSE(watch);
            EXPECT_EQ(journal, (Journal{"Finalize " + std::string(c.release), "listed 2", "~" + std::string(c.release)}));
        } else {
            EXPECT_TRUE(watch);
            EXPECT_TRUE(journal.empty());
            EXPECT_EQ(other.size(), 1u);
        }
    }
}

// A creation that fails leaves the list as it was; a child that failed its
// Initialize was already held, so its holder finalises and deletes it.
TEST(ChildList, FailedCreationLeavesTheListUnchangedAndNothingBehind) {
    const struct {
        Fail fail;
        const char* error;
        Journal journal;
    } cases[] = {
        {Fail::Constructor, "cannot construct", {"~X"}},
        {Fail::Initialize, "cannot initialize", {"Initialize X", "Finalize X", "~X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        Journal journal;
        Node parent(nullptr, "P");
        API::ChildList<Picky> list;
        Picky* first = list.Create(&parent, "A", &journal);
        journal.clear();
        try {
            list.Create(&parent, "X", &journal, c.fail);
            ADD_FAILURE() << "nothing raised";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(list.Objects(), std::vector<Picky*>{first});
        EXPECT_EQ(parent.GetMetaDataChildren().size(), 1u);
    }
}

TEST(ChildList, AdoptChildHoldsAnInitialisedChildOrReleasesIt) {
    Journal journal;
    API::ChildObject<Node> held = API::AdoptChild(new Node(nullptr, "A", &journal));
    EXPECT_EQ(journal, (Journal{"Initialize A"}));
    auto* failing = new Node(nullptr, "B", &journal);
    failing->failInitialize = true;
    EXPECT_THROW(API::AdoptChild(failing), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"Initialize A", "Initialize B", "Finalize B", "~B"}));
    EXPECT_TRUE(held.IsSet());
}
