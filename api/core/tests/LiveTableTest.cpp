// The flat table behind the live-object record: every look-up agrees with an
// ordered map through long runs of inserts and erases, the array grows and
// shrinks with the load, and removals inside runs that collide or wrap past
// the end of the array leave every other entry reachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <typeinfo>
#include <vector>

#include "api/detail/LiveTable.h"

using API::CountedInstance;
using API::Detail::LiveTable;

namespace {

// Keys are never dereferenced: any 16-aligned number stands for an object.
const CountedInstance* Address(std::uint64_t n) { return reinterpret_cast<const CountedInstance*>(n * 16); }

using Model = std::map<const CountedInstance*, std::uint64_t>;

// The table holds exactly the model's addresses with their serials, and its
// capacity keeps the load between 1/8 (or the minimum array) and 7/8.
void ExpectSame(const LiveTable& table, const Model& model) {
    ASSERT_EQ(table.Size(), model.size());
    for (const auto& [address, serial] : model) {
        const LiveTable::Slot* slot = table.Find(address);
        ASSERT_NE(slot, nullptr) << address;
        EXPECT_EQ(slot->address, address);
        EXPECT_EQ(slot->Serial(), serial) << address;
    }
    std::size_t visited = 0;
    table.ForEach([&](const LiveTable::Slot& slot) {
        ++visited;
        const auto found = model.find(slot.address);
        ASSERT_NE(found, model.end()) << slot.address;
        EXPECT_EQ(slot.Serial(), found->second);
    });
    EXPECT_EQ(visited, model.size());
}

void ExpectLoadInBounds(const LiveTable& table) {
    const std::size_t capacity = table.Capacity();
    if (capacity == 0) return;
    EXPECT_EQ(capacity & (capacity - 1), 0u) << capacity;
    EXPECT_LE(table.Size() * 8, capacity * 7) << table.Size() << " in " << capacity;
    if (capacity > LiveTable::kMinCapacity) {
        EXPECT_GE(table.Size() * 8, capacity) << table.Size() << " in " << capacity;
    }
}

// Addresses whose look-ups start at `home` in an array of the minimum size.
std::vector<const CountedInstance*> HomedAt(std::size_t home, std::size_t count, std::uint64_t& next) {
    LiveTable probe;
    probe.Insert(Address(1u << 30), 1);
    EXPECT_EQ(probe.Capacity(), LiveTable::kMinCapacity);
    std::vector<const CountedInstance*> found;
    while (found.size() < count) {
        const CountedInstance* candidate = Address(next++);
        if (probe.HomeSlot(candidate) == home) found.push_back(candidate);
    }
    return found;
}

enum class Keys { Dense, Spread, SameLowBits };

// The n-th address of a kind: next to each other, far apart, or far apart
// with identical low 32 bits.
const CountedInstance* KeyOf(Keys keys, std::uint64_t n) {
    switch (keys) {
        case Keys::Dense: return Address(n);
        case Keys::Spread: return Address((n * 0x10001ull) << 8);
        case Keys::SameLowBits: break;
    }
    return reinterpret_cast<const CountedInstance*>((n << 32) | 0x7f30);
}

struct MixedCase {
    const char* name;
    Keys keys;
    std::uint64_t count;    // addresses drawn from the first `count` of the kind
    int operations;
};

}  // namespace

// Random inserts, repeated inserts, erases and erases of absent addresses,
// checked against a std::map after every step (the touched address at once,
// the whole table every few hundred steps); phases that insert more than
// they erase, then the reverse, take the array up and back down.
TEST(LiveTable, AgreesWithAnOrderedMapThroughMixedInsertsAndErases) {
    const MixedCase cases[] = {
        {"few keys, many repeats", Keys::Dense, 40, 20000},
        {"dense addresses", Keys::Dense, 5000, 60000},
        {"addresses spread over the space", Keys::Spread, 5000, 60000},
        {"same low bits", Keys::SameLowBits, 3000, 40000},
    };
    for (const MixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937_64 random(12345);
        LiveTable table;
        Model model;
        std::uint64_t serial = 1;
        // The chance of an insert per phase: rising, falling, then even.
        for (const int percent : {85, 15, 50}) {
            for (int step = 0; step < c.operations / 3; ++step) {
                const CountedInstance* address = KeyOf(c.keys, random() % c.count + 1);
                const bool present = model.count(address) != 0;
                if (static_cast<int>(random() % 100) < percent) {
                    const std::uint64_t before = present ? model[address] : 0;
                    ASSERT_EQ(table.Insert(address, serial), !present) << address;
                    if (!present) model[address] = serial++;
                    const LiveTable::Slot* slot = table.Find(address);
                    ASSERT_NE(slot, nullptr);
                    if (present) {
                        EXPECT_EQ(slot->Serial(), before) << "a repeated insert changed the entry";
                    }
                } else {
                    ASSERT_EQ(table.Erase(address), present) << address;
                    model.erase(address);
                    ASSERT_EQ(table.Find(address), nullptr) << address;
                }
                ASSERT_EQ(table.Size(), model.size());
                ExpectLoadInBounds(table);
                if (step % 500 == 0) ExpectSame(table, model);
            }
            ExpectSame(table, model);
        }
    }
}

