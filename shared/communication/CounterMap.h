#pragma once
// Counter maps: the containers in which servers report result counters,
// keyed by a counter identifier of one result area.
//
// StaticMap holds at most N counters inline and never allocates, so a list
// of them (a history) is one contiguous vector; FastMap grows without limit
// for the areas with many counters. Both keep the counters in the order the
// server sent them (or they were inserted): entry i is keys[i] -> values[i].
// Neither is sorted or hashed; a lookup scans at most the held keys.
// SortedMap is a FastMap that keeps an ordered map's entries instead (one
// per identifier, ascending), for the areas read by the ordered map's rule.
//
// Invariant kept by every operation here: keys and values hold the same
// number of entries. A reply whose two arrays differ in length is refused
// rather than stored, so a lookup never pairs a key with a missing value.
//
// Values, not shared objects: a filled map belongs to whoever asked for the
// reply and is used by one thread at a time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "rpc/DirectReply.h"
#include "rpc/Map.h"
#include "rpc/Pack.h"

namespace Quandrel {
namespace Communication {

// N elements of T held inline, followed by the element count.
template <class T, std::size_t N>
class StaticVector {
public:
    typedef T value_type;
    typedef const T* const_iterator;
    typedef T* iterator;

    StaticVector() : elements_(), count_(0) {}

    // Replaces the contents; a range of more than N elements is refused and
    // leaves the contents as they were.
    template <class InputIt>
    void assign(InputIt first, InputIt last) {
        const auto n = std::distance(first, last);
        if (n < 0 || static_cast<std::size_t>(n) > N)
            throw std::out_of_range("StaticVector::assign: given range exceeds capacity.");
        std::uint32_t i = 0;
        for (; first != last; ++first) elements_[i++] = *first;
        count_ = i;
    }

    void push_back(const T& value) {
        if (count_ >= N) throw std::runtime_error("StaticVector Capacity exceeded.");
        elements_[count_++] = value;
    }

    void clear() { count_ = 0; }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    static std::size_t capacity() { return N; }

    // Unchecked, as for std::vector; `at` checks.
    T& operator[](std::size_t i) { return elements_[i]; }
    const T& operator[](std::size_t i) const { return elements_[i]; }
    const T& at(std::size_t i) const {
        if (i >= count_) throw std::out_of_range("StaticVector::at: index out of range.");
        return elements_[i];
    }

