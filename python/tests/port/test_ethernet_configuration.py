"""The port's layer 2 slot and its Ethernet II configuration from Python:
the slot guards (their errors, nothing sent), the MAC address as the server
accepts or refuses it (the cache keeps the last accepted text), the
client-side encoding, the static address checks, and the handle of a
configuration whose port was removed. Requests are read back from the
emulator's journal."""

import pytest
from lwemu.codec import STR, L, pack_id
from slotguards import expect_guard


@pytest.fixture
def ethernet(port):
    return port.Layer2EthIISet()


def port_id(emulator):
    [port] = emulator.objects("Port")
    return pack_id(port["id"])


def description(mac):
    return "EthernetConfiguration: {\n  MAC: %s\n}\n" % mac


@pytest.mark.parametrize("prepare,call,message", [
    (lambda p: None, lambda p: p.Layer2EthIIGet(), "Layer 2 not set"),
    (lambda p: p.Layer2EthIISet(), lambda p: p.Layer2EthIISet(), "Layer 2 already set"),
])
def test_layer2_slot_guards_raise_config_errors_and_send_nothing(lw, port, emulator, prepare, call, message):
    expect_guard(lw, port, emulator, prepare, call, message)


def test_layer2_set_creates_once_and_get_returns_that_configuration(lw, port, emulator):
    emulator.journal(clear=True)
    ethernet = port.Layer2EthIISet()
    assert isinstance(ethernet, lw.EthernetConfiguration)
    with pytest.raises(lw.ConfigError):
        port.Layer2EthIISet()
    assert port.Layer2EthIIGet().this == ethernet.this
    assert emulator.journal() == []  # the MAC belongs to the port's server object


def test_new_configuration_has_no_mac_and_dix(raw, ethernet):
    assert (ethernet.AddressGet(), ethernet.MacGet(), ethernet.TypeGet()) == ("", "", raw.EthernetEncoding_DIX)
    assert raw.AbstractObject_DescriptionGet(ethernet) == description("(empty)")  # the tree prints an empty text so


@pytest.mark.parametrize("setter,text", [
    ("AddressSet", "00:11:22:33:44:55"),
    ("MacSet", "00:11:22:33:44:55"),
    ("MacSet", "0011.2233.44AA"),        # cached as given, though the server stores its own form
    ("AddressSet", "A0B1C2D3E4F5"),
])
def test_mac_set_sends_the_text_as_given_and_caches_it(raw, port, ethernet, emulator, setter, text):
    emulator.journal(clear=True)
    getattr(ethernet, setter)(text)
    assert [(r.command, r.args) for r in emulator.journal()] == [("Port.SetMAC", L(port_id(emulator), STR(text)))]
    assert ethernet.AddressGet() == ethernet.MacGet() == text
    assert raw.Layer2Configuration_AddressGet(ethernet) == text
    assert raw.AbstractObject_DescriptionGet(ethernet) == description(text)


@pytest.mark.parametrize("refused", ["not a mac", "", "00:11:22:33:44"])
def test_a_refused_mac_is_sent_unchecked_and_keeps_the_previous_text(lw, raw, port, ethernet, emulator, refused):
    ethernet.MacSet("00:11:22:33:44:55")
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        raw.Layer2Configuration_AddressSet(ethernet, refused)  # the base's function reaches the override
    assert info.value.getInfo() == refused
    assert [r.args for r in emulator.journal("Port.SetMAC")] == [L(port_id(emulator), STR(refused))]
    assert ethernet.MacGet() == "00:11:22:33:44:55"


def test_a_server_error_on_mac_set_reaches_the_caller_and_keeps_the_cache(lw, ethernet, emulator):
    emulator.reply_error("Port.SetMAC", "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError) as info:
        ethernet.AddressSet("00:11:22:33:44:55")
    assert info.value.getInfo() == "refused"
    assert ethernet.AddressGet() == ""


@pytest.mark.parametrize("value", [0, 1, 7, -1, 2 ** 31 - 1, -(2 ** 31)])
def test_encoding_is_stored_unchecked_and_never_sent(ethernet, emulator, value):
    emulator.journal(clear=True)
    ethernet.TypeSet(value)
    assert ethernet.TypeGet() == value
    assert emulator.journal() == []


@pytest.mark.parametrize("value,error", [(2 ** 31, OverflowError), ("DIX", TypeError), (None, TypeError)])
def test_encoding_outside_signed_32_bits_is_refused(ethernet, value, error):
    with pytest.raises(error):
        ethernet.TypeSet(value)
    assert ethernet.TypeGet() == 1


@pytest.mark.parametrize("text,valid", [
    ("00:11:22:33:44:55", True), ("0:1:2:a:b:c", True), ("00-11.22:33-44.55", True),
    ("0011.2233.4455", True), ("0011-2233:4455", True), ("A0B1C2D3E4F5", True), ("AA:bb:Cc:dd:EE:ff", True),
    ("00:11:22:33:44", False), ("00:11:22:33:44:55:66", False), ("00AA:BBCCDDEE", False),
    ("00:11:22:33:44:5g", False), (" 00:11:22:33:44:55", False), ("00:11:22:33:44:55 ", False),
    ("", False), ("000:11:22:33:44:55", False), ("001122334455a", False), ("00::11:22:33:44:55", False),
])
def test_is_valid_mac_address(raw, text, valid):
    assert raw.EthernetConfiguration_IsValidMacAddress(text) is valid


@pytest.mark.parametrize("text,valid", [
    ("192.168.1.1", True), ("2001:db8:0:0:0:0:0:1", True), ("::1", True),
    ("host", False), ("", False), ("192.168.1.1/24", False),
])
def test_is_valid_layer3_address_never_raises(raw, text, valid):
    assert raw.Layer3Configuration_IsValidLayer3Address(text) is valid


def test_port_get_through_the_base(raw, port, ethernet):
    assert raw.Layer2Configuration_PortGet(ethernet).this == port.this


@pytest.mark.parametrize("remove", [
    lambda root, server, port: server.PortDestroy(port),
    lambda root, server, port: root.ServerRemoveAll(),
])
def test_a_configuration_of_a_removed_port_raises_reference_error(root, server, port, emulator, remove):
    ethernet = port.Layer2EthIISet()
    ethernet.MacSet("00:11:22:33:44:55")
    remove(root, server, port)
    emulator.journal(clear=True)
    for call in (lambda: ethernet.MacGet(), lambda: ethernet.MacSet("00:11:22:33:44:66"),
                 lambda: ethernet.TypeGet(), lambda: ethernet.PortGet()):
        with pytest.raises(ReferenceError):
            call()
    assert emulator.journal("Port.SetMAC") == []


@pytest.mark.parametrize("function", ["LoadweaverPort_Layer2EthIISet", "LoadweaverPort_Layer2EthIIGet"])
def test_slot_documentation_gives_the_version_and_the_set_says_it_is_final(raw, function):
    doc = getattr(raw, function).__doc__
    assert "Added in version 2.5.0." in doc
    assert ("can neither be removed nor replaced" in doc) == function.endswith("Set")
