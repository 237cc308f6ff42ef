"""The port's layer 3 slot as IPv6 and the IPv6 configuration from Python:
the slot guards (their errors, nothing sent), what creating it sends, the
prefix split of manual addresses, the local gateway check and the empty
gateway reply, stateless autoconfiguration with and without a router
(synchronous, started and collected), neighbour resolution and source
selection, the description, the handle of a configuration whose port was
removed, and a teardown that leaves a started autoconfiguration behind.
Requests are read back from the emulator's journal."""

import pytest
from lwemu.codec import I32, L, STR, pack_id
from slotguards import expect_guard, expect_refused_create_leaves_the_slot_empty, layer3_guards

MAC = "00:11:22:33:44:55"
LINK_LOCAL = "fe80:0000:0000:0000:0211:22ff:fe33:4455"
ROUTER = {"address": "fe80::1", "mac": "00:aa:00:00:00:01", "prefix": "2001:db8:1::/64"}
ROUTER_TEXT = "fe80:0000:0000:0000:0000:0000:0000:0001/64"
STATELESS = "2001:0db8:0001:0000:0211:22ff:fe33:4455/64"
UNSPECIFIED = "0000:0000:0000:0000:0000:0000:0000:0000"
NEIGHBOUR, NEIGHBOUR_MAC = "2001:db8:1::9", "00:aa:bb:cc:dd:ee"


@pytest.fixture
def link():
    """The emulated link (routers, neighbours); tests override it."""
    return {}


@pytest.fixture
def server(root, emulator, link):
    if link:
        emulator.reset(**link)
    return root.ServerAdd("127.0.0.1", emulator.port)


@pytest.fixture
def ethernet(port):
    ethernet = port.Layer2EthIISet()
    ethernet.MacSet(MAC)
    return ethernet


@pytest.fixture
def ipv6(port, ethernet, emulator):
    ipv6 = port.Layer3IPv6Set()
    emulator.journal(clear=True)
    return ipv6


def only_id(emulator, cls):
    [obj] = emulator.objects(cls)
    return pack_id(obj["id"])


def sent(emulator, command=None):
    """(command, arguments after the IPv6 object's identifier) of each
    request, checking that the identifier is the IPv6 object's."""
    ipv6_id = only_id(emulator, "IPv6")
    out = []
    for request in emulator.journal(command):
        assert request.args.items[0] == ipv6_id, request
        out.append((request.command, L(*request.args.items[1:])))
    return out


# -- the slot -----------------------------------------------------------------

@pytest.mark.parametrize("prepare,call,message", layer3_guards("IPv6"))
def test_layer3_slot_guards_raise_config_errors_and_send_nothing(lw, port, emulator, prepare, call, message):
    expect_guard(lw, port, emulator, prepare, call, message)


def test_set_creates_the_server_object_once_and_get_returns_it(lw, port, emulator):
    port.Layer2EthIISet()
    emulator.journal(clear=True)
    ipv6 = port.Layer3IPv6Set()
    assert isinstance(ipv6, lw.IPv6Configuration)
    assert [(r.command, r.args) for r in emulator.journal()] == [
        ("IPv6.AddIPv6Protocol", L(only_id(emulator, "Port")))]
    with pytest.raises(lw.ConfigError):
        port.Layer3IPv6Set()
    assert port.Layer3IPv6Get().this == ipv6.this
    assert ipv6.PortGet().this == port.this
    assert len(emulator.journal("IPv6.AddIPv6Protocol")) == 1


def test_a_refused_creation_leaves_the_slot_empty_and_a_later_set_tries_again(lw, port, emulator):
    expect_refused_create_leaves_the_slot_empty(lw, port, emulator, "IPv6")


# -- manual addresses -----------------------------------------------------------

