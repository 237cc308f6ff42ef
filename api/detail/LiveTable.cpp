#include "api/detail/LiveTable.h"

#include <new>

namespace API {
namespace Detail {

namespace {
// 2^64 divided by the golden ratio, made odd: multiplying by it spreads every
// bit of an address into the top bits of the product, which the table keeps.
// Objects are at least 16-aligned, so the low bits alone would say little.
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

unsigned Log2(std::size_t powerOfTwo) {
    unsigned bits = 0;
    while ((std::size_t(1) << bits) < powerOfTwo) ++bits;
    return bits;
}
}  // namespace

std::size_t LiveTable::HomeSlot(const CountedInstance* address) const noexcept {
    const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
    return static_cast<std::size_t>((key * kMultiplier) >> fShift) & fMask;
}

std::size_t LiveTable::Probe(const CountedInstance* address) const noexcept {
    // The load stays below 7/8, so a free slot always ends the probe.
    std::size_t i = HomeSlot(address);
    while (fSlots[i].address != address && fSlots[i].address != nullptr) i = (i + 1) & fMask;
    return i;
}

std::size_t LiveTable::FindIndex(const CountedInstance* address) const noexcept {
    if (!fSlots || address == nullptr) return Capacity();
    const std::size_t i = Probe(address);
    return fSlots[i].address == address ? i : Capacity();
}

LiveTable::Slot* LiveTable::Find(const CountedInstance* address) noexcept {
    const std::size_t i = FindIndex(address);
    return i < Capacity() ? &fSlots[i] : nullptr;
}

const LiveTable::Slot* LiveTable::Find(const CountedInstance* address) const noexcept {
    const std::size_t i = FindIndex(address);
    return i < Capacity() ? &fSlots[i] : nullptr;
}

bool LiveTable::Insert(const CountedInstance* address, std::uint64_t serial) {
    if (address == nullptr) return false;
    std::size_t i = 0;
    if (fSlots) {
        i = Probe(address);
        if (fSlots[i].address == address) return false;
    }
    // Grow before the load would pass 7/8; the free slot found above belongs
    // to the old array, so probe the new one again.
    const std::size_t capacity = Capacity();
    if (capacity == 0 || (fSize + 1) * 8 > capacity * 7) {
        if (!Rehash(capacity == 0 ? kMinCapacity : capacity * 2)) throw std::bad_alloc();
        i = Probe(address);
    }
    fSlots[i].address = address;
    fSlots[i].serialAndRetired = serial & ~Slot::kRetired;
    fSlots[i].type = nullptr;
    ++fSize;
    return true;
}

bool LiveTable::Erase(const CountedInstance* address) noexcept {
    std::size_t hole = FindIndex(address);
    if (hole >= Capacity()) return false;
    // Backward shift: walk the rest of the run and move back every entry
    // whose home slot does not lie cyclically in (hole, i]; such an entry
    // would otherwise sit behind a free slot its look-up stops at.
    for (std::size_t i = (hole + 1) & fMask; fSlots[i].address != nullptr; i = (i + 1) & fMask) {
        const std::size_t home = HomeSlot(fSlots[i].address);
        if (((i - home) & fMask) >= ((i - hole) & fMask)) {
            fSlots[hole] = fSlots[i];
            hole = i;
        }
    }
    fSlots[hole] = Slot();
    --fSize;
    // Shrink once less than 1/8 full; halving leaves the load below 1/4, far
    // from the growth point, so alternating inserts and erases do not thrash.
    const std::size_t capacity = Capacity();
    if (capacity > kMinCapacity && fSize * 8 < capacity) Rehash(capacity / 2);
    return true;
}

bool LiveTable::Rehash(std::size_t capacity) noexcept {
    std::unique_ptr<Slot[]> slots(new (std::nothrow) Slot[capacity]);
    if (!slots) return false;
    std::unique_ptr<Slot[]> old = std::move(fSlots);
    const std::size_t oldCapacity = old ? fMask + 1 : 0;
    fSlots = std::move(slots);
    fMask = capacity - 1;
    fShift = 64 - Log2(capacity);
    for (std::size_t j = 0; j < oldCapacity; ++j) {
        if (old[j].address == nullptr) continue;
        fSlots[Probe(old[j].address)] = old[j];
    }
    return true;
}

}  // namespace Detail
}  // namespace API
