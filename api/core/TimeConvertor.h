#pragma once
// Parses time texts such as "250ms", "2m" or "42" (plain nanoseconds) into
// nanoseconds, and converts between milliseconds and nanoseconds.
//
// The patterns and the unit table are process-wide and only read after they
// are built, so conversions may run on any thread.
#include <cstdint>
#include <string>

namespace API {

class TimeConvertor {
public:
    // Units: ns, us, ms, s, m, d, y (lowercase). A text that is neither
    // digits with one of them nor plain digits raises
    // PrivateExceptions::InvalidArgumentException; digits beyond 2^64 - 1
    // raise boost::bad_lexical_cast. A product beyond the 64-bit range is
    // kept modulo 2^64.
    explicit TimeConvertor(const std::string& text);

    int64_t GetNanoseconds() const;

    // Whole milliseconds; a negative value or one that is not a whole number
    // of milliseconds raises PrivateExceptions::InvalidConfig with the
    // nanosecond value.
    int64_t ToMillisecondsLong() const;
    // As ToMillisecondsLong; 2^32 milliseconds or more raise
    // PrivateExceptions::OutOfRange with the millisecond value.
    uint32_t ToMillisecondsInt() const;

    static int64_t MillisecondsIntToNanoseconds(int32_t milliseconds);
    // Values whose nanoseconds leave the signed 64-bit range (beyond
    // +/-9223372036854 ms) raise PrivateExceptions::InvalidArgumentException.
    static int64_t MillisecondsLongToNanoseconds(int64_t milliseconds);

private:
    int64_t fNanoseconds;
};

}  // namespace API
