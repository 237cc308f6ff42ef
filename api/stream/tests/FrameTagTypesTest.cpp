// The tag type and the two format enumerations: their texts both ways, the
// case-insensitive whole-text parsing and the errors for values and texts
// outside them.
#include <gtest/gtest.h>

#include <string>

#include "api/stream/FrameTagType.h"
#include "api/stream/SequenceNumberFormat.h"
#include "api/stream/TimeStampFormat.h"
#include "api/testing/EnumUnderTest.h"

namespace {

// Each EnumUnderTest call is given the number-to-text rows, the two converters, the type's name,
// the prefix its errors carry and a list of texts that must not parse. The rejected list here
// covers a prefix, a space on either side, an inner space, the empty text, a bare number and a
// longer name, so only the whole text parses.
TEST(FrameTagEnums, FrameTagType) {
    TestEnums::EnumUnderTest<API::FrameTagType>{
        {{0, "TimeStamp"}, {1, "SequenceNumber"}},
        API::ConvertFrameTagTypeToString,
        API::ConvertFrameTagTypeFromString,
        "API::FrameTagType",
        "FrameTagType: ",
        {"SequenceN", " TimeStamp", "TimeStamp ", "Time Stamp", "", "0", "TimeStamp-Microseconds"},
    }
        .CheckAll();
}

// The 10-nanosecond text spells its digits, so the enumerator's own name
// "TimeStamp-TenNanoseconds" is refused, as is its number "2".
TEST(FrameTagEnums, TimeStampFormat) {
    TestEnums::EnumUnderTest<API::TimeStampFormat>{
        {{0, "TimeStamp-Microseconds"}, {1, "TimeStamp-Microseconds_CRC"}, {2, "TimeStamp-10Nanoseconds"}},
        API::ConvertTimeStampFormatToString,
        API::ConvertTimeStampFormatFromString,
        "API::TimeStampFormat",
        "TimeStampFormat: ",
        {"TimeStamp-Microseconds ", "TimeStamp-Microseconds_", "Microseconds", "TimeStamp", "SequenceNumber-0",
         "TimeStamp-TenNanoseconds", "", "2"},
    }
        .CheckAll();
}

// Only the -0 forms exist, so "SequenceNumber-1" and the bare "SequenceNumber" are refused.
TEST(FrameTagEnums, SequenceNumberFormat) {
    TestEnums::EnumUnderTest<API::SequenceNumberFormat>{
        {{0, "SequenceNumber-0"}, {1, "SequenceNumber-0_CRC"}},
        API::ConvertSequenceNumberFormatToString,
        API::ConvertSequenceNumberFormatFromString,
        "API::SequenceNumberFormat",
        "SequenceNumberFormat: ",
        {"SequenceNumber", "SequenceNumber-0 ", "SequenceNumber-1", "TimeStamp-Microseconds", "", "1"},
    }
        .CheckAll();
}

// Letter case is folded across the whole text, including the part after the underscore:
// "timestamp-10NANOSECONDS" gives TenNanoseconds.
TEST(FrameTagEnums, MixedCaseSpellingsParse) {
    EXPECT_EQ(API::ConvertFrameTagTypeFromString("sequencenumber"), API::FrameTagType::SequenceNumber);
    EXPECT_EQ(API::ConvertTimeStampFormatFromString("TimeStamp-Microseconds_crc"),
              API::TimeStampFormat::Microseconds_CRC);
    EXPECT_EQ(API::ConvertTimeStampFormatFromString("timestamp-10NANOSECONDS"), API::TimeStampFormat::TenNanoseconds);
    EXPECT_EQ(API::ConvertSequenceNumberFormatFromString("sEQUENCEnUMBER-0_crc"),
              API::SequenceNumberFormat::SequenceNumber_0_CRC);
}

}  // namespace
