"""A port's capabilities from Python: the defaults by server version, series
and interface type, their merge with the server's own records, the build
done once per port, the look-ups by name, and the errors of a failed build.
The appliance series set is replaced through the test-support module, as a
C++ program would set it."""

import pytest
from lwemu.handlers.server import DEFAULT_SERVICE

APPLIANCE = "EM-9X"

# The booleans the port adds, in its order, and the integer after them.
BOOLEANS = ["IPv4", "IPv6", "Tx.Latency", "Rx.Latency.Basic", "Rx.Latency.Distribution",
            "Rx.Latency.Distribution.OverTime", "Combine.L4Checksum.TxTimestamp", "Tx.OutOfSequence",
            "Rx.OutOfSequence.Basic", "PacketDump", "Scenario.Stop", "Scenario.LiveResultUpdates"]

USB = [{"type": "usb", "link": "online", "mac": "aa:bb:00:00:00:01", "vendor": "V", "product": "P",
        "interfaces": [{}]}]


@pytest.fixture
def appliance(lwtest):
    lwtest.ApplianceSeriesReplace(APPLIANCE + "\nEM-8X\nEM-7X")
    yield
    lwtest.ApplianceSeriesReplace("")


def service(version, series="EM-2000"):
    return dict(DEFAULT_SERVICE, version=version, series=series)


def value(capability):
    v = capability.ValueGet()
    return (v.BooleanGet, v.IntegerGet, v.StringGet)[v.TypeGet()]()


def listed(port):
    return [(c.NameGet(), value(c)) for c in port.CapabilityListGet()]


def defaults(stacking, false=()):
    return [(name, name not in false) for name in BOOLEANS] + [("Vlan.Stacking", stacking)]


@pytest.mark.parametrize("version,series,interface,stacking,false", [
    ("2.21.0", "EM-2000", "trunk-1-1", 4, ()),
    ("2.20.0", "EM-2000", "nontrunk-1", 4, ()),
    ("2.19.9", "EM-2000", "trunk-1-1", 4, ("Rx.Latency.Distribution.OverTime",)),
    ("2.17.99", "EM-2000", "trunk-1-1", 4, ("Rx.Latency.Distribution.OverTime",)),
    ("2.17.98", "EM-2000", "trunk-1-1", 4, ("Rx.Latency.Distribution.OverTime", "Scenario.Stop")),
    ("2.8.3", "EM-2000", "trunk-1-1", 4, ("Rx.Latency.Distribution.OverTime", "PacketDump", "Scenario.Stop")),
    ("2.2.0", "EM-2000", "nontrunk-1", 1, ("Rx.Latency.Distribution.OverTime", "PacketDump", "Scenario.Stop")),
    ("3.0.0", "em-9x", "usb-1", 4, ()),  # series compared exactly
    ("2.10.0", APPLIANCE, "trunk-1-1", 2,
     ("Rx.Latency.Distribution.OverTime", "Combine.L4Checksum.TxTimestamp", "Scenario.Stop")),
    ("2.10.0", APPLIANCE, "nontrunk-1", 3,
     ("Rx.Latency.Distribution.OverTime", "Combine.L4Checksum.TxTimestamp", "Scenario.Stop")),
    ("2.10.0", APPLIANCE, "usb-1", 0,
     ("Rx.Latency.Distribution.OverTime", "Combine.L4Checksum.TxTimestamp", "Scenario.Stop")),
    ("2.2.5", APPLIANCE, "usb-1", 1,
     ("Rx.Latency.Distribution.OverTime", "Combine.L4Checksum.TxTimestamp", "PacketDump", "Scenario.Stop")),
    ("2.5", "EM-2000", "trunk-1-1", 1,  # no two dots: read as 2.0.0
     ("Rx.Latency.Distribution.OverTime", "PacketDump", "Scenario.Stop")),
])
def test_defaults_by_version_series_and_interface_type_without_the_server_list(
        root, emulator, appliance, version, series, interface, stacking, false):
    config = {"service": service(version, series)}
    if interface.startswith("usb"):
        config["equipment"] = USB
    emulator.reset(**config)
    emulator.drop_commands("Port.CapabilitiesGet")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate(interface)
    assert listed(port) == defaults(stacking, false)
    assert port.CapabilityIsSupported("Vlan.Stacking") == (stacking > 0)
    assert emulator.journal("Port.CapabilitiesGet") == []


