"""Module initialisation: import, the integer constants, cvar, calling styles."""

import pytest

from childprocess import run_python

# Every constant, in the order initialisation installs them.
CONSTANTS = [
    ("QUANDREL_ARCHLIB_HAVE_COMPAT_WARNINGS", 0),
    ("QUANDREL_ARCHLIB_HAVE_COMPAT_TYPES", 0),
    ("QUANDREL_ARCHLIB_HAVE_COMPAT_LIMITS", 0),
    ("QUANDREL_ARCHLIB_HAVE_COMPAT_LOGGING", 0),
    ("ResultDataType_Cumulative", 0), ("ResultDataType_Interval", 1),
    ("FrameTagType_TimeStamp", 0), ("FrameTagType_SequenceNumber", 1),
    ("TimeStampFormat_Microseconds", 0), ("TimeStampFormat_Microseconds_CRC", 1),
    ("TimeStampFormat_TenNanoseconds", 2),
    ("SequenceNumberFormat_SequenceNumber_0", 0), ("SequenceNumberFormat_SequenceNumber_0_CRC", 1),
    ("LinkStatus_Offline", 0), ("LinkStatus_Online", 1), ("LinkStatus_Unplugged", 2), ("LinkStatus_Unknown", 3),
    ("LinkType_Ethernet", 0), ("LinkType_USB", 1),
    ("PhysicalInterfaceType_Trunk", 0), ("PhysicalInterfaceType_NonTrunk", 1),
    ("PhysicalInterfaceType_NonTrunkUSB", 2),
    ("IGMPVersion_IGMPv1", 1), ("IGMPVersion_IGMPv2", 2), ("IGMPVersion_IGMPv3", 3),
    ("MLDVersion_MLDv1", 1), ("MLDVersion_MLDv2", 2),
    ("MulticastSourceFilter_Exclude", 0), ("MulticastSourceFilter_Include", 1),
    ("RetransmissionPolicy_Unknown", 0), ("RetransmissionPolicy_RfcSuggested", 1),
    ("RetransmissionPolicy_FixedTiming", 2),
    ("TimeUnit_Seconds", 0), ("TimeUnit_Milliseconds", 1), ("TimeUnit_Microseconds", 2),
    ("TimeUnit_Nanoseconds", 3),
    ("DescriptionFormat_PlainText", 0),
    ("Loadweaver_DefaultTimeout", 10000000000),
    ("StreamRuntimeStatus_transmit_error_status_UNKNOWN", -1),
    ("StreamRuntimeStatus_transmit_error_status_NONE", 0),
    ("StreamRuntimeStatus_transmit_error_status_OUT_OF_RESOURCES", 1),
    ("StreamRuntimeStatus_transmit_error_source_UNKNOWN", -1),
    ("StreamRuntimeStatus_transmit_error_source_NONE", 0),
    ("StreamRuntimeStatus_transmit_error_source_INTERFACE_HARDWARE", 1),
    ("StreamRuntimeStatus_transmit_error_source_SCHEDULING_CONFLICT", 2),
    ("StreamRuntimeStatus_transmit_error_source_TXUSER", 3),
    ("StreamRuntimeStatus_transmit_status_UNKNOWN", -1),
    ("StreamRuntimeStatus_transmit_status_INACTIVE", 0),
    ("StreamRuntimeStatus_transmit_status_ACTIVE", 1),
    ("TCPConnectionState_CLOSED", 1), ("TCPConnectionState_LISTEN", 2),
    ("TCPConnectionState_SYN_RECEIVED", 3), ("TCPConnectionState_SYN_SENT", 4),
    ("TCPConnectionState_ESTABLISHED", 5), ("TCPConnectionState_FIN_WAIT_1", 6),
    ("TCPConnectionState_FIN_WAIT_2", 7), ("TCPConnectionState_CLOSING", 8),
    ("TCPConnectionState_CLOSE_WAIT", 9), ("TCPConnectionState_LAST_ACK", 10),
    ("TCPConnectionState_TIME_WAIT", 11),
    ("TCPCongestionAvoidanceAlgorithm__None", 0), ("TCPCongestionAvoidanceAlgorithm_NewReno", 1),
    ("TCPCongestionAvoidanceAlgorithm_NewRenoWithCubic", 2), ("TCPCongestionAvoidanceAlgorithm_Sack", 3),
    ("TCPCongestionAvoidanceAlgorithm_SackWithCubic", 4),
    ("HTTPRequestMethod_Undefined", 0), ("HTTPRequestMethod_Options", 1), ("HTTPRequestMethod_Get", 2),
    ("HTTPRequestMethod_Head", 3), ("HTTPRequestMethod_Post", 4), ("HTTPRequestMethod_Put", 5),
    ("HTTPRequestMethod_Delete", 6), ("HTTPRequestMethod_Trace", 7),
    ("HTTPRequestStatus_Configuration", 0), ("HTTPRequestStatus_Scheduled", 1),
    ("HTTPRequestStatus_Connecting", 2), ("HTTPRequestStatus_Running", 3), ("HTTPRequestStatus_Finished", 4),
    ("HTTPRequestStatus_Stopped", 5), ("HTTPRequestStatus_Error", 6),
    ("HTTPMultiClientStatus_Configuration", 0), ("HTTPMultiClientStatus_Scheduled", 1),
    ("HTTPMultiClientStatus_Running", 2), ("HTTPMultiClientStatus_Finished", 3),
    ("HTTPMultiClientStatus_Stopped", 4),
    ("HTTPRequestType_Size", 0), ("HTTPRequestType_Duration", 1),
    ("HTTPSessionInfo_Role_Client", 0), ("HTTPSessionInfo_Role_Server", 1),
    ("HTTPMultiServerStatus_Stopped", 0), ("HTTPMultiServerStatus_Started", 1),
    ("HTTPClient_RequestStartType_Direct", 0), ("HTTPClient_RequestStartType_Scheduled", 1),
    ("HTTPServerStatus_Running", 0), ("HTTPServerStatus_Stopped", 1), ("HTTPServerStatus_Error", 2),
    ("HTTPServerStatus_Unknown", 3),
    ("EthernetEncoding_SNAP", 0), ("EthernetEncoding_DIX", 1),
    ("PPPoEStatus_Initial", 0), ("PPPoEStatus_Discovering", 1), ("PPPoEStatus_Requesting", 2),
    ("PPPoEStatus_SessionActive", 3), ("PPPoEStatus_Terminated", 4),
    ("ModifierType_GrowingSize", 0), ("ModifierType_RandomSize", 1), ("ModifierType_MultiBurst", 2),
    ("ModifierType_NormalDistributionTiming", 3),
    ("FrameSizeModifier_DEFAULT_MIN_SIZE", 60), ("FrameSizeModifier_DEFAULT_MAX_SIZE", 1514),
    ("FrameSizeModifierGrowing_DEFAULT_ITERATION", 1), ("FrameSizeModifierGrowing_DEFAULT_STEP_SIZE", 1),
    ("LoadweaverPortResultRxData_CounterType_RxBroadcast", 0),
    ("LoadweaverPortResultRxData_CounterType_RxUnicast", 1),
    ("LoadweaverPortResultRxData_CounterType_RxAll", 2),
    ("ScheduleGroupStatus_Configuration", 0), ("ScheduleGroupStatus_Prepared", 1),
    ("ScheduleGroupStatus_Started", 2), ("ScheduleGroupStatus_Stopped", 3), ("ScheduleGroupStatus_Error", 4),
    ("LogLevel_Debug", 0), ("LogLevel_Info", 1), ("LogLevel_Warning", 2), ("LogLevel_Error", 3),
    ("LogLevel_Critical", 4),
    ("DeviceStatus_Unavailable", 0), ("DeviceStatus_Available", 1), ("DeviceStatus_Reserved", 2),
    ("DeviceStatus_Starting", 3), ("DeviceStatus_Running", 4),
    ("CapabilityValue_Type_BOOLEAN", 0), ("CapabilityValue_Type_INTEGER", 1), ("CapabilityValue_Type_STRING", 2),
    ("DeviceOsType_Android", 0), ("DeviceOsType_iOS", 1), ("DeviceOsType_OSx", 2), ("DeviceOsType_Linux", 3),
    ("DeviceOsType_Windows", 4), ("DeviceOsType_Unknown", 5),
    ("NetworkInterfaceType_Unknown", 0), ("NetworkInterfaceType_Loopback", 1),
    ("NetworkInterfaceType_Ethernet", 2), ("NetworkInterfaceType_WiFi", 3),
]

