// The capability table, the name conversions, and the records as they are
// made locally and read from a reply.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Nodes.h"
#include "communication/Capabilities.h"

namespace {

using namespace nodes;
using Quandrel::Communication::BaseCapability;
using Quandrel::Communication::Capability;
using Quandrel::Communication::CapabilityList;
using Quandrel::Communication::CapabilityToName;
using Quandrel::Communication::CapabilityType;
using Quandrel::Communication::NameToCapability;
using Quandrel::RPC::Unpack;

CapabilityType Type(std::int32_t number) { return static_cast<CapabilityType>(number); }

struct TableRow {
    std::int32_t number;
    const char* name;
    const char* description;
};

const TableRow kTable[] = {
    {0, "Unknown", "Unknown capability"},
    {1, "IPv4", "True when IPv4 traffic is supported"},
    {2, "IPv6", "True when IPv6 traffic is supported"},
    {3, "Vlan.Stacking", "Maximum number of stacked VLANs supported on this Loadweaver interface"},
    {100, "Tx.Latency", "True when Latency tagging in streams is supported"},
    {101, "Rx.Latency.Basic", "True when basic Latency processing is supported"},
    {102, "Rx.Latency.Distribution", "True when LatencyDistribution measurement is supported"},
    {103, "Combine.L4Checksum.TxTimestamp",
     "True when UDP/TCP checksum auto-correction can be combined with TX timestamp insertion"},
    {104, "Rx.Latency.Distribution.OverTime", "True when LatencyDistribution measurement over time is supported"},
    {110, "Tx.OutOfSequence", "True when sequence number tagging in streams is supported"},
    {111, "Rx.OutOfSequence.Basic", "True when basic sequence number processing is supported"},
    {120, "Tcp.Restart", "True when basic TCP restart is supported"},
    {130, "PacketDump", "True when bidirectional capturing on the interface is supported"},
    {140, "Monitor.NetworkInfo",
     "True when the device is able to monitor network information like IP, link speed, SSID, BSSID."},
    {150, "Scenario.Stop", "True when the device is able to stop a running scenario."},
    {160, "Scenario.LiveResultUpdates", "True when the Roamlet is able to provide live result updates."},
};

TEST(CapabilityTable, EveryRowHasItsNameAndDescriptionBothWays) {
    EXPECT_EQ(Quandrel::Communication::capability_name_mapping.size(), 16u);
    EXPECT_EQ(Quandrel::Communication::capability_description_mapping.size(), 16u);
    for (const TableRow& row : kTable) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CapabilityToName(Type(row.number)), row.name);
        EXPECT_EQ(Quandrel::Communication::capability_description_mapping.at(Type(row.number)), row.description);
        EXPECT_EQ(BaseCapability(Type(row.number), "2.0.0").getDescription(), row.description);
        if (row.number != 0) {
            EXPECT_EQ(NameToCapability(row.name), Type(row.number));
        }
    }
}

TEST(CapabilityTable, UnlistedNumbersAreNamedUnknownInUpperCase) {
    for (std::int32_t number : {105, 4, -1, 99, 161, 2147483647})
        EXPECT_EQ(CapabilityToName(Type(number)), "UNKNOWN") << number;
    EXPECT_EQ(CapabilityToName(CapabilityType::Unknown), "Unknown");
}

TEST(CapabilityTable, NamesMatchOnlyWholeAndCaseSensitive) {
    EXPECT_EQ(NameToCapability("IPv6"), Type(2));
    for (const char* text : {"ipv6", "IPV6", "", "UNKNOWN", "Unknown", " IPv6", "IPv6 ", "Vlan", "Tx.Latency.x"})
        EXPECT_EQ(NameToCapability(text), CapabilityType::Unknown) << '"' << text << '"';
}

