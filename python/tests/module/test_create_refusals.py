"""Every create whose reply is the new object's identifier, from the port
and its layers down to counter objects, schedules and the relay's Roamlets:
a reply that is not an identifier is refused at creation; a text
identifier is taken.

A refused create raises what carrying the empty identifier would raise
(std::bad_cast) before the object joins its owner: the owner's
description, which shows every child it holds, keeps its shape, and
nothing more is sent. The owner stays usable: the same create, answered
next with a text identifier, sends the same requests again and makes an
object whose own commands carry that identifier. (The IGMP schedules and
the RTP and RTCP sessions, which Python cannot make, have the same table
in their C++ tests.)"""

import sys
import types

import pytest
from lwemu.codec import I32, I64, L, STR

# Replies a create decodes to no identifier (identifiers travel as INT64 or
# STRING): an INT32 array, an empty list, a list holding an identifier, no
# value (the default node).
NOT_AN_IDENTIFIER = {"int32": I32(7), "empty-list": L(), "list-of-an-id": L(I64(7)), "no-value": None}

CLIENT, SERVER = "198.51.100.2", "198.51.100.3"


def lw():
    return sys.modules["loadweaver"]


# ---- owners ------------------------------------------------------------------------------

def server(ctx):
    return ctx.root.ServerAdd("127.0.0.1", ctx.emulator.port)


def port(ctx, interface="trunk-1-1"):
    return server(ctx).PortCreate(interface)


def layer2(ctx, interface="trunk-1-1"):
    made = port(ctx, interface)
    made.Layer2EthIISet()
    return made


def ipv4(ctx, interface="trunk-1-1", address=CLIENT):
    made = layer2(ctx, interface).Layer3IPv4Set()
    made.IpSet(address + "/24")
    return made


def ipv6(ctx):
    made = layer2(ctx).Layer3IPv6Set()
    made.IpManualAdd("2001:db8::2/64")
    return made


def relay(ctx):
    return ctx.root.RendoraAdd("127.0.0.1", ctx.emulator.port)


def on(owner, step):
    """The owner `step` makes on what `owner` makes."""
    return lambda ctx: step(owner(ctx))


addressed_port = on(ipv4, lambda c: c.GetLoadweaverPort())
stream = on(port, lambda p: p.TxStreamAdd())
frame = on(stream, lambda s: s.FrameAdd())
http_client = on(addressed_port, lambda p: p.ProtocolHttpClientAdd())
http_session_info = on(http_client, lambda c: c.HttpSessionInfoGet())
dhcpv4 = on(ipv4, lambda c: c.ProtocolDhcpGet())
dhcpv6 = on(ipv6, lambda c: c.ProtocolDhcpGet())
icmp = on(ipv4, lambda c: c.ProtocolIcmpGet())
icmpv6 = on(ipv6, lambda c: c.ProtocolIcmpGet())
igmp = on(ipv4, lambda c: c.ProtocolIgmpGet())
igmp_v2 = on(igmp, lambda i: i.SessionV2Add("232.1.1.2"))
mld = on(ipv6, lambda c: c.ProtocolMldGet())
mld_v1 = on(mld, lambda m: m.SessionV1Add("ff3e::8000:1"))
mld_v2 = on(mld, lambda m: m.SessionV2Add("ff3e::8000:2"))
roamlet = on(relay, lambda r: r.DeviceGet("em-phone-1"))
mobile_stream = on(roamlet, lambda r: r.TxStreamAdd())
mobile_http_client = on(roamlet, lambda r: r.ProtocolHttpClientAdd())
device_info = on(roamlet, lambda r: r.DeviceInfoGet())


