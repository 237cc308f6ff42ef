#pragma once
// One simulated network host on a traffic server, created on a port-creation
// interface.
//
// Mirrors the server-side port known by the identifier "Port.Create"
// returned. The interface it was created on owns it (its PortCreate makes
// it, its PortDestroy or its own teardown releases it); every pointer the
// port hands out is non-owning. Finalize releases the port's children first,
// in the reverse of the order its record declares them (LoadweaverPort.cpp),
// then sends "Port.Destroy" without waiting for the reply; after that every
// operation raises std::runtime_error "LoadweaverPort: the port has been
// removed.".
//
// Nothing about the port is kept locally but its interface: the MDL and the
// running state are the server's, asked for on every call.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/IntegerTypes.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class Capability;
class EthernetConfiguration;
class HTTPClient;
class HTTPServer;
class HTTPMultiClient;
class HTTPMultiServer;
class IPv4Configuration;
class IPv6Configuration;
class LatencyBasic;
class LatencyDistribution;
class LoadweaverInterface;
class LoadweaverPortResultHistory;
class LoadweaverPortResultSnapshot;
class LoadweaverServer;
class OutOfSequence;
class Stream;
class TCPTunnel;
class CaptureRawPacket;
class TelnetClient;
class RTPProtocol;
class RTCPProtocol;
class TriggerBasic;
class TriggerSizeDistribution;
class VLANTag;
class PPPoEClient;

