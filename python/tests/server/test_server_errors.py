"""Server errors as a script sees them: the emulator answers a request with
an error's chain of type names and a message, and the script receives the
Python class of the most specific name the connection knows, carrying the
message as its information."""

import pytest

# (error name the server reports last, Python class raised, public name).
# One row per entry of the connection's translation table.
INITIALIZATION = ["AddressResolutionFailed", "DHCPFailed", "RouterRequired", "RouterSolicitationFailed",
                  "TCPAlreadyConnected", "TCPConnectionRefused", "TCPConnectionTimout"]
DETAILED_CONFIG = ["BadIPAddress", "BadIPv4Address", "BadIPv6Address", "BadMACAddress", "IncompleteConfig",
                   "InvalidConfig", "UnsupportedConfig", "NotAllowed", "ProtocolInUse", "SessionAlreadyExists",
                   "HTTPRestartNotAllowed", "DuplicateAddressDetected", "SessionUnavailable",
                   "InvalidWindowScaleFactor", "InvalidRequestSize", "InvalidRequestURI", "InvalidPortNumber",
                   "InvalidCongestionAvoider", "InvalidRangeBoundaries", "BadFilter", "UnsupportedRxCounter",
                   "FrameSizeExceedsMDL", "FrameTooSmall", "BadFrameLength", "InvalidDestination",
                   "MaxVLANCountExceeded", "PPPoEServiceNameError", "UnknownMobileDevice", "OnlyOneFrameAllowed",
                   "DeviceAlreadyLocked", "DeviceNotLocked", "DeviceUnavailable", "MaxNumberOfDevicesLocked",
                   "UnsupportedOSError", "SystemError"]
TABLE = (
    [(name, name, name) for name in ("TechnicalError", "DomainError", "ConfigError", "InitializationError",
                                      "InProgressError")]
    + [(name, name, name) for name in INITIALIZATION]
    + [(name, name, name) for name in ("TCPConnectionResetByPeer", "TCPConnectionAborted",
                                       "PortNumberAlreadyUsed")]
    + [(name, "ConfigError", "ConfigError") for name in DETAILED_CONFIG]
    + [("ConfigAttemptedDuringRun", "InProgressError", "InProgressError"),
       ("PPPoEDiscoveryTimeout", "InitializationError", "InitializationError"),
       ("ConnectionError", "LoadweaverServerUnreachable", "LoadweaverServerUnreachable")]
)

# The chains a server sends for the names that are no messaging error class.
CHAINS = {"ConnectionError": ["ConnectionError"]}


def test_the_table_has_one_row_per_translation():
    assert len(TABLE) == 53 == len({name for name, _, _ in TABLE})


@pytest.mark.parametrize("name,raised,public", TABLE)
def test_server_error_becomes_its_python_class(lw, server, emulator, name, raised, public):
    emulator.reply_error("Server.GetCurrentTimestamp", CHAINS.get(name, name), "the server says no")
    with pytest.raises(lw.LoadweaverAPIException) as info:
        server.TimestampGet()
    e = info.value
    assert type(e) is getattr(lw, raised)
    assert e.getPublicName() == public
    assert e.getInfo() == "the server says no"
    assert e.this.own()
    # The connection stays usable.
    assert server.TimestampGet() > 0


@pytest.mark.parametrize("names,raised,info", [
    # Nothing registered: TechnicalError with the most specific name.
    (["NoSuchError"], "TechnicalError", "NoSuchError (m)"),
    (["DomainError", "ConfigError", "NoSuchError"], "ConfigError", "m"),
    (["NoSuchError", "DomainError"], "DomainError", "m"),
    (["DomainError", "NoSuchError", "BadIPv6Address"], "ConfigError", "m"),
])
def test_unknown_names_fall_back(lw, server, emulator, names, raised, info):
    emulator.reply_error("Server.GetCurrentTimestamp", names, "m")
    with pytest.raises(lw.LoadweaverAPIException) as error:
        server.TimestampGet()
    assert type(error.value) is getattr(lw, raised)
    assert error.value.getInfo() == info


def test_command_the_server_does_not_offer(lw, root, emulator):
    emulator.drop_commands("Server.GetCurrentTimestamp")
    server = root.ServerAdd("127.0.0.1", emulator.port)
    with pytest.raises(lw.TechnicalError) as info:
        server.TimestampGet()
    assert info.value.getInfo() == "UnknownCommand (Server.GetCurrentTimestamp)"
    assert emulator.journal("Server.GetCurrentTimestamp") == []


@pytest.mark.parametrize("script", [
    lambda emulator: emulator.reply_code("Server.GetCurrentTimestamp", 102),
    lambda emulator: emulator.reply_malformed("Server.GetCurrentTimestamp", "body"),
])
def test_errors_outside_the_translation_reach_python_as_runtime_error(lw, server, emulator, script):
    script(emulator)
    with pytest.raises(RuntimeError) as info:
        server.TimestampGet()
    assert not isinstance(info.value, lw.LoadweaverAPIException)
