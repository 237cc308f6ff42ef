// The object base and the description tree: child lists, parent links,
// refresh walk, attribute texts and the plain-text printer.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "api/testing/TestObjects.h"
#include "api/core/DataRate.h"
#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/Exception.h"
#include "api/core/InvalidEnumException.h"
#include "api/core/MetaDataPlainTextPrinter.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/ResultDataType.h"
#include "api/core/TimeUnit.h"
#include "api/core/WithBackReference.h"
#include "rpc/Exception.h"

using TestObjects::Leaf;
using TestObjects::Node;

namespace {

// Reads the getter through at(), so the name must already be registered; it returns the text the
// getter produces, not the printed form.
std::string AttributeOf(Node& node, const std::string& name) {
    return node.GetAttributeGetters().at(name)();
}

// Collects the children's names in list order, so a comparison checks both which children are
// listed and their order.
std::vector<std::string> ChildNames(const API::MetaData& node) {
    std::vector<std::string> names;
    for (const API::MetaData* child : node.GetMetaDataChildren()) names.push_back(child->GetMetaDataName());
    return names;
}

}  // namespace

// Each child joins its parent's list in its constructor, so the list follows construction order. A
// child leaves the list when it is destroyed, and ParentGet returns null for a node built without
// a parent.
TEST(DescriptionTree, ChildrenJoinInConstructionOrderAndLeaveOnDestruction) {
    Node root(nullptr, "Root");
    auto a = std::make_unique<Node>(&root, "A");
    auto b = std::make_unique<Node>(&root, "B");
    auto c = std::make_unique<Node>(&root, "C");
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(b->ParentGet(), &root);
    EXPECT_EQ(root.ParentGet(), nullptr);
    b.reset();
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"A", "C"}));

    // Taken off the list, a node keeps its parent and its destructor finds
    // nothing to remove.
    root.UnregisterChild(a.get());
    // The second unregister of the same node changes nothing: only C remains afterwards, and no
    // other child is removed.
    root.UnregisterChild(a.get());
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"C"}));
    // Unregistering edits only the parent's list, so the child keeps its parent link. Its
    // destructor's own unregister then finds nothing, and C stays listed.
    EXPECT_EQ(a->ParentGet(), &root);
    a.reset();
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"C"}));
}

// A Node built with a parent is already in that list, so registering it again throws
// std::runtime_error with this exact text. The list keeps one entry, not a duplicate.
TEST(DescriptionTree, RegisteringAChildTwiceIsRefused) {
    Node root(nullptr, "Root");
    Node child(&root, "Child");
    try {
        root.RegisterChild(&child);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "RegisterChild: object already registered.");
    }
    EXPECT_EQ(root.GetMetaDataChildren().size(), 1u);
}

// Destroying the parent first nulls the parent link of both children. This includes Unlisted,
// which the parent's child list no longer holds; either accessor reads null.
TEST(DescriptionTree, ParentLinkBecomesNullWhenTheParentGoesFirst) {
    auto parent = std::make_unique<Node>(nullptr, "Parent");
    Node listed(parent.get(), "Listed");
    Node unlisted(parent.get(), "Unlisted");
    parent->UnregisterChild(&unlisted);
    parent.reset();
    EXPECT_EQ(listed.ParentGet(), nullptr);
    EXPECT_EQ(unlisted.GetMetaDataParent(), nullptr);
    // Their destructors must not reach the freed parent (checked by ASan).
}

// Descendants of the requested type are collected in child order, and the search does not go below
// a match. leafUnderA (under A, which is no Leaf) comes before leafAtRoot, and leafUnderB is never
// reached because B sits under leafAtRoot.
TEST(DescriptionTree, GetChildrenByTypeStopsAtMatches) {
    Node root(nullptr, "Root");
    Node a(&root, "A");
    Leaf leafUnderA(&a);
    Leaf leafAtRoot(&root);
    Node b(&leafAtRoot, "B");  // below a match: not searched
    Leaf leafUnderB(&b);
    std::vector<Leaf*> leaves;
    root.GetChildrenByType(leaves);
    EXPECT_EQ(leaves, (std::vector<Leaf*>{&leafUnderA, &leafAtRoot}));
    std::vector<Node*> nodes;
    // Only descendants are candidates: Root itself passes the filter but is not collected.
    root.GetChildrenByType(nodes, [](const Node* n) { return n->GetMetaDataName() != "A"; });
    // A is refused and not searched; the leaf at the root is no Node, so B
    // below it is found.
    EXPECT_EQ(nodes, (std::vector<Node*>{&b}));
}

