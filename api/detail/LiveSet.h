#pragma once
// The process-wide record of live API objects, keyed by the address of each
// object's CountedInstance part: a serial number that is never reused, the
// object's most-derived type once it is fully built, and whether its teardown
// has begun. The leak report (LeakChecker) and the liveness look-ups of the
// Python layer (LiveObjects) both read it. The entries live in one flat table
// (LiveTable), about 24-40 bytes per object and no allocation of their own.
//
// Thread-safe: one mutex guards the record. It is never destroyed, so objects
// that die during process exit (after the leak report) can still leave it.
#include <cstdint>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "api/detail/LiveTable.h"

namespace API {

class CountedInstance;

namespace Detail {

class LiveSet {
public:
    struct Entry {
        std::uint64_t serial = 0;
        const std::type_info* type = nullptr;  // null until the object is fully built
        bool retired = false;                  // teardown has begun
    };

    static LiveSet& Instance();

    // A new object: gives it the next serial. An address already present is
    // left as it is. May throw std::bad_alloc when the table has to grow.
    void Insert(const CountedInstance* object);
    void Erase(const CountedInstance* object) noexcept;
    // Records the most-derived type of a fully built object; the caller took
    // it from the object while the object was known to be alive.
    void Complete(const CountedInstance* object, const std::type_info& type) noexcept;
    // Teardown of the object has begun: look-ups no longer report it alive.
    void Retire(const CountedInstance* object) noexcept;

    // False when the address is not recorded.
    bool Find(const CountedInstance* object, Entry& entry) const;
    // Whether the object with that serial is recorded and not retired and,
    // given a class, whether its recorded type is that class or derives
    // publicly from it (an object whose type is not recorded yet is of no
    // class).
    bool IsLive(const CountedInstance* object, std::uint64_t serial, const std::type_info* cls);

    // Every recorded object in increasing address order, with its entry.
    std::vector<std::pair<const CountedInstance*, Entry>> Snapshot() const;
    std::size_t Size() const;

private:
    LiveSet() = default;
    bool IsA(const std::type_info& type, const std::type_info& cls);  // fMutex held

    mutable std::mutex fMutex;
    LiveTable fEntries;
    std::uint64_t fNextSerial = 1;
    // Public base classes (the class itself included) per most-derived type.
    std::unordered_map<std::type_index, std::vector<std::type_index>> fBases;
};

}  // namespace Detail
}  // namespace API
