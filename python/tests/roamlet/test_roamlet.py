"""A Roamlet: what its construction sends in which order, what a failed
construction leaves behind, its capabilities, device information and
description."""

import pytest

from lwemu import codec
from lwemu.codec import I32, L, STR


def mobile_commands(relay_emulator):
    return [r.command for r in relay_emulator.journal() if r.command.startswith("MobileDevice.")]


def test_construction_by_identifier_and_from_the_list(relay, relay_emulator):
    relay.DeviceGet("em-phone-1")
    assert mobile_commands(relay_emulator) == [
        "MobileDevice.Create", "MobileDevice.NetworkInfoExtendGet", "MobileDevice.CapabilitiesGet"]
    relay_emulator.journal(clear=True)
    listed = relay.DeviceListGet()
    assert mobile_commands(relay_emulator) == [
        "MobileDevice.DeviceIdGet", "MobileDevice.NetworkInfoExtendGet", "MobileDevice.CapabilitiesGet"]
    assert [r.DeviceIdentifierGet() for r in listed] == ["em-phone-1", "em-phone-2"]


@pytest.mark.parametrize("failing", ["MobileDevice.NetworkInfoExtendGet", "MobileDevice.CapabilitiesGet"])
def test_a_construction_failing_after_create_destroys_the_relay_object(lw, relay, relay_emulator, failing):
    relay_emulator.reply_error(failing, "SystemError", "device gone")
    with pytest.raises(lw.ConfigError):
        relay.DeviceGet("em-phone-1")
    created = relay_emulator.journal("MobileDevice.Create")[0]
    [destroy] = relay_emulator.wait_requests(1, "MobileDevice.Destroy")
    assert destroy.seq > created.seq
    assert relay_emulator.objects("MobileDevice") == []
    # Nothing was registered: the next DeviceGet creates anew.
    relay.DeviceGet("em-phone-1")
    assert len(relay_emulator.journal("MobileDevice.Create")) == 2


def test_a_failed_list_construction_destroys_nothing(lw, relay, relay_emulator):
    relay_emulator.reply_error("MobileDevice.CapabilitiesGet", "SystemError", "no")
    with pytest.raises(lw.ConfigError):
        relay.DeviceListGet()
    assert relay_emulator.journal("MobileDevice.Destroy") == []


DEFAULT_ORDER = ["IPv4", "IPv6", "Tx.Latency", "Rx.Latency.Basic", "Rx.Latency.Distribution",
                 "Rx.Latency.Distribution.OverTime", "Tx.OutOfSequence", "Rx.OutOfSequence.Basic",
                 "Scenario.Stop", "Scenario.LiveResultUpdates", "Vlan.Stacking"]


def test_capabilities_of_a_relay_that_reports_none(lw, root, relay_emulator):
    relay_emulator.drop_commands("MobileDevice.CapabilitiesGet")
    roamlet = root.RendoraAdd("127.0.0.1", relay_emulator.port).DeviceGet("em-phone-1")
    assert [c.NameGet() for c in roamlet.CapabilityListGet()] == DEFAULT_ORDER
    assert [n for n in DEFAULT_ORDER if roamlet.CapabilityIsSupported(n)] == ["IPv4"]
    assert relay_emulator.journal("MobileDevice.CapabilitiesGet") == []
    with pytest.raises(lw.ConfigError) as missing:
        roamlet.CapabilityGetByName("Tcp.Restart")
    assert missing.value.getInfo() == "Capability Tcp.Restart is not available!"
    assert not roamlet.CapabilityIsSupported("ipv4")


def test_reported_capabilities_come_first_and_keep_their_values(lw, root, relay_emulator):
    relay_emulator.reset(devices=[{"id": "d", "capabilities": {
        "booleans": [[150, True, "stops", "2.19.0"], [1, False, "no v4", "1.0.0"], [3, True, "vlan?", "1.0.0"]],
        "integers": [], "strings": [[140, "wifi", "monitor", "2.20.0"]]}}])
    roamlet = root.RendoraAdd("127.0.0.1", relay_emulator.port).DeviceGet("d")
    names = [c.NameGet() for c in roamlet.CapabilityListGet()]
    assert names[:3] == ["Scenario.Stop", "IPv4", "Vlan.Stacking"]
    assert names[-2:] == ["Vlan.Stacking", "Monitor.NetworkInfo"]
    assert roamlet.CapabilityIsSupported("Scenario.Stop")
    assert roamlet.CapabilityGetByName("Scenario.Stop").VersionAddedGet() == "2.19.0"
    assert not roamlet.CapabilityIsSupported("IPv4")
    # The reported boolean of type 3 comes first and answers by name.
    assert roamlet.CapabilityIsSupported("Vlan.Stacking")
    assert roamlet.CapabilityIsSupported("Monitor.NetworkInfo")
    relay_emulator.journal(clear=True)
    assert [c.this for c in roamlet.CapabilityListGet()] == [c.this for c in roamlet.CapabilityListGet()]
    assert relay_emulator.journal() == []


def test_device_information_asks_every_time(lw, relay, relay_emulator):
    info = relay.DeviceGet("em-phone-2").DeviceInfoGet()
    assert (info.TypeGet(), info.OsVersionGet(), info.BatteryLevelGet()) == ("EM Tablet 3", "17.1", 55)
    assert info.OsTypeGet() == lw.DeviceOsType_iOS
    assert len(relay_emulator.journal("MobileDevice.DeviceTypeGet")) == 1
    info.TypeGet()
    assert len(relay_emulator.journal("MobileDevice.DeviceTypeGet")) == 2
    text = info.DescriptionGet()
    order = [text.index(n) for n in ("DeviceBatteryLevel", "DeviceGivenName", "DeviceOsType", "DeviceOsVersion",
                                     "DeviceType")]
    assert order == sorted(order)


@pytest.mark.parametrize("wire,expected", [(100, "DeviceOsType_iOS"), (200, "DeviceOsType_Android"),
                                           (900, "DeviceOsType_Unknown"), (600, None), (0, None)])
def test_os_types_by_the_wire_table(lw, relay, relay_emulator, wire, expected):
    info = relay.DeviceGet("em-phone-1").DeviceInfoGet()
    relay_emulator.set_device("em-phone-1", os=wire)
    if expected is None:
        with pytest.raises(RuntimeError) as refused:
            info.OsTypeGet()
        assert str(refused.value).endswith("Quandrel::Communication::MobileDevice::OsType: %d" % wire)
    else:
        assert info.OsTypeGet() == getattr(lw, expected)


def test_description_names_every_attribute(relay):
    roamlet = relay.DeviceGet("em-phone-1")
    text = roamlet.DescriptionGet()
    for name in ("AppVersion", "DeviceID", "HeatbeatCount", "HeartBeatInterval", "ScenarioHeartBeatInterval",
                 "ScenarioDuration", "HeartbeatMaxFailCount", "HeartbeatTimestampLast", "Locked", "LockOwner"):
        assert name in text
    assert "Available" in text
    assert roamlet.RendoraGet().this == relay.this
