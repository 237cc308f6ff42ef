// Sizes, durations, rates, time units and time texts: unit getters, text
// forms and the conversions with their errors.
#include <gtest/gtest.h>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <cstdint>
#include <limits>
#include <sstream>

#include "api/core/DataRate.h"
#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/TimeConvertor.h"
#include "api/core/TimeUnit.h"

namespace {
// The int64 extremes, used to check text forms and conversions at both ends of the range.
const int64_t kMin = std::numeric_limits<int64_t>::min();
const int64_t kMax = std::numeric_limits<int64_t>::max();

template <class T>
std::string Streamed(const T& value) {
    std::ostringstream os;
    os << value;
    return os.str();
}
}  // namespace

TEST(DataSize, TextPicksTheLargestBinaryUnitReached) {
    // Units are binary, with thresholds 1024, 1048576 and 1073741824; below 1024 the count is
    // shown whole. 1048575 stays in KiB as 1024.00 because 1023.999 rounds up at two decimals.
    // Negative sizes are never scaled.
    const std::pair<int64_t, const char*> cases[] = {
        {1023, "1023 B"},
        {1024, "1.00 KiB"},
        {1536, "1.50 KiB"},
        {1048575, "1024.00 KiB"},
        {1048576, "1.00 MiB"},
        {1073741823, "1024.00 MiB"},
        {1073741824, "1.00 GiB"},
        {5 * 1073741824LL, "5.00 GiB"},
        {0, "0 B"},
        {-5, "-5 B"},
        {-1073741824, "-1073741824 B"},
        {kMin, "-9223372036854775808 B"},
        {kMax, "8589934592.00 GiB"},
    };
    for (const auto& c : cases) {
        const API::DataSize size(c.first);
        EXPECT_EQ(size.toString(), c.second) << c.first;
        EXPECT_EQ(Streamed(size), c.second) << c.first;
    }
}

TEST(DataSize, UnitGettersAndComparison) {
    const API::DataSize size(3 * 1073741824LL);
    EXPECT_EQ(size.BytesGet(), 3 * 1073741824LL);
    // The getters divide as doubles by 1024, 1048576 and 1073741824, so -512 bytes gives -0.5 KiB.
    EXPECT_DOUBLE_EQ(size.KibiBytesGet(), 3 * 1048576.0);
    EXPECT_DOUBLE_EQ(size.MebiBytesGet(), 3 * 1024.0);
    EXPECT_DOUBLE_EQ(size.GibiBytesGet(), 3.0);
    EXPECT_DOUBLE_EQ(API::DataSize(-512).KibiBytesGet(), -0.5);
    EXPECT_TRUE(API::DataSize(-1) < API::DataSize(0));
    EXPECT_FALSE(API::DataSize(0) < API::DataSize(0));
    EXPECT_TRUE(API::DataSize(7) == API::DataSize(7));
    EXPECT_FALSE(API::DataSize(7) == API::DataSize(8));
}

TEST(Duration, TextPicksTheLargestUnitReached) {
    // Thresholds are 1000, 1000000 and 1000000000 ns, and negative values stay in ns. Rounding
    // happens after the unit is chosen, so 999999 shows as 1000.00us. 1.005 and 1.015 are not
    // exact in binary, giving 1.00 and 1.01.
    const std::pair<int64_t, const char*> cases[] = {
        {999, "999.00ns"},
        {1000, "1.00us"},
        {1500000, "1.50ms"},
        {999999, "1000.00us"},
        {2000000000, "2.00s"},
        {0, "0.00ns"},
        {-1000, "-1000.00ns"},
        {1005, "1.00us"},
        {1015, "1.01us"},
        {kMax, "9223372036.85s"},
    };
    for (const auto& c : cases) {
        const API::Duration duration(c.first);
        EXPECT_EQ(duration.toString(), c.second) << c.first;
        EXPECT_EQ(Streamed(duration), c.second) << c.first;
    }
}

TEST(Duration, UnitGettersAndComparison) {
    const API::Duration duration(2500000000);
    EXPECT_EQ(duration.NanosecondsGet(), 2500000000);
    EXPECT_DOUBLE_EQ(duration.MicrosecondsGet(), 2500000.0);
    EXPECT_DOUBLE_EQ(duration.MillisecondsGet(), 2500.0);
    EXPECT_DOUBLE_EQ(duration.SecondsGet(), 2.5);
    EXPECT_TRUE(API::Duration(1) < API::Duration(2));
    EXPECT_TRUE(API::Duration(kMin) < API::Duration(kMax));
    EXPECT_TRUE(API::Duration(5) == API::Duration(5));
}

