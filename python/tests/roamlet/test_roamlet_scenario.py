"""A Roamlet's scenario in two halves: what the sending forms send, what the
blocking forms collect, the interval reads before each wait, held replies
and errors."""

import pytest


@pytest.fixture
def roamlet(relay, relay_emulator):
    roamlet = relay.DeviceGet("em-phone-1")
    roamlet.Lock(True)
    relay_emulator.journal(clear=True)
    return roamlet


def commands(relay_emulator, prefix="MobileDevice."):
    return [r.command[len(prefix):] for r in relay_emulator.journal() if r.command.startswith(prefix)]


@pytest.mark.parametrize("asynchronous,blocking,command", [
    ("PrepareAsync", "Prepare", "Prepare"),
    ("StartAsync", "Start", "Start"),
    ("StopAsync", "Stop", "Stop"),
    ("ResultAsyncGet", "ResultGet", "GetResult"),
])
def test_the_sending_half_sends_once_and_the_blocking_half_collects(roamlet, relay_emulator, asynchronous,
                                                                    blocking, command):
    getattr(roamlet, asynchronous)()
    getattr(roamlet, asynchronous)()
    getattr(roamlet, blocking)()
    assert commands(relay_emulator) == [command, "GetHeartbeatInterval", "GetScenarioHeartbeatInterval"]
    relay_emulator.journal(clear=True)
    getattr(roamlet, blocking)()
    assert commands(relay_emulator) == [command, "GetHeartbeatInterval", "GetScenarioHeartbeatInterval"]


def test_start_returns_the_relay_start_time(roamlet, relay_emulator):
    relay_emulator.advance(ns=0)
    now = roamlet.RendoraGet().TimestampGet()
    roamlet.StartAsync()
    assert roamlet.Start() == now + 10 ** 9
    assert roamlet.StatusGet() == 3  # Starting
    relay_emulator.advance(seconds=1)
    assert roamlet.StatusGet() == 4  # Running


def test_a_held_reply_is_collected_later_while_others_answer(lw, roamlet, relay_emulator):
    relay_emulator.hold("MobileDevice.Prepare")
    roamlet.PrepareAsync()
    relay_emulator.wait_requests(1, "MobileDevice.Prepare")
    assert roamlet.LockGet()
    roamlet.PrepareAsync()
    assert relay_emulator.release("MobileDevice.Prepare") == 1
    roamlet.Prepare()
    assert commands(relay_emulator).count("Prepare") == 1


def test_an_error_reply_empties_the_field(lw, roamlet, relay_emulator):
    relay_emulator.reply_error("MobileDevice.Prepare", "DeviceNotLocked", "no")
    with pytest.raises(lw.ConfigError):
        roamlet.Prepare()
    roamlet.Prepare()
    assert commands(relay_emulator).count("Prepare") == 2


def test_clearing_results_leaves_a_pending_result_request(roamlet, relay_emulator):
    roamlet.ResultAsyncGet()
    roamlet.ResultClear()
    roamlet.ResultGet()
    assert commands(relay_emulator)[:2] == ["GetResult", "ClearResult"]
    assert commands(relay_emulator).count("GetResult") == 1


def test_a_relay_without_stop_and_the_scenario_heartbeat(lw, root, relay_emulator):
    relay_emulator.drop_commands("MobileDevice.Stop", "MobileDevice.GetScenarioHeartbeatInterval",
                                 "MobileDevice.SetScenarioHeartbeatInterval")
    roamlet = root.RendoraAdd("127.0.0.1", relay_emulator.port).DeviceGet("em-phone-1")
    roamlet.Lock(True)
    relay_emulator.journal(clear=True)
    for stop in (roamlet.Stop, roamlet.StopAsync):
        with pytest.raises(lw.UnsupportedFeature) as refused:
            stop()
        assert refused.value.getInfo() == "This Rendora does not support stopping the Roamlet."
    assert roamlet.ScenarioHeartbeatIntervalGet() == 0
    with pytest.raises(lw.UnsupportedFeature) as refused:
        roamlet.ScenarioHeartbeatIntervalSet(10 ** 9)
    assert refused.value.getInfo() == ""
    roamlet.Prepare()
    # One interval read only: the scenario heartbeat counts as 0.
    assert commands(relay_emulator) == ["Prepare", "GetHeartbeatInterval"]


def test_start_without_prepare_and_a_stop_beside_a_pending_start(roamlet, relay_emulator):
    roamlet.StartAsync()
    roamlet.Stop()
    roamlet.Start()
    assert [c for c in commands(relay_emulator) if c in ("Start", "Stop")] == ["Start", "Stop"]
