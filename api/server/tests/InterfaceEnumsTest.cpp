// Link status, link type and physical-interface type: their texts, the
// case-insensitive parsers, and the errors for values and texts outside them.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "api/core/InvalidEnumException.h"
#include "api/server/LinkStatus.h"
#include "api/server/LinkType.h"
#include "api/server/PhysicalInterfaceType.h"
#include "api/core/PrivateExceptions.h"

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// One enumeration under test: its rows, its converters and its error texts.
template <class E>
struct EnumUnderTest {
    std::vector<std::pair<int, std::string>> rows;  // value and text, in value order
    std::function<std::string(E)> convert;
    std::function<E(const std::string&)> parse;
    std::string qualifiedName;  // in InvalidEnumException's information
    std::string parsePrefix;    // in ParseEnumException's information
    std::vector<std::string> refused;

    void CheckAll() const {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.second);
            const E value = static_cast<E>(row.first);
            EXPECT_EQ(convert(value), row.second);
            EXPECT_EQ(parse(row.second), value);
            EXPECT_EQ(parse(Lower(row.second)), value);
            EXPECT_EQ(parse(Upper(row.second)), value);
            EXPECT_EQ(parse(convert(value)), value);
        }
        for (int outside : {static_cast<int>(rows.size()), -1, 100}) {
            try {
                convert(static_cast<E>(outside));
                ADD_FAILURE() << qualifiedName << " converted " << outside;
            } catch (const API::InvalidEnumException<E>& e) {
                EXPECT_EQ(e.GetServer(), "localhost");
                EXPECT_EQ(e.GetCode(), "InvalidEnumException");
                EXPECT_EQ(e.GetAdditionalInfo(), qualifiedName + ": " + std::to_string(outside));
            }
        }
        for (const std::string& text : refused) {
            try {
                parse(text);
                ADD_FAILURE() << parsePrefix << " parsed \"" << text << '"';
            } catch (const API::PrivateExceptions::ParseEnumException& e) {
                EXPECT_EQ(e.getInfo(), parsePrefix + text);
                EXPECT_EQ(e.getPublicName(), "ConfigError");
                EXPECT_EQ(e.GetCode(), "ParseEnumException");
                EXPECT_EQ(e.GetServer(), "localhost");
            }
        }
    }
};

TEST(InterfaceEnums, LinkStatus) {
    EnumUnderTest<API::LinkStatus>{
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
    EnumUnderTest<API::LinkType>{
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
    EnumUnderTest<API::PhysicalInterfaceType>{
        {{0, "trunk"}, {1, "nontrunk"}, {2, "usb"}},
        API::ConvertPhysicalInterfaceTypeToString,
        API::ParsePhysicalInterfaceType,
        "API::PhysicalInterfaceType",
        "PhysicalInterfaceType: ",
        {"non-trunk", "NonTrunkUSB", "nontrunkusb", "Trunk-1", "", "2"},
    }
        .CheckAll();
}

TEST(InterfaceEnums, MixedCaseSpellingsParse) {
    EXPECT_EQ(API::ParseLinkStatus("oNLiNe"), API::LinkStatus::Online);
    EXPECT_EQ(API::ParseLinkStatus("unknown"), API::LinkStatus::Unknown);
    EXPECT_EQ(API::ParsePhysicalInterfaceType("NonTrunk"), API::PhysicalInterfaceType::NonTrunk);
    EXPECT_EQ(API::ParsePhysicalInterfaceType("USB"), API::PhysicalInterfaceType::NonTrunkUSB);
}

TEST(InterfaceEnums, ParseErrorMessageComesFromTheErrorTable) {
    try {
        API::ParseLinkType("Eth");
        FAIL();
    } catch (const API::ConfigError& e) {
        EXPECT_STREQ(e.what(), "Failed to parse enum string: LinkType: Eth");
    }
}

TEST(InterfaceEnums, LinkTypeStreamWritesItsTextOrNothing) {
    std::ostringstream os;
    os << API::LinkType::USB;
    EXPECT_EQ(os.str(), "USB");
    std::ostringstream bad;
    bad << "x";
    EXPECT_THROW(bad << static_cast<API::LinkType>(2), API::InvalidEnumException<API::LinkType>);
    EXPECT_EQ(bad.str(), "x");
    EXPECT_TRUE(bad.good());
}

}  // namespace
