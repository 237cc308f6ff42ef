#pragma once
// The samples of one list of a result history, packed. What a history keeps
// of a sample is what it received (one counter map, or several, and for
// some classes a member riding with them), not an object: the sample object
// a script sees is made from it on first request (HistoryCore.h) and then
// kept in the sample's entry until the list is emptied, so a sample handed
// out stays the same object.
//
// A map is stored as the position of its identifier sequence in a table of
// the sequences seen (the maps of one history nearly always carry the same
// counters in the same order, so the table holds one or two) and the place
// of its values in one contiguous block. A day of samples at one a second
// thus costs its values and a few words each, not an object with a map of
// room for every counter. A map read back (MapAt) is the one stored: same
// identifiers, same order, same values.
//
// A map replaced in place by one of as many counters keeps its values'
// place; one of another length is given a new place at the end of the block
// and the old place is not reused (only a server that changes the counters
// of a sample it already sent does that).
//
// Entries are never removed one by one: Release empties the whole list, and
// the list is empty before the first made object goes; the objects go in
// list order.
//
// Threads: the thread that runs API calls.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/core/ResultDataType.h"
#include "api/detail/ChildObject.h"
#include "api/results/detail/CounterTable.h"

namespace API {
namespace Detail {

// The member that rides with the maps of a sample, if any (void: none, and
// no room taken).
template <class Extra>
struct SampleExtra {
    Extra extra;
};
template <>
struct SampleExtra<void> {};

template <class Map, std::size_t kMaps, class Extra, class Sample>
class SampleStore {
public:
    using Id = typename Map::key_type;

    explicit SampleStore(ResultDataType type) : fType(type) {}
    SampleStore(const SampleStore&) = delete;
    SampleStore& operator=(const SampleStore&) = delete;
    ~SampleStore() { Release(); }

    ResultDataType Type() const { return fType; }
    std::size_t size() const { return fEntries.size(); }
    bool empty() const { return fEntries.empty(); }

    // Appends a sample of kMaps maps (and its extra); nothing changes when
    // it fails.
    template <class... Maps>
    void Append(const Maps&... maps) {
        static_assert(std::is_void<Extra>::value, "the class's samples carry an extra");
        Add(Entry(), maps...);
    }
    template <class E, class... Maps>
    void AppendWith(const E& extra, const Maps&... maps) {
        Entry entry;
        entry.extra = extra;
        Add(std::move(entry), maps...);
    }

    // Map `k` of sample `i` replaced by `counters`.
    void Put(std::size_t i, std::size_t k, const Map& counters) {
        Packed& packed = fEntries[i].maps[k];
        const std::uint32_t layout = Intern(counters.keys);
        const std::size_t n = counters.size();
        std::size_t offset = packed.offset;
        if (n != fLayouts[packed.layout].keys.size()) {
            offset = fValues.size();
            fValues.insert(fValues.end(), counters.values.begin(), counters.values.end());
        } else {
            std::copy(counters.values.begin(), counters.values.end(), fValues.begin() + offset);
        }
        packed = {offset, layout};
    }

    template <class E = Extra>
    E& ExtraAt(std::size_t i) {
        return fEntries[i].extra;
    }
    template <class E = Extra>
    const E& ExtraAt(std::size_t i) const {
        return fEntries[i].extra;
    }

    // Map `k` of sample `i`, as it was stored.
    Map MapAt(std::size_t i, std::size_t k) const {
        const Packed& packed = fEntries[i].maps[k];
        const auto& keys = fLayouts[packed.layout].keys;
        Map counters;
        counters.keys = keys;
        const auto first = fValues.begin() + static_cast<std::ptrdiff_t>(packed.offset);
        counters.values.assign(first, first + static_cast<std::ptrdiff_t>(keys.size()));
        return counters;
    }

    // The time stamp of the first map of sample `i`, as the sample's
    // TimestampGet reads it: PrivateExceptions::CounterUnavailable naming
    // the time stamp counter when the map has none.
    long long Timestamp(std::size_t i) const {
        const Packed& packed = fEntries[i].maps[0];
        const int at = fLayouts[packed.layout].timestamp;
        if (at < 0) throw PrivateExceptions::CounterUnavailable(TimestampCounter<Id>::value);
        return fValues[packed.offset + static_cast<std::size_t>(at)];
    }

    // The object of sample `i` once it was made, else null.
    Sample* Made(std::size_t i) const {
        const ChildObject<Sample>& object = fEntries[i].object;
        return object.IsSet() ? object.Get() : nullptr;
    }
    // Keeps the made object of sample `i` (which has none yet).
    Sample* Keep(std::size_t i, ChildObject<Sample> object) {
        fEntries[i].object = std::move(object);
        return fEntries[i].object.Get();
    }

    // Empties the list, then releases the made objects in list order.
    void Release() noexcept {
        std::vector<Entry> released;
        released.swap(fEntries);
        std::vector<long long>().swap(fValues);
        for (Entry& entry : released) entry.object.reset();
    }

private:
    using Keys = decltype(Map::keys);

    struct Packed {
        std::size_t offset = 0;    // of the first value in fValues
        std::uint32_t layout = 0;  // in fLayouts
    };
    struct Entry : SampleExtra<Extra> {
        Packed maps[kMaps];
        ChildObject<Sample> object;
    };
    struct Layout {
        Keys keys;
        int timestamp;  // position of the first Timestamp, -1 without one
    };

    template <class... Maps>
    void Add(Entry entry, const Maps&... maps) {
        static_assert(sizeof...(Maps) == kMaps, "one map per kind the class keeps");
        const std::size_t values = fValues.size();
        try {
            std::size_t k = 0;
            ((entry.maps[k++] = Pack(maps)), ...);
            fEntries.push_back(std::move(entry));
        } catch (...) {
            fValues.resize(values);
            throw;
        }
    }

    Packed Pack(const Map& counters) {
        const std::uint32_t layout = Intern(counters.keys);
        const std::size_t offset = fValues.size();
        fValues.insert(fValues.end(), counters.values.begin(), counters.values.end());
        return {offset, layout};
    }

    // The position of the sequence `keys` in fLayouts, added when new.
    std::uint32_t Intern(const Keys& keys) {
        if (fLast < fLayouts.size() && fLayouts[fLast].keys == keys) return fLast;
        // The identifiers' bytes; a growable map's keys are a std::vector.
        const char* first = keys.size() == 0 ? "" : reinterpret_cast<const char*>(&keys[0]);
        std::string bytes(first, keys.size() * sizeof(Id));
        const auto found = fIndex.find(bytes);
        if (found != fIndex.end()) return fLast = found->second;
        Layout layout{keys, -1};
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == TimestampCounter<Id>::value) {
                layout.timestamp = static_cast<int>(i);
                break;
            }
        const auto index = static_cast<std::uint32_t>(fLayouts.size());
        fLayouts.push_back(layout);
        try {
            fIndex.emplace(std::move(bytes), index);
        } catch (...) {
            fLayouts.pop_back();
            throw;
        }
        return fLast = index;
    }

    ResultDataType fType;
    std::vector<Entry> fEntries;
    std::vector<long long> fValues;
    // The sequences stay when the list is emptied: they are few.
    std::vector<Layout> fLayouts;
    std::unordered_map<std::string, std::uint32_t> fIndex;
    std::uint32_t fLast = 0;  // the sequence used last
};

}  // namespace Detail
}  // namespace API
