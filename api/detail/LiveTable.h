#pragma once
// The table behind the live-object record (LiveSet): one 24-byte slot per
// recorded object in a flat array, keyed by the address of the object's
// CountedInstance part, so recording an object allocates nothing of its own.
//
// Open addressing with linear probing over a power-of-two array. A removal
// shifts the following entries of its run back (no tombstones), so a look-up
// stops at the first free slot. The array doubles before its load passes 7/8
// and halves once it is less than 1/8 full (never below kMinCapacity), so a
// script that drops most of its objects gives the memory back.
//
// Not thread-safe: LiveSet guards it with its mutex.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace API {

class CountedInstance;

namespace Detail {

class LiveTable {
public:
    struct Slot {
        static constexpr std::uint64_t kRetired = std::uint64_t(1) << 63;

        const CountedInstance* address = nullptr;  // null: the slot is free
        std::uint64_t serialAndRetired = 0;        // serials stay below 2^63; the top bit is the retired flag
        const std::type_info* type = nullptr;      // null until the object is fully built

        std::uint64_t Serial() const noexcept { return serialAndRetired & ~kRetired; }
        bool Retired() const noexcept { return (serialAndRetired & kRetired) != 0; }
        void Retire() noexcept { serialAndRetired |= kRetired; }
    };

    static constexpr std::size_t kMinCapacity = 16;

    LiveTable() = default;
    LiveTable(const LiveTable&) = delete;
    LiveTable& operator=(const LiveTable&) = delete;

    // Records `address` with `serial` (below 2^63), not retired, type unknown.
    // False, and nothing changes, when the address is already recorded or is
    // null. May throw std::bad_alloc when the array has to grow; the table is
    // then unchanged.
    bool Insert(const CountedInstance* address, std::uint64_t serial);
    // False when the address is not recorded. Never throws: should the
    // smaller array it shrinks to not be had, the table keeps its size.
    bool Erase(const CountedInstance* address) noexcept;

    // The slot of a recorded address, null otherwise. Valid until the next
    // Insert or Erase.
    Slot* Find(const CountedInstance* address) noexcept;
    const Slot* Find(const CountedInstance* address) const noexcept;

    std::size_t Size() const noexcept { return fSize; }
    // Slots in the array: 0 before the first insert, then a power of two.
    std::size_t Capacity() const noexcept { return fMask + (fSlots ? 1 : 0); }
    // The slot where a look-up for `address` starts at the present capacity
    // (which must not be 0).
    std::size_t HomeSlot(const CountedInstance* address) const noexcept;

    // Calls f(const Slot&) for every recorded object, in no particular order.
    template <class F>
    void ForEach(F&& f) const {
        if (!fSlots) return;
        for (std::size_t i = 0; i <= fMask; ++i)
            if (fSlots[i].address != nullptr) f(static_cast<const Slot&>(fSlots[i]));
    }

private:
    // Moves every entry into a new array of `capacity` slots (a power of two
    // that holds them all); false when that array cannot be allocated.
    bool Rehash(std::size_t capacity) noexcept;
    // The slot holding `address`, or else the first free slot of its run: the
    // one place an insert puts it. Needs an array.
    std::size_t Probe(const CountedInstance* address) const noexcept;
    std::size_t FindIndex(const CountedInstance* address) const noexcept;  // Capacity() when absent

    std::unique_ptr<Slot[]> fSlots;
    std::size_t fMask = 0;     // capacity - 1
    unsigned fShift = 64;      // 64 - log2(capacity): the hash keeps the top bits
    std::size_t fSize = 0;
};

}  // namespace Detail
}  // namespace API