@pytest.mark.parametrize("text,address,prefix", [
    ("2001:db8::1/48", "2001:db8::1", 48),
    ("2001:db8::1", "2001:db8::1", 64),
    ("2001:DB8::1/07", "2001:DB8::1", 7),           # case kept, leading zero read as decimal
    ("2001:db8::1/0", "2001:db8::1", 0),
    ("2001:db8::1/128", "2001:db8::1/128", 64),     # three digits never split
    ("::ffff:10.0.0.1/96", "::ffff:10.0.0.1/96", 64),  # nor a dotted tail
    ("/64", "", 64),
    ("not an address", "not an address", 64),       # no local check: the server refuses
])
def test_manual_add_splits_the_prefix_suffix_and_sends_the_rest_unchecked(lw, ipv6, emulator, text, address,
                                                                          prefix):
    try:
        ipv6.IpManualAdd(text)
    except lw.ConfigError as error:  # the server's refusal, translated
        assert error.getInfo() == address
    assert sent(emulator) == [("IPv6.AddManualIP", L(STR(address), I32(prefix)))]


def test_manual_addresses_come_back_in_the_servers_full_form(lw, ipv6, emulator):
    ipv6.IpManualAdd("2001:db8::1/48")
    ipv6.IpManualAdd("2001:DB8::2")
    assert list(ipv6.IpManualGet()) == ["2001:0db8:0000:0000:0000:0000:0000:0001/48",
                                        "2001:0db8:0000:0000:0000:0000:0000:0002/64"]
    assert isinstance(ipv6.IpManualGet(), lw.StringList)
    ipv6.IpManualRemove("2001:db8::1")
    assert list(ipv6.IpManualGet()) == ["2001:0db8:0000:0000:0000:0000:0000:0002/64"]
    ipv6.IpManualClear()
    assert list(ipv6.IpManualGet()) == []
    assert [c for c, _ in sent(emulator)] == [
        "IPv6.AddManualIP", "IPv6.AddManualIP", "IPv6.GetManualIPs", "IPv6.GetManualIPs",
        "IPv6.RemoveManualIP", "IPv6.GetManualIPs", "IPv6.ClearManualIPs", "IPv6.GetManualIPs"]


def test_manual_remove_sends_the_text_whole_suffix_included(lw, ipv6, emulator):
    ipv6.IpManualAdd("2001:db8::1/64")
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError):  # the server takes no suffix here
        ipv6.IpManualRemove("2001:db8::1/64")
    assert sent(emulator) == [("IPv6.RemoveManualIP", L(STR("2001:db8::1/64")))]
    assert len(ipv6.IpManualGet()) == 1


def test_the_other_address_lists_and_the_link_local_address(ipv6, emulator):
    assert (list(ipv6.IpStatelessGet()), list(ipv6.IpDhcpGet()), list(ipv6.GatewayAdvertisedGet())) == ([], [], [])
    assert ipv6.IpLinkLocalGet() == LINK_LOCAL  # the modified EUI-64 of the MAC
    assert [c for c, args in sent(emulator) if args == L()] == [
        "IPv6.GetStatelessIPs", "IPv6.GetDHCPIPs", "IPv6.GetRouters", "IPv6.GetLinkLocalIP"]


# -- gateway ----------------------------------------------------------------------

@pytest.mark.parametrize("text", ["fe80::1/64", "", "10.0.0.1", "fe80::g", " fe80::1", "fe80::1%eth0"])
def test_gateway_set_refuses_what_is_no_ipv6_address_and_sends_nothing(lw, ipv6, emulator, text):
    with pytest.raises(lw.ConfigError) as info:
        ipv6.GatewaySet(text)
    message = "Bad IP address: " + text if text else "Bad IP address"  # no information, no ": "
    assert (info.value.getMessage(), info.value.getInfo()) == (message, text)
    assert emulator.journal() == []


def test_gateway_is_sent_as_written_and_read_from_the_server(ipv6, emulator):
    assert ipv6.GatewayGet() == UNSPECIFIED  # the server answers an empty text before any is set
    ipv6.GatewaySet("FE80::1")
    assert ipv6.GatewayGet() == "fe80:0000:0000:0000:0000:0000:0000:0001"
    assert sent(emulator) == [("IPv6.GetGateway", L()), ("IPv6.SetGateway", L(STR("FE80::1"))),
                              ("IPv6.GetGateway", L())]


@pytest.mark.parametrize("reply,returned", [("", UNSPECIFIED), ("fe80::abc", "fe80::abc"), ("::", "::")])
def test_gateway_get_replaces_only_the_empty_reply(ipv6, emulator, reply, returned):
    emulator.reply("IPv6.GetGateway", STR(reply))
    assert ipv6.GatewayGet() == returned


# -- stateless autoconfiguration --------------------------------------------------