LIMITS = [
    ("MAX_U_INT16", 65535),
    ("MAX_U_INT32", 4294967295),
    ("MAX_U_INT64", 18446744073709551615),
    ("MAX_INT16", 65535),
    ("MAX_INT32", 2147483647),
    ("MAX_INT64", 9223372036854775807),
]


def test_the_table_has_every_constant_once():
    names = [name for name, _ in CONSTANTS]
    assert len(names) == 143 and len(set(names)) == 143


@pytest.mark.parametrize("name,value", CONSTANTS)
def test_constant_is_an_int_with_its_value(raw, lw, name, value):
    assert type(getattr(raw, name)) is int
    assert getattr(raw, name) == value
    assert getattr(lw, name) == value


def test_constants_are_installed_in_table_order(raw):
    wanted = [name for name, _ in CONSTANTS]
    installed = [name for name in vars(raw) if name in set(wanted)]
    assert installed == wanted


# Enumerations with text converters: every enumerator (constant suffix) and
# the text its converters give and take. The constants are generated from the
# C++ enumerations, so each must be the enumerator of its name, none missing
# and none extra.
CONVERTED_ENUMERATIONS = [
    ("LinkStatus", "ConvertLinkStatusToString", "ParseLinkStatus",
     {"Offline": "Offline", "Online": "Online", "Unplugged": "Unplugged", "Unknown": "Unknown"}),
    ("LinkType", "ConvertLinkTypeToString", "ParseLinkType", {"Ethernet": "Ethernet", "USB": "USB"}),
    ("PhysicalInterfaceType", "ConvertPhysicalInterfaceTypeToString", "ParsePhysicalInterfaceType",
     {"Trunk": "trunk", "NonTrunk": "nontrunk", "NonTrunkUSB": "usb"}),
    ("TimeUnit", "ConvertTimeUnitToString", "ParseTimeUnitFromString",
     {"Seconds": "s", "Milliseconds": "ms", "Microseconds": "us", "Nanoseconds": "ns"}),
    ("EthernetEncoding", "ConvertEthernetEncodingToString", "ParseEthernetEncoding", {"SNAP": "SNAP", "DIX": "DIX"}),
]


