// A parent's family of children: Add's precondition runs before anything is
// made, Get is a copy, Remove ignores what the family does not hold.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "api/detail/ChildFamily.h"
#include "api/testing/TestObjects.h"

using TestObjects::Node;
using Journal = std::vector<std::string>;

namespace {

// A child made, as every family's children are, from its parent alone.
class Kid : public Node {
public:
    explicit Kid(Node& parent) : Node(&parent, "kid", &Log()) { Log().push_back("made"); }
    static Journal& Log() {
        static Journal journal;
        return journal;
    }
};

}  // namespace

TEST(ChildFamily, AddRunsThePreconditionBeforeAnythingIsMade) {
    Kid::Log().clear();
    Node parent(nullptr, "P");
    API::ChildList<Kid> kids;
    Kid* first = API::Detail::FamilyAdd(kids, parent, API::Detail::NoPrecondition{});

    const auto refuse = [] {
        Kid::Log().push_back("refused");
        throw std::runtime_error("not now");
    };
    EXPECT_THROW(API::Detail::FamilyAdd(kids, parent, refuse), std::runtime_error);
    EXPECT_EQ(Kid::Log(), (Journal{"made", "Initialize kid", "refused"}));
    EXPECT_EQ(API::Detail::FamilyGet(kids), std::vector<Kid*>{first});
    EXPECT_EQ(parent.GetMetaDataChildren().size(), 1u);
}

TEST(ChildFamily, GetIsACopyAndRemoveIgnoresStrangers) {
    Node parent(nullptr, "P");
    API::ChildList<Kid> kids;
    API::ChildList<Kid> others;
    Kid* a = API::Detail::FamilyAdd(kids, parent, API::Detail::NoPrecondition{});
    Kid* b = API::Detail::FamilyAdd(kids, parent, API::Detail::NoPrecondition{});
    Kid* stranger = API::Detail::FamilyAdd(others, parent, API::Detail::NoPrecondition{});
    const std::vector<Kid*> before = API::Detail::FamilyGet(kids);

    API::Detail::FamilyRemove(kids, *stranger);
    EXPECT_EQ(API::Detail::FamilyGet(kids), (std::vector<Kid*>{a, b}));
    EXPECT_EQ(API::Detail::FamilyGet(others), std::vector<Kid*>{stranger});

    API::Detail::FamilyRemove(kids, *a);
    EXPECT_EQ(API::Detail::FamilyGet(kids), std::vector<Kid*>{b});
    EXPECT_EQ(before.size(), 2u);  // taken before the Remove
}
