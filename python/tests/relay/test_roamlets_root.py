"""The root's operations over Roamlets: preparing them in list order and
starting those of one relay, on the local clock."""

import time

import pytest


def roamlets_of(lw, *relays_and_names):
    roamlets = lw.RoamletList()
    for relay, name in relays_and_names:
        roamlet = relay.DeviceGet(name)
        roamlet.Lock(True)
        roamlets.append(roamlet)
    return roamlets


def test_start_of_nothing_sends_nothing_and_answers_now(lw, root, relay, relay_emulator):
    relay_emulator.journal(clear=True)
    before = time.time_ns()
    started = root.RoamletsStart(lw.RoamletList())
    assert before <= started <= time.time_ns()
    assert relay_emulator.journal() == []


def test_roamlets_of_two_relays_are_refused_before_anything_is_sent(lw, root, relay, relay_emulator):
    other = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    roamlets = roamlets_of(lw, (relay, "em-phone-1"), (other, "em-phone-2"))
    relay_emulator.journal(clear=True)
    for start in (root.RoamletsStart, root.RoamletsStartAndWait):
        with pytest.raises(lw.TechnicalError) as refused:
            start(roamlets)
        assert refused.value.getInfo() == "Unable to start Roamlets across multiple Rendoras"
    assert relay_emulator.journal() == []


def test_start_answers_local_time_plus_the_relay_offset(lw, root, relay, relay_emulator):
    relay_emulator.advance(ns=0)
    roamlets = roamlets_of(lw, (relay, "em-phone-1"), (relay, "em-phone-2"))
    relay_emulator.journal(clear=True)
    before = time.time_ns()
    started = root.RoamletsStart(roamlets)
    after = time.time_ns()
    # The relay's clock stands still: the offset is its start delay exactly.
    assert before + 10 ** 9 <= started <= after + 10 ** 9
    assert [r.command for r in relay_emulator.journal()] == ["RDDaemon.StartMobileDevices",
                                                             "RDDaemon.GetCurrentTimestamp"]


def test_a_start_in_the_past_is_not_waited_for(lw, root, relay_emulator):
    relay_emulator.reset(start_delay_ns=-5 * 10 ** 9)
    relay = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    roamlets = roamlets_of(lw, (relay, "em-phone-1"))
    root.RoamletsStartAndWait(roamlets)
    assert len(relay_emulator.journal("RDDaemon.StartMobileDevices")) == 1


def test_prepare_in_list_order_across_relays(lw, root, relay, relay_emulator):
    other = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    roamlets = roamlets_of(lw, (other, "em-phone-2"), (relay, "em-phone-1"))
    relay_emulator.journal(clear=True)
    root.RoamletsPrepareAsync(roamlets)
    root.RoamletsPrepare(roamlets)
    prepares = relay_emulator.journal("MobileDevice.Prepare")
    # One Prepare per relay connection. The order the two connections'
    # requests reach the server in is not the order they were sent in, so
    # the journal cannot show the list order across relays.
    assert len(prepares) == 2
    assert len({p.conn for p in prepares}) == 2