@pytest.mark.parametrize("link", [{"routers": [ROUTER]}])
def test_autoconfiguration_with_a_router_learns_its_prefix_and_the_router(ipv6, emulator):
    ipv6.StatelessAutoconfiguration()
    assert list(ipv6.IpStatelessGet()) == [STATELESS]
    assert list(ipv6.GatewayAdvertisedGet()) == [ROUTER_TEXT]
    assert list(ipv6.IpManualGet()) == []
    assert sent(emulator, "IPv6.StatelessAutoconfiguration") == [("IPv6.StatelessAutoconfiguration", L())]


def test_autoconfiguration_without_a_router_raises_and_adds_nothing(lw, ipv6, emulator):
    with pytest.raises(lw.RouterSolicitationFailed):
        ipv6.StatelessAutoconfiguration()
    assert list(ipv6.IpStatelessGet()) == []
    assert list(ipv6.GatewayAdvertisedGet()) == []


@pytest.mark.parametrize("link", [{"routers": [ROUTER]}])
def test_started_autoconfiguration_is_sent_once_and_collected_once(ipv6, emulator):
    ipv6.StatelessAutoconfigurationAsync()
    ipv6.StatelessAutoconfigurationAsync()
    assert ipv6.IpLinkLocalGet() == LINK_LOCAL  # the started request's reply has arrived by now
    ipv6.StatelessAutoconfigurationAsync()      # still uncollected: nothing is sent
    ipv6.StatelessAutoconfiguration()           # collects it, sends nothing
    assert len(emulator.journal("IPv6.StatelessAutoconfiguration")) == 1
    assert list(ipv6.IpStatelessGet()) == [STATELESS]
    ipv6.StatelessAutoconfiguration()           # nothing pending: a fresh request
    assert len(emulator.journal("IPv6.StatelessAutoconfiguration")) == 2


@pytest.mark.parametrize("link", [{"routers": [ROUTER]}])
def test_a_started_autoconfiguration_still_running_is_waited_for(ipv6, emulator):
    emulator.delay("IPv6.StatelessAutoconfiguration", 0.3)
    ipv6.StatelessAutoconfigurationAsync()
    ipv6.StatelessAutoconfiguration()
    assert list(ipv6.IpStatelessGet()) == [STATELESS]
    assert len(emulator.journal("IPv6.StatelessAutoconfiguration")) == 1


def test_a_started_autoconfiguration_raises_its_error_once_when_collected(lw, ipv6, emulator):
    ipv6.StatelessAutoconfigurationAsync()  # no router: the server refuses, later
    with pytest.raises(lw.RouterSolicitationFailed):
        ipv6.StatelessAutoconfiguration()
    assert len(emulator.journal("IPv6.StatelessAutoconfiguration")) == 1
    emulator.reply("IPv6.StatelessAutoconfiguration")
    ipv6.StatelessAutoconfiguration()  # sent afresh, and this time accepted
    assert len(emulator.journal("IPv6.StatelessAutoconfiguration")) == 2


def test_a_command_the_server_does_not_offer_fails_when_collected(lw, root, emulator):
    emulator.drop_commands("IPv6.StatelessAutoconfiguration")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    port.Layer2EthIISet()
    ipv6 = port.Layer3IPv6Set()
    ipv6.StatelessAutoconfigurationAsync()  # raises nothing about the outcome
    with pytest.raises(lw.TechnicalError) as info:
        ipv6.StatelessAutoconfiguration()
    assert info.value.getInfo() == "UnknownCommand (IPv6.StatelessAutoconfiguration)"
    with pytest.raises(lw.TechnicalError):  # the handle was emptied: this one tries by itself
        ipv6.StatelessAutoconfiguration()
    assert emulator.journal("IPv6.StatelessAutoconfiguration") == []


# -- neighbours and source selection ----------------------------------------------

