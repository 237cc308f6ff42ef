#pragma once
// The wire vocabulary of one mobile device behind a relay server (area
// "MobileDevice"), and the records in which a device reports its network
// interfaces.
//
// "MobileDevice.Create" makes the relay-side object that stands for a device
// in this client's requests (from the device identifier and the client's
// identification); every other command carries that object's identifier
// first. Times are nanoseconds, counts 64-bit. States and log levels travel
// as the enumerations below, which count from 100.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "communication/Capabilities.h"
#include "rpc/Command.h"
#include "rpc/Map.h"
#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace MobileDevice {

enum class DeviceState { Unavailable = 100, Available = 200, Reserved = 300, Running = 400, Starting = 500 };
enum class LogLevel { Debug = 100, Info = 200, Warning = 300, Error = 400, Critical = 500 };
enum class OsType { iOS = 100, Android = 200, OSx = 300, Linux = 400, Windows = 500, Unknown = 900 };

// One network interface as older relays report it.
struct Interface {
    std::string name;  // the key that recognises an interface from one read to the next
    std::string displayName;
    std::string mac;
    std::vector<std::string> ipv4;
    std::vector<std::string> ipv6LinkLocal;
    std::vector<std::string> ipv6Global;

    std::tuple<std::string&, std::string&, std::string&, std::vector<std::string>&, std::vector<std::string>&,
               std::vector<std::string>&>
    tie() {
        return std::tie(name, displayName, mac, ipv4, ipv6LinkLocal, ipv6Global);
    }
};

// One interface with its kind and open-ended measurements. The kind travels
// first, ahead of the inherited members.
struct InterfaceExt : Interface {
    enum class IntTypes { Rssi = 100, TxRate = 101, Channel = 102, RxRate = 103 };
    enum class StringTypes { Ssid = 100, Bssid = 101 };
    // 100 loopback, 200 Ethernet, 300 Wi-Fi; anything else another kind.
    static constexpr int kLoopback = 100;
    static constexpr int kEthernet = 200;
    static constexpr int kWiFi = 300;

    int type = 0;
    std::map<IntTypes, long long> intValues;
    std::map<StringTypes, std::string> stringValues;

    std::tuple<int&, std::string&, std::string&, std::string&, std::vector<std::string>&, std::vector<std::string>&,
               std::vector<std::string>&, std::map<IntTypes, long long>&, std::map<StringTypes, std::string>&>
    tie() {
        return std::tie(type, name, displayName, mac, ipv4, ipv6LinkLocal, ipv6Global, intValues, stringValues);
    }
};

// The older device-level answer: one SSID and BSSID for the whole device.
struct NetworkInfo {
    std::string ssid;
    std::string bssid;
    std::vector<Interface> interfaces;

    std::tuple<std::string&, std::string&, std::vector<Interface>&> tie() { return std::tie(ssid, bssid, interfaces); }
};

// The extended device-level answer; the client reads none of the device-level
// keys.
struct NetworkInfoExt {
    enum class IntTypes {};
    enum class StringTypes {};

    std::map<IntTypes, long long> intValues;
    std::map<StringTypes, std::string> stringValues;
    std::vector<InterfaceExt> interfaces;

    std::tuple<std::map<IntTypes, long long>&, std::map<StringTypes, std::string>&, std::vector<InterfaceExt>&> tie() {
        return std::tie(intValues, stringValues, interfaces);
    }
};

// One sample of a network-information monitor: the interval it closes
// (its time stamp recognises it from one read to the next), its length and
// the device's interfaces in it.
struct NetworkInfoMonitorResultData {
    long long timestamp = 0;
    long long intervalDuration = 0;
    NetworkInfoExt networkInfo;

    std::tuple<long long&, long long&, NetworkInfoExt&> tie() { return std::tie(timestamp, intervalDuration, networkInfo); }
};

// A monitor's samples as the relay holds them, oldest first.
struct NetworkInfoMonitorResultHistory {
    long long timestamp = 0;
    std::vector<NetworkInfoMonitorResultData> samples;

    std::tuple<long long&, std::vector<NetworkInfoMonitorResultData>&> tie() { return std::tie(timestamp, samples); }
};

// The object and its device identifier.
struct Create : Command<RPC::RemoteId, std::string, std::string> {};
struct DeviceIdGet : OnObject<std::string> {};
struct Destroy : OnObject<void> {};

// Optional: older relays report no capabilities.
struct CapabilitiesGet : OnObject<CapabilityList> {};

// The scenario. Stop is optional.
struct Prepare : OnObject<void> {};
struct Start : OnObject<long long> {};
struct Stop : OnObject<void> {};
struct GetResult : OnObject<void> {};
struct ClearResult : OnObject<void> {};

// Status, log, lock.
struct StateGet : OnObject<DeviceState> {};
struct LogGet : OnObject<std::string> {};
struct LogClear : OnObject<void> {};
struct LogLevelGet : OnObject<LogLevel> {};
struct LogLevelSet : OnObject<void, LogLevel> {};
struct Lock : OnObject<void, bool> {};
struct LockGet : OnObject<bool> {};
struct LockIsOwner : OnObject<bool> {};
struct LockOwnerGet : OnObject<std::string> {};
// Wanted state, then the state the caller expects now; true when it took.
struct TryLock : OnObject<bool, bool, bool> {};

// Heartbeats and the scenario's settings. The two scenario heartbeat
// commands are optional.
struct GetHeartbeatInterval : OnObject<long long> {};
struct SetHeartbeatInterval : OnObject<void, long long> {};
struct GetHeartbeatMaxFailCount : OnObject<long long> {};
struct SetHeartbeatMaxFailCount : OnObject<void, long long> {};
struct GetHeartbeatCount : OnObject<long long> {};
struct GetHeartbeatLastTimestamp : OnObject<long long> {};
struct ScenarioDurationGet : OnObject<long long> {};
struct ScenarioDurationSet : OnObject<void, long long> {};
struct GetScenarioHeartbeatInterval : OnObject<long long> {};
struct SetScenarioHeartbeatInterval : OnObject<void, long long> {};
struct AppVersionGet : OnObject<std::string> {};

// The device.
struct DeviceTypeGet : OnObject<std::string> {};
struct DeviceOsTypeGet : OnObject<OsType> {};
struct DeviceBatteryLevelGet : OnObject<long long> {};
struct DeviceOsVersionGet : OnObject<std::string> {};
struct DeviceGivenNameGet : OnObject<std::string> {};

// The network: the extended read, the older one (both optional), and the
// address alone.
struct NetworkInfoExtendGet : OnObject<NetworkInfoExt> {};
struct NetworkInfoGet : OnObject<NetworkInfo> {};
struct DeviceIPv4Get : OnObject<std::string> {};

// Network-information monitors: made under the device's object, then
// addressed by their own identifiers. The history read has a batched form.
struct NetworkInfoMonitorCreate : OnObject<RPC::RemoteId> {};
struct NetworkInfoMonitorDestroy : OnObject<void> {};
struct NetworkInfoMonitorHistoryGet : OnObject<NetworkInfoMonitorResultHistory> {};
struct NetworkInfoMonitorIntervalDurationSet : OnObject<void, long long> {};
struct NetworkInfoMonitorIntervalDurationGet : OnObject<long long> {};

}  // namespace MobileDevice
}  // namespace Communication
}  // namespace Quandrel
