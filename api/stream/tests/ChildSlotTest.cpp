// The single-slot rule of the frame's size modifier and the stream's size
// and timing modifiers: the new child is made and initialised before the
// previous one is released; a failure keeps the previous one.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/ChildSlot.h"

namespace {

// Shared log of lifecycle steps from every Child. Each test clears it first, so the expected
// sequences cover only that test's steps.
std::vector<std::string> events;

// Records its construction, initialisation, finalisation and deletion in `events`, so the tests
// can check the exact order the slot helpers use.
struct Child : API::AbstractObject {
    ~Child() override { events.push_back("delete " + name); }
    explicit Child(std::string n, bool failInit = false)
        : API::AbstractObject(nullptr, "Child"), name(std::move(n)), failInitialize(failInit) {
        // The name "refused" makes the constructor throw before anything is logged, so a refused
        // child leaves no trace at all.
        if (name == "refused") throw std::runtime_error("constructor");
        events.push_back("construct " + name);
    }
    bool Initialize() override {
        events.push_back("initialize " + name);
        // Initialize is logged before it throws, so a failed initialisation still shows up in the
        // log.
        if (failInitialize) throw std::runtime_error("initialize");
        return true;
    }
    bool Finalize() override {
        events.push_back("finalize " + name);
        return true;
    }
    std::string name;
    bool failInitialize;
};

// A derived type lets ReplaceChild build something other than the slot's element type; the Kind
// pointer it returns converts into the Child slot.
struct Kind : Child {
    using Child::Child;
};

TEST(ChildSlot, TheNewChildIsReadyBeforeThePreviousGoes) {
    events.clear();
    API::ChildObject<Child> slot;
    Kind* first = API::Detail::ReplaceChild<Kind>(slot, "first");
    EXPECT_EQ(slot.Get(), first);
    Kind* second = API::Detail::ReplaceChild<Kind>(slot, "second");
    EXPECT_EQ(slot.Get(), second);
    // The second child is constructed and initialised before the first is finalised and deleted,
    // so the slot is never empty in between.
    EXPECT_EQ(events, (std::vector<std::string>{"construct first", "initialize first", "construct second",
                                                "initialize second", "finalize first", "delete first"}));
    events.clear();
    API::Detail::ReleaseChild(slot);
    API::Detail::ReleaseChild(slot);  // empty: nothing
    EXPECT_FALSE(slot.IsSet());
    EXPECT_EQ(events, (std::vector<std::string>{"finalize second", "delete second"}));
}

TEST(ChildSlot, AFailureKeepsThePreviousChild) {
    events.clear();
    API::ChildObject<Child> slot;
    Kind* kept = API::Detail::ReplaceChild<Kind>(slot, "kept");
    // A throwing constructor leaves the slot pointing at "kept".
    EXPECT_THROW(API::Detail::ReplaceChild<Kind>(slot, "refused"), std::runtime_error);
    EXPECT_EQ(slot.Get(), kept);
    events.clear();
    EXPECT_THROW(API::Detail::ReplaceChild<Kind>(slot, "uninitialised", true), std::runtime_error);
    EXPECT_EQ(slot.Get(), kept);
    // A child whose Initialize fails is still finalised and deleted. "kept" is never finalised
    // here, so the previous child is left untouched.
    EXPECT_EQ(events, (std::vector<std::string>{"construct uninitialised", "initialize uninitialised",
                                                "finalize uninitialised", "delete uninitialised"}));
}

}  // namespace