class LoadweaverPort : public AbstractObject,
                       public Quandrel::RPC::ClientObject<LoadweaverPort>,
                       public proxy::Proxiable<LoadweaverPort> {
public:
    // Sends "Port.Create" with the interface's identifier and this client's
    // identity (user@host); a server error leaves no port behind.
    explicit LoadweaverPort(LoadweaverInterface& interface);
    ~LoadweaverPort() override;

    // Registers the description attributes "Name", "MDL", "Maximum MDL".
    bool Initialize() override;
    // Tears the port's children down, then sends "Port.Destroy".
    bool Finalize() override;

    const std::string& InterfaceNameGet() const;
    // Bits per second, as the interface answers.
    int64_t InterfaceSpeedGet() const;
    int64_t InterfaceSwitchIdGet() const;

    LoadweaverInterface* GetLoadweaverInterface();
    // The server connection the port lives on.
    LoadweaverServer* ServerGet();

    // The MDL travels as the signed 32-bit integer with the same bits; the
    // server alone judges it (no local check against the maximum).
    void MDLSet(u_int32 mdl);
    uint32_t MDLGet() const;
    uint32_t MDLMaximumGet() const;

    // Start (stop) every stream and schedulable object of the port.
    void Start();
    void Stop();

    // Clears the local results, then sends "Port.ResetCounters"; creates no
    // result object.
    void ResultClear();

    // The port's receive results, made on the first call (the snapshot with
    // one "Port.GetCounters", the history with one "Port.GetHistoryCounters")
    // and kept until the port goes; later calls send nothing. A failed first
    // read leaves the slot empty, and the next call tries again.
    LoadweaverPortResultSnapshot* ResultGet();
    LoadweaverPortResultHistory* ResultHistoryGet();

    // The layer 2 slot: filled once, by Layer2EthIISet, and kept until the
    // port goes (no operation removes or replaces it). Creating the Ethernet
    // configuration sends nothing. PrivateExceptions::Layer2AlreadySet when
    // the slot is filled; Layer2NotSet (Get) when it is empty.
    EthernetConfiguration* Layer2EthIISet();
    EthernetConfiguration* Layer2EthIIGet();

    // The layer 3 slot: filled once, as IPv4 or as IPv6, only after the
    // layer 2 slot, and never replaced. Set guards, in this order and before
    // anything is sent: PrivateExceptions::Layer2NotSet when layer 2 is
    // empty, Layer3AlreadySet when the slot holds either family. Creating
    // the configuration sends "IPv4.AddIPv4Protocol" ("IPv6.AddIPv6Protocol");
    // a server error leaves the slot empty. Get: Layer3NotSet when the slot
    // is empty, null when it holds the other family.
    IPv4Configuration* Layer3IPv4Set();
    IPv4Configuration* Layer3IPv4Get();
    IPv6Configuration* Layer3IPv6Set();
    IPv6Configuration* Layer3IPv6Get();

    // Capabilities: the server's records ("Port.CapabilitiesGet", where the
    // server offers it), completed with defaults from the server's version
    // and series and the physical interface's type. Built on the first of
    // these calls and kept for the port's life; a build that fails before
    // its capability objects exist is run again by the next call.
    //
    // Booleans, then integers, then texts, each in record order.
    std::vector<Capability*> CapabilityListGet() const;
    // The first capability whose name is `name`, byte for byte;
    // PrivateExceptions::UnsupportedConfig "Capability <name> is not
    // available!" when none is.
    Capability* CapabilityGetByName(const std::string& name) const;
    // A boolean's value, an integer above 0, a text that is not empty; false
    // for a name no capability has.
    bool CapabilityIsSupported(const std::string& name) const;

    // The port's families of children (streams, analysers, layer 2.5
    // configurations, ...). Every family has the same three operations:
    // Add makes one child (its constructor sends the family's create
    // command) and lists it last; Get copies the list, first to last, as
    // borrowed pointers and sends nothing; Remove releases the child that
    // is this very object (its Finalize sends the family's destroy command,
    // if any) and ignores one the port does not hold. A failed Add leaves
    // the list as it was.
    //
    // VLAN tags. Add requires the layer 2 configuration
    // (PrivateExceptions::Layer2NotSet before anything is made or sent);
    // the server keeps a removed tag until the port goes.
    VLANTag* Layer25VlanAdd();
    std::vector<VLANTag*> Layer25VlanGet() const;
    void Layer25VlanRemove(VLANTag& tag);
    // PPPoE clients. Add requires the layer 2 configuration, as the VLAN
    // tags do, and sends "PPPoE.Client.Create" then
    // "PPP.CreateOnTopOfPPPoE"; Remove sends nothing (the server keeps the
    // client and its session until the port goes) and never waits on a
    // pending start.
    PPPoEClient* Layer25PPPoEAdd();
    std::vector<PPPoEClient*> Layer25PPPoEGet() const;
    void Layer25PPPoERemove(PPPoEClient& client);

    // Transmit streams. Add sends "Stream.Create" and nothing else; Remove
    // sends the stream's frames' "Frame.Destroy", then "Stream.Destroy",
    // none awaited.
    Stream* TxStreamAdd();
    std::vector<Stream*> TxStreamGet() const;
    void TxStreamRemove(Stream& stream);

    // Receive analysers. Add sends the analyser's create command and sets
    // its empty filter (the analyser's header lists its requests); an
    // analyser whose set-up fails after its create is destroyed on the
    // server again. Remove sends the analyser's destroy command unawaited.
    TriggerBasic* RxTriggerBasicAdd();
    std::vector<TriggerBasic*> RxTriggerBasicGet() const;
    void RxTriggerBasicRemove(TriggerBasic& trigger);
    TriggerSizeDistribution* RxTriggerSizeDistributionAdd();
    std::vector<TriggerSizeDistribution*> RxTriggerSizeDistributionGet() const;
    void RxTriggerSizeDistributionRemove(TriggerSizeDistribution& trigger);
    LatencyBasic* RxLatencyBasicAdd();
    std::vector<LatencyBasic*> RxLatencyBasicGet() const;
    void RxLatencyBasicRemove(LatencyBasic& analyser);
    LatencyDistribution* RxLatencyDistributionAdd();
    std::vector<LatencyDistribution*> RxLatencyDistributionGet() const;
    void RxLatencyDistributionRemove(LatencyDistribution& analyser);
    OutOfSequence* RxOutOfSequenceBasicAdd();
    std::vector<OutOfSequence*> RxOutOfSequenceBasicGet() const;
    void RxOutOfSequenceBasicRemove(OutOfSequence& analyser);
    // Frame captures: Add sends "Capture.Add" and sets the empty filter; a
    // capture records nothing until started. Remove releases its result
    // snapshot, then sends "Capture.Destroy" unawaited.
    CaptureRawPacket* RxCaptureBasicAdd();
    std::vector<CaptureRawPacket*> RxCaptureBasicGet() const;
    void RxCaptureBasicRemove(CaptureRawPacket& capture);

    // HTTP traffic. Add sends the class's create command ("HTTP.Client.Create",
    // "HTTP.Server.Create", "HTTP.MultiClient.Create", "HTTP.MultiServer.Create")
    // and nothing else; Remove releases the object's children (session
    // information, captured data, schedules), then sends its destroy
    // command unawaited.
    HTTPClient* ProtocolHttpClientAdd();
    std::vector<HTTPClient*> ProtocolHttpClientGet() const;
    void ProtocolHttpClientRemove(HTTPClient& client);
    HTTPServer* ProtocolHttpServerAdd();
    std::vector<HTTPServer*> ProtocolHttpServerGet() const;
    void ProtocolHttpServerRemove(HTTPServer& server);
    HTTPMultiClient* ProtocolHttpMultiClientAdd();
    std::vector<HTTPMultiClient*> ProtocolHttpMultiClientGet() const;
    void ProtocolHttpMultiClientRemove(HTTPMultiClient& client);
    HTTPMultiServer* ProtocolHttpMultiServerAdd();
    std::vector<HTTPMultiServer*> ProtocolHttpMultiServerGet() const;
    void ProtocolHttpMultiServerRemove(HTTPMultiServer& server);

    // TCP tunnels. Add makes a stopped tunnel and sends nothing; Remove
    // stops a started one first (its local port stops listening).
    TCPTunnel* TunnelTcpAdd();
    std::vector<TCPTunnel*> TunnelTcpGet() const;
    void TunnelTcpRemove(TCPTunnel& tunnel);

    // Telnet clients. Add sends "Telnet.Client.Create" and needs the layer 3
    // configuration (PrivateExceptions::Layer3NotSet, after which the new
    // server object is destroyed again); Remove sends
    // "Telnet.Client.Destroy" unawaited.
    TelnetClient* ProtocolTelnetClientAdd();
    std::vector<TelnetClient*> ProtocolTelnetClientGet() const;
    void ProtocolTelnetClientRemove(TelnetClient& client);

    // RTP sessions (C++ only: no module functions). Add sends "RTP.Create"
    // and nothing else; Remove sends nothing (the server keeps the session
    // until the port goes).
    RTPProtocol* ProtocolRtpAdd();
    std::vector<RTPProtocol*> ProtocolRtpGet() const;
    void ProtocolRtpRemove(RTPProtocol& protocol);
    // RTCP sessions, the same way ("RTCP.Create"); their captures stay on
    // the port when they go.
    RTCPProtocol* ProtocolRtcpAdd();
    std::vector<RTCPProtocol*> ProtocolRtcpGet() const;
    void ProtocolRtcpRemove(RTCPProtocol& protocol);


private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
