"""A Roamlet's network information: which read a relay gets, how the SSID
is chosen, interfaces kept and appended across refreshes, and a record
without the Wi-Fi texts."""

import pytest


def wifi(name, ssid, bssid="02:00:5e:30:ff:01", rssi=None, type_=300):
    entry = {"type": type_, "name": name, "display": name, "mac": "m-" + name,
             "ipv4": ["10.0.0.%d" % len(name)], "ll": ["fe80::%s" % name], "global": [],
             "texts": {"100": ssid, "101": bssid}}
    if rssi is not None:
        entry["ints"] = {"100": rssi}
    return entry


def network(root, relay_emulator, interfaces, drop=()):
    relay_emulator.reset(devices=[{"id": "d", "interfaces": interfaces, "ssid": "old-ssid", "bssid": "old-b",
                                   "ipv4": "10.1.1.1"}])
    if drop:
        relay_emulator.drop_commands(*drop)
    return root.RendoraAdd("127.0.0.1", relay_emulator.port).DeviceGet("d").DeviceInfoGet().NetworkInfoGet()


def test_the_newest_read_the_relay_offers(root, relay_emulator):
    info = network(root, relay_emulator, [wifi("wlan0", "lab")])
    info.Refresh()
    assert len(relay_emulator.journal("MobileDevice.NetworkInfoExtendGet")) == 2
    assert relay_emulator.journal("MobileDevice.NetworkInfoGet") == []


def test_older_relays_and_the_address_alone(root, relay_emulator):
    info = network(root, relay_emulator, [wifi("wlan0", "lab")], drop=("MobileDevice.NetworkInfoExtendGet",))
    assert (info.SSIDGet(), info.BSSIDGet()) == ("old-ssid", "old-b")
    [interface] = info.InterfaceGet()
    assert interface.TypeGet() == 0 and interface.WiFiRssiGet() == -127

    stub = network(root, relay_emulator, [], drop=("MobileDevice.NetworkInfoExtendGet", "MobileDevice.NetworkInfoGet"))
    [interface] = stub.InterfaceGet()
    assert interface.NameGet() == "" and list(interface.IPv4Get()) == ["10.1.1.1"]
    assert (stub.SSIDGet(), stub.BSSIDGet()) == ("", "")
    stub.Refresh()
    assert len(stub.InterfaceGet()) == 1
    relay_emulator.journal(clear=True)
    assert stub.IPv4Get() == "10.1.1.1"
    assert len(relay_emulator.journal("MobileDevice.DeviceIPv4Get")) == 1


def test_the_first_wifi_record_with_an_ssid_names_the_network(root, relay_emulator):
    info = network(root, relay_emulator, [
        wifi("lo", "", type_=100), wifi("eth0", "not-wifi", type_=200),
        wifi("wlan0", ""), wifi("wlan1", "lab", "aa:bb"), wifi("wlan2", "other", "cc:dd")])
    assert (info.SSIDGet(), info.BSSIDGet()) == ("lab", "aa:bb")
    # The Wi-Fi is lost: the names stay.
    relay_emulator.set_device("d", interfaces=[wifi("wlan1", "")])
    info.Refresh()
    assert (info.SSIDGet(), info.BSSIDGet()) == ("lab", "aa:bb")


def test_interfaces_are_updated_in_place_kept_and_appended(root, relay_emulator):
    info = network(root, relay_emulator, [wifi("wlan0", "lab", rssi=-50), wifi("eth0", "", type_=200)])
    wlan0, eth0 = info.InterfaceGet()
    assert wlan0.WiFiRssiGet() == -50
    relay_emulator.set_device("d", interfaces=[wifi("rmnet0", "", type_=0), wifi("wlan0", "lab"),
                                               wifi("wlan0", "lab", rssi=-70)])
    info.Refresh()
    names = [i.NameGet() for i in info.InterfaceGet()]
    assert names == ["wlan0", "eth0", "rmnet0"]
    assert info.InterfaceGet()[0].this == wlan0.this
    assert wlan0.WiFiRssiGet() == -70  # the later of two records of one name
    assert eth0.TypeGet() == 2  # no longer reported, kept as it was
    assert list(info.IPv6LinkLocalGet()) == ["fe80::wlan0", "fe80::eth0", "fe80::rmnet0"]


def test_a_record_without_a_bssid_fails_the_read(lw, root, relay_emulator):
    info = network(root, relay_emulator, [wifi("wlan0", "lab", rssi=-50)])
    broken = wifi("wlan0", "new", rssi=-90)
    broken["texts"] = {"100": "new"}
    relay_emulator.set_device("d", interfaces=[broken])
    with pytest.raises(RuntimeError) as error:
        info.Refresh()
    assert str(error.value) == "std::out_of_range: map::at"
    [wlan0] = info.InterfaceGet()
    assert (wlan0.WiFiSsidGet(), wlan0.WiFiRssiGet()) == ("new", -50)
    assert info.SSIDGet() == "lab"


def test_a_relay_without_interfaces_in_a_reply_keeps_the_list(root, relay_emulator):
    info = network(root, relay_emulator, [wifi("wlan0", "lab")])
    relay_emulator.set_device("d", interfaces=[])
    info.Refresh()
    assert [i.NameGet() for i in info.InterfaceGet()] == ["wlan0"]
    assert info.SSIDGet() == "lab"
