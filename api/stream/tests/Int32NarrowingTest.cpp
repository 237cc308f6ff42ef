// Narrowing stream-level values to the frames' 32-bit settings: the values
// that pass unchanged, and the refusal (never a cut to the low 32 bits).
#include <gtest/gtest.h>

#include <string>

#include "api/core/PrivateExceptions.h"
#include "api/detail/Int32Narrowing.h"

namespace {

using API::Detail::NarrowToInt32;

TEST(Int32Narrowing, ValuesInRangePassUnchanged) {
    const long long cases[] = {0, 1, -1, 60, 2147483647LL, -2147483648LL};
    for (long long value : cases) EXPECT_EQ(NarrowToInt32(value, "step"), value) << value;
}

TEST(Int32Narrowing, ValuesOutsideAreRefusedNotCut) {
    const struct {
        long long value;
        std::string info;
    } cases[] = {
        {2147483648LL, "step 2147483648 does not fit in 32 bits"},
        {4294967297LL, "step 4294967297 does not fit in 32 bits"},  // low 32 bits: 1
        {-2147483649LL, "step -2147483649 does not fit in 32 bits"},
        {9223372036854775807LL, "step 9223372036854775807 does not fit in 32 bits"},
    };
    for (const auto& c : cases) {
        try {
            NarrowToInt32(c.value, "step");
            ADD_FAILURE() << "accepted " << c.value;
        } catch (const API::PrivateExceptions::OutOfRange& e) {
            EXPECT_NE(std::string(e.what()).find(c.info), std::string::npos) << e.what();
        }
    }
}

}  // namespace
