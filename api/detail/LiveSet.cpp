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
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        CollectPublicBases(*single->__base_type, out);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < multiple->__base_count; ++i) {
            const abi::__base_class_type_info& base = multiple->__base_info[i];
            if (base.__offset_flags & abi::__base_class_type_info::__public_mask)
                CollectPublicBases(*base.__base_type, out);
        }
    }
}

}  // namespace

LiveSet& LiveSet::Instance() {
    static LiveSet* const instance = new LiveSet();
    return *instance;
}

void LiveSet::Insert(const CountedInstance* object) {
    std::lock_guard<std::mutex> lock(fMutex);
    const auto inserted = fEntries.emplace(object, Entry());
    if (inserted.second) inserted.first->second.serial = fNextSerial++;
}

void LiveSet::Erase(const CountedInstance* object) {
    std::lock_guard<std::mutex> lock(fMutex);
    fEntries.erase(object);
}

void LiveSet::Complete(const CountedInstance* object, const std::type_info& type) noexcept {
    std::lock_guard<std::mutex> lock(fMutex);
    const auto found = fEntries.find(object);
    if (found != fEntries.end() && !found->second.retired) found->second.type = &type;
}

void LiveSet::Retire(const CountedInstance* object) noexcept {
    std::lock_guard<std::mutex> lock(fMutex);
    const auto found = fEntries.find(object);
    if (found != fEntries.end()) found->second.retired = true;
}

bool LiveSet::Find(const CountedInstance* object, Entry& entry) const {
    std::lock_guard<std::mutex> lock(fMutex);
    const auto found = fEntries.find(object);
    if (found == fEntries.end()) return false;
    entry = found->second;
    return true;
}

bool LiveSet::IsLive(const CountedInstance* object, std::uint64_t serial, const std::type_info* cls) {
    std::lock_guard<std::mutex> lock(fMutex);
    const auto found = fEntries.find(object);
    if (found == fEntries.end() || found->second.serial != serial || found->second.retired) return false;
    if (cls == nullptr) return true;
    return found->second.type != nullptr && IsA(*found->second.type, *cls);
}

bool LiveSet::IsA(const std::type_info& type, const std::type_info& cls) {
    if (type == cls) return true;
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
        entries.assign(fEntries.begin(), fEntries.end());
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::less<const CountedInstance*>()(a.first, b.first);
    });
    return entries;
}

std::size_t LiveSet::Size() const {
    std::lock_guard<std::mutex> lock(fMutex);
    return fEntries.size();
}

}  // namespace Detail
}  // namespace API