// With no attributes and no children, only the name-and-brace line and the closing brace line are
// printed.
TEST(Description, EmptyNodePrintsTwoLines) {
    Node node(nullptr, "Lonely");
    EXPECT_EQ(node.DescriptionGet(), "Lonely: {\n}\n");
}

// Attributes print before children, two spaces deeper per level. An empty string value prints as
// (empty), and an int getter's value prints as decimal text.
TEST(Description, AttributesInByteOrderAndChildrenIndented) {
    Node t(nullptr, "T");
    t.RegisterAttribute("B", [] { return std::string(); });
    t.RegisterAttribute("A", [] { return 1; });
    Node u(&t, "U");
    EXPECT_EQ(t.DescriptionGet(API::DescriptionFormat::PlainText),
              "T: {\n"
              "  A: 1\n"
              "  B: (empty)\n"
              "  U: {\n"
              "  }\n"
              "}\n");

    // Names sort by raw byte value, not by letter case. Uppercase (0x41–0x5A) comes before
    // underscore (0x5F), which comes before lowercase (0x61–0x7A), and the name whose first byte
    // is 0xC3 comes last. Registering B again replaces its getter in place instead of adding a
    // second entry.
    Node order(nullptr, "Order");
    for (const char* name : {"b", "B", "Ba", "a", "\xC3\xA9", "_", "A"})
        order.RegisterAttribute(name, [] { return std::string("x"); });
    order.RegisterAttribute("B", [] { return std::string("replaced"); });
    EXPECT_EQ(order.DescriptionGet(),
              "Order: {\n  A: x\n  B: replaced\n  Ba: x\n  _: x\n  a: x\n  b: x\n  \xC3\xA9: x\n}\n");

    order.UnregisterAttribute("Ba");
    order.UnregisterAttribute("missing");
    // Seven distinct names were registered, one was removed, and removing an unregistered name
    // changes nothing: 7 − 1 = 6.
    EXPECT_EQ(order.GetAttributeGetters().size(), 6u);
}