def test_server_records_come_first_and_defaults_fill_only_missing_ids_of_their_kind(root, emulator):
    emulator.reset(service=service("2.21.0"), capabilities={
        "booleans": [[1, False, "server IPv4", "1.5.0"], [170, True, "a newer one", "3.0.0"]],
        "integers": [[2, 0, "IPv6 as a number", "2.0.0"]],   # another kind: boolean 2 still added
        "strings": [[120, "", "restart", "2.1.0"], [104, "yes", "over time", "2.20.0"]]})
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-1")
    assert listed(port) == (
        [("IPv4", False), ("UNKNOWN", True)] + [(name, True) for name in BOOLEANS[1:]]
        + [("IPv6", 0), ("Vlan.Stacking", 4), ("Tcp.Restart", ""), ("Rx.Latency.Distribution.OverTime", "yes")])
    first = port.CapabilityGetByName("IPv4")
    assert (first.CapabilityDescriptionGet(), first.VersionAddedGet()) == ("server IPv4", "1.5.0")
    unknown = port.CapabilityListGet()[1]
    assert unknown.CapabilityDescriptionGet() == "a newer one"
    added = port.CapabilityGetByName("IPv6")  # the first named so: the boolean the port added
    assert (value(added), added.CapabilityDescriptionGet(), added.VersionAddedGet()) == (
        True, "True when IPv6 traffic is supported", "2.0.0")
    assert [port.CapabilityIsSupported(n) for n in ("IPv4", "UNKNOWN", "Tcp.Restart", "IPv6")] == [
        False, True, False, True]


def test_two_records_of_one_id_give_two_capabilities_and_the_name_finds_the_first(root, emulator):
    emulator.reset(capabilities={"booleans": [[1, False, "first", "2.0.0"], [1, True, "second", "2.0.0"]],
                                 "integers": [], "strings": []})
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-1")
    assert [c.NameGet() for c in port.CapabilityListGet()][:3] == ["IPv4", "IPv4", "IPv6"]
    assert port.CapabilityGetByName("IPv4").CapabilityDescriptionGet() == "first"


def test_the_list_is_built_once_and_later_calls_send_nothing(server, emulator):
    port = server.PortCreate("trunk-1-1")
    emulator.journal(clear=True)
    first = [c.this for c in port.CapabilityListGet()]
    built = [r.command for r in emulator.journal(clear=True)]
    assert built.count("Port.CapabilitiesGet") == 1
    assert [c.this for c in port.CapabilityListGet()] == first
    assert port.CapabilityGetByName("IPv4").this == first[0]
    assert port.CapabilityIsSupported("PacketDump") is True
    assert emulator.journal() == []
    # Another port builds its own list.
    server.PortCreate("trunk-1-2").CapabilityListGet()
    assert len(emulator.journal("Port.CapabilitiesGet")) == 1


@pytest.mark.parametrize("name", ["ipv4", "IPv4 ", "", "Vlan.stacking", "UNKNOWN"])
def test_a_name_no_capability_has(lw, server, name):
    port = server.PortCreate("trunk-1-1")
    with pytest.raises(lw.ConfigError) as info:
        port.CapabilityGetByName(name)
    assert info.value.getInfo() == "Capability %s is not available!" % name
    assert port.CapabilityIsSupported(name) is False


@pytest.mark.parametrize("scripted", ["version", "refusal"])
def test_a_failed_build_leaves_nothing_and_the_next_call_builds_again(lw, root, emulator, scripted):
    if scripted == "version":
        emulator.reset(service=service("2.21.0-rc1"))
        error = RuntimeError
    else:
        emulator.reply_error("Port.CapabilitiesGet", "InvalidConfig", "busy", times=3)
        error = lw.ConfigError
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-1")
    for call in (port.CapabilityListGet, lambda: port.CapabilityGetByName("IPv4"),
                 lambda: port.CapabilityIsSupported("IPv4")):
        with pytest.raises(error):
            call()
    if scripted == "refusal":
        assert len(port.CapabilityListGet()) == 13
    assert len(emulator.journal("Port.CapabilitiesGet")) == (0 if scripted == "version" else 4)


def test_capabilities_of_a_removed_port_raise_reference_error(server, emulator):
    port = server.PortCreate("trunk-1-1")
    capability = port.CapabilityGetByName("IPv4")
    capabilities = port.CapabilityListGet()
    server.PortDestroy(port)
    for call in (capability.NameGet, capabilities[12].ValueGet, lambda: port.CapabilityListGet()):
        with pytest.raises(ReferenceError):
            call()


@pytest.mark.parametrize("function", ["LoadweaverPort_CapabilityListGet", "LoadweaverPort_CapabilityGetByName",
                                      "LoadweaverPort_CapabilityIsSupported"])
def test_documented_as_added_in_2_6_0(raw, function):
    assert "Added in version 2.6.0." in getattr(raw, function).__doc__