TEST(CapabilityRecords, LocalRecordTakesTheTableDescriptionOrThatOfUnknown) {
    const Capability<bool> listed(CapabilityType::PacketDump, true, "2.9.0");
    EXPECT_EQ(listed.getType(), CapabilityType::PacketDump);
    EXPECT_TRUE(listed.getValue());
    EXPECT_EQ(listed.getDescription(), "True when bidirectional capturing on the interface is supported");
    EXPECT_EQ(listed.getVersionAdded(), "2.9.0");

    const Capability<long long> unlisted(Type(999), -5, "");
    EXPECT_EQ(unlisted.getDescription(), "Unknown capability");
    EXPECT_EQ(unlisted.getValue(), -5);
    EXPECT_EQ(CapabilityToName(unlisted.getType()), "UNKNOWN");
}

TEST(CapabilityRecords, ListCopiesItsThreeListsInOrder) {
    CapabilityList::BooleanList booleans = {Capability<bool>(Type(1), true, "2.0.0"),
                                            Capability<bool>(Type(2), false, "2.0.0")};
    CapabilityList::IntegerList integers = {Capability<long long>(Type(3), 2, "2.0.0")};
    CapabilityList::StringList strings = {Capability<std::string>(Type(7), "x", "2.21.0")};
    const CapabilityList list(booleans, integers, strings);
    booleans.clear();
    ASSERT_EQ(list.booleans().size(), 2u);
    EXPECT_EQ(list.booleans()[1].getType(), Type(2));
    EXPECT_FALSE(list.booleans()[1].getValue());
    ASSERT_EQ(list.integers().size(), 1u);
    EXPECT_EQ(list.integers()[0].getValue(), 2);
    ASSERT_EQ(list.strings().size(), 1u);
    EXPECT_EQ(list.strings()[0].getValue(), "x");
    const CapabilityList empty;
    EXPECT_TRUE(empty.booleans().empty() && empty.integers().empty() && empty.strings().empty());
}

TEST(CapabilityRecords, ReplyIsReadAsThreeListsOfRecordsWithTheServersTexts) {
    const auto reply = List({
        List({List({I32({2}), I32({1}), Str({"IPv6 here"}), Str({"2.3.0"})}),
              List({I32({130}), I32({0}), Str({"dump"}), Str({"2.9.0"}), Str({"ignored"})})}),
        List({List({I32({3}), I64({-5}), Str({"vlans"}), Str({"2.0.0"})})}),
        List({List({I32({4242}), Str({""}), Str({"future"}), Str({"3.0.0"})})}),
        List({}),  // further entries are ignored
    });
    CapabilityList list;
    Unpack(reply, list);
    ASSERT_EQ(list.booleans().size(), 2u);
    EXPECT_EQ(list.booleans()[0].getType(), CapabilityType::IPv6);
    EXPECT_TRUE(list.booleans()[0].getValue());
    EXPECT_EQ(list.booleans()[0].getDescription(), "IPv6 here");
    EXPECT_EQ(list.booleans()[0].getVersionAdded(), "2.3.0");
    EXPECT_FALSE(list.booleans()[1].getValue());
    ASSERT_EQ(list.integers().size(), 1u);
    EXPECT_EQ(list.integers()[0].getValue(), -5);
    EXPECT_EQ(list.integers()[0].getDescription(), "vlans");
    ASSERT_EQ(list.strings().size(), 1u);
    EXPECT_EQ(list.strings()[0].getType(), Type(4242));
    EXPECT_EQ(list.strings()[0].getValue(), "");
    EXPECT_EQ(list.strings()[0].getDescription(), "future");
}

TEST(CapabilityRecords, ShortRepliesAndRecordsFailWithOutOfRange) {
    CapabilityList list;
    EXPECT_THROW(Unpack(List({List({}), List({})}), list), std::out_of_range);
    EXPECT_TRUE(list.booleans().empty() && list.integers().empty() && list.strings().empty());

    std::vector<Capability<bool>> records;
    EXPECT_THROW(Unpack(List({List({I32({1}), I32({1}), Str({"d"})})}), records), std::out_of_range);
    EXPECT_THROW(Unpack(List({List({})}), records), std::out_of_range);
}

}  // namespace
