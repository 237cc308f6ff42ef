/*
 * Keeps each time unit's text and length in one table, so conversion, parsing and length lookup
 * all search the same four rows and cannot disagree.
 */
#include "api/core/TimeUnit.h"

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"

namespace API {

namespace {
struct UnitInfo {
    TimeUnit unit;
    const char* text;
    int64_t nanoseconds;
};

// In enumeration order; parsing tries them in this order.
const UnitInfo kUnits[] = {
    {TimeUnit::Seconds, "s", 1000000000},
    {TimeUnit::Milliseconds, "ms", 1000000},
    {TimeUnit::Microseconds, "us", 1000},
    {TimeUnit::Nanoseconds, "ns", 1},
};

// Linear search; a value cast from an integer outside the four enumerators falls through to the
// throw.
const UnitInfo& InfoOf(TimeUnit unit) {
    for (const UnitInfo& info : kUnits)
        if (info.unit == unit) return info;
    throw InvalidEnumException<TimeUnit>(unit);
}
}  // namespace

std::string ConvertTimeUnitToString(TimeUnit unit) { return InfoOf(unit).text; }

TimeUnit ParseTimeUnitFromString(const std::string& text) {
    // A text such as "MS" or " ms" matches no row and is refused.
    for (const UnitInfo& info : kUnits)
        if (text == info.text) return info.unit;
    throw PrivateExceptions::ParseEnumException("Failed to parse TimeUnit: " + text +
                                                ". Valid units are: s, ms, us and ns.");
}

int64_t ToNanoseconds(TimeUnit unit) { return InfoOf(unit).nanoseconds; }

}  // namespace API
