// The description node's own storage: its child list and its own attribute
// table as they grow, shrink and move between a shared table and its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "api/testing/TestObjects.h"

using TestObjects::Node;

namespace {

std::vector<std::string> MetaDataChildNames(const API::MetaData& node) {
    std::vector<std::string> names;
    for (const API::MetaData* child : node.GetMetaDataChildren()) names.push_back(child->GetMetaDataName());
    return names;
}

std::vector<std::string> AttributeLines(Node& node) {
    std::vector<std::string> lines;
    for (const auto& attribute : node.GetAttributeGetters())
        lines.push_back(attribute.first + "=" + attribute.second());
    return lines;
}

}  // namespace

// Every API object is a node: hundreds of thousands may be alive at once.
TEST(MetaDataStorage, NodeStaysSmall) { EXPECT_LE(sizeof(API::MetaData), 88u); }

// A list read through a reference sees the list as it is now, across the
// moves of its storage; removals from the front, middle and back keep the
// order of the rest.
TEST(MetaDataStorage, ChildListGrowsAndShrinksInOrder) {
    Node root(nullptr, "Root");
    const auto& children = root.GetMetaDataChildren();
    EXPECT_TRUE(children.empty());
    EXPECT_EQ(children.begin(), children.end());

    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < 40; ++i) nodes.push_back(std::make_unique<Node>(&root, std::to_string(i)));
    ASSERT_EQ(children.size(), 40u);
    for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(children[i], nodes[i].get()) << i;

    for (int i : {0, 39, 20, 21, 1}) nodes[static_cast<std::size_t>(i)].reset();
    std::vector<std::string> expected;
    for (int i = 2; i < 39; ++i)
        if (i != 20 && i != 21) expected.push_back(std::to_string(i));
    EXPECT_EQ(MetaDataChildNames(root), expected);

    // Room freed by removals is used again before the list moves.
    nodes.push_back(std::make_unique<Node>(&root, "late"));
    expected.push_back("late");
    EXPECT_EQ(MetaDataChildNames(root), expected);

    nodes.clear();
    EXPECT_TRUE(children.empty());
    EXPECT_EQ(children.size(), 0u);
}

// Removals take the room at either end of the list's storage: a list used
// as a queue, emptied from the front, from the back and refilled, keeps the
// order a plain sequence would have after every step.
TEST(MetaDataStorage, ChildListFollowsASequenceThroughQueueLikeUse) {
    Node root(nullptr, "Root");
    std::vector<std::unique_ptr<Node>> live;  // in the order the list must show
    int named = 0;
    const auto add = [&] { live.push_back(std::make_unique<Node>(&root, std::to_string(named++))); };
    const auto check = [&](const char* step) {
        std::vector<std::string> expected;
        for (const auto& node : live) expected.push_back(node->GetMetaDataName());
        ASSERT_EQ(MetaDataChildNames(root), expected) << step;
    };
    std::uint32_t seed = 7;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 300; ++round) {
        const unsigned pick = next() % 8;
        if (live.empty() || pick < 4) {
            add();
        } else if (pick < 6) {
            live.erase(live.begin());  // the front
        } else if (pick < 7) {
            live.pop_back();  // the back
        } else {
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(next() % live.size()));
        }
        check("mixed");
    }
    while (!live.empty()) live.erase(live.begin());
    check("emptied from the front");
    for (int i = 0; i < 50; ++i) add();
    check("refilled");
    while (live.size() > 10) live.pop_back();
    for (int i = 0; i < 5; ++i) live.erase(live.begin());
    for (int i = 0; i < 20; ++i) add();
    check("trimmed at both ends and refilled");
    // A node the list does not hold is ignored wherever the search ends.
    Node stranger(nullptr, "stranger");
    root.UnregisterChild(&stranger);
    check("stranger");
}

// Callables (kept in the record or on the heap) go to the node's own
// table, in name order whatever the order of registration; replacing and
// removing at the front, middle and back keep the rest.
TEST(MetaDataStorage, OwnTableKeepsNameOrderThroughChanges) {
    Node node(nullptr, "N");
    const std::string big(64, 'b');  // too large for the record: held on the heap
    const std::vector<std::string> names = {"m", "c", "x", "a", "q", "e", "z", "b"};
    for (const std::string& name : names) {
        if (name < "n")
            node.RegisterAttribute(name, [name] { return "held:" + name; });
        else
            node.RegisterAttribute(name, [] { return std::string("inline"); });
    }
    node.RegisterAttribute("big", [big] { return big.substr(0, 3); });
    EXPECT_EQ(AttributeLines(node),
              (std::vector<std::string>{"a=held:a", "b=held:b", "big=bbb", "c=held:c", "e=held:e", "m=held:m",
                                        "q=inline", "x=inline", "z=inline"}));

    node.RegisterAttribute("c", [] { return std::string("replaced"); });
    for (const char* name : {"a", "z", "e", "absent"}) node.UnregisterAttribute(name);
    node.RegisterAttribute("d", [] { return std::string("added"); });
    EXPECT_EQ(AttributeLines(node), (std::vector<std::string>{"b=held:b", "big=bbb", "c=replaced", "d=added",
                                                              "m=held:m", "q=inline", "x=inline"}));
}

// A node whose own table was emptied takes a member getter as a new node
// does, and reads itself through it.
TEST(MetaDataStorage, EmptiedOwnTableStartsAfresh) {
    Node node(nullptr, "N");
    node.number = 7;
    node.RegisterAttribute("Callable", [] { return std::string("c"); });
    node.UnregisterAttribute("Callable");
    EXPECT_TRUE(AttributeLines(node).empty());
    node.RegisterAttribute("Number", &Node::Number);
    EXPECT_EQ(AttributeLines(node), (std::vector<std::string>{"Number=7"}));

    // A removal from a shared table touches only this node.
    Node other(nullptr, "N");
    other.number = 8;
    other.RegisterAttribute("Number", &Node::Number);
    node.UnregisterAttribute("Number");
    node.UnregisterAttribute("Number");
    EXPECT_TRUE(AttributeLines(node).empty());
    EXPECT_EQ(AttributeLines(other), (std::vector<std::string>{"Number=8"}));
}
