"""The port's layer 3 slot as IPv4 and the IPv4 configuration from Python:
the slot guards (their errors, nothing sent), the create command, the
address in slash form and in the plain forms, netmask and gateway (nothing
kept locally: every getter asks), address resolution at once and started
(one request per pending address and flag, its reply or error collected
once), gratuitous ARP, and what teardown does to the handle and to pending
resolutions. Requests are read back from the emulator's journal."""

import pytest
from lwemu.codec import I32, STR, L, id_text, pack_id
from slotguards import expect_guard, expect_refused_create_leaves_the_slot_empty, layer3_guards

ARP = {"10.0.0.1": "00:11:22:33:44:55", "10.0.0.2": "00:11:22:33:44:66"}
MAC1, MAC2 = ARP["10.0.0.1"], ARP["10.0.0.2"]
NOBODY = "10.0.0.99"  # no host answers for it

# How long the emulator holds a reply in the tests of late replies. Nothing
# asserts on it: the tests only rely on replies leaving in the order the
# held requests arrived.
HELD = 0.5


@pytest.fixture
def link(emulator):
    """The hosts that answer ARP, set before the server is added."""
    emulator.reset(arp_table=ARP)


@pytest.fixture
def port(link, server):
    return server.PortCreate("trunk-1-2")


@pytest.fixture
def ipv4(port):
    port.Layer2EthIISet()
    return port.Layer3IPv4Set()


def object_id(emulator, cls):
    [obj] = emulator.objects(cls)
    return pack_id(obj["id"])


def sent(emulator, area="IPv4."):
    """(command, args) of the requests of an area, in arrival order."""
    return [(r.command, r.args) for r in emulator.journal() if r.command.startswith(area)]


def resolutions(emulator):
    """(address, cache flag) of every "IPv4.ResolveIP" request."""
    return [(r.args[1][0].decode(), r.args[2][0]) for r in emulator.journal("IPv4.ResolveIP")]


def expect_bad_ip_address(lw, text, call):
    with pytest.raises(lw.ConfigError) as info:
        call(text)
    assert (info.value.getInfo(), info.value.getMessage()) == (text, "Bad IP address" + (": " + text if text else ""))


# ---- the slot ---------------------------------------------------------------

@pytest.mark.parametrize("prepare,call,message", layer3_guards("IPv4"))
def test_layer3_slot_guards_raise_config_errors_and_send_nothing(lw, port, emulator, prepare, call, message):
    expect_guard(lw, port, emulator, prepare, call, message)


@pytest.mark.parametrize("held,other", [("IPv4", "IPv6"), ("IPv6", "IPv4")])
def test_the_layer3_slot_holds_one_family_only(lw, port, emulator, held, other):
    port.Layer2EthIISet()
    configuration = getattr(port, "Layer3%sSet" % held)()
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        getattr(port, "Layer3%sSet" % other)()
    assert info.value.getMessage() == "Layer 3 already set"
    assert getattr(port, "Layer3%sGet" % other)() is None
    assert getattr(port, "Layer3%sGet" % held)().this == configuration.this
    assert emulator.journal() == []


def test_layer3_set_creates_the_ipv4_host_once_and_get_returns_it(lw, raw, server, port, emulator):
    port.Layer2EthIISet()
    emulator.journal(clear=True)
    ipv4 = port.Layer3IPv4Set()
    assert isinstance(ipv4, lw.IPv4Configuration)
    assert sent(emulator) == [("IPv4.AddIPv4Protocol", L(object_id(emulator, "Port")))]
    [host], [port_object] = emulator.objects("IPv4"), emulator.objects("Port")
    assert host["parent"] == id_text(port_object["id"])
    assert port.Layer3IPv4Get().this == ipv4.this
    assert raw.Layer3Configuration_PortGet(ipv4).this == ipv4.GetLoadweaverPort().this == port.this
    assert ipv4.ServerGet().this == server.this
    assert len(emulator.journal("IPv4.AddIPv4Protocol")) == 1  # the getters send nothing


def test_a_refused_create_leaves_the_slot_empty_and_a_later_set_sends_again(lw, port, emulator):
    expect_refused_create_leaves_the_slot_empty(lw, port, emulator, "IPv4")


# ---- address, netmask, gateway ----------------------------------------------