@pytest.mark.parametrize("enum,convert,parse,texts", CONVERTED_ENUMERATIONS,
                         ids=[row[0] for row in CONVERTED_ENUMERATIONS])
def test_enumeration_constants_are_the_cxx_enumerators(raw, enum, convert, parse, texts):
    prefix = enum + "_"
    generated = {name[len(prefix):]: value for name, value in vars(raw).items()
                 if name.startswith(prefix) and type(value) is int}
    assert sorted(generated) == sorted(texts)
    for enumerator, text in texts.items():
        assert (enumerator, getattr(raw, convert)(generated[enumerator])) == (enumerator, text)
        assert (enumerator, getattr(raw, parse)(text)) == (enumerator, generated[enumerator])


def test_rebinding_a_constant_changes_nothing_in_the_module(raw):
    before = raw.ToNanoseconds(raw.TimeUnit_Milliseconds)
    saved = raw.TimeUnit_Milliseconds
    try:
        raw.TimeUnit_Milliseconds = 3
        assert raw.ToNanoseconds(1) == before
    finally:
        raw.TimeUnit_Milliseconds = saved


@pytest.mark.parametrize("name,value", LIMITS)
def test_cvar_limit_reads_as_int(raw, name, value):
    assert getattr(raw.cvar, name) == value
    assert type(getattr(raw.cvar, name)) is int


