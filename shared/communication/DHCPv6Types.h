#pragma once
// The wire vocabulary of a port's DHCPv6 client (area "DHCPv6") and of its
// session information (area "DHCPv6.SessionInfo").
//
// The client is created on the port ("DHCPv6.Create" carries the port's
// identifier) and has no destroy command; every other command carries the
// client's identifier first. Each of the five message stages (Solicit,
// Request, Confirm, Renew, Inform) has four retransmission settings: the
// initial, maximum time-out and maximum duration in nanoseconds, the maximum
// retries 32-bit. The obtained addresses are read on the IPv6 object
// ("IPv6.GetDHCPIPs").
#include <map>
#include <string>

#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace DHCPv6 {

enum class RetransmissionPolicy { RfcSuggested = 110, FixedTiming = 120 };

struct Create : OnObject<RPC::RemoteId> {};

struct Perform : OnObject<void> {};
struct Release : OnObject<void> {};
struct SetReleaseEnabled : OnObject<void, bool> {};
struct GetReleaseEnabled : OnObject<bool> {};
struct SetRetransmissionPolicy : OnObject<void, RetransmissionPolicy> {};
struct GetRetransmissionPolicy : OnObject<int> {};

#define LW_DHCPV6_STAGE_COMMANDS(Stage)                                 \
    struct Set##Stage##InitialTimeout : OnObject<void, long long> {};   \
    struct Get##Stage##InitialTimeout : OnObject<long long> {};         \
    struct Set##Stage##MaxTimeout : OnObject<void, long long> {};       \
    struct Get##Stage##MaxTimeout : OnObject<long long> {};             \
    struct Set##Stage##MaxRetries : OnObject<void, int> {};             \
    struct Get##Stage##MaxRetries : OnObject<int> {};                   \
    struct Set##Stage##MaxDuration : OnObject<void, long long> {};      \
    struct Get##Stage##MaxDuration : OnObject<long long> {};

LW_DHCPV6_STAGE_COMMANDS(Solicit)
LW_DHCPV6_STAGE_COMMANDS(Request)
LW_DHCPV6_STAGE_COMMANDS(Confirm)
LW_DHCPV6_STAGE_COMMANDS(Renew)
LW_DHCPV6_STAGE_COMMANDS(Inform)
#undef LW_DHCPV6_STAGE_COMMANDS

namespace SessionInfo {

using Stats = CounterResult<std::map<std::string, long long>>;

struct CreateSessionInfo : OnObject<RPC::RemoteId> {};
struct GetCurrentStats : OnObject<Stats> {};

}  // namespace SessionInfo
}  // namespace DHCPv6
}  // namespace Communication
}  // namespace Quandrel
