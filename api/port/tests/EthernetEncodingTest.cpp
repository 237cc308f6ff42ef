// The Ethernet encoding's texts, its case-insensitive parser and the errors
// for values and texts outside it.
#include <gtest/gtest.h>

#include <string>

#include "api/port/EthernetEncoding.h"
#include "api/testing/EnumUnderTest.h"

namespace {

// Gives the shared enum checker both value-text pairs, the type name used in error info, the
// message prefix and texts outside the encoding, including blanks, an empty text and an embedded
// NUL.
TEST(EthernetEncoding, TextsBothWaysAndErrorsOutside) {
    TestEnums::EnumUnderTest<API::EthernetEncoding>{
        {{0, "SNAP"}, {1, "DIX"}},
        API::ConvertEthernetEncodingToString,
        [](const std::string& t) { return API::ParseEthernetEncoding(t); },
        "API::EthernetEncoding",
        "EthernetEncoding: ",
        {" DIX", "DIX ", "", "dixx", "EthernetII", "1", "Ethernet", std::string("snap\0", 5)},
    }
        .CheckAll();
}

// Parsing ignores letter case but does not trim blanks, which is why " DIX" fails below.
TEST(EthernetEncoding, MixedCaseSpellingsParse) {
    EXPECT_EQ(API::ParseEthernetEncoding("Dix"), API::EthernetEncoding::DIX);
    EXPECT_EQ(API::ParseEthernetEncoding("sNaP"), API::EthernetEncoding::SNAP);
}

TEST(EthernetEncoding, ErrorsCarryTheValueOrTheTextAsGiven) {
    try {
        // 7 is outside both values, so the conversion must throw; FAIL() catches a normal return.
        API::ConvertEthernetEncodingToString(static_cast<API::EthernetEncoding>(7));
        FAIL();
    } catch (const API::InvalidEnumException<API::EthernetEncoding>& e) {
        EXPECT_EQ(e.GetAdditionalInfo(), "API::EthernetEncoding: 7");
    }
    try {
        API::ParseEthernetEncoding(" DIX");
        FAIL();
    } catch (const API::ConfigError& e) {
        // The message keeps the text as given, so its leading blank shows as two spaces after the
        // colon.
        EXPECT_STREQ(e.what(), "Failed to parse enum string: EthernetEncoding:  DIX");
    }
}

}  // namespace
