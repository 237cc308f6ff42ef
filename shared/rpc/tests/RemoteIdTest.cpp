// RemoteId as a value: copies, moves and assignments of every kind, the one
// order across kinds, and string ids shared by many threads at once (run it
// under the address sanitizer to catch a miscounted text block).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "rpc/Pack.h"
#include "rpc/RemoteId.h"

using namespace Quandrel::RPC;

namespace {

static_assert(sizeof(RemoteId) == 16, "");
static_assert(std::is_nothrow_move_constructible<RemoteId>::value, "");
static_assert(std::is_nothrow_move_assignable<RemoteId>::value, "");
static_assert(std::is_nothrow_copy_constructible<RemoteId>::value, "");

const std::string kLong(100, 'q');       // longer than any in-place string buffer
const std::string kNul("a\0b", 3);       // bytes past a NUL still count

// Every kind of value, each made afresh so no two share a text block.
std::vector<RemoteId> samples() {
    return {RemoteId(), RemoteId(0), RemoteId(std::numeric_limits<long long>::min()), RemoteId(""), RemoteId("7"),
            RemoteId(kLong), RemoteId(kNul)};
}

TEST(RemoteIdValue, CopiesMovesAndAssignmentsKeepTheValue) {
    const auto expected = samples();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("id " + expected[i].toString());
        auto source = samples()[i];

        RemoteId copy(source);
        EXPECT_EQ(copy, expected[i]);
        EXPECT_EQ(source, expected[i]) << "a copy leaves its source as it was";

        RemoteId moved(std::move(copy));
        EXPECT_EQ(moved, expected[i]);
        EXPECT_TRUE(copy.empty()) << "a moved-from id is empty";

        // Assigning onto every other kind, by copy and by move.
        for (std::size_t j = 0; j < expected.size(); ++j) {
            auto target = samples()[j];
            target = source;
            EXPECT_EQ(target, expected[i]);
            auto other = samples()[j];
            RemoteId from(source);
            other = std::move(from);
            EXPECT_EQ(other, expected[i]);
            EXPECT_TRUE(from.empty());
        }

        RemoteId& alias = source;
        source = alias;
        EXPECT_EQ(source, expected[i]) << "self copy-assignment";
        source = std::move(alias);
        EXPECT_EQ(source, expected[i]) << "self move-assignment";
        EXPECT_EQ(source.toString(), expected[i].toString());
    }
}

TEST(RemoteIdValue, StringIdsKeepEveryByte) {
    for (const std::string& s : {std::string(), kNul, kLong, std::string("\xff\x00", 2)}) {
        RemoteId id(s);
        EXPECT_TRUE(id.isString());
        EXPECT_EQ(id.asString(), s);
        EXPECT_EQ(id.toString(), s);
        RemoteId back;
        Unpack(id.pack(), back);
        EXPECT_EQ(back.asString(), s);
    }
}

// The ids below are listed in ascending order: empty first, then string ids
// by unsigned bytes, then integer ids. Every pair must agree with the list.
TEST(RemoteIdValue, OneOrderAcrossKinds) {
    const std::vector<RemoteId> ascending = {
        RemoteId(),
        RemoteId(""),
        RemoteId("7"),
        RemoteId("B"),
        RemoteId("a"),
        RemoteId(kNul),
        RemoteId("b"),
        RemoteId("\x7f"),
        RemoteId("\x80"),
        RemoteId(std::numeric_limits<long long>::min()),
        RemoteId(-1),
        RemoteId(0),
        RemoteId(7),
        RemoteId(std::numeric_limits<long long>::max()),
    };
    // Each pair is compared both ways an equal id can arise: a copy sharing
    // the text block, and an id made afresh from the same value.
    const auto rebuilt = [](const RemoteId& id) {
        return id.empty() ? RemoteId() : id.isInt64() ? RemoteId(id.asInt64()) : RemoteId(id.asString());
    };
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            const RemoteId& a = ascending[i];
            for (const RemoteId& b : {ascending[j], rebuilt(ascending[j])}) {
                EXPECT_EQ(a < b, i < j) << a << " < " << b;
                EXPECT_EQ(a == b, i == j) << a << " == " << b;
                EXPECT_EQ(a != b, i != j) << a << " != " << b;
            }
        }
    }
}

TEST(RemoteIdValue, EmptyIdsHoldNothingAndPackNothing) {
    const RemoteId none;
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(RemoteId(0).empty());
    EXPECT_FALSE(RemoteId("").empty());
    EXPECT_THROW(none.asInt64(), std::bad_cast);
    EXPECT_THROW(none.asString(), std::bad_cast);
    EXPECT_THROW(none.pack(), std::bad_cast);
    EXPECT_THROW(Pack(std::vector<RemoteId>{none}), std::bad_cast);
    EXPECT_THROW(Pack(std::vector<RemoteId>{7, none}), std::bad_cast);
    EXPECT_THROW(Pack(std::vector<RemoteId>{"a", none}), std::bad_cast);

    std::vector<RemoteId> ids{RemoteId("kept")};
    Unpack(Pack(std::vector<long long>{3, -4}), ids);
    EXPECT_EQ(ids, (std::vector<RemoteId>{"kept", 3, -4})) << "read ids are appended";
}

// Many threads copy, compare and drop copies of the same string ids while
// the thread that made them lets go of its own; the last owner, whichever
// thread it is, frees each block once.
TEST(RemoteIdValue, StringIdsCopiedAcrossThreads) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    std::vector<RemoteId> shared;
    for (int i = 0; i < 16; ++i) shared.emplace_back(kLong + std::to_string(i));
    std::vector<std::thread> threads;
    std::vector<int> wrong(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &wrong, mine = shared] {
            for (int r = 0; r < kRounds; ++r) {
                std::vector<RemoteId> copies(mine.begin(), mine.end());
                RemoteId a = copies[r % copies.size()];
                RemoteId b = std::move(copies[(r + t) % copies.size()]);
                a = b;
                if (a != b || a.asString() != kLong + std::to_string((r + t) % copies.size())) ++wrong[t];
            }
        });
    }
    shared.clear();
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
