// The texts of the mobile-device enumerations, and their translation from
// the relay's wire values.
#include <ostream>

#include "api/detail/EnumTexts.h"
#include "api/roamlet/DeviceOsType.h"
#include "api/roamlet/DeviceStatus.h"
#include "api/roamlet/LogLevel.h"
#include "api/roamlet/NetworkInterfaceType.h"
#include "api/roamlet/WireEnums.h"

namespace API {

namespace MD = Quandrel::Communication::MobileDevice;

namespace {

// ConvertToString and ConvertLogLevelFromString both read this table, so a changed text changes
// both what a level prints as and what text parses back to it.
const Detail::EnumText<LogLevel> kLogLevels[] = {{LogLevel::Debug, "Debug"},
                                                 {LogLevel::Info, "Info"},
                                                 {LogLevel::Warning, "Warning"},
                                                 {LogLevel::Error, "Error"},
                                                 {LogLevel::Critical, "Critical"}};

// Read only by operator<< through WriteOrInvalid; a value with no row prints its number, e.g.
// static_cast<DeviceStatus>(7) writes "(Invalid: 7)".
const Detail::EnumText<DeviceStatus> kStatuses[] = {{DeviceStatus::Unavailable, "Unavailable"},
                                                    {DeviceStatus::Available, "Available"},
                                                    {DeviceStatus::Reserved, "Reserved"},
                                                    {DeviceStatus::Starting, "Starting"},
                                                    {DeviceStatus::Running, "Running"}};

// Unknown has a row here, so it prints "Unknown"; only a value outside all six rows prints the
// "(Invalid: <value>)" form.
const Detail::EnumText<DeviceOsType> kOsTypes[] = {{DeviceOsType::Android, "Android"}, {DeviceOsType::iOS, "iOS"},
                                                   {DeviceOsType::OSx, "OSx"},         {DeviceOsType::Linux, "Linux"},
                                                   {DeviceOsType::Windows, "Windows"}, {DeviceOsType::Unknown, "Unknown"}};

// Read by NetworkInterfaceTypeToString; a value with no row yields lower-case "unknown", while the
// listed Unknown enumerator yields "Unknown".
const Detail::EnumText<NetworkInterfaceType> kInterfaceTypes[] = {{NetworkInterfaceType::Unknown, "Unknown"},
                                                                  {NetworkInterfaceType::Loopback, "Loopback"},
                                                                  {NetworkInterfaceType::Ethernet, "Ethernet"},
                                                                  {NetworkInterfaceType::WiFi, "WiFi"}};

// Wire value -> API value, one row each; the order of neither side counts.
template <class Wire, class Api>
struct WireRow {
    Wire wire;
    Api api;
};

// Rows are matched by a linear scan, so Starting and Running need not follow the enumeration's
// order; a wire state with no row makes StatusFromWire throw.
const WireRow<MD::DeviceState, DeviceStatus> kWireStates[] = {{MD::DeviceState::Unavailable, DeviceStatus::Unavailable},
                                                               {MD::DeviceState::Available, DeviceStatus::Available},
                                                               {MD::DeviceState::Reserved, DeviceStatus::Reserved},
                                                               {MD::DeviceState::Running, DeviceStatus::Running},
                                                               {MD::DeviceState::Starting, DeviceStatus::Starting}};

// Read in both directions: LogLevelFromWire matches the wire side and LogLevelToWire matches the
// API side, so one added row serves both translations.
const WireRow<MD::LogLevel, LogLevel> kWireLevels[] = {{MD::LogLevel::Debug, LogLevel::Debug},
                                                       {MD::LogLevel::Info, LogLevel::Info},
                                                       {MD::LogLevel::Warning, LogLevel::Warning},
                                                       {MD::LogLevel::Error, LogLevel::Error},
                                                       {MD::LogLevel::Critical, LogLevel::Critical}};

const WireRow<MD::OsType, DeviceOsType> kWireOsTypes[] = {{MD::OsType::iOS, DeviceOsType::iOS},
                                                          {MD::OsType::Android, DeviceOsType::Android},
                                                          {MD::OsType::OSx, DeviceOsType::OSx},
                                                          {MD::OsType::Linux, DeviceOsType::Linux},
                                                          {MD::OsType::Windows, DeviceOsType::Windows},
                                                          {MD::OsType::Unknown, DeviceOsType::Unknown}};

// Returns the api side of the first row whose wire side equals the value; N is deduced from the
// array reference, so callers pass the table itself rather than a size.
template <class Wire, class Api, std::size_t N>
Api FromWire(const WireRow<Wire, Api> (&table)[N], Wire wire) {
    for (const auto& row : table)
        if (row.wire == wire) return row.api;
    // Reached only when no row matches, e.g. a wire value that has no row in the table; the
    // exception carries the wire value and its type.
    throw InvalidEnumException<Wire>(wire);
}

// The row's text, or "(Invalid: <value>)" for a value without one.
template <class E, std::size_t N>
std::ostream& WriteOrInvalid(std::ostream& os, const Detail::EnumText<E> (&table)[N], E value) {
    for (const auto& row : table)
        if (row.value == value) return os << row.text;
    // The enum class has no implicit conversion, so it is cast to long long to print its number.
    return os << "(Invalid: " << static_cast<long long>(value) << ")";
}

}  // namespace

std::string ConvertToString(LogLevel level) { return Detail::EnumToText(kLogLevels, level); }

LogLevel ConvertLogLevelFromString(const std::string& text) { return Detail::EnumFromTextIgnoringCase(kLogLevels, text); }

// Unlike the DeviceStatus and DeviceOsType operators, this one goes through ConvertToString, so a
// level with no row gets whatever EnumToText does rather than the "(Invalid: ...)" text.
std::ostream& operator<<(std::ostream& os, LogLevel level) { return os << ConvertToString(level); }

std::ostream& operator<<(std::ostream& os, DeviceStatus status) { return WriteOrInvalid(os, kStatuses, status); }

std::ostream& operator<<(std::ostream& os, DeviceOsType type) { return WriteOrInvalid(os, kOsTypes, type); }

std::string NetworkInterfaceTypeToString(NetworkInterfaceType type) {
    for (const auto& row : kInterfaceTypes)
        if (row.value == type) return row.text;
    // This fallback never raises, so any out-of-range value prints.
    return "unknown";
}

std::ostream& operator<<(std::ostream& os, NetworkInterfaceType type) { return os << NetworkInterfaceTypeToString(type); }

namespace Detail {

DeviceStatus StatusFromWire(MD::DeviceState state) { return FromWire(kWireStates, state); }

LogLevel LogLevelFromWire(MD::LogLevel level) { return FromWire(kWireLevels, level); }

// Reverse scan over the same rows as LogLevelFromWire, matching on the API side.
MD::LogLevel LogLevelToWire(LogLevel level) {
    for (const auto& row : kWireLevels)
        if (row.api == level) return row.wire;
    // Only a level with no row gets here.
    return MD::LogLevel::Debug;  // an unknown level is sent as Debug
}

DeviceOsType OsTypeFromWire(MD::OsType type) { return FromWire(kWireOsTypes, type); }

// Takes a plain int, not the wire enumeration, and matches three constants; every other integer
// maps to Unknown, so this translation never throws.
NetworkInterfaceType InterfaceTypeFromWire(int type) {
    switch (type) {
        case MD::InterfaceExt::kLoopback:
            return NetworkInterfaceType::Loopback;
        case MD::InterfaceExt::kEthernet:
            return NetworkInterfaceType::Ethernet;
        case MD::InterfaceExt::kWiFi:
            return NetworkInterfaceType::WiFi;
        default:
            return NetworkInterfaceType::Unknown;
    }
}

}  // namespace Detail
}  // namespace API