TEST(DataRate, TextInBinaryBytesPerSecond) {
    struct Case {
        int64_t bytes, nanoseconds;
        const char* text;
    };
    // The rate is bytes per second: 512 bytes in 0.5 s is 1024 B/s, shown as 1.00 KiB/s, while
    // 1000 B/s stays in bytes. A duration of zero or below prints (unknown). Unlike DataSize, a
    // negative rate keeps two decimals.
    const Case cases[] = {
        {1000, 1000000000, "1000.00 B/s"},
        {1048576, 1000000000, "1.00 MiB/s"},
        {1024, 1000000000, "1.00 KiB/s"},
        {1073741824, 500000000, "2.00 GiB/s"},
        {512, 500000000, "1.00 KiB/s"},
        {-100, 1000000000, "-100.00 B/s"},
        {1000, 0, "(unknown)"},
        {1000, -1, "(unknown)"},
        {0, 0, "(unknown)"},
        {3 * 1073741824LL, 1000000000, "3.00 GiB/s"},
    };
    for (const Case& c : cases) {
        const API::DataRate rate(API::DataSize(c.bytes), API::Duration(c.nanoseconds));
        EXPECT_EQ(rate.toString(), c.text) << c.bytes << " / " << c.nanoseconds;
        EXPECT_EQ(Streamed(rate), c.text);
    }
}

TEST(DataRate, RatesAndTheirOlderNames) {
    const API::DataRate rate(API::DataSize(1250000), API::Duration(2000000000));
    // 1250000 bytes over 2 s is 625000 B/s, and times 8 that is 5000000 bit/s. Kbps, Mbps and Gbps
    // divide by 1000, 1e6 and 1e9, decimal unlike the byte text.
    EXPECT_DOUBLE_EQ(rate.ByteRateGet(), 625000.0);
    EXPECT_DOUBLE_EQ(rate.BitRateGet(), 5000000.0);
    EXPECT_DOUBLE_EQ(rate.KbpsGet(), 5000.0);
    EXPECT_DOUBLE_EQ(rate.MbpsGet(), 5.0);
    EXPECT_DOUBLE_EQ(rate.GbpsGet(), 0.005);
    EXPECT_DOUBLE_EQ(rate.byterate(), rate.ByteRateGet());
    EXPECT_DOUBLE_EQ(rate.bitrate(), rate.BitRateGet());
}

TEST(DataRate, ZeroDurationGivesTheSizeItself) {
    // With zero duration the getters return the plain byte count, even though the text for the
    // same rate is (unknown).
    const API::DataRate rate(API::DataSize(1000), API::Duration(0));
    EXPECT_DOUBLE_EQ(rate.ByteRateGet(), 1000.0);
    EXPECT_DOUBLE_EQ(rate.BitRateGet(), 8000.0);
    // Eight times the largest size is computed without integer overflow.
    const API::DataRate huge(API::DataSize(kMax), API::Duration(0));
    EXPECT_DOUBLE_EQ(huge.BitRateGet(), 8.0 * static_cast<double>(kMax));
    EXPECT_DOUBLE_EQ(API::DataRate(API::DataSize(kMin), API::Duration(0)).BitRateGet(),
                     8.0 * static_cast<double>(kMin));
}

TEST(TimeUnit, TextsAndLengths) {
    const struct {
        API::TimeUnit unit;
        const char* text;
        int64_t nanoseconds;
    } cases[] = {
        {API::TimeUnit::Seconds, "s", 1000000000},
        {API::TimeUnit::Milliseconds, "ms", 1000000},
        {API::TimeUnit::Microseconds, "us", 1000},
        {API::TimeUnit::Nanoseconds, "ns", 1},
    };
    // Each unit's text and length round-trip through parsing. Seconds is 0 and Nanoseconds is 3,
    // the range the next test steps outside.
    for (const auto& c : cases) {
        EXPECT_EQ(API::ConvertTimeUnitToString(c.unit), c.text);
        EXPECT_EQ(API::ToNanoseconds(c.unit), c.nanoseconds);
        EXPECT_EQ(API::ParseTimeUnitFromString(c.text), c.unit);
    }
    EXPECT_EQ(static_cast<int>(API::TimeUnit::Seconds), 0);
    EXPECT_EQ(static_cast<int>(API::TimeUnit::Nanoseconds), 3);
}

TEST(TimeUnit, ValuesOutsideTheEnumerationAreRefused) {
    for (int value : {4, -1, 100}) {
        // 4, -1 and 100 match no enumerator. Both conversions throw, and the info names the type
        // and the raw number.
        const auto unit = static_cast<API::TimeUnit>(value);
        try {
            API::ConvertTimeUnitToString(unit);
            ADD_FAILURE() << value;
        } catch (const API::InvalidEnumException<API::TimeUnit>& e) {
            EXPECT_EQ(e.GetAdditionalInfo(), "API::TimeUnit: " + std::to_string(value));
        }
        EXPECT_THROW(API::ToNanoseconds(unit), API::InvalidEnumException<API::TimeUnit>);
    }
}

TEST(TimeUnit, ParsingIsExactAndCaseSensitive) {
    // Only the four lowercase spellings parse. The info lists them, the message prefixes the info,
    // and the public name is ConfigError.
    for (const char* text : {"MS", "S", "sec", " s", "", "nss"}) {
        try {
            API::ParseTimeUnitFromString(text);
            ADD_FAILURE() << text;
        } catch (const API::PrivateExceptions::ParseEnumException& e) {
            EXPECT_EQ(e.getPublicName(), "ConfigError");
            EXPECT_EQ(e.getInfo(),
                      std::string("Failed to parse TimeUnit: ") + text + ". Valid units are: s, ms, us and ns.");
            EXPECT_EQ(e.getMessage(), "Failed to parse enum string: " + e.getInfo());
        }
    }
}

