#pragma once
// The MLD classes' commands and counter objects, as the multicast machinery
// (MulticastCore.h) takes them.
#include "communication/IPv6Address.h"
#include "communication/MLDTypes.h"

namespace API {
namespace Detail {

namespace MLDWire = Quandrel::Communication::MLD;

// Source-filtered listening over IPv6 addresses.
struct MLDListenFamily {
    using Address = Quandrel::IPv6Address;
    using FilterMode = MLDWire::FilterMode;
    using Listen = MLDWire::IPv6MulticastListen;
    using SetFilterMode = MLDWire::Schedule::SetFilterMode;
    using SetSourceList = MLDWire::Schedule::SetSourceList;
};

// A listener session's counters: the reading goes before the destroy
// command.
struct MLDSessionCounters {
    using Create = MLDWire::SessionInfo::CreateSessionInfo;
    using GetCumulativeSnapshot = MLDWire::SessionInfo::GetCumulativeSnapshot;
    using Destroy = MLDWire::SessionInfo::Destroy;
    using CounterId = MLDWire::SessionInfo::CounterId;
    static constexpr bool kDropReadingFirst = true;
};

// The protocol's counters: the destroy command goes first.
struct MLDProtocolCounters {
    using Create = MLDWire::ProtocolInfo::Create;
    using GetCumulativeSnapshot = MLDWire::ProtocolInfo::GetCumulativeSnapshot;
    using Destroy = MLDWire::ProtocolInfo::Destroy;
    using CounterId = MLDWire::ProtocolInfo::CounterId;
    static constexpr bool kDropReadingFirst = false;
};

}  // namespace Detail
}  // namespace API
