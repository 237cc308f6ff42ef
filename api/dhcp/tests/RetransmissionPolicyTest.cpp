// The retransmission policy's texts and its wire translation, both ways.
#include <gtest/gtest.h>

#include "api/core/PrivateExceptions.h"
#include "api/dhcp/RetransmissionConversions.h"
#include "api/testing/EnumUnderTest.h"

namespace {

// Feeds the harness each value's number and text, both converters, the enum's type name and the
// parse-error prefix. It also gives texts that must not parse: leading or trailing space, an inner
// space, empty text and a digit.
TEST(RetransmissionPolicy, TextsBothWaysInAnyCase) {
    TestEnums::EnumUnderTest<API::RetransmissionPolicy>{
        {{0, "Unknown"}, {1, "RfcSuggested"}, {2, "FixedTiming"}},
        API::ConvertRetransmissionPolicyToString,
        API::ConvertRetransmissionPolicyFromString,
        "API::RetransmissionPolicy",
        "RetransmissionPolicy: ",
        {" FixedTiming", "Fixed Timing", "", "FixedTiming ", "1"}}
        .CheckAll();
}

// Probes just beside each known wire value, the midpoint 115, and the enumerators' own numbers 0
// and 1, which are not wire values.
TEST(RetransmissionPolicy, WireValuesOtherThanTheTwoKnownReadAsUnknown) {
    const struct {
        int wire;
        API::RetransmissionPolicy policy;
    } cases[] = {
        {110, API::RetransmissionPolicy::RfcSuggested}, {120, API::RetransmissionPolicy::FixedTiming},
        {100, API::RetransmissionPolicy::Unknown},      {115, API::RetransmissionPolicy::Unknown},
        {119, API::RetransmissionPolicy::Unknown},      {121, API::RetransmissionPolicy::Unknown},
        {130, API::RetransmissionPolicy::Unknown},      {0, API::RetransmissionPolicy::Unknown},
        {1, API::RetransmissionPolicy::Unknown},        {-1, API::RetransmissionPolicy::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        EXPECT_EQ(API::Detail::RetransmissionPolicyFromWire(c.wire), c.policy);
    }
}

TEST(RetransmissionPolicy, OnlyTheTwoKnownPoliciesHaveAWireValue) {
    EXPECT_EQ(API::Detail::RetransmissionPolicyToWire(API::RetransmissionPolicy::RfcSuggested), 110);
    EXPECT_EQ(API::Detail::RetransmissionPolicyToWire(API::RetransmissionPolicy::FixedTiming), 120);
    const struct {
        int value;
        const char* info;
    } refused[] = {{0, "Unknown policy cannot be set"}, {3, "Unknown policy!"}, {-1, "Unknown policy!"}};
    // 0 is Unknown and hits its named case; 3 and -1 fall outside the enumeration and reach the
    // final throw.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.value);
        try {
            API::Detail::RetransmissionPolicyToWire(static_cast<API::RetransmissionPolicy>(c.value));
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "translated";
        } catch (const API::PrivateExceptions::InvalidArgumentException& e) {
            EXPECT_EQ(e.getInfo(), c.info);
            // The exception reports itself publicly as a configuration error.
            EXPECT_EQ(e.getPublicName(), "ConfigError");
        }
    }
}

}  // namespace