def http_server_after_an_exchange(ctx):
    """A server that served one request of an HTTP client on another port."""
    client = http_client(ctx)
    listening = ipv4(ctx, "trunk-1-2", SERVER).GetLoadweaverPort().ProtocolHttpServerAdd()
    listening.PortSet(80)
    listening.Start()
    client.RemoteAddressSet(SERVER)
    client.RemotePortSet(80)
    client.RequestSizeSet(1000)
    client.RequestStart()
    ctx.emulator.advance(seconds=1)
    return listening


# ---- creates -----------------------------------------------------------------------------

def scheduled(client):
    """The page schedule a scheduled request start makes."""
    client.RequestStartTypeSet(lw().HTTPClient_RequestStartType_Scheduled)
    [schedule] = client.ScheduleGet()
    return schedule


def served_client_info(http_server):
    [client] = http_server.ClientIdentifiersGet()
    return http_server.HttpSessionInfoGet(client)


def described(made):
    return made.DescriptionGet()


class Kind:
    """One create as a script calls it: the command that answers with the
    new object's identifier, the owner it is made on, the call, and an
    operation of the new object that sends on its identifier (None: Python
    has none)."""

    def __init__(self, name, command, owner, create, use=described, relay=False, marks=()):
        self.name, self.command, self.owner, self.create, self.use = name, command, owner, create, use
        self.relay = relay
        self.marks = marks


