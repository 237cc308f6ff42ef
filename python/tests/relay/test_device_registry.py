"""The relay's Roamlets: one per device identifier, made by identifier or
from the relay's device list, destroyed one by one, prepared and started
as a group."""

import pytest

from lwemu.codec import L, STR
from lwemu import codec


def object_ids(relay_emulator):
    return {o["id"] for o in relay_emulator.objects("MobileDevice")}


def test_device_get_twice_creates_once(relay, relay_emulator):
    first = relay.DeviceGet("em-phone-1")
    assert relay.DeviceGet("em-phone-1").this == first.this
    assert len(relay_emulator.journal("MobileDevice.Create")) == 1
    [create] = relay_emulator.journal("MobileDevice.Create")
    assert create.args[0].items == (b"em-phone-1",) and b"@" in create.args[1].items[0]


@pytest.mark.parametrize("ids", ["int", "string"])
def test_device_list_merges_by_remote_identifier(root, relay_emulator, ids):
    relay_emulator.reset(ids=ids, devices=[{"id": "c"}, {"id": "a"}, {"id": "b"}])
    relay = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    b = relay.DeviceGet("b")
    relay_emulator.journal(clear=True)
    listed = relay.DeviceListGet()
    # Identifier order; the Roamlet DeviceGet made is the one listed for b.
    assert [r.DeviceIdentifierGet() for r in listed] == ["a", "b", "c"]
    assert listed[1].this == b.this
    assert [r.command for r in relay_emulator.journal() if r.command.startswith("MobileDevice.")].count(
        "MobileDevice.DeviceIdGet") == 2
    assert relay_emulator.journal("MobileDevice.Create") == []
    # The same reply again makes nothing new.
    relay_emulator.journal(clear=True)
    assert [r.this for r in relay.DeviceListGet()] == [r.this for r in listed]
    assert relay_emulator.journal("MobileDevice.DeviceIdGet") == []


def test_a_device_the_relay_no_longer_lists_stays(relay, relay_emulator):
    kept = relay.DeviceGet("em-phone-2")
    relay_emulator.reply("RDDaemon.GetDevices", L(codec.pack_ids([])))
    relay_emulator.reply("RDDaemon.GetDevices", codec.pack_ids([]))
    assert [r.this for r in relay.DeviceListGet()] == [kept.this]


def test_a_listed_duplicate_is_destroyed_again(root, relay, relay_emulator):
    known = relay.DeviceGet("em-phone-1")
    # Another connection's object of the same device, listed to this one.
    root.RendoraAdd("127.0.0.1", relay_emulator.port).DeviceGet("em-phone-1")
    other = relay_emulator.objects("MobileDevice")[1]["id"]
    relay_emulator.reply("RDDaemon.GetDevices", codec.pack_ids([other]))
    relay_emulator.journal(clear=True)
    assert [r.this for r in relay.DeviceListGet()] == [known.this]
    [destroy] = relay_emulator.wait_requests(1, "MobileDevice.Destroy")
    assert list(destroy.args[0]) == [other]


def test_device_destroy_only_takes_its_own_roamlet(root, relay, relay_emulator):
    other_relay = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    mine = relay.DeviceGet("em-phone-1")
    theirs = other_relay.DeviceGet("em-phone-1")
    relay_emulator.journal(clear=True)
    other_relay.DeviceDestroy(mine)
    assert mine.DeviceIdentifierGet() == "em-phone-1"
    assert relay_emulator.journal("MobileDevice.Destroy") == []
    relay.DeviceDestroy(mine)
    relay_emulator.wait_requests(1, "MobileDevice.Destroy")
    with pytest.raises(ReferenceError):
        mine.DeviceIdentifierGet()
    assert theirs.DeviceIdentifierGet() == "em-phone-1"
    relay.DeviceDestroy(theirs)  # another relay's: ignored
    assert relay.DeviceGet("em-phone-1").this != theirs.this


def test_pure_queries_ask_each_time(relay, relay_emulator):
    assert list(relay.DeviceIdentifiersGet()) == ["em-phone-1", "em-phone-2"]
    relay_emulator.reply("RDDaemon.GetDeviceListSize", codec.I64(2 ** 32 + 5))
    assert relay.DeviceListLengthGet() == 5
    assert relay.DeviceListLengthGet() == 2


def test_start_sends_even_an_empty_list(lw, relay, relay_emulator):
    relay_emulator.advance(ns=0)
    now = relay.TimestampGet()
    assert relay.DevicesStart(lw.RoamletList()) == now + 10 ** 9
    [start] = relay_emulator.journal("RDDaemon.StartMobileDevices")
    assert list(start.args[0]) == []


def test_start_all_sends_every_roamlet_in_creation_order(relay, relay_emulator):
    roamlets = [relay.DeviceGet(name) for name in ("em-phone-2", "em-phone-1")]
    for roamlet in roamlets:
        roamlet.Lock(True)
    relay.DevicesStartAll()
    [start] = relay_emulator.journal("RDDaemon.StartMobileDevices")
    ids = [o["id"] for o in relay_emulator.objects("MobileDevice")]
    assert list(start.args[0]) == ids


def test_prepare_stops_at_the_first_failure(lw, relay, relay_emulator):
    relay_emulator.reset(devices=[{"id": "a"}, {"id": "b"}, {"id": "c"}])
    roamlets = lw.RoamletList()
    for name in "abc":
        roamlet = relay.DeviceGet(name)
        if name != "b":
            roamlet.Lock(True)  # b is not locked: its prepare is refused
        roamlets.append(roamlet)
    relay_emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError):
        relay.DevicesPrepare(roamlets)
    assert len(relay_emulator.journal("MobileDevice.Prepare")) == 2
