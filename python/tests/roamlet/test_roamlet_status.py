"""A Roamlet's one-request operations: status and log level by the wire
tables, the log, the lock over two connections, heartbeat and scenario
settings, and the argument types of the module functions."""

import pytest

from lwemu.codec import I32


@pytest.fixture
def roamlet(relay):
    return relay.DeviceGet("em-phone-1")


@pytest.mark.parametrize("wire,status", [(100, 0), (200, 1), (300, 2), (400, 4), (500, 3)])
def test_wire_states_read_by_table(relay_emulator, roamlet, wire, status):
    relay_emulator.set_device("em-phone-1", state=wire)
    assert roamlet.StatusGet() == status


@pytest.mark.parametrize("field,wire,enum", [("state", 0, "DeviceState"), ("state", 600, "DeviceState"),
                                             ("log_level", 0, "LogLevel"), ("log_level", 600, "LogLevel")])
def test_wire_values_outside_the_tables(relay_emulator, roamlet, field, wire, enum):
    relay_emulator.set_device("em-phone-1", **{field: wire})
    with pytest.raises(RuntimeError) as refused:
        roamlet.StatusGet() if field == "state" else roamlet.LogLevelGet()
    assert str(refused.value).endswith("Quandrel::Communication::MobileDevice::%s: %d" % (enum, wire))


def test_log_level_and_log(lw, relay_emulator, roamlet):
    roamlet.LogLevelSet(lw.LogLevel_Critical)
    assert roamlet.LogLevelGet() == lw.LogLevel_Critical
    roamlet.LogLevelSet(7)
    [_, unknown] = relay_emulator.journal("MobileDevice.LogLevelSet")
    assert list(unknown.args[1]) == [100]
    assert roamlet.LogLevelGet() == lw.LogLevel_Debug
    relay_emulator.set_device("em-phone-1")
    assert roamlet.LogGet() == ""
    roamlet.LogClear()
    assert lw.ConvertLogLevelFromString("WARNING") == lw.LogLevel_Warning
    assert lw.ConvertToString(lw.LogLevel_Error) == "Error"
    with pytest.raises(lw.ConfigError):
        lw.ConvertLogLevelFromString("warn")
    with pytest.raises(RuntimeError, match="API::LogLevel: 5"):
        lw.ConvertToString(5)
    assert lw.NetworkInterfaceTypeToString(7) == "unknown"


def test_locks_over_two_connections(lw, root, relay_emulator, roamlet):
    theirs = root.RendoraAdd("127.0.0.1", relay_emulator.port).DeviceGet("em-phone-1")
    roamlet.Lock(True)
    assert (roamlet.LockGet(), roamlet.LockIsOwner(), theirs.LockIsOwner()) == (True, True, False)
    assert "@" in theirs.LockOwnerGet()
    with pytest.raises(lw.ConfigError) as locked:
        theirs.Lock(True)
    assert "locked by" in locked.value.getInfo()
    with pytest.raises(lw.ConfigError):
        theirs.Lock(False)
    assert theirs.LockTry(True, False) is False
    assert theirs.StatusGet() == lw.DeviceStatus_Reserved
    relay_emulator.journal(clear=True)
    assert roamlet.LockTry(False, True) is True
    [attempt] = relay_emulator.journal("MobileDevice.TryLock")
    assert [list(a) for a in attempt.args][1:] == [[0], [1]]
    assert theirs.LockTry(True, False) is True


def test_heartbeats_and_scenario_settings_go_unchanged(lw, relay_emulator, roamlet):
    relay_emulator.advance(ns=0)
    roamlet.HeartbeatIntervalSet(50000000000)
    [sent] = relay_emulator.journal("MobileDevice.SetHeartbeatInterval")
    assert list(sent.args[1]) == [50000000000]
    assert roamlet.HeartbeatIntervalGet() == 50000000000
    roamlet.HeartbeatIntervalSet(1)  # below the device's minimum
    assert roamlet.HeartbeatIntervalGet() == 100000000
    relay_emulator.advance(seconds=1)
    assert roamlet.HeartbeatCountGet() == 10
    assert roamlet.HeartbeatTimestampLastGet() > 0
    roamlet.HeartbeatMaxFailcountSet(5)
    assert roamlet.HeartbeatMaxFailcountGet() == 5
    roamlet.ScenarioDurationSet(3 * 10 ** 9)
    assert roamlet.ScenarioDurationGet() == 3 * 10 ** 9
    roamlet.ScenarioHeartbeatIntervalSet(2 ** 63 - 1)
    assert roamlet.ScenarioHeartbeatIntervalGet() == 2 ** 63 - 1
    assert roamlet.AppVersionGet() == "3.2.0"


def test_argument_types_follow_constness(lw, raw, roamlet):
    with pytest.raises(TypeError, match=r"argument 1 of type 'API::Roamlet const \*'"):
        raw.Roamlet_StatusGet(None and roamlet or 5)
    with pytest.raises(TypeError, match=r"argument 1 of type 'API::Roamlet \*'"):
        raw.Roamlet_HeartbeatIntervalSet(5, 1)
    with pytest.raises(TypeError, match=r"argument 2 of type 'bool'"):
        raw.Roamlet_Lock(roamlet, 1)
    with pytest.raises(TypeError, match=r"argument 1 of type 'API::UserMobile const \*'"):
        raw.UserMobile_NameGet(roamlet)
