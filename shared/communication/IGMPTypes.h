#pragma once
// The wire vocabulary of a port's IGMP host (area "IGMP"): the protocol
// object of an IPv4 configuration, its member sessions, their join, leave
// and listen schedules ("IGMP.Schedule"), and the counter objects of a
// session ("IGMP.SessionInfo") and of the protocol ("IGMP.ProtocolInfo").
//
// Every command but the creations carries its object's identifier first.
// Versions and filter modes travel as INT32 with the API's numbers;
// addresses as the dotted-decimal text of the parsed address (10.0.0.01
// goes as 10.0.0.1); a source list as one LIST of such texts, in the
// caller's order.
#include <vector>

#include "communication/AddressSupport.h"
#include "communication/IPv4Address.h"
#include "communication/MulticastCounters.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace IGMP {

enum class Version : unsigned char { V1 = 1, V2 = 2, V3 = 3 };
enum class FilterMode : unsigned char { Exclude = 0, Include = 1 };

// On the IPv4 configuration's identifier.
struct Create : OnObject<RPC::RemoteId> {};
// Sent without waiting; its reply is never read.
struct Destroy : OnObject<void> {};
struct CreateSession : OnObject<RPC::RemoteId, Version, IPv4Address> {};
struct DestroySession : OnObject<void> {};

// Versions 1 and 2.
struct Join : OnObject<void> {};
struct Leave : OnObject<void> {};
// Version 3.
struct IPMulticastListen : OnObject<void, FilterMode, std::vector<IPv4Address>> {};

// On the session's identifier; each answers the new schedule's.
struct CreateJoinSchedule : OnObject<RPC::RemoteId> {};
struct CreateLeaveSchedule : OnObject<RPC::RemoteId> {};
struct CreateIPMulticastListenSchedule : OnObject<RPC::RemoteId> {};

namespace Schedule {
struct SetFilterMode : OnObject<void, FilterMode> {};
struct SetSourceList : OnObject<void, std::vector<IPv4Address>> {};
}  // namespace Schedule

namespace SessionInfo {
// Received from 100, transmitted from 200.
enum class CounterId : int {
    Rx = 100, RxQueries = 101, RxVersion1Reports = 102, RxVersion2Reports = 103,
    Tx = 200, TxVersion1Reports = 201, TxVersion2Reports = 202, TxVersion2Leaves = 203, TxVersion3Reports = 204
};
using Result = MulticastCounterReading<CounterId>;
// On the session's identifier; answers the counter object's.
struct CreateMemberInfo : OnObject<RPC::RemoteId> {};
// Batched as "<name>/Batch" where the server lists it.
struct GetCumulativeSnapshot : OnObject<Result> {};
struct Destroy : OnObject<void> {};
}  // namespace SessionInfo

namespace ProtocolInfo {
enum class CounterId : int {
    Rx = 100, RxQueries = 101, RxReports = 102, RxVersion1Queries = 103, RxVersion1Reports = 104,
    RxVersion2Queries = 105, RxVersion2Reports = 106, RxVersion2Leaves = 107, RxVersion3Queries = 108,
    RxVersion3Reports = 109,
    Tx = 200, TxReports = 201, TxVersion1Reports = 202, TxVersion2Reports = 203, TxVersion2Leaves = 204,
    TxVersion3Reports = 205
};
using Result = MulticastCounterReading<CounterId>;
// On the protocol's identifier; answers the counter object's.
struct Create : OnObject<RPC::RemoteId> {};
struct GetCumulativeSnapshot : OnObject<Result> {};
struct Destroy : OnObject<void> {};
}  // namespace ProtocolInfo

}  // namespace IGMP
}  // namespace Communication
}  // namespace Quandrel