// MakeAdaptor turns each lambda's return value into text. bool gives 1 or 0, and doubles keep six
// significant digits: 1.0/3 gives 0.333333, and 1000000.0 switches to 1e+06. A ResultDataType
// prints by name while a TimeUnit prints as its number, and vectors join with ", ".
TEST(Description, ValuesFollowTheTextRules) {
    Node node(nullptr, "Values");
    struct Case {
        std::string name;
        std::function<std::string()> getter;
        std::string text;
    };
    // Worked numbers: DataSize(1536) is 1536 / 1024 = 1.5 KiB, printed with two decimals. A rate
    // over a zero Duration prints (unknown). The int64 minimum and uint64 maximum print in full.
    const std::vector<Case> cases = {
        {"text", API::Detail::MakeAdaptor([] { return std::string("abc"); }), "abc"},
        {"cstring", API::Detail::MakeAdaptor([] { return "lit"; }), "lit"},
        {"int", API::Detail::MakeAdaptor([] { return -7; }), "-7"},
        {"int64", API::Detail::MakeAdaptor([] { return std::numeric_limits<int64_t>::min(); }),
         "-9223372036854775808"},
        {"uint64", API::Detail::MakeAdaptor([] { return std::numeric_limits<uint64_t>::max(); }),
         "18446744073709551615"},
        {"true", API::Detail::MakeAdaptor([] { return true; }), "1"},
        {"false", API::Detail::MakeAdaptor([] { return false; }), "0"},
        {"half", API::Detail::MakeAdaptor([] { return 0.5; }), "0.5"},
        {"million", API::Detail::MakeAdaptor([] { return 1000000.0; }), "1e+06"},
        {"third", API::Detail::MakeAdaptor([] { return 1.0 / 3; }), "0.333333"},
        {"enum", API::Detail::MakeAdaptor([] { return API::ResultDataType::Interval; }), "Interval"},
        {"plainEnum", API::Detail::MakeAdaptor([] { return API::TimeUnit::Microseconds; }), "2"},
        {"duration", API::Detail::MakeAdaptor([] { return API::Duration(1500000); }), "1.50ms"},
        {"size", API::Detail::MakeAdaptor([] { return API::DataSize(1536); }), "1.50 KiB"},
        {"rate", API::Detail::MakeAdaptor([] { return API::DataRate(API::DataSize(1024), API::Duration(0)); }),
         "(unknown)"},
        {"texts", API::Detail::MakeAdaptor([] { return std::vector<std::string>{"a", "", "c"}; }), "a, , c"},
        {"numbers", API::Detail::MakeAdaptor([] { return std::vector<int64_t>{1, -2}; }), "1, -2"},
        {"none", API::Detail::MakeAdaptor([] { return std::vector<std::string>{}; }), ""},
    };
    // Each case is registered under its own name and read back at once; the streamed name
    // identifies which conversion failed.
    for (const Case& c : cases) {
        node.RegisterAttributeImpl(c.name, c.getter);
        EXPECT_EQ(AttributeOf(node, c.name), c.text) << c.name;
    }
    // An empty vector reads as an empty string through the getter, but the printer shows an empty
    // value as (empty).
    Node empty(nullptr, "E");
    empty.RegisterAttribute("list", [] { return std::vector<int64_t>{}; });
    EXPECT_EQ(empty.DescriptionGet(), "E: {\n  list: (empty)\n}\n");
}

// A member-function getter is called on the node it is registered on. With a converter, the
// member's int64_t result passes through the lambda first, so 42 prints as #42.
TEST(Description, MemberGettersAndConverters) {
    Node node(nullptr, "N");
    node.number = 42;
    node.RegisterAttribute("Number", &Node::Number);
    node.RegisterAttribute("Converted", &Node::Number, [](int64_t v) { return "#" + std::to_string(v); });
    EXPECT_EQ(node.DescriptionGet(), "N: {\n  Converted: #42\n  Number: 42\n}\n");

    // A getter of another class: the node is no Leaf.
    Leaf leaf(nullptr);
    // A lambda may read any object it captures; only member-pointer getters are applied to the
    // registering node.
    node.RegisterAttribute("Wrong", [&leaf] { return leaf.GetMetaDataName(); });
    API::MetaData& asMeta = node;
    // Registered through the base reference, a Leaf member is applied to a Node. The failed cast
    // surfaces as std::bad_cast when the attribute is read and is printed in place; the rest of
    // the description still prints.
    asMeta.RegisterAttribute("BadCast", &Leaf::Kind);
    const std::string text = node.DescriptionGet();
    EXPECT_NE(text.find("  BadCast: (Caught exception: std::bad_cast)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Wrong: Leaf\n"), std::string::npos);
}

