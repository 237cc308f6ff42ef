#pragma once
// The wire vocabulary of a port's MLD host (area "MLD"): the protocol object
// of an IPv6 configuration, its listener sessions, their start, stop and
// listen schedules ("MLD.Schedule"), and the counter objects of a session
// ("MLD.SessionInfo") and of the protocol ("MLD.ProtocolInfo").
//
// Every command but the creations carries its object's identifier first.
// Versions and filter modes travel as INT32 with the API's numbers;
// addresses as the full lower-case text of the parsed address (ff02::1:3
// goes as ff02:0000:0000:0000:0000:0000:0001:0003); a source list as one
// LIST of such texts, in the caller's order.
#include <vector>

#include "communication/AddressSupport.h"
#include "communication/IPv6Address.h"
#include "communication/MulticastCounters.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace MLD {

enum class Version : unsigned char { V1 = 1, V2 = 2 };
enum class FilterMode : unsigned char { Exclude = 0, Include = 1 };

// On the IPv6 configuration's identifier.
struct Create : OnObject<RPC::RemoteId> {};
// Awaited, before the children's destroy commands.
struct Destroy : OnObject<void> {};
struct CreateSession : OnObject<RPC::RemoteId, Version, IPv6Address> {};
struct DestroySession : OnObject<void> {};

// Version 1.
struct StartListening : OnObject<void> {};
struct StopListening : OnObject<void> {};
// Version 2.
struct IPv6MulticastListen : OnObject<void, FilterMode, std::vector<IPv6Address>> {};

// On the session's identifier; each answers the new schedule's.
struct CreateStartSchedule : OnObject<RPC::RemoteId> {};
struct CreateStopSchedule : OnObject<RPC::RemoteId> {};
struct CreateIPMulticastListenSchedule : OnObject<RPC::RemoteId> {};

namespace Schedule {
struct SetFilterMode : OnObject<void, FilterMode> {};
struct SetSourceList : OnObject<void, std::vector<IPv6Address>> {};
}  // namespace Schedule

namespace SessionInfo {
// Received from 100, transmitted from 200.
enum class CounterId : int {
    Rx = 100, RxListenerQueries = 101, RxVersion1ListenerReports = 102,
    Tx = 200, TxVersion1ListenerReports = 201, TxVersion1ListenerDones = 202, TxVersion2ListenerReports = 203
};
using Result = MulticastCounterReading<CounterId>;
// On the session's identifier; answers the counter object's.
struct CreateSessionInfo : OnObject<RPC::RemoteId> {};
// Batched as "<name>/Batch" where the server lists it.
struct GetCumulativeSnapshot : OnObject<Result> {};
struct Destroy : OnObject<void> {};
}  // namespace SessionInfo

namespace ProtocolInfo {
enum class CounterId : int {
    Rx = 100, RxListenerQueries = 101, RxListenerReports = 102, RxVersion1ListenerQueries = 103,
    RxVersion1ListenerReports = 104, RxVersion1ListenerDones = 105, RxVersion2ListenerQueries = 106,
    RxVersion2ListenerReports = 107,
    Tx = 200, TxListenerReports = 201, TxVersion1ListenerReports = 202, TxVersion1ListenerDones = 203,
    TxVersion2ListenerReports = 204
};
using Result = MulticastCounterReading<CounterId>;
// On the protocol's identifier; answers the counter object's.
struct Create : OnObject<RPC::RemoteId> {};
struct GetCumulativeSnapshot : OnObject<Result> {};
struct Destroy : OnObject<void> {};
}  // namespace ProtocolInfo

}  // namespace MLD
}  // namespace Communication
}  // namespace Quandrel
