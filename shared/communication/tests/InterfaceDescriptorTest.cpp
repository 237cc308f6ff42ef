// Physical interface descriptors as "Server.GetInterfaces" returns them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Nodes.h"
#include "communication/InterfaceDescriptor.h"

using namespace Quandrel;
using namespace nodes;
using Communication::Server::PhysicalInterfaceDescriptor;
using RPC::RemoteId;

namespace {

// Builds a descriptor's eight-member list in wire order: server id 1, the physical interface id,
// the interface ids as one INT64 node, type "trunk", status "up", the MAC text, then vendor and
// product.
RecursiveAttribute DescriptorNode(long long physical, std::vector<long long> interfaces, const std::string& mac) {
    return List({I64({1}), I64({physical}), I64(std::move(interfaces)), Str({"trunk"}), Str({"up"}), Str({mac}),
                 Str({"vendor"}), Str({"product"})});
}

TEST(InterfaceDescriptor, ReadsEveryMemberInWireOrder) {
    PhysicalInterfaceDescriptor d;
    // Member-level Unpack fills an existing object, and each position maps to one getter below.
    Communication::Server::Unpack(DescriptorNode(2, {3, 4}, "00:11:22:33:44:55"), d);
    EXPECT_EQ(d.getServerId(), RemoteId(1));
    EXPECT_EQ(d.getPhysicalInterfaceId(), RemoteId(2));
    // Plain integers convert to RemoteId, so {3, 4} compares with the unpacked list.
    EXPECT_EQ(d.getInterfaceIds(), (std::vector<RemoteId>{3, 4}));
    EXPECT_EQ(d.getInterfaceType(), "trunk");
    EXPECT_EQ(d.getLinkStatus(), "up");
    EXPECT_EQ(d.getMACAddress(), "00:11:22:33:44:55");
    EXPECT_EQ(d.getVendorName(), "vendor");
    EXPECT_EQ(d.getProductName(), "product");
}

TEST(InterfaceDescriptor, AReplyListGivesTheDescriptorsInOrder) {
    std::vector<PhysicalInterfaceDescriptor> list;
    // The outer list unpacks element by element into the vector, and an empty INT64 node gives an
    // empty id list.
    RPC::Unpack(List({DescriptorNode(2, {}, "a"), DescriptorNode(5, {6}, "b")}), list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getPhysicalInterfaceId(), RemoteId(2));
    EXPECT_TRUE(list[0].getInterfaceIds().empty());
    EXPECT_EQ(list[1].getMACAddress(), "b");
}

TEST(InterfaceDescriptor, PacksAsTheListItIsReadFrom) {
    PhysicalInterfaceDescriptor d;
    // A text server id packs as STRING and a numeric id as INT64, as the expected text shows.
    d.setServerId(RemoteId("srv"));
    d.setPhysicalInterfaceId(RemoteId(2));
    d.setInterfaceType("usb");
    d.setLinkStatus("down");
    d.setMACAddress("m");
    d.setVendorName("v");
    d.setProductName("p");
    // An empty identifier list is the default node, INT32 [].
    EXPECT_EQ(Show(Communication::Server::Pack(d)),
              "LIST[STRING[\"srv\"],INT64[2],INT32[],STRING[\"usb\"],STRING[\"down\"],STRING[\"m\"],STRING[\"v\"],"
              "STRING[\"p\"]]");

    // Once ids are set, a pack-then-unpack round trip keeps them.
    d.setInterfaceIds({RemoteId(7), RemoteId(8)});
    PhysicalInterfaceDescriptor back;
    RPC::Unpack(RPC::Pack(d), back);
    EXPECT_EQ(back.getServerId(), RemoteId("srv"));
    EXPECT_EQ(back.getInterfaceIds(), (std::vector<RemoteId>{7, 8}));
    EXPECT_EQ(back.getProductName(), "p");
}

// Four members only: reading the fifth throws, but members already read stay set. The target is
// left half-filled, with "trunk" stored and link status still empty.
TEST(InterfaceDescriptor, AShortListFailsAfterTheMembersBeforeTheGap) {
    PhysicalInterfaceDescriptor d;
    EXPECT_THROW(Communication::Server::Unpack(List({I64({1}), I64({2}), I64({3}), Str({"trunk"})}), d),
                 std::out_of_range);
    EXPECT_EQ(d.getInterfaceType(), "trunk");
    EXPECT_TRUE(d.getLinkStatus().empty());
}

}  // namespace