KINDS = [
    Kind("Port", "Port.Create", server, lambda s: s.PortCreate("trunk-1-2")),
    Kind("PacketDump", "PacketDump.Create", server, lambda s: s.PacketDumpCreate("trunk-1-2")),
    Kind("IPv4Configuration", "IPv4.AddIPv4Protocol", layer2, lambda p: p.Layer3IPv4Set()),
    Kind("IPv6Configuration", "IPv6.AddIPv6Protocol", layer2, lambda p: p.Layer3IPv6Set()),
    Kind("PPPoEClient", "PPPoE.Client.Create", layer2, lambda p: p.Layer25PPPoEAdd()),
    Kind("PPPProtocol", "PPP.CreateOnTopOfPPPoE", layer2, lambda p: p.Layer25PPPoEAdd()),
    Kind("Stream", "Stream.Create", port, lambda p: p.TxStreamAdd(), lambda s: s.NumberOfFramesSet(5)),
    Kind("Frame", "Frame.Create", stream, lambda s: s.FrameAdd()),
    Kind("FrameFieldModifierIncremental", "FrameModifier.AddIncrementalFieldModifier", frame,
         lambda f: f.ModifierFieldIncrementalAdd()),
    Kind("FrameFieldModifierRandom", "FrameModifier.AddRandomFieldModifier", frame,
         lambda f: f.ModifierFieldRandomAdd()),
    Kind("TriggerBasic", "Trigger.CreateBasic", port, lambda p: p.RxTriggerBasicAdd()),
    Kind("TriggerSizeDistribution", "SizeDistribution.Create", port, lambda p: p.RxTriggerSizeDistributionAdd()),
    Kind("LatencyBasic", "Latency.Basic.Create", port, lambda p: p.RxLatencyBasicAdd()),
    Kind("LatencyDistribution", "Latency.Tracker.Create", port, lambda p: p.RxLatencyDistributionAdd()),
    Kind("OutOfSequence", "OutOfSequence.Create", port, lambda p: p.RxOutOfSequenceBasicAdd()),
    Kind("CaptureRawPacket", "Capture.Add", port, lambda p: p.RxCaptureBasicAdd()),
    Kind("HTTPClient", "HTTP.Client.Create", port, lambda p: p.ProtocolHttpClientAdd()),
    Kind("HTTPServer", "HTTP.Server.Create", port, lambda p: p.ProtocolHttpServerAdd()),
    Kind("HTTPMultiClient", "HTTP.MultiClient.Create", port, lambda p: p.ProtocolHttpMultiClientAdd(),
         lambda c: c.RemotePortSet(80)),
    Kind("HTTPMultiServer", "HTTP.MultiServer.Create", port, lambda p: p.ProtocolHttpMultiServerAdd()),
    Kind("TelnetClient", "Telnet.Client.Create", addressed_port, lambda p: p.ProtocolTelnetClientAdd()),
    Kind("HTTPScheduleRequestPage", "HTTP.Client.CreatePageRequestSchedule", http_client, scheduled),
    Kind("HTTPSessionInfo-client", "HTTP.SessionInfo.CreateClientInfo", http_client,
         lambda c: c.HttpSessionInfoGet()),
    Kind("HTTPSessionInfo-server", "HTTP.SessionInfo.CreateServerInfoForClient", http_server_after_an_exchange,
         served_client_info),
    Kind("TCPSessionInfo", "TCP.SessionInfo.Create", http_session_info, lambda i: i.TcpSessionInfoGet()),
    Kind("DHCPv4Protocol", "DHCPv4.Create", ipv4, lambda c: c.ProtocolDhcpGet()),
    Kind("DHCPv4SessionInfo", "DHCPv4.SessionInfo.CreateSessionInfo", dhcpv4, lambda d: d.DHCPv4SessionInfoGet()),
    Kind("DHCPv6Protocol", "DHCPv6.Create", ipv6, lambda c: c.ProtocolDhcpGet()),
    Kind("DHCPv6SessionInfo", "DHCPv6.SessionInfo.CreateSessionInfo", dhcpv6, lambda d: d.DHCPv6SessionInfoGet()),
    Kind("ICMPEchoSession", "ICMPv4.CreateSession", icmp, lambda i: i.SessionAdd(7)),
    Kind("ICMPv6EchoSession", "ICMPv6.CreateSession", icmpv6, lambda i: i.SessionAdd(7)),
    Kind("IGMPProtocol", "IGMP.Create", ipv4, lambda c: c.ProtocolIgmpGet(), lambda i: i.ProtocolInfoGet()),
    Kind("IGMPv1MemberSession", "IGMP.CreateSession", igmp, lambda i: i.SessionV1Add("232.1.1.1"),
         lambda s: s.Join()),
    Kind("IGMPv2MemberSession", "IGMP.CreateSession", igmp, lambda i: i.SessionV2Add("232.1.1.2"),
         lambda s: s.Join()),
    Kind("IGMPv3MemberSession", "IGMP.CreateSession", igmp, lambda i: i.SessionV3Add("232.1.1.3"),
         lambda s: s.SessionInfoGet()),
    Kind("IGMPMemberSessionInfo", "IGMP.SessionInfo.CreateMemberInfo", igmp_v2, lambda s: s.SessionInfoGet()),
    Kind("IGMPProtocolInfo", "IGMP.ProtocolInfo.Create", igmp, lambda i: i.ProtocolInfoGet()),
    Kind("MLDProtocol", "MLD.Create", ipv6, lambda c: c.ProtocolMldGet(), lambda m: m.ProtocolInfoGet()),
    Kind("MLDv1MulticastListenerSession", "MLD.CreateSession", mld, lambda m: m.SessionV1Add("ff3e::8000:1"),
         lambda s: s.ListeningStart()),
    Kind("MLDv2MulticastListenerSession", "MLD.CreateSession", mld, lambda m: m.SessionV2Add("ff3e::8000:2"),
         lambda s: s.SessionInfoGet()),
    Kind("MLDMulticastListenerSessionInfo", "MLD.SessionInfo.CreateSessionInfo", mld_v2,
         lambda s: s.SessionInfoGet()),
    Kind("MLDProtocolInfo", "MLD.ProtocolInfo.Create", mld, lambda m: m.ProtocolInfoGet()),
    # Python's MLD schedules: their constructor, and the listen schedule's filter.
    Kind("MLDv1StartListening", "MLD.CreateStartSchedule", mld_v1, lambda s: lw().MLDv1StartListening(s), None),
    Kind("MLDv1StopListening", "MLD.CreateStopSchedule", mld_v1, lambda s: lw().MLDv1StopListening(s), None),
    Kind("MLDv2IPMulticastListen", "MLD.CreateIPMulticastListenSchedule", mld_v2,
         lambda s: lw().MLDv2IPMulticastListen(s), lambda listen: listen.SourceFilterSet(1)),
    # The relay's.
    Kind("Roamlet", "MobileDevice.Create", relay, lambda r: r.DeviceGet("em-phone-1"), relay=True),
    Kind("StreamMobile", "Stream.Create", roamlet, lambda r: r.TxStreamAdd(), relay=True),
    Kind("FrameMobile", "Frame.Create", mobile_stream, lambda s: s.FrameAdd(), lambda f: f.PayloadSet("00" * 32),
         relay=True),
    Kind("TriggerBasicMobile", "Trigger.CreateBasic", roamlet, lambda r: r.RxTriggerBasicAdd(), relay=True),
    Kind("LatencyBasicMobile", "Latency.Basic.Create", roamlet, lambda r: r.RxLatencyBasicAdd(), relay=True),
    Kind("LatencyDistributionMobile", "Latency.Tracker.Create", roamlet, lambda r: r.RxLatencyDistributionAdd(),
         relay=True),
    Kind("HTTPClientMobile", "HTTP.Client.Create", roamlet, lambda r: r.ProtocolHttpClientAdd(), relay=True),
    Kind("HTTPSessionInfo-mobile-client", "HTTP.SessionInfo.CreateClientInfo", mobile_http_client,
         lambda c: c.HttpSessionInfoGet(), relay=True),
    Kind("NetworkInfoMonitor", "MobileDevice.NetworkInfoMonitorCreate", device_info,
         lambda d: d.NetworkInfoMonitorAdd(), relay=True),
]