// 100,000 entries take the array up in doubling steps; erasing them gives it
// back down to the minimum, and the table is as usable as new afterwards.
TEST(LiveTable, GrowsWithTheLoadAndShrinksWhenMostlyEmpty) {
    LiveTable table;
    EXPECT_EQ(table.Capacity(), 0u);
    EXPECT_EQ(table.Find(Address(1)), nullptr);
    EXPECT_FALSE(table.Erase(Address(1)));
    const std::uint64_t count = 100000;
    for (std::uint64_t n = 1; n <= count; ++n) {
        ASSERT_TRUE(table.Insert(Address(n * 3), n));
        if (n % 997 == 0) ExpectLoadInBounds(table);
    }
    EXPECT_EQ(table.Size(), count);
    EXPECT_EQ(table.Capacity(), 131072u);  // 100,000 > 7/8 of 65,536
    for (std::uint64_t n = 1; n <= count; ++n) {
        const LiveTable::Slot* slot = table.Find(Address(n * 3));
        ASSERT_NE(slot, nullptr) << n;
        ASSERT_EQ(slot->Serial(), n);
    }
    // Drain all but 1,000 from the front, then the rest from the back.
    for (std::uint64_t n = 1; n <= count - 1000; ++n) {
        ASSERT_TRUE(table.Erase(Address(n * 3)));
        if (n % 997 == 0) ExpectLoadInBounds(table);
    }
    EXPECT_LE(table.Capacity(), 8192u);
    for (std::uint64_t n = count - 999; n <= count; ++n) ASSERT_NE(table.Find(Address(n * 3)), nullptr) << n;
    for (std::uint64_t n = count; n > count - 1000; --n) ASSERT_TRUE(table.Erase(Address(n * 3)));
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Capacity(), LiveTable::kMinCapacity);
    ASSERT_TRUE(table.Insert(Address(7), 1));
    EXPECT_NE(table.Find(Address(7)), nullptr);
}

