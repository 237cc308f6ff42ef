// The layer 3 address texts: netmasks from prefix lengths, the IPv4 slash
// form and the plain forms beside it, the IPv6 prefix split and the validity
// checks (the empty IPv6 text included, which the address class refuses by
// throwing).
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "api/core/PrivateExceptions.h"
#include "api/port/Layer3AddressForms.h"

namespace {

using API::Detail::IPv4AddressSetting;

// Runs `call` and expects BadIPAddress carrying exactly `text`.
template <class Call>
void ExpectBadIPAddress(const std::string& text, Call call) {
    // Reaching ADD_FAILURE means the call returned normally; any exception other than BadIPAddress
    // escapes and gtest reports it as a failure.
    try {
        call();
        ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const API::PrivateExceptions::BadIPAddress& e) {
        // The info must match byte for byte, so a refusal has to carry the whole input, not just
        // the bad part.
        EXPECT_EQ(e.getInfo(), text);
        EXPECT_EQ(e.getPublicName(), "ConfigError");
        EXPECT_EQ(e.GetCode(), "BadIPAddress");
        // The message table drops ": %s" for an empty information text.
        EXPECT_EQ(std::string(e.what()), text.empty() ? "Bad IP address" : "Bad IP address: " + text);
    }
}

// The netmask sets the prefix's leading bits: /23 is 8+8+7 ones, so the third octet is 11111110,
// which is 254.
TEST(IPv4NetmaskFromPrefix, SetsTheLeadingBits) {
    const struct {
        int prefix;
        const char* netmask;
    } cases[] = {
        {0, "0.0.0.0"},         {1, "128.0.0.0"},       {7, "254.0.0.0"},         {8, "255.0.0.0"},
        {9, "255.128.0.0"},     {16, "255.255.0.0"},    {23, "255.255.254.0"},    {24, "255.255.255.0"},
        {25, "255.255.255.128"}, {31, "255.255.255.254"}, {32, "255.255.255.255"},
    };
    for (const auto& c : cases) EXPECT_EQ(API::Detail::IPv4NetmaskFromPrefix(c.prefix), c.netmask) << "/" << c.prefix;
}

TEST(IPv4NetmaskFromPrefix, RefusesLengthsOutsideTheAddress) {
    // -1 and 33 fall just outside 0..32, and 64 is an IPv6-sized length given to the IPv4
    // function.
    for (int prefix : {-1, 33, 64}) EXPECT_THROW(API::Detail::IPv4NetmaskFromPrefix(prefix), std::out_of_range) << prefix;
}

TEST(ReadIPv4AddressSetting, SlashFormGivesAddressAndNetmaskPlainFormStaysWhole) {
    const struct {
        const char* text;
        const char* address;
        std::optional<std::string> netmask;
    } cases[] = {
        {"10.1.1.2/24", "10.1.1.2", "255.255.255.0"},
        {"10.1.1.2/0", "10.1.1.2", "0.0.0.0"},
        {"10.1.1.2/07", "10.1.1.2", "254.0.0.0"},
        {"10.1.1.2/00", "10.1.1.2", "0.0.0.0"},
        {"10.1.1.2/8", "10.1.1.2", "255.0.0.0"},
        {"10.1.1.2/32", "10.1.1.2", "255.255.255.255"},
        {"0.0.0.0/0", "0.0.0.0", "0.0.0.0"},
        {"255.255.255.255/31", "255.255.255.255", "255.255.255.254"},
        // Plain forms: whatever the address class reads as an address goes
        // unchanged, leading zeros, blanks, signs and runs of dots included.
        {"10.1.1.2", "10.1.1.2", std::nullopt},
        {"010.1.1.2", "010.1.1.2", std::nullopt},
        {"10.01.1.2", "10.01.1.2", std::nullopt},
        {" 10.1.1.2", " 10.1.1.2", std::nullopt},
        {"+10.1.1.2", "+10.1.1.2", std::nullopt},
        {"10..1.1.2", "10..1.1.2", std::nullopt},
    };
    for (const auto& c : cases) {
        const IPv4AddressSetting setting = API::Detail::ReadIPv4AddressSetting(c.text);
        EXPECT_EQ(setting.address, c.address) << c.text;
        // A plain form must give nullopt, not an empty netmask text.
        EXPECT_EQ(setting.netmask, c.netmask) << c.text;
    }
}

TEST(ReadIPv4AddressSetting, RefusesEverythingElseWithTheWholeText) {
    for (const char* text : {"10.1.1.2/33", "10.1.1.2/024", "010.1.1.2/24", "10.01.1.2/24", "10.1.1.2/", "10.1.1.2/ 24",
                             "10.1.1.2/24 ", "256.1.1.1/24", "10.1.1/24", "10..1.1.2/24", "/24", "10.1.1.256",
                             "10.1.1.2 ", "10.1.1", "abc", ""}) {
        // The lambda captures the pointer by value, and the error info must equal the whole text,
        // including the empty one.
        ExpectBadIPAddress(text, [text] { API::Detail::ReadIPv4AddressSetting(text); });
    }
}

// Splits only when one or two digits follow a slash after hex digits and colons (none at all, as
// in "/64", still counts). Otherwise the whole text stays as the address with prefix 64, as with
// "/128" or a dotted IPv4 tail.
TEST(SplitIPv6Prefix, SplitsOneOrTwoDigitsAfterHexAndColonsOnly) {
    const struct {
        const char* text;
        const char* address;
        int prefix;
    } cases[] = {
        {"2001:db8::1/48", "2001:db8::1", 48},
        {"2001:DB8::1/07", "2001:DB8::1", 7},
        {"fe80::1/0", "fe80::1", 0},
        {"fe80::1/99", "fe80::1", 99},
        {"/64", "", 64},
        {"/5", "", 5},
        {"xyz::1/48", "xyz::1/48", 64},  // not hex digits: not split
        {"2001:db8::1", "2001:db8::1", 64},
        {"2001:db8::1/128", "2001:db8::1/128", 64},
        {"::ffff:10.0.0.1/96", "::ffff:10.0.0.1/96", 64},
        {"2001:db8::1/ 48", "2001:db8::1/ 48", 64},
        {"::1/64/64", "::1/64/64", 64},
        {"2001:db8::1/", "2001:db8::1/", 64},
        {"not an address", "not an address", 64},
        {"", "", 64},
    };
    for (const auto& c : cases) {
        const API::Detail::IPv6AddressAndPrefix split = API::Detail::SplitIPv6Prefix(c.text);
        EXPECT_EQ(split.address, c.address) << c.text;
        EXPECT_EQ(split.prefixLength, c.prefix) << c.text;
    }
}

// IsValidLayer3Address must equal IPv4 or IPv6 validity. The empty text goes through
// IsValidIPv6Address too, which has to return false rather than let the address class's throw
// escape.
TEST(Layer3AddressChecks, IPv4ThenIPv6AndNeverAThrowForTheEmptyText) {
    const struct {
        const char* text;
        bool ipv4;
        bool ipv6;
    } cases[] = {
        {"192.168.1.1", true, false},
        {"010.0.0.1", true, false},
        {"2001:db8:0:0:0:0:0:1", false, true},
        {"::1", false, true},
        {"FE80::1", false, true},
        {"::ffff:10.0.0.1", false, true},
        {"fe80::1/64", false, false},
        {"10.0.0.1/24", false, false},
        {"host", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        // Tags every failure in this pass with the text being checked.
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        EXPECT_EQ(API::Detail::IsValidIPv6Address(c.text), c.ipv6);
        EXPECT_EQ(API::Detail::IsValidLayer3Address(c.text), c.ipv4 || c.ipv6);
        if (c.ipv4)
            EXPECT_NO_THROW(API::Detail::RequireIPv4Address(c.text));
        else
            ExpectBadIPAddress(c.text, [&c] { API::Detail::RequireIPv4Address(c.text); });
        if (c.ipv6)
            EXPECT_NO_THROW(API::Detail::RequireIPv6Address(c.text));
        else
            ExpectBadIPAddress(c.text, [&c] { API::Detail::RequireIPv6Address(c.text); });
    }
}

}  // namespace
