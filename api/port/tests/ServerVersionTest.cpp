// Reading a server's version text for the capability defaults: the split at
// the first two dots, whole-part conversion, and the warning that stands a
// version without two dots in for 2.0.0.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "api/port/ServerVersion.h"
#include "rpc/tests/LogCapture.h"

namespace {

using API::Detail::ServerVersion;

TEST(ParseServerVersion, ReadsMajorMinorPatch) {
    const struct {
        const char* text;
        // A part may have leading zeros and a sign: "02.010.00" reads as 2.10.0, "-1" as -1 and
        // "+3" as 3.
        int major, minor, patch;
    } cases[] = {
        {"2.21.0", 2, 21, 0}, {"2.17.99", 2, 17, 99}, {"10.0.7", 10, 0, 7},
        {"02.010.00", 2, 10, 0}, {"-1.2.3", -1, 2, 3}, {"+3.1.4", 3, 1, 4},
    };
    for (const auto& c : cases) {
        const ServerVersion v = API::Detail::ParseServerVersion(c.text);
        EXPECT_EQ(std::make_tuple(v.major, v.minor, v.patch), std::make_tuple(c.major, c.minor, c.patch)) << c.text;
    }
}

TEST(ParseServerVersion, FewerThanTwoDotsIsAnUnknownFormat) {
    // The dot count is judged before any conversion, so "2.21-rc1", with one dot, is a format
    // error rather than a bad integer.
    for (const char* text : {"2.5", "2", "", "2.21-rc1"}) {
        try {
            API::Detail::ParseServerVersion(text);
            ADD_FAILURE() << "parsed '" << text << "'";
        } catch (const API::Detail::UnknownVersionFormat& e) {
            EXPECT_STREQ(e.what(), "Unknown version format") << text;
        }
    }
}

TEST(ParseServerVersion, APartThatIsNotWhollyAnIntegerIsAConversionError) {
    const struct {
        const char* text;
        const char* part;
    } cases[] = {
        {"2.21.0-rc1", "0-rc1"}, {"2.1.0.1", "0.1"}, {"2..0", ""}, {"..", ""},   {"2.1.", ""},
        {"a.1.0", "a"},          {" 2.1.0", " 2"},   {"2.1.0 ", "0 "}, {"2.99999999999.0", "99999999999"},
        {"+-2.1.0", "+-2"},      {"+.1.0", "+"},
    };
    for (const auto& c : cases) {
        try {
            API::Detail::ParseServerVersion(c.text);
            ADD_FAILURE() << "parsed '" << c.text << "'";
        } catch (const API::Detail::UnknownVersionFormat&) {
            ADD_FAILURE() << "format error for '" << c.text << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Server version '") + c.text + "': the part '" + c.part +
                                                 "' is not an integer");
        }
    }
}

TEST(ServerVersion, AtLeastComparesPartByPart) {
    const struct {
        const char* text;
        int major, minor, patch;
        bool atLeast;
    } cases[] = {
        {"2.17.98", 2, 17, 99, false}, {"2.17.99", 2, 17, 99, true}, {"2.18.0", 2, 17, 99, true},
        {"2.2.9", 2, 3, 0, false},     {"2.3.0", 2, 3, 0, true},     {"3.0.0", 2, 20, 0, true},
        {"1.99.99", 2, 0, 0, false},   {"2.9.0", 2, 9, 0, true},     {"2.8.3", 2, 9, 0, false},
    };
    // Parts are compared in order and the first that differs decides. 3.0.0 passes 2.20.0 on the
    // major part alone, while 2.17.98 falls short of 2.17.99 only on the patch.
    for (const auto& c : cases)
        EXPECT_EQ(API::Detail::ParseServerVersion(c.text).AtLeast(c.major, c.minor, c.patch), c.atLeast)
            << c.text << " >= " << c.major << "." << c.minor << "." << c.patch;
}

TEST(CapabilityServerVersion, AnUnknownFormatWarnsOnceAndReadsAsTwoZeroZero) {
    LogCapture log(Quandrel::Logging::TRACE);
    const ServerVersion v = API::Detail::CapabilityServerVersion("2.5");
    EXPECT_EQ(v.major, 2);
    EXPECT_EQ(v.minor, 0);
    EXPECT_EQ(v.patch, 0);
    // There is exactly one record: the fallback warns once and logs nothing at any other level.
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].first, Quandrel::Logging::WARNING);
    EXPECT_EQ(log.records()[0].second,
              "LoadweaverPort: Unable to parse server version string '2.5': Unknown version format");
}

TEST(CapabilityServerVersion, NothingIsLoggedAboveWarningNorForAReadableOrUnconvertibleText) {
    {
        LogCapture log(Quandrel::Logging::ERROR);
        // Capturing only from ERROR hides the warning, yet "7" still reads as 2.0.0.
        EXPECT_EQ(API::Detail::CapabilityServerVersion("7").major, 2);
        EXPECT_TRUE(log.records().empty());
    }
    LogCapture log(Quandrel::Logging::TRACE);
    EXPECT_EQ(API::Detail::CapabilityServerVersion("2.21.3").patch, 3);
    // A conversion error is not turned into 2.0.0. It leaves as std::invalid_argument and, like a
    // readable text, logs nothing.
    EXPECT_THROW(API::Detail::CapabilityServerVersion("2.21.0-rc1"), std::invalid_argument);
    EXPECT_TRUE(log.records().empty());
}

}  // namespace