// Entries that all start their look-ups at one slot, some of them at the last
// slot of the array so that the run wraps to the front, mixed with entries
// whose own home slot lies inside that run. Every order of removal keeps every
// remaining entry reachable with its serial.
TEST(LiveTable, ErasingInsideCollidingAndWrappingRunsKeepsTheRestReachable) {
    std::uint64_t next = 1;
    struct RunCase {
        const char* name;
        std::vector<std::size_t> homes;
    };
    const RunCase cases[] = {
        {"one home slot", {5, 5, 5, 5, 5, 5}},
        {"wrapping past the end", {15, 15, 15, 0, 1, 15}},
        {"wrapping, homes inside the run", {14, 15, 15, 0, 0, 2}},
        {"two runs meeting at the end", {13, 13, 15, 15, 0, 1}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const CountedInstance*> addresses;
        for (const std::size_t home : c.homes) addresses.push_back(HomedAt(home, 1, next).front());
        std::vector<std::size_t> order(addresses.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        int orders = 0;
        do {
            LiveTable table;
            for (std::size_t i = 0; i < addresses.size(); ++i) ASSERT_TRUE(table.Insert(addresses[i], 100 + i));
            ASSERT_EQ(table.Capacity(), LiveTable::kMinCapacity);
            for (std::size_t k = 0; k < order.size(); ++k) {
                ASSERT_TRUE(table.Erase(addresses[order[k]]));
                ASSERT_EQ(table.Find(addresses[order[k]]), nullptr);
                for (std::size_t rest = k + 1; rest < order.size(); ++rest) {
                    const std::size_t i = order[rest];
                    const LiveTable::Slot* slot = table.Find(addresses[i]);
                    ASSERT_NE(slot, nullptr) << "entry " << i << " lost after erasing " << k + 1;
                    ASSERT_EQ(slot->Serial(), 100 + i);
                }
            }
            ++orders;
        } while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(orders, 720);
    }
}

// An insert finds a present address and a free slot in one probe, so these
// pin down where the two meet: after removals have shifted a run back, a
// present address is still found (not recorded twice) and an erased one
// takes a free slot where look-ups reach it; at the growth point only a new
// address grows the array, and lands where the larger array's look-ups find
// it.
TEST(LiveTable, InsertFindsPresentAddressesAfterRemovalsAndAtTheGrowthPoint) {
    std::uint64_t next = 1;
    const std::vector<std::vector<std::size_t>> runs = {
        {5, 5, 5, 5, 5, 5},
        {15, 15, 15, 0, 1, 15},
        {14, 15, 15, 0, 0, 2},
    };
    for (const auto& homes : runs) {
        SCOPED_TRACE(::testing::PrintToString(homes));
        std::vector<const CountedInstance*> addresses;
        for (const std::size_t home : homes) addresses.push_back(HomedAt(home, 1, next).front());
        std::vector<std::size_t> order(addresses.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        do {
            // Erase the first half in this order, then insert everything again.
            LiveTable table;
            Model model;
            for (std::size_t i = 0; i < addresses.size(); ++i) {
                ASSERT_TRUE(table.Insert(addresses[i], 100 + i));
                model[addresses[i]] = 100 + i;
            }
            for (std::size_t k = 0; k < order.size() / 2; ++k) {
                ASSERT_TRUE(table.Erase(addresses[order[k]]));
                model.erase(addresses[order[k]]);
            }
            for (std::size_t i = 0; i < addresses.size(); ++i) {
                const bool present = model.count(addresses[i]) != 0;
                ASSERT_EQ(table.Insert(addresses[i], 200 + i), !present) << "entry " << i;
                if (!present) model[addresses[i]] = 200 + i;
            }
            ASSERT_EQ(table.Capacity(), LiveTable::kMinCapacity);
            ExpectSame(table, model);
        } while (std::next_permutation(order.begin(), order.end()));
    }

    // 14 of 16 slots taken, half of them in a run that wraps past the end:
    // the next new address grows the array, a present one must not.
    LiveTable table;
    Model model;
    std::uint64_t serial = 1;
    for (const CountedInstance* address : HomedAt(15, 7, next)) {
        ASSERT_TRUE(table.Insert(address, serial));
        model[address] = serial++;
    }
    while (table.Size() < 14) {
        const CountedInstance* address = Address(next++);
        ASSERT_TRUE(table.Insert(address, serial));
        model[address] = serial++;
    }
    ASSERT_EQ(table.Capacity(), LiveTable::kMinCapacity);
    for (const auto& entry : model) {
        const CountedInstance* address = entry.first;
        ASSERT_FALSE(table.Insert(address, 999)) << address;
        ASSERT_EQ(table.Capacity(), LiveTable::kMinCapacity) << "a repeated insert grew the array";
    }
    const CountedInstance* fresh = HomedAt(15, 1, next).front();
    ASSERT_TRUE(table.Insert(fresh, serial));
    model[fresh] = serial;
    EXPECT_EQ(table.Capacity(), 2 * LiveTable::kMinCapacity);
    ExpectSame(table, model);
    for (const auto& entry : model) EXPECT_FALSE(table.Insert(entry.first, 999)) << entry.first;
    ExpectSame(table, model);
}

// The retired flag shares the serial's word: setting it keeps the serial and
// the type, and the largest serial reads back unflagged.
TEST(LiveTable, RetiredFlagKeepsSerialAndType) {
    LiveTable table;
    const std::uint64_t largest = (std::uint64_t(1) << 63) - 1;
    ASSERT_TRUE(table.Insert(Address(1), largest));
    ASSERT_TRUE(table.Insert(Address(2), 2));
    LiveTable::Slot* slot = table.Find(Address(1));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Serial(), largest);
    EXPECT_FALSE(slot->Retired());
    EXPECT_EQ(slot->type, nullptr);
    slot->type = &typeid(int);
    slot->Retire();
    slot = table.Find(Address(1));
    EXPECT_TRUE(slot->Retired());
    EXPECT_EQ(slot->Serial(), largest);
    EXPECT_EQ(slot->type, &typeid(int));
    EXPECT_FALSE(table.Find(Address(2))->Retired());
    EXPECT_FALSE(table.Insert(Address(1), 5)) << "a repeated insert must leave the entry as it is";
    EXPECT_TRUE(table.Find(Address(1))->Retired());
    EXPECT_FALSE(table.Insert(nullptr, 6));
    EXPECT_EQ(table.Find(nullptr), nullptr);
    EXPECT_EQ(sizeof(LiveTable::Slot), 24u);
}