@pytest.mark.parametrize("link", [{"routers": [ROUTER], "neighbours": {NEIGHBOUR: NEIGHBOUR_MAC}}])
def test_resolve_and_neighbour_discovery_send_the_text_unchanged(ipv6, emulator):
    assert ipv6.Resolve("2001:DB8:1::9") == NEIGHBOUR_MAC
    assert ipv6.Resolve(NEIGHBOUR) == NEIGHBOUR_MAC            # from the server's cache
    assert ipv6.NeighborDiscovery(NEIGHBOUR) == NEIGHBOUR_MAC  # always an exchange
    assert ipv6.NeighborDiscovery("fe80::1") == "00:aa:00:00:00:01"
    assert sent(emulator) == [("IPv6.Resolve", L(STR("2001:DB8:1::9"))), ("IPv6.Resolve", L(STR(NEIGHBOUR))),
                              ("IPv6.NeighborDiscovery", L(STR(NEIGHBOUR))),
                              ("IPv6.NeighborDiscovery", L(STR("fe80::1")))]
    [obj] = emulator.objects("IPv6")
    assert obj["data"]["exchanges"] == 3


@pytest.mark.parametrize("call,text,error", [
    ("Resolve", "2001:db8:1::7", "AddressResolutionFailed"),
    ("NeighborDiscovery", "2001:db8:1::7", "AddressResolutionFailed"),
    ("NeighborDiscovery", "fe80::1/64", "ConfigError"),      # no local check: the server refuses the suffix
    ("Resolve", "ff02::1", "ConfigError"),                    # InvalidDestination
    ("SelectSourceAddressFor", "nowhere", "ConfigError"),
])
def test_neighbour_operations_leave_the_checks_to_the_server(lw, ipv6, emulator, call, text, error):
    with pytest.raises(getattr(lw, error)) as info:
        getattr(ipv6, call)(text)
    assert info.value.getInfo() == text
    [(command, args)] = sent(emulator)
    assert args == L(STR(text))


@pytest.mark.parametrize("link", [{"routers": [ROUTER]}])
@pytest.mark.parametrize("destination,source", [
    ("fe80::2", LINK_LOCAL),
    ("2001:db8:9::1", "2001:0db8:0009:0000:0000:0000:0000:0005"),  # longest matching prefix
    ("2001:db8:1::1", STATELESS[:-3]),
    ("2001:db8:9::5", "2001:0db8:0009:0000:0000:0000:0000:0005"),  # the same address
])
def test_source_selection_is_the_servers_answer(ipv6, emulator, destination, source):
    ipv6.StatelessAutoconfiguration()
    ipv6.IpManualAdd("2001:db8:9::5")
    emulator.journal(clear=True)
    assert ipv6.SelectSourceAddressFor(destination) == source
    assert sent(emulator) == [("IPv6.SelectSourceAddress", L(STR(destination)))]


# -- checks, description, documentation --------------------------------------------

@pytest.mark.parametrize("text,valid", [
    ("::1", True), ("fe80::1", True), ("2001:db8:0:0:0:0:0:1", True),
    ("10.0.0.1", False), ("fe80::1/64", False), ("", False), ("host", False),
])
def test_is_valid_layer3_address_takes_ipv6_only_and_never_raises(raw, text, valid):
    assert raw.IPv6Configuration_IsValidLayer3Address(text) is valid


def test_description_asks_the_server_for_each_attribute_in_name_order(raw, ipv6, emulator):
    ipv6.IpManualAdd("2001:db8::1/48")
    ipv6.IpManualAdd("2001:db8::2")
    emulator.journal(clear=True)
    assert raw.AbstractObject_DescriptionGet(ipv6) == (
        "IPv6Configuration: {\n"
        "  AdvertisedGateways: (empty)\n"
        "  DHCPIP: (empty)\n"
        "  LinkLocalIP: %s\n"
        "  ManualGateway: %s\n"
        "  ManualIP: 2001:0db8:0000:0000:0000:0000:0000:0001/48, 2001:0db8:0000:0000:0000:0000:0000:0002/64\n"
        "  StatelessIP: (empty)\n"
        "}\n" % (LINK_LOCAL, UNSPECIFIED))
    assert [c for c, _ in sent(emulator)] == [
        "IPv6.GetRouters", "IPv6.GetDHCPIPs", "IPv6.GetLinkLocalIP", "IPv6.GetGateway", "IPv6.GetManualIPs",
        "IPv6.GetStatelessIPs"]