// Nodes that register the same member getters share one table; each still
// reads itself, and one that changes its table leaves the others' alone.
TEST(Description, NodesSharingATableDivergeOneByOne) {
    // Unary plus turns the captureless lambda into a plain function pointer, so every node passes
    // the identical converter value instead of a distinct lambda object.
    const auto hash = +[](int64_t v) { return "#" + std::to_string(v); };
    std::vector<std::unique_ptr<Node>> nodes;
    for (int64_t i = 0; i < 4; ++i) {
        nodes.push_back(std::make_unique<Node>(nullptr, "N"));
        nodes.back()->number = i;
        nodes.back()->RegisterAttribute("Number", &Node::Number);
        nodes.back()->RegisterAttribute("Converted", &Node::Number, hash);
    }
    Node& added = *nodes[1];
    Node& replaced = *nodes[2];
    Node& removed = *nodes[3];
    // A copy of the getters taken before the removal still reads node 3's number afterwards:
    // removing an entry from the node does not affect getters already copied out.
    const auto before = removed.GetAttributeGetters();
    added.RegisterAttribute("Extra", [] { return std::string("x"); });
    replaced.RegisterAttribute("Number", [] { return std::string("replaced"); });
    removed.UnregisterAttribute("Number");
    // Same records again, and a member getter replacing one of them.
    nodes[0]->RegisterAttribute("Converted", &Node::Number, hash);
    nodes[0]->RegisterAttribute("Number", &Node::Number, hash);

    EXPECT_EQ(nodes[0]->DescriptionGet(), "N: {\n  Converted: #0\n  Number: #0\n}\n");
    // After the changes, added lists Extra in name order, replaced prints its callable for Number,
    // and removed keeps only Converted. Each node still reads its own number.
    EXPECT_EQ(added.DescriptionGet(), "N: {\n  Converted: #1\n  Extra: x\n  Number: 1\n}\n");
    EXPECT_EQ(replaced.DescriptionGet(), "N: {\n  Converted: #2\n  Number: replaced\n}\n");
    EXPECT_EQ(removed.DescriptionGet(), "N: {\n  Converted: #3\n}\n");
    EXPECT_EQ(before.at("Number")(), "3");

    // A node registering the original pair after the others diverged still gets both entries and
    // reads its own value, 9.
    Node late(nullptr, "N");
    late.number = 9;
    late.RegisterAttribute("Number", &Node::Number);
    late.RegisterAttribute("Converted", &Node::Number, hash);
    EXPECT_EQ(late.DescriptionGet(), "N: {\n  Converted: #9\n  Number: 9\n}\n");
}

// Each failing getter is caught for its own attribute and printed in place, with text depending on
// the exception kind. CounterUnavailable prints (unavailable), API and RPC errors print (Error:
// …), and other standard exceptions print (Caught exception: what()). Later attributes and the
// child still print.
TEST(Description, FailingGettersPrintInPlaceAndTheDescriptionGoesOn) {
    Node node(nullptr, "Results");
    node.RegisterAttribute("a", []() -> std::string { throw API::PrivateExceptions::CounterUnavailable("Rx"); });
    node.RegisterAttribute("b", []() -> std::string { throw API::PrivateExceptions::BadFilter("x"); });
    node.RegisterAttribute("c", []() -> std::string {
        throw Quandrel::RPC::Exception("no such port", {"DomainError", "ConfigError", "UnknownLoadweaverInterface"});
    });
    node.RegisterAttribute("d", []() -> std::string { throw Quandrel::RPC::UnknownCommand("Port.Frob"); });
    node.RegisterAttribute("e", []() -> std::string { throw std::out_of_range("index 3"); });
    node.RegisterAttribute("f", []() -> std::string {
        throw API::InvalidEnumException<API::TimeUnit>(static_cast<API::TimeUnit>(9));
    });
    node.RegisterAttribute("g", [] { return 1; });
    // The server name set here does not appear in the printed text for this attribute.
    auto server = API::ConfigError("v");
    server.setServer("remote");
    node.RegisterAttribute("h", [server]() -> std::string { throw server; });
    Node child(&node, "Child");
    EXPECT_EQ(node.DescriptionGet(),
              "Results: {\n"
              "  a: (unavailable)\n"
              "  b: (Error: Bad filter: x)\n"
              "  c: (Error: Loadweaver interface not found: no such port)\n"
              "  d: (Error: UnknownCommand. Info: Port.Frob)\n"
              "  e: (Caught exception: index 3)\n"
              "  f: (Caught exception: localhost\tInvalidEnumException\tAPI::TimeUnit: 9)\n"
              "  g: 1\n"
              "  h: (Error: Config error: v)\n"
              "  Child: {\n"
              "  }\n"
              "}\n");

    // A thrown int is not a std::exception, so the printer lets it out of DescriptionGet instead
    // of printing it in place.
    node.RegisterAttribute("z", []() -> std::string { throw 42; });
    EXPECT_THROW(node.DescriptionGet(), int);
}