    iterator begin() { return elements_; }
    iterator end() { return elements_ + count_; }
    const_iterator begin() const { return elements_; }
    const_iterator end() const { return elements_ + count_; }

private:
    T elements_[N];
    std::uint32_t count_;
};

template <class T, std::size_t N>
bool operator==(const StaticVector<T, N>& a, const StaticVector<T, N>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

template <class T, std::size_t N>
bool operator!=(const StaticVector<T, N>& a, const StaticVector<T, N>& b) {
    return !(a == b);
}

// Shared lookup of both map kinds: the first position of `id` among the
// keys, or null when absent.
namespace Detail {
template <class Value, class Keys, class Values, class Id>
Value* FindCounter(Keys& keys, Values& values, const Id& id) {
    const std::size_t n = keys.size() < values.size() ? keys.size() : values.size();
    for (std::size_t i = 0; i < n; ++i)
        if (keys[i] == id) return &values[i];
    return nullptr;
}
}  // namespace Detail

// Fixed-capacity counter map of one result area.
template <class Id, class Value, std::size_t N>
struct StaticMap {
    typedef Id key_type;
    typedef Value mapped_type;

    StaticVector<Id, N> keys;
    StaticVector<Value, N> values;

    // Finds `id` or appends it with the value 0. A full map refuses a new
    // identifier with std::runtime_error "StaticVector Capacity exceeded."
    // and stays unchanged.
    Value& operator[](const Id& id) {
        if (Value* v = find(id)) return *v;
        keys.push_back(id);
        values.push_back(Value());
        return values[values.size() - 1];
    }

    // The value of `id`, or null when the map does not hold it.
    Value* find(const Id& id) { return Detail::FindCounter<Value>(keys, values, id); }
    const Value* find(const Id& id) const { return Detail::FindCounter<const Value>(keys, values, id); }

    std::size_t size() const { return keys.size(); }
    bool empty() const { return keys.empty(); }
};

template <class Id, class Value, std::size_t N>
bool operator==(const StaticMap<Id, Value, N>& a, const StaticMap<Id, Value, N>& b) {
    return a.keys == b.keys && a.values == b.values;
}

// Growable counter map: the same pairing by position, no capacity limit.
template <class Id, class Value>
struct FastMap {
    typedef Id key_type;
    typedef Value mapped_type;

    std::vector<Id> keys;
    std::vector<Value> values;

    Value* find(const Id& id) { return Detail::FindCounter<Value>(keys, values, id); }
    const Value* find(const Id& id) const { return Detail::FindCounter<const Value>(keys, values, id); }

    std::size_t size() const { return keys.size(); }
    bool empty() const { return keys.empty(); }
};

template <class Id, class Value>
bool operator==(const FastMap<Id, Value>& a, const FastMap<Id, Value>& b) {
    return a.keys == b.keys && a.values == b.values;
}

// Growable counter map holding what an ordered map of the counters holds
// (one entry per identifier, in ascending order), in the two flat arrays of
// FastMap: an ordered map of some forty counters costs as many allocations
// and some 2.5 KiB, this two and a fifth of that. Read by the map rule of
// rpc/Map.h (the tree way adds the reply's entries to those held, the later
// of two equal identifiers winning).
template <class Id, class Value>
struct SortedMap : FastMap<Id, Value> {
    using FastMap<Id, Value>::keys;
    using FastMap<Id, Value>::values;

    // Finds `id` or inserts it in its place with the value 0.
    Value& operator[](const Id& id) {
        const auto at = std::lower_bound(keys.begin(), keys.end(), id);
        const auto i = static_cast<std::size_t>(at - keys.begin());
        if (at == keys.end() || id < *at) {
            keys.insert(at, id);
            values.insert(values.begin() + static_cast<std::ptrdiff_t>(i), Value());
        }
        return values[i];
    }

    // As an ordered map's: std::out_of_range for an absent identifier.
    const Value& at(const Id& id) const {
        if (const Value* v = this->find(id)) return *v;
        throw std::out_of_range("map::at");
    }

    // Brings arrays filled in any order to the map's form: ascending
    // identifiers, of equal ones the later value. Arrays already in that
    // form (what servers send) are left as they are.
    void Order() {
        bool ordered = true;
        for (std::size_t i = 1; i < keys.size() && ordered; ++i) ordered = keys[i - 1] < keys[i];
        if (ordered) return;
        std::vector<std::size_t> position(keys.size());
        for (std::size_t i = 0; i < position.size(); ++i) position[i] = i;
        std::stable_sort(position.begin(), position.end(),
                         [this](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        std::vector<Id> k;
        std::vector<Value> v;
        for (const std::size_t i : position) {
            if (!k.empty() && !(k.back() < keys[i])) {
                v.back() = values[i];
                continue;
            }
            k.push_back(keys[i]);
            v.push_back(values[i]);
        }
        keys = std::move(k);
        values = std::move(v);
    }
};

}  // namespace Communication

namespace RPC {

// A fixed vector travels as the vector of its element type; reading a longer
// array than the capacity throws std::out_of_range before anything is kept.
template <class T, std::size_t N>
struct Codec<Communication::StaticVector<T, N>, void> {
    static RecursiveAttribute pack(const Communication::StaticVector<T, N>& v) {
        return Pack(std::vector<T>(v.begin(), v.end()));
    }
    static void unpack(const RecursiveAttribute& n, Communication::StaticVector<T, N>& out) {
        std::vector<T> elements;
        Unpack(n, elements);
        out.assign(elements.begin(), elements.end());
    }
};

namespace Detail {

[[noreturn]] void ThrowCounterArraysMismatch();

// Reads LIST[identifier array, value array] of one counter map into `keys`
// and `values`. Both arrays are read (element 0 first) into temporaries and
// their counts compared before either target changes.
template <class Keys, class Values>
void UnpackCounterArrays(const RecursiveAttribute& n, Keys& keys, Values& values) {
    const std::vector<RecursiveAttribute>& children = n.elements<RecursiveAttribute>();
    Keys k;
    Unpack(children.at(0), k);
    Values v;
    Unpack(children.at(1), v);
    if (k.size() != v.size()) ThrowCounterArraysMismatch();
    keys = std::move(k);
    values = std::move(v);
}

template <class Keys, class Values>
RecursiveAttribute PackCounterArrays(const Keys& keys, const Values& values) {
    std::vector<RecursiveAttribute> children;
    children.reserve(2);
    children.push_back(Pack(keys));
    children.push_back(Pack(values));
    return RecursiveAttribute(std::move(children));
}

}  // namespace Detail

template <class Id, class Value, std::size_t N>
struct Codec<Communication::StaticMap<Id, Value, N>, void> {
    static RecursiveAttribute pack(const Communication::StaticMap<Id, Value, N>& m) {
        return Detail::PackCounterArrays(m.keys, m.values);
    }
    static void unpack(const RecursiveAttribute& n, Communication::StaticMap<Id, Value, N>& out) {
        Detail::UnpackCounterArrays(n, out.keys, out.values);
    }
};

template <class Id, class Value>
struct Codec<Communication::FastMap<Id, Value>, void> {
    static RecursiveAttribute pack(const Communication::FastMap<Id, Value>& m) {
        return Detail::PackCounterArrays(m.keys, m.values);
    }
    static void unpack(const RecursiveAttribute& n, Communication::FastMap<Id, Value>& out) {
        Detail::UnpackCounterArrays(n, out.keys, out.values);
    }
};

// The tree way of a sorted map is the ordered map's, so that it adds to the
// entries held and raises what that rule raises.
template <class Id, class Value>
struct Codec<Communication::SortedMap<Id, Value>, void> {
    static RecursiveAttribute pack(const Communication::SortedMap<Id, Value>& m) {
        return Detail::PackCounterArrays(m.keys, m.values);
    }
    static void unpack(const RecursiveAttribute& n, Communication::SortedMap<Id, Value>& out) {
        std::map<Id, Value> ordered;
        for (std::size_t i = 0; i < out.keys.size(); ++i)
            ordered.emplace_hint(ordered.end(), out.keys[i], out.values[i]);
        Unpack(n, ordered);
        out = Communication::SortedMap<Id, Value>();
        for (const auto& entry : ordered) out[entry.first] = entry.second;  // each at the end
    }
};

namespace Detail {

template <class T>
void ReserveCounters(std::vector<T>& v, std::size_t n) {
    v.reserve(n);
}
template <class Fixed>
void ReserveCounters(Fixed&, std::size_t) {}

// The direct form of every counter map (DirectReply.h): LIST [INT32
// identifiers, INT64 values] of equal lengths and at most `most` entries,
// nothing else, into `keys` and `values` in the order sent. The identifiers
// are counted before they are stored, so a growable map is sized once.
template <class Keys, class Values>
bool ReadCounterArraysDirect(WireCursor& node, Keys& keys, Values& values, std::size_t most) {
    using Id = typename Keys::value_type;
    WireCursor ids(nullptr, nullptr), counts(nullptr, nullptr);
    if (!node.kind(RecursiveAttribute::LIST) || !node.child(ids) || !node.child(counts) || !node.atEnd() ||
        !ids.kind(RecursiveAttribute::INT32))
        return false;
    std::size_t n = 0;
    WireCursor counting = ids;
    if (!counting.int32s([&n, most](int) { return ++n <= most; })) return false;
    keys.clear();
    values.clear();
    ReserveCounters(keys, n);
    ReserveCounters(values, n);
    return ids.int32s([&keys](int v) {
               keys.push_back(static_cast<Id>(v));
               return true;
           }) &&
           counts.kind(RecursiveAttribute::INT64) && counts.int64s([&values, n](long long v) {
               if (values.size() == n) return false;
               values.push_back(v);
               return true;
           }) &&
           values.size() == n;
}

}  // namespace Detail

// A fixed map of enumerated counters read straight from the reply bytes:
// at most N entries; the tree way raises for the rest or reads it by
// another rule.
template <class Id, std::size_t N>
struct DirectRead<Communication::StaticMap<Id, long long, N>, std::enable_if_t<std::is_enum<Id>::value>>
    : std::true_type {
    static bool read(WireCursor& node, Communication::StaticMap<Id, long long, N>& out) {
        return Detail::ReadCounterArraysDirect(node, out.keys, out.values, N);
    }
};

// A growable map the same way, without a limit: as the tree way, the
// arrays as sent.
template <class Id>
struct DirectRead<Communication::FastMap<Id, long long>, std::enable_if_t<std::is_enum<Id>::value>>
    : std::true_type {
    static bool read(WireCursor& node, Communication::FastMap<Id, long long>& out) {
        return Detail::ReadCounterArraysDirect(node, out.keys, out.values, SIZE_MAX);
    }
};

// A sorted map the same way, then brought to its form (one entry per
// identifier, the later of two equal ones, ascending) when the server sent
// it otherwise, as the map rule would have stored it.
template <class Id>
struct DirectRead<Communication::SortedMap<Id, long long>, std::enable_if_t<std::is_enum<Id>::value>>
    : std::true_type {
    static bool read(WireCursor& node, Communication::SortedMap<Id, long long>& out) {
        if (!Detail::ReadCounterArraysDirect(node, out.keys, out.values, SIZE_MAX)) return false;
        out.Order();
        return true;
    }
};

// The two arrays of a counter map read as a tuple or a pair of fixed
// vectors follow the same rule as the map itself.
template <class Id, class Value, std::size_t N>
struct Codec<std::tuple<Communication::StaticVector<Id, N>, Communication::StaticVector<Value, N>>, void> {
    typedef std::tuple<Communication::StaticVector<Id, N>, Communication::StaticVector<Value, N>> Arrays;
    static RecursiveAttribute pack(const Arrays& t) {
        return Detail::PackCounterArrays(std::get<0>(t), std::get<1>(t));
    }
    static void unpack(const RecursiveAttribute& n, Arrays& out) {
        Detail::UnpackCounterArrays(n, std::get<0>(out), std::get<1>(out));
    }
};

template <class Id, class Value, std::size_t N>
struct Codec<std::pair<Communication::StaticVector<Id, N>, Communication::StaticVector<Value, N>>, void> {
    typedef std::pair<Communication::StaticVector<Id, N>, Communication::StaticVector<Value, N>> Arrays;
    static RecursiveAttribute pack(const Arrays& p) { return Detail::PackCounterArrays(p.first, p.second); }
    static void unpack(const RecursiveAttribute& n, Arrays& out) {
        Detail::UnpackCounterArrays(n, out.first, out.second);
    }
};

}  // namespace RPC
}  // namespace Quandrel
