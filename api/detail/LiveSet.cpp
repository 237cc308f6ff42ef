/*
 * Every change and look-up takes the one mutex and works on the flat table, so a slot pointer from
 * the table is never used after the lock is released. Serials come from a counter that moves only
 * when an insert succeeds. A class check compares the recorded most-derived type with its public
 * bases, which are collected once per type from the ABI type information and cached under the same
 * mutex. Snapshot copies the entries under the lock and sorts them after releasing it.
 */
#include "api/detail/LiveSet.h"

#include <cxxabi.h>

#include <algorithm>
#include <functional>

namespace API {
namespace Detail {

namespace {

// Walks the run-time type information of a class (the Itanium C++ ABI that
// the platform uses) and collects the class and every base reachable through
// public inheritance only.
void CollectPublicBases(const std::type_info& type, std::vector<std::type_index>& out) {
    out.emplace_back(type);
    // A class whose only base is public, non-virtual and at offset zero has __si_class_type_info;
    // any other class with bases has __vmi_class_type_info; a class without bases has neither,
    // which ends the walk.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        CollectPublicBases(*single->__base_type, out);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < multiple->__base_count; ++i) {
            const abi::__base_class_type_info& base = multiple->__base_info[i];
            // A base reached through non-public inheritance is skipped along with everything above
            // it, so a cast through it never counts as a match.
            if (base.__offset_flags & abi::__base_class_type_info::__public_mask)
                CollectPublicBases(*base.__base_type, out);
        }
    }
}

LiveSet::Entry ToEntry(const LiveTable::Slot& slot) {
    LiveSet::Entry entry;
    entry.serial = slot.Serial();
    entry.type = slot.type;
    entry.retired = slot.Retired();
    return entry;
}

}  // namespace

LiveSet& LiveSet::Instance() {
    // A function-local static is built once, safely across threads, on first use; the record
    // itself is heap-allocated and never deleted.
    static LiveSet* const instance = new LiveSet();
    return *instance;
}

void LiveSet::Insert(const CountedInstance* object) {
    std::lock_guard<std::mutex> lock(fMutex);
    // The serial is taken only once the entry is in, so a failed growth
    // uses none.
    if (fEntries.Insert(object, fNextSerial)) ++fNextSerial;
}

void LiveSet::Erase(const CountedInstance* object) noexcept {
    std::lock_guard<std::mutex> lock(fMutex);
    fEntries.Erase(object);
}

void LiveSet::Complete(const CountedInstance* object, const std::type_info& type) noexcept {
    std::lock_guard<std::mutex> lock(fMutex);
    LiveTable::Slot* const slot = fEntries.Find(object);
    // Once teardown has begun, the recorded type is left as it is.
    if (slot != nullptr && !slot->Retired()) slot->type = &type;
}

void LiveSet::Retire(const CountedInstance* object) noexcept {
    std::lock_guard<std::mutex> lock(fMutex);
    LiveTable::Slot* const slot = fEntries.Find(object);
    if (slot != nullptr) slot->Retire();
}

bool LiveSet::Find(const CountedInstance* object, Entry& entry) const {
    std::lock_guard<std::mutex> lock(fMutex);
    const LiveTable::Slot* const slot = fEntries.Find(object);
    if (slot == nullptr) return false;
    entry = ToEntry(*slot);
    return true;
}

bool LiveSet::IsLive(const CountedInstance* object, std::uint64_t serial, const std::type_info* cls) {
    std::lock_guard<std::mutex> lock(fMutex);
    const LiveTable::Slot* const slot = fEntries.Find(object);
    // The serial tells apart a new object that reuses a freed address: if the object seen with
    // serial 5 is gone and serial 9 now sits at the same address, a check for 5 is false.
    if (slot == nullptr || slot->Serial() != serial || slot->Retired()) return false;
    // Without a class, any live object matches, even one whose type is not recorded yet.
    if (cls == nullptr) return true;
    return slot->type != nullptr && IsA(*slot->type, *cls);
}

bool LiveSet::IsA(const std::type_info& type, const std::type_info& cls) {
    if (type == cls) return true;
    // This is why IsA and IsLive are not const: the first check of a type walks the ABI tree and
    // fills the cache, and later checks search the cached vector.
    auto bases = fBases.find(std::type_index(type));
    if (bases == fBases.end()) {
        std::vector<std::type_index> collected;
        CollectPublicBases(type, collected);
        bases = fBases.emplace(std::type_index(type), std::move(collected)).first;
    }
    return std::find(bases->second.begin(), bases->second.end(), std::type_index(cls)) != bases->second.end();
}

std::vector<std::pair<const CountedInstance*, LiveSet::Entry>> LiveSet::Snapshot() const {
    std::vector<std::pair<const CountedInstance*, Entry>> entries;
    {
        std::lock_guard<std::mutex> lock(fMutex);
        // Reserving the full size first means no reallocation happens while other threads wait on
        // the lock.
        entries.reserve(fEntries.Size());
        fEntries.ForEach(
            [&entries](const LiveTable::Slot& slot) { entries.emplace_back(slot.address, ToEntry(slot)); });
    }
    // std::less gives a total order on unrelated pointers, which the built-in < does not promise.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::less<const CountedInstance*>()(a.first, b.first);
    });
    return entries;
}

std::size_t LiveSet::Size() const {
    std::lock_guard<std::mutex> lock(fMutex);
    return fEntries.Size();
}

}  // namespace Detail
}  // namespace API