// The second argument is the starting depth, at two spaces per level. At depth 2 the node is
// indented four spaces, its child six and the child's attribute eight.
TEST(Description, PrinterStartsAtAnyDepth) {
    Node node(nullptr, "Deep");
    Node child(&node, "Inner");
    child.RegisterAttribute("k", [] { return std::string("v"); });
    std::ostringstream out;
    API::MetaDataPlainTextPrinter(&node, 2).print(out);
    EXPECT_EQ(out.str(), "    Deep: {\n      Inner: {\n        k: v\n      }\n    }\n");
}

// Refresh visits a node before its children, then each child's subtree in list order. Hidden is
// alive but off the list, so it is never visited.
TEST(Refresh, WalksDepthFirstInChildOrder) {
    std::vector<std::string> journal;
    Node root(nullptr, "R", &journal);
    Node a(&root, "A", &journal);
    Node a1(&a, "A1", &journal);
    Node b(&root, "B", &journal);
    Node hidden(&root, "Hidden", &journal);
    root.UnregisterChild(&hidden);
    journal.clear();
    root.Refresh();
    EXPECT_EQ(journal, (std::vector<std::string>{"Refresh R", "Refresh A", "Refresh A1", "Refresh B"}));
}

// DescriptionGet refreshes before printing, and the first refresh error leaves it as
// API::TechnicalError. The walk stops there, so B is never refreshed.
TEST(Refresh, FirstErrorEndsTheWalkAndTheDescription) {
    std::vector<std::string> journal;
    Node root(nullptr, "R", &journal);
    Node a(&root, "A", &journal);
    Node b(&root, "B", &journal);
    a.onRefresh = [] { throw API::PrivateExceptions::NotImplemented("refresh"); };
    journal.clear();
    EXPECT_THROW(root.DescriptionGet(), API::TechnicalError);
    EXPECT_EQ(journal, (std::vector<std::string>{"Refresh R", "Refresh A"}));
}

// The child list is read after the parent's own refresh, so a child added by the callback is
// visited in the same walk. The null check creates at most one such child.
TEST(Refresh, ChildrenAddedDuringTheWalkAreVisited) {
    std::vector<std::string> journal;
    Node root(nullptr, "R", &journal);
    std::unique_ptr<Node> late;
    root.onRefresh = [&] {
        if (!late) late = std::make_unique<Node>(&root, "Late", &journal);
    };
    root.Refresh();
    EXPECT_EQ(journal, (std::vector<std::string>{"Refresh R", "Refresh Late"}));
    late.reset();
}

namespace {
// Records, in order, each object that reports its destruction through OnDestroy.
class Watcher : public API::WithBackReference::AbstractBackReference {
public:
    std::vector<API::WithBackReference*> told;
    void OnDestroy(API::WithBackReference* object) override { told.push_back(object); }
};
}  // namespace

// A node starts without a back reference, and reading it throws std::logic_error. Setting the same
// target twice still yields exactly one notification on destruction, carrying the node as its
// WithBackReference base.
TEST(BackReference, EmptyByDefaultAndToldOfDestruction) {
    Watcher watcher;
    auto node = std::make_unique<Node>(nullptr, "N");
    EXPECT_FALSE(node->HasBackReference());
    try {
        node->GetAbstractBackReference();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Proxy Subject is null.");
    }
    node->SetBackReference(&watcher);
    node->SetBackReference(&watcher);
    EXPECT_EQ(&node->GetAbstractBackReference(), &watcher);
    API::WithBackReference* asReferrer = node.get();
    node.reset();
    EXPECT_EQ(watcher.told, (std::vector<API::WithBackReference*>{asReferrer}));
}

// When the target is destroyed first, the node's reference is cleared; setting null clears it as
// well.
TEST(BackReference, TargetDestroyedFirstLeavesNoReference) {
    Node node(nullptr, "N");
    {
        Watcher watcher;
        node.SetBackReference(&watcher);
    }
    EXPECT_FALSE(node.HasBackReference());
    Watcher other;
    node.SetBackReference(&other);
    node.SetBackReference(nullptr);
    EXPECT_FALSE(node.HasBackReference());
}
