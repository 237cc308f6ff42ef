"""The type each module function of the relay, Roamlet and mobile traffic
classes names when an argument does not convert: one table of (function,
arguments, position of the bad one, error class, type text). The object
placeholders stand for a live object of the function's class (or the root),
so the error is the bad argument's, not the object's; the integer rows mix
values of the wrong kind (TypeError) with values that do not fit
(OverflowError), whose texts name the same type."""

import pytest

OBJ = object()  # a live object of the function's own class
ROAMLET = object()  # a live Roamlet (an argument of another class's function)

TYPES = [
    # The relay connection, its users and the root's relay functions.
    ("Rendora_DeviceGet", (OBJ, 1), 2, TypeError, "std::string const &"),
    ("Rendora_DeviceDestroy", (OBJ, None), 2, ValueError, "API::Roamlet &"),
    ("Rendora_TimestampGet", (1,), 1, TypeError, "API::Rendora const *"),
    ("Rendora_UsersGet", (1,), 1, TypeError, "API::Rendora *"),
    ("UserMobile_UUIDGet", (1,), 1, TypeError, "API::UserMobile const *"),
    ("Loadweaver_RendoraRemove", (OBJ, None), 2, ValueError, "API::Rendora &"),
    # The Roamlet: the const operations name a const object, the three
    # heartbeat setters that change it a plain one.
    ("Roamlet_LogLevelSet", (OBJ, "debug"), 2, TypeError, "API::LogLevel"),
    ("Roamlet_Lock", (OBJ, 1), 2, TypeError, "bool"),
    ("Roamlet_LockTry", (OBJ, True, 0), 3, TypeError, "bool"),
    ("Roamlet_HeartbeatIntervalSet", (OBJ, 2 ** 63), 2, OverflowError, "int64_t"),
    ("Roamlet_HeartbeatIntervalSet", (1, 0), 1, TypeError, "API::Roamlet *"),
    ("Roamlet_HeartbeatMaxFailcountSet", (OBJ, "3"), 2, TypeError, "int64_t"),
    ("Roamlet_ScenarioDurationSet", (OBJ, "1"), 2, TypeError, "std::int64_t"),
    ("Roamlet_ScenarioDurationSet", (OBJ, -2 ** 63 - 1), 2, OverflowError, "std::int64_t"),
    ("Roamlet_ScenarioDurationSet", (1, 0), 1, TypeError, "API::Roamlet const *"),
    ("Roamlet_ScenarioHeartbeatIntervalSet", (OBJ, 1.5), 2, TypeError, "std::int64_t"),
    ("Roamlet_ScenarioHeartbeatIntervalSet", (OBJ, 2 ** 63), 2, OverflowError, "std::int64_t"),
    ("Roamlet_ScenarioHeartbeatIntervalSet", (1, 0), 1, TypeError, "API::Roamlet *"),
    ("Roamlet_CapabilityGetByName", (OBJ, 1), 2, TypeError, "std::string const &"),
    ("Roamlet_TxStreamRemove", (OBJ, None), 2, ValueError, "API::StreamMobile &"),
    ("Roamlet_ProtocolHttpClientRemove", (OBJ, ROAMLET), 2, TypeError, "API::HTTPClientMobile &"),
    # Device and network information.
    ("DeviceInfo_NetworkInfoMonitorRemove", (OBJ, None), 2, ValueError, "API::NetworkInfoMonitor &"),
    ("NetworkInfoMonitorResultHistory_IntervalGetByIndex", (OBJ, 2 ** 32), 2, OverflowError, "size_t"),
    ("NetworkInfoMonitorResultHistory_IntervalGetByTime", (OBJ, "0"), 2, TypeError, "std::int64_t"),
    ("NetworkInfoMonitorResultHistory_SamplingIntervalDurationSet", (OBJ, 2 ** 63), 2, OverflowError, "int64_t"),
    # The mobile stream: 64-bit values as 'int64', ports and type of
    # service as 'int32_t'.
    ("StreamMobile_NumberOfFramesSet", (OBJ, "1"), 2, TypeError, "int64"),
    ("StreamMobile_InterFrameGapSet", (OBJ, 2 ** 63), 2, OverflowError, "int64"),
    ("StreamMobile_InitialTimeToWaitSet", (OBJ, 1.0), 2, TypeError, "int64"),
    ("StreamMobile_SourcePortSet", (OBJ, "5000"), 2, TypeError, "int32_t"),
    ("StreamMobile_SourcePortSet", (OBJ, 2 ** 31), 2, OverflowError, "int32_t"),
    ("StreamMobile_SourcePortSet", (1, 5000), 1, TypeError, "API::StreamMobile *"),
    ("StreamMobile_SourcePortGet", (1,), 1, TypeError, "API::StreamMobile const *"),
    ("StreamMobile_FrameGet", (1,), 1, TypeError, "API::StreamMobile *"),
    ("StreamMobile_DestinationPortSet", (OBJ, 2 ** 31), 2, OverflowError, "int32_t"),
    ("StreamMobile_DestinationPortSet", (OBJ, 1.0), 2, TypeError, "int32_t"),
    ("StreamMobile_TypeOfServiceSet", (OBJ, -2 ** 31 - 1), 2, OverflowError, "int32_t"),
    ("StreamMobile_TypeOfServiceSet", (OBJ, "0"), 2, TypeError, "int32_t"),
    ("StreamMobile_DestinationAddressSet", (OBJ, 1), 2, TypeError, "std::string const &"),
    ("StreamMobile_FrameDestroy", (OBJ, None), 2, ValueError, "API::FrameMobile &"),
    ("FrameMobile_PayloadSet", (OBJ, 1), 2, TypeError, "std::string const &"),
    ("FrameMobile_PayloadGet", (1,), 1, TypeError, "API::FrameMobile const *"),
    ("FrameMobile_StreamGet", (1,), 1, TypeError, "API::FrameMobile *"),
    # The mobile receive filter of the three analysers.
    ("TriggerBasicMobile_FilterUdpSourcePortSet", (OBJ, 2 ** 31), 2, OverflowError, "int32_t"),
    ("TriggerBasicMobile_FilterUdpDestinationPortSet", (OBJ, "1"), 2, TypeError, "int32_t"),
    ("TriggerBasicMobile_DurationSet", (OBJ, "1"), 2, TypeError, "std::int64_t"),
    ("TriggerBasicMobile_FilterSourceAddressSet", (OBJ, 1), 2, TypeError, "std::string const &"),
    ("TriggerBasicMobile_FilterSet", (OBJ, 1), 2, TypeError, "std::string const &"),
    ("LatencyBasicMobile_FilterUdpSourcePortSet", (OBJ, 1.0), 2, TypeError, "int32_t"),
    ("LatencyBasicMobile_DurationSet", (OBJ, 2 ** 63), 2, OverflowError, "std::int64_t"),
    ("LatencyDistributionMobile_FilterUdpDestinationPortSet", (OBJ, 2 ** 31), 2, OverflowError, "int32_t"),
    ("LatencyDistributionMobile_DurationSet", (OBJ, "1"), 2, TypeError, "std::int64_t"),
    ("LatencyDistributionMobile_RangeSet", (OBJ, "0", 1), 2, TypeError, "int64_t"),
    ("LatencyDistributionMobile_RangeSet", (OBJ, 0, 2 ** 63), 3, OverflowError, "int64_t"),
    ("LatencyDistributionMobile_RangeGet", (1,), 1, TypeError, "API::LatencyDistributionMobile const *"),
    # The mobile HTTP client: its seven integer setters as their tables name
    # them.
    ("HTTPClientMobile_RequestDurationSet", (OBJ, "1"), 2, TypeError, "int64_t"),
    ("HTTPClientMobile_RequestDurationSet", (OBJ, 2 ** 63), 2, OverflowError, "int64_t"),
    ("HTTPClientMobile_RequestInitialTimeToWaitSet", (OBJ, -2 ** 63 - 1), 2, OverflowError, "int64_t"),
    ("HTTPClientMobile_RequestRateLimitSet", (OBJ, 1.5), 2, TypeError, "int64_t"),
    ("HTTPClientMobile_HistorySamplingIntervalDurationSet", (OBJ, "1"), 2, TypeError, "int64_t"),
    ("HTTPClientMobile_LocalPortSet", (OBJ, 2 ** 31), 2, OverflowError, "int32_t"),
    ("HTTPClientMobile_RemotePortSet", (OBJ, "80"), 2, TypeError, "int32_t"),
    ("HTTPClientMobile_TypeOfServiceSet", (OBJ, -2 ** 31 - 1), 2, OverflowError, "int32_t"),
    ("HTTPClientMobile_RestartEnable", (OBJ, 1), 2, TypeError, "bool"),
    ("HTTPClientMobile_RemoteAddressSet", (OBJ, 1), 2, TypeError, "std::string const &"),
    ("HTTPClientMobile_RequestInitialTimeToWaitGet", (1,), 1, TypeError, "API::HTTPClientMobile *"),
    ("HTTPClientMobile_RequestDurationGet", (1,), 1, TypeError, "API::HTTPClientMobile const *"),
]