@pytest.mark.parametrize("name,value", LIMITS)
def test_cvar_limit_cannot_be_written(raw, name, value):
    with pytest.raises(AttributeError) as info:
        setattr(raw.cvar, name, 1)
    assert str(info.value) == "Variable %s is read-only." % name
    assert getattr(raw.cvar, name) == value


def test_cvar_unknown_name_raises_attribute_error(raw):
    with pytest.raises(AttributeError) as info:
        raw.cvar.NO_SUCH
    assert str(info.value) == "Unknown C global variable 'NO_SUCH'"
    with pytest.raises(AttributeError) as info:
        raw.cvar.NO_SUCH = 1
    assert str(info.value) == "Unknown C global variable 'NO_SUCH'"


def test_cvar_text_lists_names_newest_first(raw):
    assert str(raw.cvar) == "(MAX_INT64, MAX_INT32, MAX_INT16, MAX_U_INT64, MAX_U_INT32, MAX_U_INT16)"
    assert type(raw.cvar).__name__ == "swigvarlink"


def test_module_has_no_documentation_and_its_name(raw):
    assert raw.__name__ == "_loadweaver"
    assert raw.__doc__ is None


@pytest.mark.parametrize("name", ["new_LoadweaverAPIException", "Loadweaver_InstanceGet",
                                  "Loadweaver_DestroyInstance", "LW"])
def test_functions_without_arguments_refuse_one(raw, name):
    with pytest.raises(TypeError):
        getattr(raw, name)(1)


@pytest.mark.parametrize("call", [
    lambda m: m.new_DataSize(bytes=1),
    lambda m: m.ToNanoseconds(unit=1),
    lambda m: m.new_DataRate(m.new_DataSize(1), duration=m.new_Duration(1)),
    lambda m: m.LW(x=1),
])
def test_no_function_accepts_keyword_arguments(raw, call):
    with pytest.raises(TypeError):
        call(raw)


@pytest.mark.parametrize("name,args", [
    ("ToNanoseconds", ()),
    ("ToNanoseconds", (1, 2)),
    ("DataSize_BytesGet", ()),
])
def test_one_argument_functions_take_exactly_one(raw, name, args):
    with pytest.raises(TypeError):
        getattr(raw, name)(*args)


def test_wrong_count_for_tuple_function_names_counts(raw):
    with pytest.raises(TypeError) as info:
        raw.new_DataRate(raw.new_DataSize(1))
    assert str(info.value) == "new_DataRate expected 2 arguments, got 1"


def test_import_creates_no_thread_socket_or_api_object():
    proc = run_python(
        """
        import os
        def tasks(): return len(os.listdir("/proc/self/task"))
        def sockets():
            n = 0
            for fd in os.listdir("/proc/self/fd"):
                try:
                    n += os.readlink("/proc/self/fd/" + fd).startswith("socket:")
                except OSError:
                    pass
            return n
        before = (tasks(), sockets())
        import loadweaver
        print(before == (tasks(), sockets()))
        """
    )
    assert proc.stdout.strip() == "True"
    assert "Leaks detected" not in proc.stderr
    assert proc.stderr == ""


def test_second_import_returns_the_same_module():
    proc = run_python(
        """
        import importlib, _loadweaver
        first = _loadweaver
        import _loadweaver as again
        print(first is again is importlib.import_module("_loadweaver"))
        """
    )
    assert proc.stdout.strip() == "True"
