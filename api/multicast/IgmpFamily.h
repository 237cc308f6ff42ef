#pragma once
// The IGMP classes' commands and counter objects, as the multicast
// machinery (MulticastCore.h) takes them.
#include "communication/IGMPTypes.h"
#include "communication/IPv4Address.h"

namespace API {
namespace Detail {

namespace IGMPWire = Quandrel::Communication::IGMP;

// Source-filtered listening over IPv4 addresses.
struct IGMPListenFamily {
    using Address = Quandrel::IPv4Address;
    using FilterMode = IGMPWire::FilterMode;
    using Listen = IGMPWire::IPMulticastListen;
    using SetFilterMode = IGMPWire::Schedule::SetFilterMode;
    using SetSourceList = IGMPWire::Schedule::SetSourceList;
};

// A member session's counters: the reading goes before the destroy command.
struct IGMPSessionCounters {
    using Create = IGMPWire::SessionInfo::CreateMemberInfo;
    using GetCumulativeSnapshot = IGMPWire::SessionInfo::GetCumulativeSnapshot;
    using Destroy = IGMPWire::SessionInfo::Destroy;
    using CounterId = IGMPWire::SessionInfo::CounterId;
    static constexpr bool kDropReadingFirst = true;
};

// The protocol's counters: the destroy command goes first.
struct IGMPProtocolCounters {
    using Create = IGMPWire::ProtocolInfo::Create;
    using GetCumulativeSnapshot = IGMPWire::ProtocolInfo::GetCumulativeSnapshot;
    using Destroy = IGMPWire::ProtocolInfo::Destroy;
    using CounterId = IGMPWire::ProtocolInfo::CounterId;
    static constexpr bool kDropReadingFirst = false;
};

}  // namespace Detail
}  // namespace API