@pytest.mark.parametrize("text,address,netmask", [
    ("10.1.1.2/24", "10.1.1.2", "255.255.255.0"),
    ("10.1.1.2/0", "10.1.1.2", "0.0.0.0"),
    ("10.1.1.2/00", "10.1.1.2", "0.0.0.0"),
    ("10.1.1.2/07", "10.1.1.2", "254.0.0.0"),
    ("10.1.1.2/8", "10.1.1.2", "255.0.0.0"),
    ("10.1.1.2/32", "10.1.1.2", "255.255.255.255"),
    ("0.0.0.0/16", "0.0.0.0", "255.255.0.0"),
    ("255.255.255.255/31", "255.255.255.255", "255.255.255.254"),
    ("10.1.1.2", "10.1.1.2", None),
])
def test_ip_set_slash_form_sends_address_then_netmask(emulator, ipv4, text, address, netmask):
    ipv4.NetmaskSet("255.255.255.128")
    emulator.journal(clear=True)
    ipv4.IpSet(text)
    host = object_id(emulator, "IPv4")
    expected = [("IPv4.SetIP", L(host, STR(address)))]
    if netmask is not None:
        expected.append(("IPv4.SetNetmask", L(host, STR(netmask))))
    assert sent(emulator) == expected
    # Nothing is kept: both answers come from the server, and a plain
    # address leaves the server's netmask as it was.
    assert (ipv4.IpGet(), ipv4.NetmaskGet()) == (address, netmask or "255.255.255.128")


@pytest.mark.parametrize("text", [
    "10.1.1.2/33", "10.1.1.2/024", "010.1.1.2/24", "10.01.1.2/24", "10.1.1.2/", "10.1.1.2/-1",
    "10.1.1.2 /24", "10.1.1.2/24 ", "10.1.1.256", "10.1.1", "abc", "", "::1", "10.1.1.2 ",
])
def test_ip_set_refuses_other_texts_before_sending(lw, emulator, ipv4, text):
    emulator.journal(clear=True)
    expect_bad_ip_address(lw, text, ipv4.IpSet)
    assert emulator.journal() == []


# The plain form is checked as a number scanner reads each part (blanks, a
# sign, leading zeros, runs of dots pass) and sent unchanged; the server
# judges it (here it accepts whatever it is given).
@pytest.mark.parametrize("text", ["010.1.1.2", "10.1.1.02", "+10.1.1.2", " 10.1.1.2", "10..1.1.2", "10. 1.1.2"])
def test_ip_set_sends_a_permissive_plain_address_unchanged(emulator, ipv4, text):
    emulator.reply("IPv4.SetIP")
    emulator.journal(clear=True)
    ipv4.IpSet(text)
    assert sent(emulator) == [("IPv4.SetIP", L(object_id(emulator, "IPv4"), STR(text)))]