@pytest.mark.parametrize("function,says", [
    ("IPv6Configuration_IpManualAdd", ["Added in version 2.1.0.", "64"]),
    ("IPv6Configuration_IpManualRemove", ["Added in version 2.1.0.", "No prefix suffix"]),
    ("IPv6Configuration_IpManualClear", ["Added in version 2.1.0."]),
    ("IPv6Configuration_GatewayAdvertisedGet", ["Added in version 2.1.0."]),
    ("IPv6Configuration_StatelessAutoconfigurationAsync", ["Added in version 2.3.0."]),
    ("IPv6Configuration_IpLinkLocalGet", ["fe80::/64", "EUI-64"]),
    ("IPv6Configuration_SelectSourceAddressFor", ["RFC 6724, section 5"]),
    ("IPv6Configuration_GatewaySet", None),
    ("IPv6Configuration_GatewayGet", None),
    ("IPv6Configuration_IsValidLayer3Address", None),
    ("LoadweaverPort_Layer3IPv6Set", ["Added in version 2.5.0.", "can neither be removed nor replaced"]),
    ("LoadweaverPort_Layer3IPv6Get", ["Added in version 2.5.0."]),
])
def test_documentation(raw, function, says):
    doc = getattr(raw, function).__doc__
    if says is None:
        assert doc is None
    else:
        for text in says:
            assert text in doc


def test_the_prefix_split_has_no_python_function(raw):
    assert not hasattr(raw, "IPv6Configuration_GetIPv6AddressWithoutNetmask")


# -- teardown ----------------------------------------------------------------------

@pytest.mark.parametrize("remove", [
    lambda root, server, port: server.PortDestroy(port),
    lambda root, server, port: root.ServerRemoveAll(),
])
def test_a_configuration_of_a_removed_port_raises_reference_error(root, server, port, ethernet, emulator, remove):
    ipv6 = port.Layer3IPv6Set()
    remove(root, server, port)
    emulator.wait_requests(1, "Port.Destroy")   # not awaited by the removal
    emulator.journal(clear=True)
    for call in (lambda: ipv6.IpManualGet(), lambda: ipv6.IpManualAdd("2001:db8::1"),
                 lambda: ipv6.StatelessAutoconfigurationAsync(), lambda: ipv6.GatewaySet("fe80::1"),
                 lambda: ipv6.PortGet()):
        with pytest.raises(ReferenceError):
            call()
    assert emulator.journal() == []


def test_teardown_sends_nothing_of_the_configurations_own(server, port, ethernet, emulator):
    port.Layer3IPv6Set()
    emulator.journal(clear=True)
    server.PortDestroy(port)
    assert [r.command for r in emulator.wait_requests(1)] == ["Port.Destroy"]
    assert emulator.objects("IPv6") == []


def test_teardown_drops_a_started_autoconfiguration_that_never_answers(server, port, ethernet, emulator):
    ipv6 = port.Layer3IPv6Set()
    emulator.no_reply("IPv6.StatelessAutoconfiguration")
    ipv6.StatelessAutoconfigurationAsync()
    server.PortDestroy(port)  # would hang here if the teardown waited for the reply
    emulator.wait_requests(1, "Port.Destroy")
    assert server.PortCreate("trunk-1-3").MDLGet() == 1514  # the connection goes on


@pytest.mark.parametrize("link", [{"routers": [ROUTER]}])
@pytest.mark.parametrize("script", [
    lambda emulator: emulator.delay("IPv6.StatelessAutoconfiguration", 0.2),
    lambda emulator: emulator.reply_error("IPv6.StatelessAutoconfiguration", "RouterSolicitationFailed", "late",
                                          delay=0.2),
])
def test_a_late_reply_after_teardown_is_harmless(server, port, ethernet, emulator, script):
    ipv6 = port.Layer3IPv6Set()
    script(emulator)
    ipv6.StatelessAutoconfigurationAsync()
    server.PortDestroy(port)
    other = server.PortCreate("trunk-1-3")
    other.Layer2EthIISet()
    other_ipv6 = other.Layer3IPv6Set()
    # Answered after the dropped reply (a longer hold on the same
    # connection), so that reply has reached the client by the time this
    # call returns.
    emulator.delay("IPv6.GetManualIPs", 0.6)
    assert list(other_ipv6.IpManualGet()) == []
    other_ipv6.StatelessAutoconfiguration()  # nothing pending here: its own request
    assert len(emulator.journal("IPv6.StatelessAutoconfiguration")) == 2