TEST(TimeConvertor, ParsesNumbersWithAndWithoutUnit) {
    // A bare number is nanoseconds, m, d and y are 60 s, 86400 s and 365 days, and leading zeros
    // are allowed. The number is read as unsigned 64-bit, so 2^64-1 becomes -1 as int64 and 1000y
    // wraps without an error.
    const std::pair<const char*, int64_t> cases[] = {
        {"250ms", 250000000},
        {"42", 42},
        {"2m", 120000000000},
        {"7ns", 7},
        {"3us", 3000},
        {"1s", 1000000000},
        {"1d", 86400000000000},
        {"2y", 63072000000000000},
        {"0s", 0},
        {"007ms", 7000000},
        {"18446744073709551615", -1},  // the product is kept modulo 2^64
        {"1000y", static_cast<int64_t>(1000ULL * 31536000000000000ULL)},
    };
    for (const auto& c : cases) EXPECT_EQ(API::TimeConvertor(c.first).GetNanoseconds(), c.second) << c.first;
}

TEST(TimeConvertor, RefusesOtherTexts) {
    // h, uppercase units, decimals, signs, blanks, unknown units and a unit before the number are
    // all refused. The info is the text itself, and the message appends it after a colon only when
    // it is not empty.
    for (const char* text : {"ms", "", "3h", "5MS", "1.5s", "-5", "5 ms", "10cs", "s5"}) {
        try {
            API::TimeConvertor convertor(text);
            ADD_FAILURE() << text;
        } catch (const API::PrivateExceptions::InvalidArgumentException& e) {
            EXPECT_EQ(e.getInfo(), text);
            EXPECT_EQ(e.getMessage(), std::string("Invalid argument") + (*text ? std::string(": ") + text : ""));
        }
    }
    // Numbers beyond the unsigned 64-bit range already fail in the lexical cast, so that exception
    // type escapes instead.
    EXPECT_THROW(API::TimeConvertor("18446744073709551616"), boost::bad_lexical_cast);
    EXPECT_THROW(API::TimeConvertor("99999999999999999999999ms"), boost::bad_lexical_cast);
}

TEST(TimeConvertor, MillisecondConversions) {
    EXPECT_EQ(API::TimeConvertor("250ms").ToMillisecondsLong(), 250);
    EXPECT_EQ(API::TimeConvertor("2m").ToMillisecondsInt(), 120000u);
    EXPECT_EQ(API::TimeConvertor("4294967295ms").ToMillisecondsInt(), 4294967295u);

    // A count that is not a whole number of milliseconds is refused, with the nanosecond count as
    // info. ToMillisecondsInt accepts up to 4294967295 and reports any larger millisecond count.
    try {
        API::TimeConvertor("1500us").ToMillisecondsLong();
        ADD_FAILURE();
    } catch (const API::PrivateExceptions::InvalidConfig& e) {
        EXPECT_EQ(e.getInfo(), "1500000");
    }
    try {
        API::TimeConvertor("4294967296ms").ToMillisecondsInt();
        ADD_FAILURE();
    } catch (const API::PrivateExceptions::OutOfRange& e) {
        EXPECT_EQ(e.getInfo(), "4294967296");
    }
    // A value that wrapped negative is no millisecond count.
    EXPECT_THROW(API::TimeConvertor("18446744073709000000").ToMillisecondsLong(),
                 API::PrivateExceptions::InvalidConfig);
}

TEST(TimeConvertor, MillisecondsToNanosecondsStaysInRange) {
    // Every int32 fits, since 2^31 times 1e6 is below 9.22e18. The long version accepts up to
    // 9223372036854 ms, the largest count whose product stays in int64, and refuses one more with
    // the input as info.
    EXPECT_EQ(API::TimeConvertor::MillisecondsIntToNanoseconds(std::numeric_limits<int32_t>::max()),
              2147483647LL * 1000000);
    EXPECT_EQ(API::TimeConvertor::MillisecondsIntToNanoseconds(std::numeric_limits<int32_t>::min()),
              -2147483648LL * 1000000);
    EXPECT_EQ(API::TimeConvertor::MillisecondsLongToNanoseconds(9223372036854), 9223372036854000000);
    EXPECT_EQ(API::TimeConvertor::MillisecondsLongToNanoseconds(-9223372036854), -9223372036854000000);
    for (int64_t refused : {int64_t{9223372036855}, int64_t{-9223372036855}, kMax, kMin}) {
        try {
            API::TimeConvertor::MillisecondsLongToNanoseconds(refused);
            ADD_FAILURE() << refused;
        } catch (const API::PrivateExceptions::InvalidArgumentException& e) {
            EXPECT_EQ(e.getInfo(), std::to_string(refused));
        }
    }
}
