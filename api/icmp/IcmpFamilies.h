/*
 * Defines the two echo trait structs that the shared templates in EchoCore.h take as a parameter.
 * Each struct maps one set of neutral names to its family's classes and commands. The shared code
 * can then set the hop limit or class, fetch statistics and check an address without knowing which
 * IP version it serves. Where the protocols differ, the mapping hides it: the IPv4 TTL and type of
 * service sit under the same names as the IPv6 hop limit and traffic class.
 */
#pragma once
// The two echo families, ICMP over IPv4 and ICMPv6: their classes, their
// commands and where they differ (EchoCore.h holds what they share).
#include "api/port/IPv4Configuration.h"
#include "api/port/IPv6Configuration.h"
#include "api/port/Layer3AddressForms.h"
#include "communication/ICMPv4Types.h"
#include "communication/ICMPv6Types.h"

namespace API {

// Only declared here, so the traits can name the API classes without including their headers.
class ICMPProtocol;
class ICMPEchoSession;
class ICMPEchoSessionInfo;
class ICMPv6Protocol;
class ICMPv6EchoSession;
class ICMPv6EchoSessionInfo;

namespace Detail {

struct ICMPv4Echo {
    using Configuration = IPv4Configuration;
    using Protocol = ICMPProtocol;
    using Session = ICMPEchoSession;
    using Info = ICMPEchoSessionInfo;

    using SetDestinationIP = Quandrel::Communication::ICMPv4::SetDestinationIP;
    using SetDataSize = Quandrel::Communication::ICMPv4::SetDataSize;
    using SetEchoLoopCount = Quandrel::Communication::ICMPv4::SetEchoLoopCount;
    using SetEchoLoopInterval = Quandrel::Communication::ICMPv4::SetEchoLoopInterval;
    using SetHopLimit = Quandrel::Communication::ICMPv4::SetTTL;
    using SetClass = Quandrel::Communication::ICMPv4::SetTypeOfService;
    using GetCumulativeSnapshot = Quandrel::Communication::ICMPv4::SessionInfo::GetCumulativeSnapshot;
    using GetStats = Quandrel::Communication::ICMPv4::GetStats;

    // Read by the shared code under one name; this family's value differs from ICMPv6's.
    static constexpr long long kHopLimit = 255;
    // The INFO line logged for each reading taken from a server without the cumulative read; the
    // test matches this exact text.
    static constexpr const char* kOlderReadMessage =
        "Using a pre 2.3.x call command to update the ICMPv4 session statistics.  Please update your server.";
    // Lets shared code check an address text for the right IP version through
    // Traits::RequireAddress.
    static void RequireAddress(const std::string& text) { RequireIPv4Address(text); }
};

struct ICMPv6Echo {
    using Configuration = IPv6Configuration;
    using Protocol = ICMPv6Protocol;
    using Session = ICMPv6EchoSession;
    using Info = ICMPv6EchoSessionInfo;

    using SetDestinationIP = Quandrel::Communication::ICMPv6::SetDestinationIP;
    using SetDataSize = Quandrel::Communication::ICMPv6::SetDataSize;
    using SetEchoLoopCount = Quandrel::Communication::ICMPv6::SetEchoLoopCount;
    using SetEchoLoopInterval = Quandrel::Communication::ICMPv6::SetEchoLoopInterval;
    using SetHopLimit = Quandrel::Communication::ICMPv6::SetHopLimit;
    using SetClass = Quandrel::Communication::ICMPv6::SetTrafficClass;
    using GetCumulativeSnapshot = Quandrel::Communication::ICMPv6::SessionInfo::GetCumulativeSnapshot;
    using GetStats = Quandrel::Communication::ICMPv6::GetStats;

    static constexpr long long kHopLimit = 128;
    static constexpr const char* kOlderReadMessage =
        "Using a pre 2.3.x call command to update the ICMPv6 session statistics.  Please update your server.";
    static void RequireAddress(const std::string& text) { RequireIPv6Address(text); }
};

}  // namespace Detail
}  // namespace API
