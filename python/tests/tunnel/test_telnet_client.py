"""Telnet clients against the emulated server (whose telnet server echoes):
what is kept and what is asked each time, the address and port checks made
before anything is sent on IPv4 and IPv6 ports, a session, and teardown."""

import pytest
from lwemu.codec import I32


def telnet_commands(emulator):
    return [r.command for r in emulator.journal(clear=True) if r.command and r.command.startswith("Telnet.")]


@pytest.fixture(params=["IPv4", "IPv6"])
def family(request):
    return request.param


@pytest.fixture
def port(server, family):
    port = server.PortCreate("trunk-1-2")
    port.Layer2EthIISet()
    getattr(port, "Layer3%sSet" % family)()
    return port


@pytest.fixture
def telnet(port):
    return port.ProtocolTelnetClientAdd()


GOOD = {"IPv4": "10.0.0.1", "IPv6": "2001:DB8::1"}


# (getter, setter, value): asked once, then kept; a set value is kept as set
CACHING = [
    ("RemotePortGet", "RemotePortSet", 70000),
    ("LocalPortGet", "LocalPortSet", 4000),
    ("RemoteAddressGet", "RemoteAddressSet", None),
]


@pytest.mark.parametrize("getter,setter,value", CACHING, ids=[c[0] for c in CACHING])
def test_caching(emulator, family, telnet, getter, setter, value):
    value = GOOD[family] if value is None else value
    telnet_commands(emulator)
    first = getattr(telnet, getter)()
    asked = telnet_commands(emulator)
    if getter == "RemoteAddressGet":  # "" is not kept: asked every time
        assert first == ""
        getattr(telnet, getter)()
        assert len(telnet_commands(emulator)) == 1
    else:
        assert asked == ["Telnet.Client.Get" + getter[:-3]]
        assert getattr(telnet, getter)() == first
        assert telnet_commands(emulator) == []
    getattr(telnet, setter)(value)
    assert len(telnet_commands(emulator)) == 1
    assert getattr(telnet, getter)() == value
    assert telnet_commands(emulator) == []


def test_defaults_of_the_emulated_server(telnet):
    assert telnet.RemotePortGet() == 23
    assert telnet.LocalPortGet() == 32687


@pytest.mark.parametrize("setter,value,message", [
    ("RemotePortSet", 0, "Invalid config: 0"),
    ("LocalPortSet", -1, "Invalid config: -1"),
])
def test_ports_below_one_are_refused_before_sending(lw, emulator, telnet, setter, value, message):
    telnet_commands(emulator)
    with pytest.raises(lw.ConfigError) as raised:
        getattr(telnet, setter)(value)
    assert message in str(raised.value)
    assert telnet_commands(emulator) == []


BAD_ADDRESSES = {"IPv4": ["", "10.0.0", "2001:db8::1", "host"], "IPv6": ["", "10.0.0.1", "2001:db8::1/64", "host"]}


def test_addresses_are_checked_by_the_ports_family(lw, emulator, family, telnet):
    telnet.RemoteAddressSet(GOOD[family])
    telnet_commands(emulator)
    for bad in BAD_ADDRESSES[family]:
        with pytest.raises(lw.ConfigError) as raised:
            telnet.RemoteAddressSet(bad)
        assert "Bad %s address" % family in str(raised.value)
    assert telnet_commands(emulator) == []
    assert telnet.RemoteAddressGet() == GOOD[family]  # as set, letter case kept


def test_refused_set_keeps_the_old_value(lw, emulator, family, telnet):
    telnet.RemoteAddressSet(GOOD[family])
    emulator.reply_error("Telnet.Client.SetRemoteAddress", "BadIPAddress", "no")
    with pytest.raises(lw.ConfigError):
        telnet.RemoteAddressSet({"IPv4": "10.0.0.2", "IPv6": "2001:db8::2"}[family])
    telnet_commands(emulator)
    assert telnet.RemoteAddressGet() == GOOD[family]
    assert telnet_commands(emulator) == []


def test_session_echo_state_and_counters(lw, emulator, family, telnet):
    with pytest.raises(lw.ConfigError):
        telnet.Open()  # no address yet
    for call in (lambda: telnet.Send("x"), telnet.Receive):
        with pytest.raises(lw.ConfigError):
            call()  # no session
    telnet.RemoteAddressSet(GOOD[family])
    assert telnet.ConnectionStateGet() == 1
    telnet.Open()
    assert telnet.ConnectionStateGet() == 5
    with pytest.raises(lw.InProgressError):
        telnet.RemotePortSet(24)
    telnet.Send("show version\n")
    telnet.Send("é")
    assert telnet.Receive() == "show version\né"
    assert telnet.Receive() == ""
    assert "RxBytes: 15" in telnet.DescriptionGet() and "TxBytes: 15" in telnet.DescriptionGet()
    telnet.Close()
    assert telnet.ConnectionStateGet() == 1
    emulator.reply("Telnet.Client.GetConnectionState", I32(12))
    assert telnet.ConnectionStateGet() == 12  # passed on unchanged


def test_close_and_remove_never_raise(emulator, port, telnet):
    emulator.drop_commands("Telnet.Client.Close", "Telnet.Client.Destroy")
    telnet.Close()
    port.ProtocolTelnetClientRemove(telnet)
    assert list(port.ProtocolTelnetClientGet()) == []


def test_without_layer3_the_new_server_object_is_destroyed(lw, emulator, server):
    port = server.PortCreate("trunk-1-3")
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as raised:
        port.ProtocolTelnetClientAdd()
    assert "Layer 3 not set" in str(raised.value)
    emulator.wait_requests(1, "Telnet.Client.Destroy")
    assert telnet_commands(emulator) == ["Telnet.Client.Create", "Telnet.Client.Destroy"]
    assert emulator.objects("TelnetClient") == []
    assert list(port.ProtocolTelnetClientGet()) == []
