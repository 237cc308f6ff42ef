#include "api/port/LoadweaverPort.h"

#include "api/analyser/LatencyBasic.h"
#include "api/analyser/LatencyDistribution.h"
#include "api/analyser/OutOfSequence.h"
#include "api/analyser/TriggerBasic.h"
#include "api/analyser/TriggerSizeDistribution.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/Utilities.h"
#include "api/detail/ChildFamily.h"
#include "api/detail/ChildList.h"
#include "api/detail/CreatedId.h"
#include "api/http/HTTPClient.h"
#include "api/http/HTTPMultiClient.h"
#include "api/http/HTTPMultiServer.h"
#include "api/http/HTTPServer.h"
#include "api/port/EthernetConfiguration.h"
#include "api/port/IPv4Configuration.h"
#include "api/port/IPv6Configuration.h"
#include "api/port/PortCapabilityDefaults.h"
#include "api/port/ServerVersion.h"
#include "api/port/VLANTag.h"
#include "api/pppoe/PPPoEClient.h"
#include "api/rtp/RTCPProtocol.h"
#include "api/rtp/RTPProtocol.h"
#include "api/results/LoadweaverPortResultHistory.h"
#include "api/results/LoadweaverPortResultSnapshot.h"
#include "api/server/Capability.h"
#include "api/server/CapabilityValue.h"
#include "api/server/LoadweaverInterface.h"
#include "api/server/LoadweaverServer.h"
#include "api/server/LoadweaverServerServiceInfo.h"
#include "api/server/PhysicalInterface.h"
#include "api/stream/Stream.h"
#include "api/capture/CaptureRawPacket.h"
#include "api/tunnel/TCPTunnel.h"
#include "api/tunnel/TelnetClient.h"
#include "communication/Capabilities.h"
#include "communication/PortTypes.h"

namespace API {

// Children whose classes come with their own areas: their holders are
// declared here so that the teardown order is fixed; nothing makes them yet.
class LoadweaverPortResultSnapshot;
class LoadweaverPortResultHistory;
class PPPoEClient;
class HTTPServer;
class HTTPClient;
class HTTPMultiClient;
class HTTPMultiServer;
class RTPProtocol;
class RTCPProtocol;
class TelnetClient;
class TCPTunnel;
class Stream;
class LatencyBasic;
class LatencyDistribution;
class OutOfSequence;
class TriggerBasic;
class TriggerSizeDistribution;
class CaptureRawPacket;

namespace Port = Quandrel::Communication::Port;

// Teardown (PrivateRecord.h) runs bottom-up: the capability objects and
// cache, the fifteen child lists from captures back to HTTP servers, the
// layer 3 configuration, the PPPoE clients, the VLAN tags, the layer 2
// configuration, the result history and last the result snapshot; each list
// first to last. So a layer 3 configuration still finds its layer 2 while it
// goes, and every child's destroy command leaves before "Port.Destroy".
//
// Invariants: the layer 2 slot is filled at most once; the layer 3 slot at
// most once and only while layer 2 is filled; a filled result slot keeps its
// object until teardown.
class LoadweaverPort::Impl {
public:
    static constexpr const char* kFinalized = "LoadweaverPort: the port has been removed.";

    Impl(LoadweaverPort& p, LoadweaverInterface& i) : port(p), interface(i) {}

    LoadweaverPort& port;
    LoadweaverInterface& interface;

    ChildObject<LoadweaverPortResultSnapshot> resultSnapshot;
    ChildObject<LoadweaverPortResultHistory> resultHistory;

    ChildObject<Layer2Configuration> layer2;
    ChildList<VLANTag> vlanTags;
    ChildList<PPPoEClient> pppoeClients;
    ChildObject<Layer3Configuration> layer3;

    ChildList<HTTPServer> httpServers;
    ChildList<HTTPClient> httpClients;
    ChildList<HTTPMultiClient> httpMultiClients;
    ChildList<HTTPMultiServer> httpMultiServers;
    ChildList<RTPProtocol> rtpProtocols;
    ChildList<RTCPProtocol> rtcpProtocols;
    ChildList<TelnetClient> telnetClients;
    ChildList<TCPTunnel> tcpTunnels;
    ChildList<Stream> streams;
    ChildList<LatencyBasic> latencyBasics;
    ChildList<LatencyDistribution> latencyDistributions;
    ChildList<OutOfSequence> outOfSequences;
    ChildList<TriggerBasic> triggerBasics;
    ChildList<TriggerSizeDistribution> triggerSizeDistributions;
    ChildList<CaptureRawPacket> captureRawPackets;

    // Empty until the first capability request. The capability objects
    // refer to the records: the lists are complete before the first object
    // is made and never change after, and the objects go first.
    Quandrel::Communication::CapabilityList capabilityCache;
    ChildList<Capability> capabilities;

    // The one-time build. Reads, in this order, the server's version, its
    // list (where offered), its series and, only on an appliance series,
    // the physical interface's type.
    void initializeCapabilities();

