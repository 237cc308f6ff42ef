#pragma once
// The wire vocabulary of a port's DHCPv4 client (area "DHCPv4") and of its
// session information (area "DHCPv4.SessionInfo").
//
// The client is created on the port ("DHCPv4.Create" carries the port's
// identifier) and has no destroy command; every other command carries the
// client's identifier first. Every setting lives on the server: times are
// nanoseconds, counts 32-bit. A failed exchange answers "Perform" with the
// server's DHCPFailed error.
#include <map>
#include <string>

#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace DHCPv4 {

// How the server times its retransmissions; 32-bit on the wire.
enum class RetransmissionPolicy { RfcSuggested = 110, FixedTiming = 120 };

struct Create : OnObject<RPC::RemoteId> {};

struct Perform : OnObject<void> {};
struct Release : OnObject<void> {};
struct SetReleaseEnabled : OnObject<void, bool> {};
struct GetReleaseEnabled : OnObject<bool> {};
// Offered by later servers only.
struct SetBroadcastFlag : OnObject<void, bool> {};
struct GetBroadcastFlag : OnObject<bool> {};
struct SetInitialDiscoverTimeout : OnObject<void, long long> {};
struct GetInitialDiscoverTimeout : OnObject<long long> {};
struct SetMaximumDiscoverRetries : OnObject<void, int> {};
struct GetMaximumDiscoverRetries : OnObject<int> {};
struct SetInitialRequestTimeout : OnObject<void, long long> {};
struct GetInitialRequestTimeout : OnObject<long long> {};
struct SetMaximumRequestRetries : OnObject<void, int> {};
struct GetMaximumRequestRetries : OnObject<int> {};
struct SetRetransmissionPolicy : OnObject<void, RetransmissionPolicy> {};
// Read as a plain number: a value outside the enumeration is no error.
struct GetRetransmissionPolicy : OnObject<int> {};

namespace SessionInfo {

// Counters and last-message time stamps by name, with the server's time.
using Stats = CounterResult<std::map<std::string, long long>>;

// Created for the client whose identifier it is sent on; no destroy command.
struct CreateSessionInfo : OnObject<RPC::RemoteId> {};
struct GetCurrentStats : OnObject<Stats> {};
// The lease, asked afresh each time: nanoseconds, the transaction id, three
// addresses as the server wrote them, the received options by number.
struct GetLeaseTime : OnObject<long long> {};
struct GetTransactionID : OnObject<int> {};
struct GetSiAddr : OnObject<std::string> {};
struct GetGiAddr : OnObject<std::string> {};
struct GetDHCPServerAddr : OnObject<std::string> {};
struct GetDHCPOptions : OnObject<std::map<long long, std::string>> {};

}  // namespace SessionInfo
}  // namespace DHCPv4
}  // namespace Communication
}  // namespace Quandrel