def test_a_refused_netmask_leaves_the_address_of_the_slash_form_set(lw, emulator, ipv4):
    emulator.reply_error("IPv4.SetNetmask", "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError) as info:
        ipv4.IpSet("10.1.1.2/24")
    assert info.value.getInfo() == "refused"
    assert [r.command for r in emulator.journal() if r.command.startswith("IPv4.Set")] == ["IPv4.SetIP", "IPv4.SetNetmask"]
    assert (ipv4.IpGet(), ipv4.NetmaskGet()) == ("10.1.1.2", "255.255.255.0")


def test_a_refused_address_of_the_slash_form_sends_no_netmask(lw, emulator, ipv4):
    emulator.reply_error("IPv4.SetIP", "BadIPv4Address", "refused")
    with pytest.raises(lw.ConfigError):
        ipv4.IpSet("10.1.1.2/8")
    assert [r.command for r in emulator.journal() if r.command.startswith("IPv4.Set")] == ["IPv4.SetIP"]


@pytest.mark.parametrize("text,error", [
    ("255.255.0.0", None),
    ("no netmask", "no netmask"),       # not checked here: the server refuses it
    ("255.0.255.0", "not a netmask: 255.0.255.0"),
])
def test_netmask_set_sends_the_text_unchecked(lw, emulator, ipv4, text, error):
    emulator.journal(clear=True)
    if error is None:
        ipv4.NetmaskSet(text)
        assert ipv4.NetmaskGet() == text
    else:
        with pytest.raises(lw.ConfigError) as info:
            ipv4.NetmaskSet(text)
        assert info.value.getInfo() == error
    assert sent(emulator)[0] == ("IPv4.SetNetmask", L(object_id(emulator, "IPv4"), STR(text)))


def test_gateway_set_sends_an_address_and_refuses_other_texts(lw, emulator, ipv4):
    emulator.journal(clear=True)
    ipv4.GatewaySet("10.1.1.1")
    assert sent(emulator) == [("IPv4.SetGateway", L(object_id(emulator, "IPv4"), STR("10.1.1.1")))]
    assert ipv4.GatewayGet() == "10.1.1.1"
    emulator.journal(clear=True)
    for text in ("::1", "10.1.1.1/24", "gateway", "", "10.1.1.1 "):
        expect_bad_ip_address(lw, text, ipv4.GatewaySet)
    assert emulator.journal() == []


def test_getters_ask_the_server_every_time(emulator, ipv4):
    ipv4.IpSet("10.1.1.2/24")
    emulator.journal(clear=True)
    assert [ipv4.IpGet(), ipv4.IpGet(), ipv4.NetmaskGet(), ipv4.GatewayGet()] == [
        "10.1.1.2", "10.1.1.2", "255.255.255.0", "0.0.0.0"]
    host = object_id(emulator, "IPv4")
    assert sent(emulator) == [("IPv4.GetIP", L(host)), ("IPv4.GetIP", L(host)),
                              ("IPv4.GetNetmask", L(host)), ("IPv4.GetGateway", L(host))]


def test_description_lists_gateway_ip_netmask_asking_for_each(raw, emulator, ipv4):
    ipv4.IpSet("10.1.1.2/16")
    emulator.journal(clear=True)
    assert raw.AbstractObject_DescriptionGet(ipv4) == (
        "IPv4Configuration: {\n  Gateway: 0.0.0.0\n  IP: 10.1.1.2\n  Netmask: 255.255.0.0\n}\n")
    assert sorted(command for command, _ in sent(emulator)) == ["IPv4.GetGateway", "IPv4.GetIP", "IPv4.GetNetmask"]


def test_a_server_error_of_a_getter_reaches_the_caller(lw, emulator, ipv4):
    emulator.reply_error("IPv4.GetIP", "TechnicalError", "broken")
    with pytest.raises(lw.TechnicalError) as info:
        ipv4.IpGet()
    assert info.value.getInfo() == "broken"


# ---- resolution -------------------------------------------------------------

@pytest.mark.parametrize("method,flag", [("Resolve", 1), ("ProtocolArp", 0)])
def test_resolution_sends_the_address_and_its_cache_flag(emulator, ipv4, method, flag):
    emulator.journal(clear=True)
    assert getattr(ipv4, method)("10.0.0.1") == MAC1
    assert sent(emulator) == [("IPv4.ResolveIP", L(object_id(emulator, "IPv4"), STR("10.0.0.1"), I32(flag)))]


@pytest.mark.parametrize("start,collect,flag", [
    ("ResolveAsync", "Resolve", 1),
    ("ProtocolArpAsync", "ProtocolArp", 0),
])
def test_two_starts_and_the_collecting_call_send_one_request(emulator, ipv4, start, collect, flag):
    emulator.journal(clear=True)
    assert getattr(ipv4, start)("10.0.0.1") is None
    getattr(ipv4, start)("10.0.0.1")
    assert getattr(ipv4, collect)("10.0.0.1") == MAC1
    assert resolutions(emulator) == [("10.0.0.1", flag)]
    # Collected: the next call is a request of its own.
    assert getattr(ipv4, collect)("10.0.0.1") == MAC1
    assert resolutions(emulator) == [("10.0.0.1", flag)] * 2


def test_started_resolutions_are_kept_per_address_text_and_flag(emulator, ipv4):
    emulator.journal(clear=True)
    ipv4.ResolveAsync("10.0.0.1")
    ipv4.ResolveAsync("10.0.0.2")
    ipv4.ResolveAsync("010.0.0.2")        # another text: another request
    assert ipv4.ProtocolArp("10.0.0.1") == MAC1   # its own request, flag 0
    ipv4.ProtocolArpAsync("10.0.0.1")
    assert [ipv4.Resolve(a) for a in ("10.0.0.2", "10.0.0.1", "010.0.0.2")] == [MAC2, MAC1, MAC2]
    assert ipv4.ProtocolArp("10.0.0.1") == MAC1
    assert resolutions(emulator) == [("10.0.0.1", 1), ("10.0.0.2", 1), ("010.0.0.2", 1),
                                     ("10.0.0.1", 0), ("10.0.0.1", 0)]


@pytest.mark.parametrize("address,script,error,info", [
    (NOBODY, None, "AddressResolutionFailed", NOBODY),
    ("255.255.255.255", None, "ConfigError", "255.255.255.255"),           # invalid destination
    ("10.0.0.1", lambda e: e.reply_code("IPv4.ResolveIP", 102), RuntimeError, None),
])
@pytest.mark.parametrize("start,collect", [("ResolveAsync", "Resolve"), ("ProtocolArpAsync", "ProtocolArp")])
def test_a_failed_started_resolution_raises_once_when_collected(lw, emulator, ipv4, start, collect,
                                                                address, script, error, info):
    if script:
        script(emulator)
    getattr(ipv4, start)(address)  # the error waits in the handle
    emulator.wait_requests(1, "IPv4.ResolveIP")
    error_class = getattr(lw, error) if isinstance(error, str) else error
    with pytest.raises(error_class) as raised:
        getattr(ipv4, collect)(address)
    if info is not None:
        assert raised.value.getInfo() == info
    # Gone with its error: the next call sends afresh.
    if script:
        assert getattr(ipv4, collect)(address) == MAC1
    else:
        with pytest.raises(error_class):
            getattr(ipv4, collect)(address)
    assert len(emulator.journal("IPv4.ResolveIP")) == 2


def test_a_started_resolution_the_server_does_not_offer_fails_when_collected(lw, root, emulator):
    emulator.drop_commands("IPv4.ResolveIP")
    server = root.ServerAdd("127.0.0.1", emulator.port)
    port = server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    ipv4 = port.Layer3IPv4Set()
    ipv4.ResolveAsync("10.0.0.1")
    with pytest.raises(lw.TechnicalError) as info:
        ipv4.Resolve("10.0.0.1")
    assert info.value.getInfo() == "UnknownCommand (IPv4.ResolveIP)"
    assert emulator.journal("IPv4.ResolveIP") == []


@pytest.mark.parametrize("method", ["Resolve", "ResolveAsync", "ProtocolArp", "ProtocolArpAsync"])
@pytest.mark.parametrize("text", ["10.0.0.256", "abc", "::1", "10.0.0.1/24", ""])
def test_resolution_of_a_text_that_is_no_address_sends_nothing(lw, emulator, ipv4, method, text):
    emulator.journal(clear=True)
    expect_bad_ip_address(lw, text, getattr(ipv4, method))
    assert emulator.journal() == []


@pytest.mark.parametrize("method,counter", [
    ("ProtocolGratuitousArpRequest", "gratuitous_requests"),
    ("ProtocolGratuitousArpReply", "gratuitous_replies"),
])
def test_gratuitous_arp(emulator, ipv4, method, counter):
    emulator.journal(clear=True)
    assert getattr(ipv4, method)() is None
    command = "IPv4.SendGratuitousARP" + ("Request" if counter.endswith("requests") else "Reply")
    assert sent(emulator) == [(command, L(object_id(emulator, "IPv4")))]
    [host] = emulator.objects("IPv4")
    assert host["data"][counter] == 1


# ---- teardown ---------------------------------------------------------------

@pytest.mark.parametrize("remove", [
    lambda root, server, port: server.PortDestroy(port),
    lambda root, server, port: root.ServerRemoveAll(),
])
def test_a_configuration_of_a_removed_port_raises_reference_error(root, server, port, emulator, remove):
    port.Layer2EthIISet()
    ipv4 = port.Layer3IPv4Set()
    remove(root, server, port)
    emulator.journal(clear=True)
    for call in (ipv4.IpGet, lambda: ipv4.IpSet("10.1.1.2/24"), lambda: ipv4.Resolve("10.0.0.1"),
                 lambda: ipv4.ResolveAsync("10.0.0.1"), ipv4.GetLoadweaverPort, ipv4.ServerGet, ipv4.PortGet):
        with pytest.raises(ReferenceError):
            call()
    assert sent(emulator) == []


def test_teardown_does_not_wait_for_a_pending_resolution(server, port, emulator, ipv4):
    emulator.no_reply("IPv4.ResolveIP")
    ipv4.ResolveAsync("10.0.0.1")
    emulator.wait_requests(1, "IPv4.ResolveIP")
    server.PortDestroy(port)  # waiting for the reply would hang here (the watchdog ends the run)
    emulator.wait_requests(1, "Port.Destroy")


def test_a_reply_arriving_after_its_configuration_went_is_harmless(server, emulator, link):
    emulator.reply("IPv4.ResolveIP", STR("00:00:00:00:00:01"), delay=HELD)
    emulator.reply("IPv4.ResolveIP", STR("00:00:00:00:00:02"), delay=HELD)
    first = server.PortCreate("trunk-1-1")
    first.Layer2EthIISet()
    first.Layer3IPv4Set().ResolveAsync("10.0.0.1")
    server.PortDestroy(first)
    second = server.PortCreate("trunk-1-2")
    second.Layer2EthIISet()
    ipv4 = second.Layer3IPv4Set()
    # The held replies leave in the order their requests came, so by the
    # time this one is back the first has reached the client and found no
    # one waiting for it.
    assert ipv4.Resolve("10.0.0.1") == "00:00:00:00:00:02"
    assert ipv4.Resolve("10.0.0.2") == MAC2
    assert [r.command for r in emulator.journal() if r.command in ("IPv4.ResolveIP", "Port.Destroy")] == [
        "IPv4.ResolveIP", "Port.Destroy", "IPv4.ResolveIP", "IPv4.ResolveIP"]


# ---- module functions -------------------------------------------------------

@pytest.mark.parametrize("text,ipv4_valid,layer3_valid", [
    ("10.0.0.1", True, True), ("::1", False, True), ("2001:db8::1", False, True),
    ("", False, False), ("10.0.0.1/24", False, False), ("host", False, False),
])
def test_is_valid_layer3_address_takes_ipv4_only(raw, text, ipv4_valid, layer3_valid):
    assert raw.IPv4Configuration_IsValidLayer3Address(text) is ipv4_valid
    assert raw.Layer3Configuration_IsValidLayer3Address(text) is layer3_valid


def test_module_functions_of_the_class(raw):
    functions = sorted(n[len("IPv4Configuration_"):] for n in dir(raw) if n.startswith("IPv4Configuration_"))
    assert functions == sorted([
        "IpSet", "IpGet", "NetmaskSet", "NetmaskGet", "GatewaySet", "GatewayGet", "Resolve", "ResolveAsync",
        "ProtocolArp", "ProtocolArpAsync", "ProtocolGratuitousArpRequest", "ProtocolGratuitousArpReply",
        "GetLoadweaverPort", "ServerGet", "IsValidLayer3Address", "ProtocolIcmpGet", "ProtocolDhcpGet", "ProtocolIgmpGet",
        "swigregister"])


@pytest.mark.parametrize("function,args,error,text", [
    ("IPv4Configuration_IpSet", (None,), ValueError,
     "invalid null reference in method 'IPv4Configuration_IpSet', argument 2 of type 'std::string const &'"),
    ("IPv4Configuration_Resolve", (5,), TypeError,
     "in method 'IPv4Configuration_Resolve', argument 2 of type 'std::string const &'"),
])
def test_argument_errors(raw, ipv4, function, args, error, text):
    with pytest.raises(error) as info:
        getattr(raw, function)(ipv4, *args)
    assert str(info.value) == text


def test_a_configuration_function_given_none_as_object_raises_type_error(raw):
    with pytest.raises(TypeError) as info:
        raw.IPv4Configuration_IpGet(None)
    assert str(info.value) == "in method 'IPv4Configuration_IpGet', argument 1 of type 'API::IPv4Configuration const *'"


@pytest.mark.parametrize("function,version", [
    ("IPv4Configuration_ResolveAsync", "2.2.0"), ("IPv4Configuration_ProtocolArpAsync", "2.2.0"),
    ("IPv4Configuration_ProtocolGratuitousArpRequest", "2.5.0"),
    ("IPv4Configuration_ProtocolGratuitousArpReply", "2.5.0"),
    ("LoadweaverPort_Layer3IPv4Set", "2.5.0"), ("LoadweaverPort_Layer3IPv4Get", "2.5.0"),
])
def test_documentation_gives_the_version_that_added_the_function(raw, function, version):
    doc = getattr(raw, function).__doc__
    assert "Added in version %s." % version in doc
    assert ("can neither be removed nor replaced" in doc) == function.endswith("Layer3IPv4Set")


@pytest.mark.parametrize("function", ["IPv4Configuration_GetLoadweaverPort", "IPv4Configuration_ServerGet",
                                      "IPv4Configuration_IsValidLayer3Address"])
def test_functions_without_documentation(raw, function):
    assert getattr(raw, function).__doc__ is None
    # The address check of the base, which accepts IPv6 too, keeps its text.
    assert "IPv4 or an IPv6 address" in raw.Layer3Configuration_IsValidLayer3Address.__doc__
