/*
 * Turns a time text into a signed nanosecond count once, at construction, and answers every later
 * question from that stored count. The constructor tries digits with a unit first, then bare
 * digits. The millisecond getters check the stored count, and the static converters work on plain
 * numbers without an object.
 */
#include "api/core/TimeConvertor.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <charconv>
#include <map>
#include <typeinfo>

#include "api/core/PrivateExceptions.h"
#include "api/core/RegexHelper.h"

namespace API {

namespace {

const int64_t kMaxMilliseconds = 9223372036854;  // the largest whose nanoseconds fit

const RegexHelper& TimePattern() {
    static const RegexHelper pattern("^([0-9]+)(ns|ms|us|s|m|h|d|y)$", RegexHelper::kExtendedIgnoringCase);
    return pattern;
}

const RegexHelper& NumberPattern() {
    static const RegexHelper pattern("^([0-9]+)$", RegexHelper::kExtendedIgnoringCase);
    return pattern;
}

// The time pattern also lets "h" and upper-case units through; they are not
// in the table and are refused there.
const std::map<std::string, uint64_t>& UnitTable() {
    static const std::map<std::string, uint64_t> table = {
        {"ns", 1ULL},
        {"us", 1000ULL},
        {"ms", 1000000ULL},
        {"cs", 10000000ULL},
        {"s", 1000000000ULL},
        {"m", 60000000000ULL},
        {"d", 86400000000000ULL},
        {"y", 31536000000000000ULL},
    };
    return table;
}

// The whole text must be consumed. The patterns already admit only digits, so in practice only a
// count above 2^64 - 1 fails here.
uint64_t ParseDigits(const std::string& digits) {
    uint64_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        throw boost::bad_lexical_cast(typeid(std::string), typeid(uint64_t));
    return value;
}

// Unsigned arithmetic wraps modulo 2^64 by definition; the conversion back
// keeps the bit pattern.
int64_t Scaled(uint64_t count, uint64_t factor) { return static_cast<int64_t>(count * factor); }

}  // namespace

TimeConvertor::TimeConvertor(const std::string& text) : fNanoseconds(0) {
    const std::vector<std::string> parts = TimePattern().getMatches(text, 16);
    // parts[1] holds the digits and parts[2] the unit; for "2m" that gives 2 * 60000000000 =
    // 120000000000 ns.
    if (parts.size() == 3) {
        const auto unit = UnitTable().find(parts[2]);
        if (unit == UnitTable().end()) throw PrivateExceptions::InvalidArgumentException(text);
        fNanoseconds = Scaled(ParseDigits(parts[1]), unit->second);
        return;
    }
    // Bare digits count as nanoseconds: "42" gives 42.
    if (NumberPattern().matches(text)) {
        fNanoseconds = Scaled(ParseDigits(text), 1);
        return;
    }
    throw PrivateExceptions::InvalidArgumentException(text);
}

int64_t TimeConvertor::GetNanoseconds() const { return fNanoseconds; }

int64_t TimeConvertor::ToMillisecondsLong() const {
    // For example "1500us" is 1500000 ns, which leaves 500000 over a whole millisecond and is
    // refused, while "2m" gives 120000.
    if (fNanoseconds < 0 || fNanoseconds % 1000000 != 0) throw PrivateExceptions::InvalidConfig(fNanoseconds);
    return fNanoseconds / 1000000;
}

uint32_t TimeConvertor::ToMillisecondsInt() const {
    const int64_t milliseconds = ToMillisecondsLong();
    // 2^32 is 4294967296, one past the largest uint32_t.
    if (milliseconds >= (int64_t{1} << 32)) throw PrivateExceptions::OutOfRange(milliseconds);
    return static_cast<uint32_t>(milliseconds);
}

int64_t TimeConvertor::MillisecondsIntToNanoseconds(int32_t milliseconds) {
    // No range check is needed: even 2147483647 ms is about 2.1e15 ns, far inside 64 bits.
    return static_cast<int64_t>(milliseconds) * 1000000;
}

int64_t TimeConvertor::MillisecondsLongToNanoseconds(int64_t milliseconds) {
    if (milliseconds > kMaxMilliseconds || milliseconds < -kMaxMilliseconds)
        throw PrivateExceptions::InvalidArgumentException(milliseconds);
    return milliseconds * 1000000;
}

}  // namespace API
