// The text of a VLAN tag's protocol identifier.
#include <gtest/gtest.h>

#include <cstdint>

#include "api/port/TagProtocolIdText.h"

namespace {

TEST(TagProtocolIdText, LowerCaseHexZeroFilledToFourDigitsOfTheUnsignedBits) {
    const struct {
        std::int32_t value;
        // The value is read as its unsigned 32-bit pattern, so -1 and INT32_MIN print eight
        // digits. Four digits is a minimum, not a cap, as 0x12345 shows.
        const char* text;
    } cases[] = {
        {33024, "0x8100"}, {34984, "0x88a8"}, {5, "0x0005"},           {0, "0x0000"},
        {0xabc, "0x0abc"}, {0xffff, "0xffff"}, {0x12345, "0x12345"},   {-1, "0xffffffff"},
        {INT32_MIN, "0x80000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(API::Detail::TagProtocolIdText(c.value), c.text) << c.value;
}

}  // namespace
