#pragma once
// What the typed counter-table tests of the result classes share: a fixture
// that fills a map with every counter of a class's table, reads an
// attribute back from the object's description and says what text a row's
// value shows as; and the getters of the counters every traffic area has.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/results/detail/CounterTable.h"

namespace CounterTableTest {

// Subject: Object (the class), Map (its counter map) and Table (its counter
// table); World: what the test's objects live on.
template <class Subject, class World>
class Fixture : public ::testing::Test {
protected:
    using Object = typename Subject::Object;
    using Map = typename Subject::Map;
    using Read = API::Detail::CounterRead<typename Subject::Table>;
    using Row = typename Read::Row;

    static long long ValueOf(std::size_t i) { return 1000003LL * static_cast<long long>(i + 1); }

    // Every counter of the table, row i with ValueOf(i), but `skip`.
    static Map All(int skip = -1) {
        Map m;
        for (std::size_t i = 0; i < Read::size(); ++i) {
            if (static_cast<int>(Subject::Table::rows[i].id) == skip) continue;
            m[Subject::Table::rows[i].id] = ValueOf(i);
        }
        return m;
    }

    // The text of the attribute `name` in the description; "(missing)"
    // when it has none.
    static std::string Attribute(Object& o, const std::string& name) {
        const std::string text = o.DescriptionGet();
        const std::string key = "  " + name + ": ";
        const auto at = text.find(key);
        if (at == std::string::npos) return "(missing)";
        const auto start = at + key.size();
        return text.substr(start, text.find('\n', start) - start);
    }

    // The text the row's attribute shows for the value v, written out here
    // rather than taken from the table's own printer.
    static std::string Text(const Row& row, long long v) {
        return row.text == API::Detail::CounterText::DataSize   ? API::Detail::ToText(API::DataSize(v))
               : row.text == API::Detail::CounterText::Duration ? API::Detail::ToText(API::Duration(v))
                                                                : std::to_string(v);
    }

    World w;
};

// The getters of the counters, written out rather than taken from the
// tables: a getter reading another counter than its own shows.
//
// The seven counters every traffic area begins with; none for the others.
template <class Object, class Id>
std::optional<long long> TrafficCall(const Object& o, Id id) {
    switch (id) {
        case Id::PacketCount: return o.PacketCountGet();
        case Id::ByteCount: return o.ByteCountGet();
        case Id::Timestamp: return o.TimestampGet();
        case Id::TimestampFirst: return o.TimestampFirstGet();
        case Id::TimestampLast: return o.TimestampLastGet();
        case Id::FramesizeMinimum: return o.FramesizeMinimumGet();
        case Id::FramesizeMaximum: return o.FramesizeMaximumGet();
        default: return std::nullopt;
    }
}

// Frame, stream and trigger counters: the seven and the interval. An area
// with counters of its own has an overload for its identifiers.
template <class Object, class Id>
long long Call(const Object& o, Id id) {
    if (const std::optional<long long> value = TrafficCall(o, id)) return *value;
    if (id == Id::IntervalDuration) return o.IntervalDurationGet();
    throw std::logic_error("no getter");
}

}  // namespace CounterTableTest
