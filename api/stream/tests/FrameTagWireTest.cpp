// A tag's settings on their way to and from the server: the position keeps
// its 32 bits both ways (the top half of the unsigned range travels as
// negative numbers), and the tag type maps onto the wire numbers or is
// refused.
#include <gtest/gtest.h>

#include <cstdint>

#include "api/core/InvalidEnumException.h"
#include "api/stream/FrameTagWire.h"

namespace {

using API::Detail::PositionFromWire;
using API::Detail::PositionToWire;

TEST(FrameTagWire, PositionsKeepTheirBitsBothWays) {
    const struct {
        std::uint32_t position;
        std::int32_t wire;
    } cases[] = {
        {0u, 0},
        {8u, 8},
        {2147483647u, 2147483647},
        {2147483648u, -2147483647 - 1},
        {4294967294u, -2},
        {4294967295u, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionToWire(c.position), c.wire) << c.position;
        EXPECT_EQ(PositionFromWire(c.wire), c.position) << c.wire;
    }
}

TEST(FrameTagWire, TagTypesMapOntoTheWireNumbers) {
    EXPECT_EQ(API::Detail::ToPacketTagType(API::FrameTagType::TimeStamp), packet::TimeStamp);
    EXPECT_EQ(API::Detail::ToPacketTagType(API::FrameTagType::SequenceNumber), packet::SequenceNumber);
    EXPECT_EQ(static_cast<int>(packet::TimeStamp), 0);
    EXPECT_EQ(static_cast<int>(packet::SequenceNumber), 1);
}

TEST(FrameTagWire, ATagTypeOutsideTheEnumerationIsRefused) {
    for (int value : {2, 7, -1}) {
        try {
            API::Detail::ToPacketTagType(static_cast<API::FrameTagType>(value));
            ADD_FAILURE() << "accepted " << value;
        } catch (const API::InvalidEnumException<API::FrameTagType>& e) {
            EXPECT_EQ(e.GetAdditionalInfo(), "API::FrameTagType: " + std::to_string(value));
        }
    }
}

}  // namespace