@pytest.fixture
def ctx(request, root, kind):
    """The root and the kind's emulator (the relay's for the relay's kinds),
    which hands out text identifiers."""
    emulator = request.getfixturevalue("relay_emulator" if kind.relay else "emulator")
    emulator.reset(ids="string")
    return types.SimpleNamespace(root=root, emulator=emulator)


def shape(owner):
    """The object names of the owner's description, without the values."""
    return [line for line in owner.DescriptionGet().splitlines() if line.endswith(": {")]


def nodes(made):
    """How many names a new object adds to its owner's description (an MLD
    schedule, which Python cannot describe, adds its own)."""
    return len(shape(made)) if hasattr(made, "DescriptionGet") else 1


def identifiers(emulator):
    return {o["id"] for o in emulator.objects()}


@pytest.mark.parametrize("reply", sorted(NOT_AN_IDENTIFIER))
@pytest.mark.parametrize("kind", [pytest.param(k, marks=k.marks, id=k.name) for k in KINDS])
def test_a_create_without_an_identifier_is_refused_and_a_text_one_taken(ctx, kind, reply):
    owner = kind.owner(ctx)
    before, known = shape(owner), identifiers(ctx.emulator)
    ctx.emulator.reply(kind.command, NOT_AN_IDENTIFIER[reply])
    ctx.emulator.journal(clear=True)
    with pytest.raises(RuntimeError) as refused:
        kind.create(owner)
    assert str(refused.value) == "std::bad_cast: std::bad_cast"
    made = kind.create(owner)
    # The second create sends what the first did up to its create command,
    # and nothing came in between.
    sent = [r.command for r in ctx.emulator.journal()]
    first = sent.index(kind.command) + 1
    assert sent[first:2 * first] == sent[:first]
    if kind.use:
        # The new object's requests (its create's own included) carry the
        # text the create answered.
        new = {STR(i.encode()) for i in identifiers(ctx.emulator) - known}
        kind.use(made)
        assert any(r.args.items[0] in new for r in ctx.emulator.journal()[2 * first:] if r.args and r.args.items)
    assert len(shape(owner)) == len(before) + nodes(made)