    // The layer 3 slot of either family. Set: its guards in this order,
    // before anything is made or sent; a configuration whose creation or
    // Initialize fails leaves the slot empty. Get: null when the slot holds
    // the other family.
    template <class C>
    C* setLayer3() {
        if (!layer2.IsSet()) throw PrivateExceptions::Layer2NotSet();
        if (layer3.IsSet()) throw PrivateExceptions::Layer3AlreadySet();
        auto* configuration = new C(port);
        layer3 = AdoptChild<Layer3Configuration>(configuration);
        return configuration;
    }

    template <class C>
    C* getLayer3() const {
        if (!layer3.IsSet()) throw PrivateExceptions::Layer3NotSet();
        return dynamic_cast<C*>(layer3.Get());
    }
};

void LoadweaverPort::Impl::initializeCapabilities() {
    if (!capabilities.empty()) return;
    LoadweaverServerServiceInfo& info = *port.ServerGet()->ServiceInfoGet();
    // A part that is no integer ("2.21.0-rc1") raises here, before anything
    // is built, so every later call tries again.
    const Detail::ServerVersion version = Detail::CapabilityServerVersion(info.VersionGet());
    if (port.getClient().offers<Port::CapabilitiesGet>())
        capabilityCache = port.getClient().send<Port::CapabilitiesGet>(port.getRemoteId());
    const bool appliance = Detail::IsApplianceSeries(info.SeriesGet());
    const long long vlanStacking = Detail::DefaultVlanStacking(
        version, appliance, [this] { return interface.GetPhysicalInterface()->TypeGet(); });
    Detail::AddCapabilityDefaults(capabilityCache, version, appliance, vlanStacking);

    for (const auto& record : capabilityCache.booleans()) capabilities.Create(&port, record);
    for (const auto& record : capabilityCache.integers()) capabilities.Create(&port, record);
    for (const auto& record : capabilityCache.strings()) capabilities.Create(&port, record);
}

LoadweaverPort::LoadweaverPort(LoadweaverInterface& interface)
    : AbstractObject(interface, "LoadweaverPort"),
      Quandrel::RPC::ClientObject<LoadweaverPort>(interface.getClient(),
                                                  Detail::CreateOn<Port::Create>(interface, IdentifyUser())),
      fImpl(*this, interface) {}

// Without Finalize (the port deleted directly) the record goes with fImpl
// and no "Port.Destroy" is sent.
LoadweaverPort::~LoadweaverPort() = default;

bool LoadweaverPort::Initialize() {
    RegisterAttribute("Name", &LoadweaverPort::InterfaceNameGet);
    RegisterAttribute("MDL", &LoadweaverPort::MDLGet);
    RegisterAttribute("Maximum MDL", &LoadweaverPort::MDLMaximumGet);
    return AbstractObject::Initialize();
}

bool LoadweaverPort::Finalize() {
    fImpl.Release();
    getClient().send_no_return<Port::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

const std::string& LoadweaverPort::InterfaceNameGet() const { return fImpl->interface.NameGet(); }

int64_t LoadweaverPort::InterfaceSpeedGet() const { return fImpl->interface.SpeedGet(); }

int64_t LoadweaverPort::InterfaceSwitchIdGet() const { return fImpl->interface.SwitchIdGet(); }

LoadweaverInterface* LoadweaverPort::GetLoadweaverInterface() { return &fImpl->interface; }

LoadweaverServer* LoadweaverPort::ServerGet() {
    return fImpl->interface.GetPhysicalInterface()->GetLoadweaverServer();
}

void LoadweaverPort::MDLSet(u_int32 mdl) {
    getClient().send<Port::SetMDL>(getRemoteId(), static_cast<int32_t>(mdl));
}

uint32_t LoadweaverPort::MDLGet() const {
    return static_cast<uint32_t>(getClient().send<Port::GetMDL>(getRemoteId()));
}

uint32_t LoadweaverPort::MDLMaximumGet() const {
    return static_cast<uint32_t>(getClient().send<Port::GetMaximumMDL>(getRemoteId()));
}

void LoadweaverPort::Start() { getClient().send<Port::Start>(getRemoteId()); }

void LoadweaverPort::Stop() { getClient().send<Port::Stop>(getRemoteId()); }

// The local results first (the history's samples go, the snapshot's sets
// are renewed), then the server's counters.
void LoadweaverPort::ResultClear() {
    if (fImpl->resultHistory.IsSet()) fImpl->resultHistory.Get()->Clear();
    if (fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot.Get()->Clear();
    getClient().send<Port::ResetCounters>(getRemoteId());
}

LoadweaverPortResultSnapshot* LoadweaverPort::ResultGet() {
    if (!fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot = AdoptChild(new LoadweaverPortResultSnapshot(*this));
    return fImpl->resultSnapshot.Get();
}

LoadweaverPortResultHistory* LoadweaverPort::ResultHistoryGet() {
    if (!fImpl->resultHistory.IsSet()) fImpl->resultHistory = AdoptChild(new LoadweaverPortResultHistory(*this));
    return fImpl->resultHistory.Get();
}

EthernetConfiguration* LoadweaverPort::Layer2EthIISet() {
    if (fImpl->layer2.IsSet()) throw PrivateExceptions::Layer2AlreadySet();
    auto* configuration = new EthernetConfiguration(this);
    fImpl->layer2 = AdoptChild<Layer2Configuration>(configuration);
    return configuration;
}

EthernetConfiguration* LoadweaverPort::Layer2EthIIGet() {
    if (!fImpl->layer2.IsSet()) throw PrivateExceptions::Layer2NotSet();
    auto* ethernet = dynamic_cast<EthernetConfiguration*>(fImpl->layer2.Get());
    if (ethernet == nullptr) throw PrivateExceptions::Layer2EthIINotSet();
    return ethernet;
}

IPv4Configuration* LoadweaverPort::Layer3IPv4Set() { return fImpl->setLayer3<IPv4Configuration>(); }

IPv4Configuration* LoadweaverPort::Layer3IPv4Get() { return fImpl->getLayer3<IPv4Configuration>(); }

IPv6Configuration* LoadweaverPort::Layer3IPv6Set() { return fImpl->setLayer3<IPv6Configuration>(); }

IPv6Configuration* LoadweaverPort::Layer3IPv6Get() { return fImpl->getLayer3<IPv6Configuration>(); }

std::vector<Capability*> LoadweaverPort::CapabilityListGet() const {
    fImpl->initializeCapabilities();
    return fImpl->capabilities.Objects();
}

Capability* LoadweaverPort::CapabilityGetByName(const std::string& name) const {
    fImpl->initializeCapabilities();
    for (Capability* capability : fImpl->capabilities.Objects())
        if (capability->NameGet() == name) return capability;
    throw PrivateExceptions::UnsupportedConfig("Capability " + name + " is not available!");
}

bool LoadweaverPort::CapabilityIsSupported(const std::string& name) const {
    try {
        const CapabilityValue& value = *CapabilityGetByName(name)->ValueGet();
        switch (value.TypeGet()) {
            case CapabilityValue::Type::BOOLEAN:
                return value.BooleanGet();
            case CapabilityValue::Type::INTEGER:
                return value.IntegerGet() > 0;
            case CapabilityValue::Type::STRING:
                return !value.StringGet().empty();
        }
        return false;
    } catch (const PrivateExceptions::UnsupportedConfig&) {
        return false;
    }
}

// The port's families of children. One line each: the operations' name,
// the child class, the record's list and what Add requires first
// (Detail::NoPrecondition{} for nothing); the header says what the three
// operations do.
#define LW_PORT_CHILD_FAMILY(Family, Class, list, precondition)                                        \
    Class* LoadweaverPort::Family##Add() { return Detail::FamilyAdd(fImpl->list, *this, precondition); } \
    std::vector<Class*> LoadweaverPort::Family##Get() const { return Detail::FamilyGet(fImpl->list); }  \
    void LoadweaverPort::Family##Remove(Class& child) { Detail::FamilyRemove(fImpl->list, child); }

namespace {

// The layer 2.5 families need the port's layer 2 configuration.
struct Layer2Required {
    const ChildObject<Layer2Configuration>& layer2;
    void operator()() const {
        if (!layer2.IsSet()) throw PrivateExceptions::Layer2NotSet();
    }
};

}  // namespace

LW_PORT_CHILD_FAMILY(Layer25Vlan, VLANTag, vlanTags, Layer2Required{fImpl->layer2})
LW_PORT_CHILD_FAMILY(TxStream, Stream, streams, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(RxTriggerBasic, TriggerBasic, triggerBasics, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(RxTriggerSizeDistribution, TriggerSizeDistribution, triggerSizeDistributions, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(RxLatencyBasic, LatencyBasic, latencyBasics, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(RxLatencyDistribution, LatencyDistribution, latencyDistributions, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(RxOutOfSequenceBasic, OutOfSequence, outOfSequences, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(ProtocolHttpClient, HTTPClient, httpClients, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(ProtocolHttpServer, HTTPServer, httpServers, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(ProtocolHttpMultiClient, HTTPMultiClient, httpMultiClients, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(ProtocolHttpMultiServer, HTTPMultiServer, httpMultiServers, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(TunnelTcp, TCPTunnel, tcpTunnels, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(ProtocolTelnetClient, TelnetClient, telnetClients, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(RxCaptureBasic, CaptureRawPacket, captureRawPackets, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(Layer25PPPoE, PPPoEClient, pppoeClients, Layer2Required{fImpl->layer2})
LW_PORT_CHILD_FAMILY(ProtocolRtp, RTPProtocol, rtpProtocols, Detail::NoPrecondition{})
LW_PORT_CHILD_FAMILY(ProtocolRtcp, RTCPProtocol, rtcpProtocols, Detail::NoPrecondition{})

#undef LW_PORT_CHILD_FAMILY

}  // namespace API
