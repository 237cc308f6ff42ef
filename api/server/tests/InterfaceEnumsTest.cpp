// Link status, link type and physical-interface type: their texts, the
// case-insensitive parsers, and the errors for values and texts outside them.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "api/core/InvalidEnumException.h"
#include "api/testing/EnumUnderTest.h"
#include "api/server/LinkStatus.h"
#include "api/server/LinkType.h"
#include "api/server/PhysicalInterfaceType.h"
#include "api/core/PrivateExceptions.h"

namespace {

// Each entry pairs a value with its text, followed by the converter, the parser, the type name,
// the prefix of the parse error and texts that must fail to parse. Those texts show that the
// parser neither trims spaces or a newline nor accepts a prefix ("On") or a digit. The last one is
// built with an explicit length of 7, so it keeps its trailing NUL byte, which a plain literal
// would drop.
TEST(InterfaceEnums, LinkStatus) {
    TestEnums::EnumUnderTest<API::LinkStatus>{
        {{0, "Offline"}, {1, "Online"}, {2, "Unplugged"}, {3, "Unknown"}},
        API::ConvertLinkStatusToString,
        [](const std::string& t) { return API::ParseLinkStatus(t); },
        "API::LinkStatus",
        "LinkStatus: ",
        {" Online", "Offline ", "", "On", "0", "Online\n", std::string("Online\0", 7)},
    }
        .CheckAll();
}

TEST(InterfaceEnums, LinkType) {
    // "Eth" fails in two casings, so an abbreviation is refused however it is written. "usb2"
    // fails although "USB" parses, and "1" fails although it is USB's value.
    TestEnums::EnumUnderTest<API::LinkType>{
        {{0, "Ethernet"}, {1, "USB"}},
        API::ConvertLinkTypeToString,
        [](const std::string& t) { return API::ParseLinkType(t); },
        "API::LinkType",
        "LinkType: ",
        {"Eth", "EtH", "usb2", "", "1"},
    }
        .CheckAll();
}

TEST(InterfaceEnums, PhysicalInterfaceType) {
    TestEnums::EnumUnderTest<API::PhysicalInterfaceType>{
        {{0, "trunk"}, {1, "nontrunk"}, {2, "usb"}},
        API::ConvertPhysicalInterfaceTypeToString,
        API::ParsePhysicalInterfaceType,
        "API::PhysicalInterfaceType",
        "PhysicalInterfaceType: ",
        {"non-trunk", "NonTrunkUSB", "nontrunkusb", "Trunk-1", "", "2"},
    }
        .CheckAll();
}

// Matching ignores case, so "oNLiNe" parses and "USB" reaches the value whose text is "usb".
TEST(InterfaceEnums, MixedCaseSpellingsParse) {
    EXPECT_EQ(API::ParseLinkStatus("oNLiNe"), API::LinkStatus::Online);
    EXPECT_EQ(API::ParseLinkStatus("unknown"), API::LinkStatus::Unknown);
    EXPECT_EQ(API::ParsePhysicalInterfaceType("NonTrunk"), API::PhysicalInterfaceType::NonTrunk);
    EXPECT_EQ(API::ParsePhysicalInterfaceType("USB"), API::PhysicalInterfaceType::NonTrunkUSB);
}

TEST(InterfaceEnums, ParseErrorMessageComesFromTheErrorTable) {
    try {
        API::ParseLinkType("Eth");
        // Reached only if the parse returns, which must not happen.
        FAIL();
    } catch (const API::ConfigError& e) {
        // The message is the table's fixed text, then the prefix given to EnumUnderTest, then the
        // rejected input.
        EXPECT_STREQ(e.what(), "Failed to parse enum string: LinkType: Eth");
    }
}

TEST(InterfaceEnums, LinkTypeStreamWritesItsTextOrNothing) {
    std::ostringstream os;
    os << API::LinkType::USB;
    EXPECT_EQ(os.str(), "USB");
    std::ostringstream bad;
    bad << "x";
    // Value 2 is one past USB. The throw must leave the earlier "x" in place and the stream's
    // state good.
    EXPECT_THROW(bad << static_cast<API::LinkType>(2), API::InvalidEnumException<API::LinkType>);
    EXPECT_EQ(bad.str(), "x");
    EXPECT_TRUE(bad.good());
}

}  // namespace
