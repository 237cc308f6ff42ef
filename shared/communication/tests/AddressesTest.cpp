// Address texts: what each parser accepts, how values print, how they travel.
#include <gtest/gtest.h>

#include <atomic>
#include <iomanip>
#include <sstream>
#include <thread>
#include <typeinfo>

#include "Nodes.h"
#include "communication/AddressSupport.h"
#include "communication/IPAddress.h"
#include "communication/IPv4Address.h"
#include "communication/IPv6Address.h"
#include "communication/MACAddress.h"
#include "rpc/RemoteId.h"

using namespace Quandrel;
using namespace nodes;

namespace {

struct Valid {
    std::string text;
    const char* printed;
};

const char* const kZero6 = "0000:0000:0000:0000:0000:0000:0000:0000";
const char* const kLoopback6 = "0000:0000:0000:0000:0000:0000:0000:0001";

// A text of exactly `length` characters: `tail` behind leading zeros.
std::string Padded(const std::string& tail, std::size_t length) { return std::string(length - tail.size(), '0') + tail; }

TEST(IPv4Address, AcceptedTexts) {
    const Valid cases[] = {
        {"1.2.3.4", "1.2.3.4"},
        {"0.0.0.0", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {"1. 2.3.4", "1.2.3.4"},   // blanks before a number
        {" \t1.2.3.4", "1.2.3.4"},  //
        {"1..2...3.4", "1.2.3.4"},  // runs of dots are one separator
        {"+1.2.3.4", "1.2.3.4"},
        {"-0.1.2.3", "0.1.2.3"},
        {"010.0.0.1", "10.0.0.1"},  // leading zeros read as decimal
        {Padded("1.2.3.4", IPAddress::MaxTextLength), "1.2.3.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        IPv4Address a;
        EXPECT_TRUE(a.assign(c.text));
        EXPECT_EQ(a.toString(), c.printed);
        EXPECT_TRUE(IPv4Address::IsValidAddress(c.text));
        EXPECT_EQ(IPv4Address::FromString(c.text), a);
    }
    EXPECT_EQ(IPv4Address::FromString("1.2.3.4").bytes(), (IPv4Address::Bytes{1, 2, 3, 4}));
}

TEST(IPv4Address, RefusedTextsLeaveTheValueUnchanged) {
    const std::string cases[] = {
        "",
        "1.2.3.4 ",  // nothing may follow the last number
        "1 .2.3.4",
        "1.2.3",
        "1.2.3.4.5",
        "1.2.3.4.",
        ".1.2.3.4",
        "256.1.1.1",
        "-1.2.3.4",
        "1.2.3.-4",
        "a.b.c.d",
        "1.2.3.0x4",
        "1,2,3,4",
        // Numbers too large for an int are refused, not wrapped.
        "4294967297.0.0.1",
        "2147483648.1.1.1",
        "99999999999999999999.1.1.1",
        std::string("1.2.3.4\0", 8),
        Padded("1.2.3.4", IPAddress::MaxTextLength + 1),
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        IPv4Address a = IPv4Address::FromString("9.8.7.6");
        EXPECT_FALSE(a.assign(text));
        EXPECT_EQ(a.toString(), "9.8.7.6");
        EXPECT_FALSE(IPv4Address::IsValidAddress(text));
        try {
            IPv4Address::FromString(text);
            ADD_FAILURE() << "accepted";
        } catch (const IPv4Address::ParseError& e) {
            EXPECT_EQ(e.getText(), text);
            EXPECT_STREQ(e.what(), "IPv4Address.ParseError");
        }
    }
}

TEST(IPv6Address, AcceptedTexts) {
    const Valid cases[] = {
        {"::", kZero6},
        {":", kZero6},  // a single colon stands for the double colon
        {"::1", kLoopback6},
        {":1", kLoopback6},
        {"1::", "0001:0000:0000:0000:0000:0000:0000:0000"},
        {"1:", "0001:0000:0000:0000:0000:0000:0000:0000"},
        {"1:::2", "0001:0000:0000:0000:0000:0000:0000:0002"},
        {"1::2", "0001:0000:0000:0000:0000:0000:0000:0002"},
        {"1:2:3:4:5:6:7::", "0001:0002:0003:0004:0005:0006:0007:0000"},
        {"::1:2:3:4:5:6:7", "0000:0001:0002:0003:0004:0005:0006:0007"},
        {"1:2:3::5:6:7:8", "0001:0002:0003:0000:0005:0006:0007:0008"},
        {"abcd:ef01::", "abcd:ef01:0000:0000:0000:0000:0000:0000"},
        {"2001:db8:85a3:0:0:8a2e:370:7334", "2001:0db8:85a3:0000:0000:8a2e:0370:7334"},
        {"FE80::1", "fe80:0000:0000:0000:0000:0000:0000:0001"},
        {"::ffff:1.2.3.4", "0000:0000:0000:0000:0000:ffff:0102:0304"},
        {"64:ff9b::10.0.0.1", "0064:ff9b:0000:0000:0000:0000:0a00:0001"},
        {":1.2.3.4", "0000:0000:0000:0000:0000:0000:0102:0304"},
        {"1:2:3:4:5::1.2.3.4", "0001:0002:0003:0004:0005:0000:0102:0304"},
        {"1:2:3:4:5:6:1.2.3.4", "0001:0002:0003:0004:0005:0006:0102:0304"},
        {"ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        IPv6Address a;
        EXPECT_TRUE(a.assign(c.text));
        EXPECT_EQ(a.toString(), c.printed);
        EXPECT_TRUE(IPv6Address::IsValidAddress(c.text));
        EXPECT_EQ(IPv6Address::FromString(c.text), a);
    }
    EXPECT_EQ(IPv6Address::FromString("::ffff:1.2.3.4").bytes(),
              (IPv6Address::Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 1, 2, 3, 4}));
}

// More groups than an address holds must be refused, never written past the
// sixteen bytes: the compressed patterns do not bound the number of groups.
TEST(IPv6Address, RefusedTextsLeaveTheValueAllZero) {
    const std::string cases[] = {
        ":::",
        "1::2::3",
        "12345::",
        "1:2:3:4:5:6:7:8:9",
        "::01.2.3.4",
        "::1.2.3.256",
        "g::1",
        " ::1",
        "::1 ",
        "::1/128",
        "fe80::1%eth0",
        "1.2.3.4",
        "1:2",
        "1:2:3:4:5:6:7:8:",   // eight groups and a trailing colon
        "1:2:3:4::5:6:7:8",   // eight groups around a double colon
        ":1:2:3:4:5:6:7:8",
        "1:2:3:4:5:6:7:8:9:",
        "1:2:3:4:5:6::7:8:9",
        "1:2:3:4:5:6::1.2.3.4",  // six groups, a double colon and a dotted tail
        "1:2:3:4:5:6:7::1.2.3.4",
        "::1:2:3:4:5:6:7:1.2.3.4",  // the groups after "::" would start before byte 0
        "1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:",
        "::1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1",
        "1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1::",
        std::string("::1\0x", 5),
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        IPv6Address a = IPv6Address::FromString("::9");
        EXPECT_FALSE(a.assign(text));
        EXPECT_EQ(a.toString(), kZero6);
        EXPECT_FALSE(IPv6Address::IsValidAddress(text));
        try {
            IPv6Address::FromString(text);
            ADD_FAILURE() << "accepted";
        } catch (const IPv6Address::ParseError& e) {
            EXPECT_EQ(e.getText(), text);
            EXPECT_STREQ(e.what(), "IPv6Address.ParseError");
        }
    }
}

TEST(IPv6Address, TheEmptyTextThrowsEvenWhereOthersAnswer) {
    IPv6Address a;
    EXPECT_THROW(a.assign(""), IPv6Address::ParseError);
    EXPECT_THROW(IPv6Address::IsValidAddress(""), IPv6Address::ParseError);
    EXPECT_THROW(IPAddress(""), IPv6Address::ParseError);
}

TEST(IPv6Address, ParsesFromManyThreadsAtOnce) {
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 500; ++i) {
                IPv6Address a;
                if (!a.assign("64:ff9b::10.0.0.1") || a.toString() != "0064:ff9b:0000:0000:0000:0000:0a00:0001")
                    ++wrong;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(MACAddress, AcceptedTexts) {
    const char* const same = "00:11:22:33:44:55";
    const Valid cases[] = {
        {"00:11:22:33:44:55", same},
        {"00-11-22-33-44-55", same},
        {"00.11.22.33.44.55", same},
        {"00:-11.:22::33--44..55", same},  // runs of mixed separators
        {"0011.2233.4455", same},
        {"001122334455", same},
        {" 00:11:22:33:44:55", same},
        {"00:11:22:33:44:55:66", same},     // a seventh number is ignored
        {"00:11:22:33:44:55 port 3", same},  // so is text after the sixth
        {"00112233445", "00:11:22:33:44:05"},
        {"a:b:c", "00:0a:00:0b:00:0c"},
        {"0A-1b:2C.3d-4E:5f", "0a:1b:2c:3d:4e:5f"},
        {"0x1:0x2:0x3:0x4:0x5:0x6", "01:02:03:04:05:06"},
        {"100:2:3:4:5:6", "00:02:03:04:05:06"},  // a byte is the number's low 8 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MACAddress a;
        EXPECT_TRUE(a.assign(c.text));
        EXPECT_EQ(a.toString(), c.printed);
        EXPECT_EQ(MACAddress::FromString(c.text), a);
    }
}

TEST(MACAddress, RefusedTextsLeaveTheValueUnchanged) {
    const std::string cases[] = {
        "",
        "00:11:22:33:44",
        "00:11:22:33",
        "00:11",
        "0011223344",
        "zz:11:22:33:44:55",
        "00 11 22 33 44",
        std::string("00:11:22:33:44:55") + std::string(IPAddress::MaxTextLength, ' '),
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        MACAddress a = MACAddress::FromString("aa:bb:cc:dd:ee:ff");
        EXPECT_FALSE(a.assign(text));
        EXPECT_EQ(a.toString(), "aa:bb:cc:dd:ee:ff");
        try {
            MACAddress::FromString(text);
            ADD_FAILURE() << "accepted";
        } catch (const MACAddress::ParseError& e) {
            EXPECT_EQ(e.getText(), text);
            EXPECT_STREQ(e.what(), "MACAddress.ParseError");
        }
    }
}

TEST(IPAddress, TriesIPv6FirstThenIPv4) {
    struct Case {
        const char* text;
        bool ipv6;
        const char* printed;
    };
    const Case cases[] = {
        {"10.0.0.1", false, "10.0.0.1"},
        {"010.0.0.1", false, "10.0.0.1"},
        {"::1", true, kLoopback6},
        {":", true, kZero6},
        {"::ffff:10.0.0.1", true, "0000:0000:0000:0000:0000:ffff:0a00:0001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const IPAddress a(c.text);
        EXPECT_EQ(a.isIPv6(), c.ipv6);
        EXPECT_EQ(a.length(), c.ipv6 ? 16u : 4u);
        EXPECT_EQ(a.toString(), c.printed);
        EXPECT_EQ(IPAddress::FromString(c.text), a);
    }
    const IPAddress v4("1.2.3.4");
    EXPECT_EQ(v4.bytes(), (IPAddress::Bytes{1, 2, 3, 4}));  // the other twelve stay zero
    EXPECT_EQ(IPv4Address::FromString("1.2.3.4").toIPAddress(), v4);
    EXPECT_EQ(IPv6Address::FromString("::1").toIPAddress(), IPAddress("::1"));
    EXPECT_NE(IPAddress("::"), IPAddress("0.0.0.0"));

    for (const std::string text : {"nonsense", "1.2.3", "1::2::3", "10.0.0.1 "}) {
        SCOPED_TRACE(text);
        try {
            IPAddress a(text);
            ADD_FAILURE() << "accepted";
        } catch (const IPAddress::ParseError& e) {
            EXPECT_EQ(e.getText(), text);
            EXPECT_STREQ(e.what(), "IPAddress.ParseError");
        }
    }
}

TEST(AddressPrinting, DoesNotDependOnTheCallersStreamAndLeavesItInDecimal) {
    std::ostringstream os;
    os << std::hex << std::uppercase << std::setfill('*') << IPv4Address::FromString("10.0.0.255") << " "
       << IPv6Address::FromString("FE80::AB") << " " << MACAddress::FromString("0A:0B:0C:0D:0E:0F") << " " << 255
       << " " << std::setw(3) << 7;
    EXPECT_EQ(os.str(), "10.0.0.255 fe80:0000:0000:0000:0000:0000:0000:00ab 0a:0b:0c:0d:0e:0f 255 **7");
}

TEST(AddressWire, AddressesTravelAsTheirPrintedText) {
    EXPECT_EQ(Show(Pack(IPv4Address::FromString("192.168.1.10"))), "STRING[\"192.168.1.10\"]");
    EXPECT_EQ(Show(Pack(IPv6Address::FromString("::1"))), std::string("STRING[\"") + kLoopback6 + "\"]");

    const auto args = std::make_tuple(RPC::RemoteId(7), std::vector<IPv4Address>{IPv4Address::FromString("224.0.0.1"),
                                                                                  IPv4Address::FromString("1.2.3.4")});
    EXPECT_EQ(Show(RPC::Pack(args)), "LIST[INT64[7],LIST[STRING[\"224.0.0.1\"],STRING[\"1.2.3.4\"]]]");
    auto moved = args;
    EXPECT_EQ(Show(RPC::Pack(std::move(moved))), Show(RPC::Pack(args)));
    EXPECT_EQ(Show(RPC::Pack(std::make_tuple(RPC::RemoteId(7), std::vector<IPv6Address>{}))), "LIST[INT64[7],LIST[]]");
}

TEST(AddressWire, ReadingAcceptsAnyTextTheParserAcceptsAndRefusesOthers) {
    IPv6Address a6;
    Unpack(Str({"::1"}), a6);
    EXPECT_EQ(a6.toString(), kLoopback6);
    IPv4Address a4;
    Unpack(Str({"010.0.0.1"}), a4);
    EXPECT_EQ(a4.toString(), "10.0.0.1");

    EXPECT_THROW(Unpack(Str({"nonsense"}), a6), IPv6Address::ParseError);
    EXPECT_THROW(Unpack(Str({"::1"}), a4), IPv4Address::ParseError);
    EXPECT_THROW(Unpack(I32({1}), a4), std::bad_cast);

    std::vector<IPv6Address> list;
    RPC::Unpack(List({Str({"::1"}), Str({"fe80::2"})}), list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].toString(), "fe80:0000:0000:0000:0000:0000:0000:0002");
}

}  // namespace
