// The mobile-device enumerations: their texts, the wire tables (whose
// numbering differs from the API's) and the scenario's reply bound.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/roamlet/Roamlet.h"
#include "api/roamlet/WireEnums.h"

namespace {
namespace device_enums {

namespace MD = Quandrel::Communication::MobileDevice;
using API::DeviceOsType;
using API::DeviceStatus;
using API::LogLevel;
using API::NetworkInterfaceType;

// Goes through operator<<, so the tests check the stream texts, including the fallback for values
// outside an enumeration.
template <class T>
std::string Printed(T value) {
    std::ostringstream os;
    os << value;
    return os.str();
}

// The wire's 400 is Running and its 500 is Starting, while the API numbers them 4 and 3. The
// wire's 100 is iOS, while the API's iOS is 1. A conversion by position would give other results.
TEST(DeviceEnums, WireValuesTranslateByTableNotByPosition) {
    EXPECT_EQ(API::Detail::StatusFromWire(static_cast<MD::DeviceState>(400)), DeviceStatus::Running);
    EXPECT_EQ(API::Detail::StatusFromWire(static_cast<MD::DeviceState>(500)), DeviceStatus::Starting);
    EXPECT_EQ(API::Detail::StatusFromWire(static_cast<MD::DeviceState>(100)), DeviceStatus::Unavailable);
    EXPECT_EQ(API::Detail::OsTypeFromWire(static_cast<MD::OsType>(100)), DeviceOsType::iOS);
    EXPECT_EQ(API::Detail::OsTypeFromWire(static_cast<MD::OsType>(200)), DeviceOsType::Android);
    // 900 gives Unknown rather than raising, while 600 raises in the next test.
    EXPECT_EQ(API::Detail::OsTypeFromWire(static_cast<MD::OsType>(900)), DeviceOsType::Unknown);
    EXPECT_EQ(API::Detail::LogLevelFromWire(static_cast<MD::LogLevel>(500)), LogLevel::Critical);
    EXPECT_EQ(API::Detail::LogLevelToWire(LogLevel::Critical), MD::LogLevel::Critical);
    // 7 lies outside LogLevel, yet it is sent as the wire value 100 without raising, unlike the
    // decoding direction.
    EXPECT_EQ(static_cast<int>(API::Detail::LogLevelToWire(static_cast<LogLevel>(7))), 100);
    const struct {
        int wire;
        NetworkInterfaceType type;
    } kinds[] = {{100, NetworkInterfaceType::Loopback}, {200, NetworkInterfaceType::Ethernet},
                 {300, NetworkInterfaceType::WiFi},     {0, NetworkInterfaceType::Unknown},
                 {150, NetworkInterfaceType::Unknown},  {400, NetworkInterfaceType::Unknown}};
    for (const auto& k : kinds) EXPECT_EQ(API::Detail::InterfaceTypeFromWire(k.wire), k.type) << k.wire;
}

// 0 and 600 both lie outside the state table. The message must name the wire type with its
// namespace and the value, as in "DeviceState: 600".
TEST(DeviceEnums, WireValuesOutsideTheTablesRaiseWithTypeAndValue) {
    const struct {
        int value;
        std::string info;
    } cases[] = {{0, "Quandrel::Communication::MobileDevice::DeviceState: 0"},
                 {600, "Quandrel::Communication::MobileDevice::DeviceState: 600"}};
    for (const auto& c : cases) {
        try {
            API::Detail::StatusFromWire(static_cast<MD::DeviceState>(c.value));
            ADD_FAILURE() << c.value;
        } catch (const API::InvalidEnumException<MD::DeviceState>& e) {
            EXPECT_NE(std::string(e.what()).find(c.info), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(API::Detail::LogLevelFromWire(static_cast<MD::LogLevel>(600)),
                 API::InvalidEnumException<MD::LogLevel>);
    EXPECT_THROW(API::Detail::OsTypeFromWire(static_cast<MD::OsType>(600)), API::InvalidEnumException<MD::OsType>);
}

// The fallbacks differ. A status or OS type outside its range prints as "(Invalid: n)" and an
// interface type as "unknown", while a log level raises InvalidEnumException.
TEST(DeviceEnums, TextsAndTheirFallbacks) {
    EXPECT_EQ(Printed(DeviceStatus::Running), "Running");
    EXPECT_EQ(Printed(static_cast<DeviceStatus>(7)), "(Invalid: 7)");
    EXPECT_EQ(Printed(static_cast<DeviceStatus>(-1)), "(Invalid: -1)");
    EXPECT_EQ(Printed(DeviceOsType::iOS), "iOS");
    EXPECT_EQ(Printed(static_cast<DeviceOsType>(6)), "(Invalid: 6)");
    EXPECT_EQ(API::NetworkInterfaceTypeToString(NetworkInterfaceType::WiFi), "WiFi");
    EXPECT_EQ(API::NetworkInterfaceTypeToString(static_cast<NetworkInterfaceType>(7)), "unknown");
    try {
        API::ConvertToString(static_cast<LogLevel>(5));
        ADD_FAILURE();
    } catch (const API::InvalidEnumException<LogLevel>& e) {
        EXPECT_NE(std::string(e.what()).find("API::LogLevel: 5"), std::string::npos) << e.what();
    }
}

// Levels 0 to 4 cover the whole enumeration. Parsing ignores case but not spacing or abbreviation,
// and each refused text, the empty one included, comes back unchanged as the exception's info.
TEST(DeviceEnums, LogLevelTextsRoundTripIgnoringCaseOnly) {
    for (int level = 0; level <= 4; ++level) {
        const auto value = static_cast<LogLevel>(level);
        EXPECT_EQ(API::ConvertLogLevelFromString(API::ConvertToString(value)), value);
    }
    EXPECT_EQ(API::ConvertLogLevelFromString("WARNING"), LogLevel::Warning);
    EXPECT_EQ(API::ConvertLogLevelFromString("Warning"), LogLevel::Warning);
    for (const char* refused : {" Warning", "warn", ""}) {
        try {
            API::ConvertLogLevelFromString(refused);
            ADD_FAILURE() << refused;
        } catch (const API::PrivateExceptions::ParseEnumException& e) {
            EXPECT_EQ(e.getInfo(), refused);
        }
    }
}

// The intervals become whole milliseconds before doubling. 10,000,999,999 ns is 10,000 ms, so the
// bound stays 10,000, while 10,001,000,000 ns is 10,001 ms and gives 20,002. The largest int64
// becomes 9,223,372,036,854 ms, whose double still fits, so the extreme cases do not overflow.
// Negative intervals leave the bound at 10,000.
TEST(ScenarioReplyBound, TenSecondsOrTwiceTheLongerHeartbeat) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const struct {
        int64_t heartbeat;
        int64_t scenario;
        int64_t bound;
    } cases[] = {
        {10000000000LL, 0, 10000},
        {10000999999LL, 0, 10000},
        {10001000000LL, 0, 20002},
        {1000000000LL, 15000000000LL, 30000},
        {20000000000LL, 30000000000LL, 40000},
        {1000000000LL, 10000000000LL, 10000},
        {-5, -5, 10000},
        {kMax, 0, 2 * (kMax / 1000000)},
        {0, kMax, 2 * (kMax / 1000000)},
        {kMax, kMax, 2 * (kMax / 1000000)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(API::Detail::ScenarioReplyBoundMs(c.heartbeat, c.scenario), c.bound)
            << c.heartbeat << " " << c.scenario;
}

}  // namespace device_enums
}  // namespace
