#pragma once
// Counter tables: what a result class reads from the counter map a server
// sent it, written once per class as a constexpr table.
//
// A row names one counter: its identifier, the text its identifier prints
// as (what CounterUnavailable reports), the description attribute that shows
// it, the attribute's text form, the width the getter returns (the full
// 64-bit value, or its low 32 bits read as a signed 32-bit integer) and the
// rule when the server left the counter out:
//
//     Raise      PrivateExceptions::CounterUnavailable with the id's text
//     Zero       the value 0
//     Interval   the owner's sampling interval, asked of the class at read
//
// A row whose attribute is null has a getter and no description attribute.
//
// A table is a struct with `using Id = ...;` and
// `static constexpr CounterRow<Id> rows[] = {...};`. The getters of a class
// read through CounterRead<Table> (one line each), and its attributes are
// registered from the same rows, so a counter's getter, attribute and error
// cannot drift apart.
//
// Stateless; the maps belong to the result object that holds them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/MetaData.h"
#include "api/core/PrivateExceptions.h"
#include "communication/CounterMap.h"
#include "communication/CounterTypes.h"

namespace API {

// The value of `id` in a counter map, or null: the map kinds of
// CounterMap.h find a pointer themselves, an ordered map (std::map) is
// looked up here.
template <class Map, class Id>
auto FindCounter(const Map& counters, Id id) -> decltype(counters.find(id)) {
    return counters.find(id);
}
template <class Id, class Value, class Compare, class Allocator>
const Value* FindCounter(const std::map<Id, Value, Compare, Allocator>& counters, Id id) {
    const auto found = counters.find(id);
    return found == counters.end() ? nullptr : &found->second;
}

// The value of `id` in a counter map: its first entry, or
// PrivateExceptions::CounterUnavailable built from the identifier (its text,
// as the area's identifier prints) when the map lacks it. Reads the map only.
template <class Map, class Id>
long long GetCounter(const Map& counters, Id id) {
    if (const auto* value = FindCounter(counters, id)) return *value;
    throw PrivateExceptions::CounterUnavailable(id);
}

namespace Detail {

// The identifier of a map's time stamp: Timestamp in most areas; an area
// that names it otherwise has its specialisation here or beside its table.
template <class Id>
struct TimestampCounter {
    static constexpr Id value = Id::Timestamp;
};
template <>
struct TimestampCounter<Quandrel::Communication::HTTP::SessionInfo::CounterId> {
    static constexpr auto value = Quandrel::Communication::HTTP::SessionInfo::TimeSnapshotCreated;
};

// The value of `id` in a counter map, added as 0 when absent: a StaticMap
// that is full raises "StaticVector Capacity exceeded." and stays as it was.
template <class Id, class Value, std::size_t N>
Value& CounterSlot(Quandrel::Communication::StaticMap<Id, Value, N>& counters, Id id) {
    return counters[id];
}
template <class Id, class Value>
Value& CounterSlot(Quandrel::Communication::FastMap<Id, Value>& counters, Id id) {
    if (Value* value = counters.find(id)) return *value;
    counters.keys.reserve(counters.keys.size() + 1);
    counters.values.reserve(counters.values.size() + 1);
    counters.keys.push_back(id);
    counters.values.push_back(Value());
    return counters.values.back();
}

// Seconds: a count of nanoseconds printed as seconds, a double.
enum class CounterText { Decimal, DataSize, Duration, Seconds };
enum class WhenAbsent { Raise, Zero, Interval };
enum class CounterWidth { Full, Low32 };

template <class Id>
struct CounterRow {
    Id id;
    const char* name;       // the identifier's text
    const char* attribute;  // the description attribute
    CounterText text;
    CounterWidth width;
    WhenAbsent absent;
};

// The low 32 bits of a counter, read as a signed 32-bit integer.
inline std::int32_t Low32(long long value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long long>(value)));
}

// a - b and a + b in wrapping 64-bit arithmetic, for counters derived from
// two others.
inline long long WrappingDifference(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) - static_cast<unsigned long long>(b));
}
inline long long WrappingSum(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

inline std::string CounterAttributeText(CounterText text, long long value) {
    switch (text) {
        case CounterText::DataSize:
            return ToText(DataSize(value));
        case CounterText::Duration:
            return ToText(Duration(value));
        case CounterText::Seconds:
            return ToText(static_cast<double>(value) / 1e9);
        case CounterText::Decimal:
            break;
    }
    return std::to_string(value);
}

template <class Table>
struct CounterRead {
    using Id = typename Table::Id;
    using Row = CounterRow<Id>;

    static constexpr std::size_t size() { return sizeof(Table::rows) / sizeof(Table::rows[0]); }

    // The row of `id`; a counter the table does not list is a mistake of the
    // class, not of the server.
    static constexpr const Row& row(Id id) {
        for (std::size_t i = 0; i < size(); ++i)
            if (Table::rows[i].id == id) return Table::rows[i];
        throw std::logic_error("counter not in the class's table");
    }

    // The counter as its getter returns it (narrowed to its width), with the
    // row's rule when the map lacks it; `interval` gives the value of the
    // Interval rule.
    template <class Map, class Interval>
    static long long Value(const Map& counters, Id id, Interval interval) {
        const Row& r = row(id);
        const auto* value = FindCounter(counters, id);
        long long v;
        if (value != nullptr) {
            v = *value;
        } else if (r.absent == WhenAbsent::Zero) {
            v = 0;
        } else if (r.absent == WhenAbsent::Interval) {
            v = interval();
        } else {
            throw PrivateExceptions::CounterUnavailable(id);
        }
        return r.width == CounterWidth::Low32 ? Low32(v) : v;
    }

    // Without an interval source the Interval rule raises as Raise does.
    template <class Map>
    static long long Value(const Map& counters, Id id) {
        return Value(counters, id, [id]() -> long long { throw PrivateExceptions::CounterUnavailable(id); });
    }

    // One attribute per row, in table order, each computed when read by
    // `value(id)` (the class's own reading, rules included).
    template <class ValueOf>
    static void RegisterAttributes(MetaData& node, ValueOf value) {
        for (std::size_t i = 0; i < size(); ++i) {
            const Row* r = &Table::rows[i];
            if (r->attribute == nullptr) continue;  // read by a getter only
            node.RegisterAttribute(r->attribute, [r, value]() { return CounterAttributeText(r->text, value(r->id)); });
        }
    }
};

}  // namespace Detail
}  // namespace API