@pytest.fixture
def objects(root, relay, relay_emulator):
    """A live object of every class of the table, by class name."""
    relay_emulator.advance(ns=0)
    roamlet = relay.DeviceGet("em-phone-1")
    info = roamlet.DeviceInfoGet()
    monitor = info.NetworkInfoMonitorAdd()
    stream = roamlet.TxStreamAdd()
    return {"Loadweaver": root, "Rendora": relay, "Roamlet": roamlet, "DeviceInfo": info,
            "NetworkInfoMonitorResultHistory": monitor.ResultHistoryGet(), "StreamMobile": stream,
            "FrameMobile": stream.FrameAdd(), "TriggerBasicMobile": roamlet.RxTriggerBasicAdd(),
            "LatencyBasicMobile": roamlet.RxLatencyBasicAdd(),
            "LatencyDistributionMobile": roamlet.RxLatencyDistributionAdd(),
            "HTTPClientMobile": roamlet.ProtocolHttpClientAdd()}


@pytest.mark.parametrize("function,args,position,error,type_text", TYPES,
                         ids=["%s-%d-%s" % (row[0], row[2], row[3].__name__) for row in TYPES])
def test_an_argument_that_does_not_convert_names_its_type(raw, objects, function, args, position, error,
                                                          type_text):
    own = objects.get(function.split("_")[0])
    args = [own if a is OBJ else objects["Roamlet"] if a is ROAMLET else a for a in args]
    with pytest.raises(error) as info:
        getattr(raw, function)(*args)
    assert str(info.value).endswith(
        "in method '%s', argument %d of type '%s'" % (function, position, type_text))
