"""The documentation texts of the relay, Roamlet, device and network
information and mobile traffic functions, and of the root's relay and
Roamlet functions: one table with a row for every function of these classes.
A row is None for a function without a text, else the text's first line
(the summary, typos included) and the facts the text must carry; a second
table gives the versions, each on a line of its own, that added the
functions (every other function names none)."""

import re

import pytest

from doctables import check_table_lists_every_function

CLASSES = ("Rendora", "RendoraServiceInfo", "UserMobile", "Roamlet", "DeviceInfo", "NetworkInfo", "NetworkInterface",
           "NetworkInfoMonitor", "NetworkInfoMonitorResultHistory", "NetworkInfoMonitorResultData", "StreamMobile",
           "FrameMobile", "TriggerBasicMobile", "LatencyBasicMobile", "LatencyDistributionMobile", "HTTPClientMobile")
ROOT_PREFIXES = ("Loadweaver_Rendora", "Loadweaver_Roamlets")

# The receive filter's texts, shared by the three mobile analysers (the
# trigger's doubles its words).
FILTER = {
    "FilterSourceAddressSet": ("Sets the source address field of the packet filter.",),
    "FilterSourceAddressGet": ("Returns the source address field of the packet filter.",),
    "FilterUdpSourcePortSet": ("Sets the source port field of the packet filter.",),
    "FilterUdpSourcePortGet": ("Returns the source port field of the packet filter.",),
    "FilterUdpDestinationPortSet": ("Sets the destination port field of the packet filter.",),
    "FilterUdpDestinationPortGet": ("Returns the destination port field of the packet filter.",),
    "DurationSet": ("Sets the duration for which the trigger will be active.", "nanoseconds"),
    "DurationGet": ("Returns the duration for which the trigger will be active.", "nanoseconds"),
    "FilterSet": None,
}
TRIGGER_WORDS = {"source address": "source (source) address", "source port": "source (source) port",
                 "destination port": "destination (destination) port"}


def _trigger(text):
    for plain, doubled in TRIGGER_WORDS.items():
        text = text.replace(plain, doubled)
    return text


TEXTS = {
    # The root's relay and Roamlet functions.
    "Loadweaver_RendoraAdd": ("Connects to a Rendora relay server and adds it to the API.", "(default 9101)",
                              "RendoraUnreachable", "Example:\n  rendora = LW().RendoraAdd("),
    "Loadweaver_RendoraGet": ("Returns the Rendoras added to the API, in the order they were added.", "RendoraList",
                              "Example:\n"),
    "Loadweaver_RendoraRemove": None,
    "Loadweaver_RendoraRemoveAll": None,
    "Loadweaver_RoamletsPrepare": ("Prepares the given Roamlets, one after the other, each awaited.",
                                   "TechnicalError when the Roamlets belong to several Rendoras.",
                                   "no object or of the wrong type", "Example:\n"),
    "Loadweaver_RoamletsPrepareAsync": ("Asks the given Roamlets to prepare, without waiting.",
                                        "TechnicalError when the Roamlets belong to several Rendoras.",
                                        "no object or of the wrong type", "Example:\n"),
    "Loadweaver_RoamletsStart": ("Starts the given Roamlets together.", "nanoseconds since the epoch",
                                 "TechnicalError when the Roamlets belong to several Rendoras.",
                                 "no object or of the wrong type", "Example:\n"),
    "Loadweaver_RoamletsStartAndWait": ("Starts the given Roamlets together and waits until they start.",
                                        "TechnicalError when the Roamlets belong to several Rendoras.",
                                        "no object or of the wrong type", "Example:\n"),
    # The relay connection, its service information and users.
    "Rendora_TimestampGet": ("Returns the relay server's current time in nanoseconds.",
                             "offset between two servers when comparing results"),
    "Rendora_ServiceInfoGet": ("Returns the service information of the relay daemon.", "RendoraServiceInfo"),
    "Rendora_UsersGet": ("Shows which clients currently use Roamlets of the shared relay.",
                         "one Rendora of some client instance, a\nscript or a graphical client",
                         "until every Roamlet it created is destroyed", "client process ends",
                         "identified by the client's\nhost name", "one item per user"),
    "Rendora_DeviceGet": ("Returns the device that matches the given device identifier.",),
    "Rendora_DeviceListGet": ("Returns the list of all known Roamlets of the devices connected to the relay.",
                              "RoamletList"),
    "Rendora_DeviceIdentifiersGet": ("Returns the identifiers of the devices connected to the relay.",),
    "Rendora_DeviceListLengthGet": ("Returns the number of devices connected to the relay.",),
    "Rendora_DeviceDestroy": None,
    "Rendora_DevicesPrepare": ("Prepares all given Roamlets.",),
    "Rendora_DevicesPrepareAsync": ("Returns as soon as the relay has been asked to prepare the devices.",
                                    "DevicesPrepare waits until all devices are prepared."),
    "Rendora_DevicesStart": ("Starts the traffic, triggers and HTTP clients of the given Roamlets.",
                             "the time in nanoseconds at which the devices will start"),
    "Rendora_DevicesStartAll": ("Starts all known Roamlets.", "the start time in nanoseconds"),
    "Rendora_ResultsRefreshAll": None,
    "RendoraServiceInfo_ConnectionHostGet": (
        "Returns the host (registered name or IP address) used to connect to the Rendora.",),
    "RendoraServiceInfo_ConnectionIPAddressGet": ("Returns the IP address used to connect to the Rendora.",),
    "RendoraServiceInfo_ConnectionPortNumberGet": ("Returns the TCP port number of the Rendora service daemon.",),
    "RendoraServiceInfo_ManagementIPAddressGet": ("Returns all management IP addresses of the Rendora.",),
    "UserMobile_UUIDGet": None,
    "UserMobile_NameGet": None,
    # The Roamlet and its families of children: only the latency
    # distributions' add and list have texts.
    "Roamlet_RendoraGet": None,
    "Roamlet_DeviceIdentifierGet": None,
    "Roamlet_DeviceInfoGet": ("Returns the device information of the Roamlet.",),
    "Roamlet_TxStreamAdd": None, "Roamlet_TxStreamGet": None, "Roamlet_TxStreamRemove": None,
    "Roamlet_RxTriggerBasicAdd": None, "Roamlet_RxTriggerBasicGet": None, "Roamlet_RxTriggerBasicRemove": None,
    "Roamlet_RxLatencyBasicAdd": None, "Roamlet_RxLatencyBasicGet": None, "Roamlet_RxLatencyBasicRemove": None,
    "Roamlet_RxLatencyDistributionAdd": ("Adds a latency distribution analyser to the Roamlet.",
                                         "counts from the moment it is created", "(ResultClear)"),
    "Roamlet_RxLatencyDistributionGet": ("Returns the latency distribution analysers of the Roamlet.",),
    "Roamlet_RxLatencyDistributionRemove": None,
    "Roamlet_ProtocolHttpClientAdd": None, "Roamlet_ProtocolHttpClientGet": None,
    "Roamlet_ProtocolHttpClientRemove": None,
    "Roamlet_CapabilityListGet": ("Returns the capabilities of the Roamlet.", "CapabilityList"),
    "Roamlet_CapabilityGetByName": ("Returns the capability of that name.",
                                    "ConfigError (UnsupportedConfig) when the capability is not supported."),
    "Roamlet_CapabilityIsSupported": ("Returns whether the capability of that name is supported.",),
    # Scenario control.
    "Roamlet_Prepare": ("Prepares the device.",),
    "Roamlet_PrepareAsync": ("Asynchronous prepare.",),
    "Roamlet_Start": ("Start.",),
    "Roamlet_StartAsync": ("Starts without waiting for confirmation.",),
    "Roamlet_Stop": ("Signals the Roamlet to stop the scenario.",),
    "Roamlet_StopAsync": ("Signals the stop without waiting for confirmation.",),
    "Roamlet_ResultGet": ("Requests the results and waits for the reply.",
                          "After an earlier asynchronous request it sends no new request"),
    "Roamlet_ResultAsyncGet": ("Requests the results without waiting for the reply.",),
    "Roamlet_ResultClear": ("Clears the result list on the device.",),
    # Status, log, lock and heartbeat.
    "Roamlet_StatusGet": ("Returns the device status, one of the DeviceStatus_ constants.",),
    "Roamlet_LogGet": ("Returns the device log messages as one text.",),
    "Roamlet_LogClear": ("Clears the log messages on the device.",),
    "Roamlet_LogLevelGet": ("Returns the log level on the Roamlet, one of the LogLevel_ constants.",),
    "Roamlet_LogLevelSet": ("Sets the log level on the Roamlet.",
                            "Accepted levels are DEBUG, INFO, WARNING, ERROR, CRITICAL."),
    "Roamlet_Lock": ("True locks, False unlocks the device for exclusive access.",),
    "Roamlet_LockGet": ("Returns whether the device is locked.",),
    "Roamlet_LockIsOwner": ("Returns True when this client holds the lock.",),
    "Roamlet_LockOwnerGet": ("Returns the name of the current lock owner.",),
    "Roamlet_LockTry": ("Tries to lock the Roamlet.", "lock: whether to lock",
                        "expected_state: the state the device is in now",
                        "True when the operation succeeded, False when it failed"),
    "Roamlet_HeartbeatIntervalGet": ("Returns the heartbeat interval in nanoseconds; default 1 second.",),
    "Roamlet_HeartbeatIntervalSet": ("Sets the heartbeat interval in nanoseconds.",
                                     "below the lowest interval the device supports sets that lowest\nvalue"),
    "Roamlet_HeartbeatMaxFailcountGet": ("Returns the number of heartbeats that may fail before the Roamlet "
                                         "considers the communication broken.",),
    "Roamlet_HeartbeatMaxFailcountSet": ("Sets the number of heartbeats that may fail before the Roamlet "
                                         "considers the communication broken.",),
    "Roamlet_HeartbeatCountGet": ("Returns the number of heartbeats performed by the device.",),
    "Roamlet_HeartbeatTimestampLastGet": ("Returns the time stamp of the last received heartbeat.",),
    "Roamlet_ScenarioDurationGet": None,
    "Roamlet_ScenarioDurationSet": None,
    "Roamlet_ScenarioHeartbeatIntervalGet": (
        "Returns the heartbeat interval used while a scenario runs, in nanoseconds.", "Default 10 seconds",
        "a large value means disabled"),
    "Roamlet_ScenarioHeartbeatIntervalSet": (
        "Sets the heartbeat interval used while a scenario runs, in nanoseconds.",
        "0 (disabled, default) to 86400000000000 (1 day)", "below a\ndevice's minimum the supported value is taken",
        "above 1 day 1 day is used", "9223372036854775807, disables heartbeats",
        "from version 2.22.0 on it is an ordinary value"),
    "Roamlet_AppVersionGet": ("Returns the app version.",),
    # Device information.
    "DeviceInfo_TypeGet": ("Returns the type of device, a model name such as a phone or tablet model.",),
    "DeviceInfo_OsTypeGet": ("Returns a DeviceOsType.",),
    "DeviceInfo_OsVersionGet": ("Returns the OS version.",),
    "DeviceInfo_BatteryLevelGet": ("Returns the device's battery level.",),
    "DeviceInfo_GivenNameGet": ("Returns the user-provided device name.",),
    "DeviceInfo_NetworkInfoGet": ("Returns the object with all the network information of the Roamlet.",),
    "DeviceInfo_NetworkInfoMonitorAdd": ("Creates a monitor to be used during a scenario.",
                                         "information about the network interfaces with the\nusual history objects"),
    "DeviceInfo_NetworkInfoMonitorGet": ("Returns the created monitors.", "NetworkInfoMonitorList"),
    "DeviceInfo_NetworkInfoMonitorRemove": ("Removes the given monitor.",),
    # Network information, interfaces and the monitor.
    "NetworkInfo_SSIDGet": ("Returns the first SSID found on the device.", "one of\nthem is shown",
                            "the others through InterfaceGet"),
    "NetworkInfo_BSSIDGet": ("Returns the first BSSID found on the device.", "the others through InterfaceGet"),
    "NetworkInfo_IPv4Get": ("Returns the IPv4 address of the device.",
                            "For the address of one particular interface use InterfaceGet."),
    "NetworkInfo_IPv6LinkLocalGet": ("Convenience list of the IPv6 link-local addresses.",
                                     "InterfaceGet gives them per interface."),
    "NetworkInfo_IPv6GlobalGet": ("Returns the list of the IPv6 global addresses.",),
    "NetworkInfo_InterfaceGet": (
        "Returns every interface detected on the device; there are more than one would expect.",),
    "NetworkInterface_TypeGet": (
        "Returns the type of the interface, for example to tell Wi-Fi interfaces from others.",),
    "NetworkInterface_NameGet": ("Returns the name of the interface.",),
    "NetworkInterface_DisplayNameGet": ("Returns the display name of the interface.",),
    "NetworkInterface_MacGet": ("Returns the MAC address.", "(iOS)", "fake address"),
    "NetworkInterface_IPv4Get": ("Returns the IPv4 addresses of the interface.",),
    "NetworkInterface_IPv6LinkLocalGet": ("Returns the link-local IPv6 addresses.",),
    "NetworkInterface_IPv6GlobalGet": ("Returns the global IPv6 addresses.",),
    "NetworkInterface_WiFiSsidGet": ("Returns the SSID of the current Wi-Fi connection.",
                                     "An empty text when the interface is not Wi-Fi or not connected."),
    "NetworkInterface_WiFiBssidGet": ("Returns the BSSID of the current Wi-Fi connection in colon-delimited form.",
                                      "An empty text when not Wi-Fi or not connected."),
    "NetworkInterface_WiFiRssiGet": ("Returns the RSSI in dBm; -127 when not Wi-Fi or not connected.",),
    "NetworkInterface_WiFiTxRateGet": (
        "Returns the announced maximum transmit speed in bits/s; -1 when not Wi-Fi or not connected.",),
    "NetworkInterface_WiFiRxRateGet": (
        "Returns the announced maximum receive speed in bits/s; -1 when not Wi-Fi or not connected.",),
    "NetworkInterface_WiFiChannelGet": (
        "Returns the channel of the current Wi-Fi connection; -1 when not Wi-Fi or not connected.",),
    "NetworkInterface_SpeedGet": ("Returns the announced maximum speed in bits/s.",
                                  "-1 when the interface is down or has no link speed",
                                  "the transmit speed of WiFiTxRateGet"),
    "NetworkInfoMonitor_ResultHistoryGet": ("Returns the result history of the network monitor.",),
    "NetworkInfoMonitorResultHistory_RefreshTimestampGet": ("Time in nanoseconds when the data was last retrieved",),
    "NetworkInfoMonitorResultHistory_IntervalLengthGet": ("Returns the number of collected interval snapshots.",),
    "NetworkInfoMonitorResultHistory_IntervalGet": ("Returns the collected intervals, oldest first.",),
    "NetworkInfoMonitorResultHistory_IntervalGetByIndex": (
        "Returns the interval snapshot at the index (0 is the oldest).", "ConfigError when the index is out of range."),
    "NetworkInfoMonitorResultHistory_IntervalGetByTime": (
        "Returns the interval snapshot of that timestamp.", "in nanoseconds, a whole number of seconds",
        "ConfigError when no snapshot has it."),
    "NetworkInfoMonitorResultHistory_IntervalLatestGet": ("Return the last interval snapshot created",),
    "NetworkInfoMonitorResultHistory_SamplingIntervalDurationGet": (
        "Returns the duration of one result interval, in nanoseconds.",),
    "NetworkInfoMonitorResultHistory_SamplingIntervalDurationSet": (
        "Sets the duration of one result interval, in nanoseconds (default 1 second).",),
    "NetworkInfoMonitorResultHistory_Clear": ("Clears all results of the monitor",),
    "NetworkInfoMonitorResultData_TimestampGet": ("Time in nanoseconds when the data was retrieved",),
    "NetworkInfoMonitorResultData_IntervalDurationGet": ("Duration in nanoseconds of the interval",),
    "NetworkInfoMonitorResultData_InterfaceGet": ("Returns a list of network interfaces available on the device",),
    # The mobile stream and frame: first lines as they stand, wrapped.
    "StreamMobile_NumberOfFramesGet": ("Returns the number of frames that will be transmitted by a stream.",),
    "StreamMobile_NumberOfFramesSet": ("Sets the number of frames sent by a stream.",),
    "StreamMobile_InterFrameGapGet": ("Returns the inter-frame gap for the stream.", "nanoseconds"),
    "StreamMobile_InterFrameGapSet": ("Sets the inter-frame gap for the stream.", "nanoseconds"),
    "StreamMobile_InitialTimeToWaitGet": ("Returns the time to wait before the first frame will be sent.",
                                          "nanoseconds"),
    "StreamMobile_InitialTimeToWaitSet": ("Sets a delay before sending the first frame.", "nanoseconds"),
    "StreamMobile_ResultClear": ("Clears the results.",),
    "StreamMobile_ResultGet": ("Returns the current result counters.",),
    "StreamMobile_ResultHistoryGet": ("Returns the current History counters.",),
    "StreamMobile_FrameAdd": ("Adds a frame to the stream.",),
    "StreamMobile_FrameGet": ("Returns list of frames on this stream.",),
    "StreamMobile_FrameDestroy": None,
    "StreamMobile_SourcePortSet": ("Sets the source port in the UDP header of the frames that will be transmitted.",
                                   "1-65535"),
    "StreamMobile_SourcePortGet": ("Returns the source port in the UDP header of the frames that will be",),
    "StreamMobile_DestinationAddressSet": ("Sets the destination address in the IP header of the frames that will be",
                                          "an IPv4 or IPv6 address"),
    "StreamMobile_DestinationAddressGet": (
        "Returns the destination address in the IP header of the frames that will be",),
    "StreamMobile_DestinationPortSet": ("Sets the destination port in the UDP header of the frames that will be",
                                        "1-65535"),
    "StreamMobile_DestinationPortGet": ("Returns the destination port in the UDP header of the frames that will be",),
    "StreamMobile_TypeOfServiceGet": (
        "Returns the type-of-service field (or TOS bits) in the IP header of the frames",),
    "StreamMobile_TypeOfServiceSet": ("Sets the type-of-service field (or TOS bits) in the IP header of the frames",),
    "FrameMobile_FrameTagTimeGet": ("Returns the FrameTagTx object related to the timestamp injection for this frame.",
                                    "extra resources", "with care"),
    "FrameMobile_PayloadSet": ("A method which sets the payload of a frame.", '"0x01 0x02 0x03 0x04 0x05 ..."',
                               '"0001020304050607"', '"00 01 02 03 04 05 ..."'),
    "FrameMobile_PayloadGet": ("A method which returns the payload of a frame.", "hexadecimal, all bytes in one text"),
    "FrameMobile_StreamGet": None,
    "FrameMobile_ResultClear": ("Clears the transmit counters.",),
    "FrameMobile_ResultGet": ("Returns the transmit counters.",),
    "FrameMobile_ResultHistoryGet": ("Returns the current transmit history counters.",),
    # The three mobile analysers; their filters' texts are FILTER's.
    "TriggerBasicMobile_FilterGet": None,
    "TriggerBasicMobile_ResultGet": ("Returns the current result counters.",),
    "TriggerBasicMobile_ResultHistoryGet": ("Returns the current History counters.",),
    "TriggerBasicMobile_ResultClear": ("Resets the counter values to zero and empties the ResultHistory.",),
    "LatencyBasicMobile_FilterGet": None,
    "LatencyBasicMobile_ResultGet": ("Returns the current result counters.",),
    "LatencyBasicMobile_ResultHistoryGet": ("Returns the current History counters.",),
    "LatencyBasicMobile_ResultClear": ("Resets the counter values to zero and empties the ResultHistory.",),
    "LatencyDistributionMobile_FilterGet": ("Returns the current installed BPF filter string.",),
    "LatencyDistributionMobile_RangeSet": (
        "Configures the range for which the Latency Distribution will measure the latency and create a "
        "distribution.", "Default value: [0, 1s[", "From version 1.8.24 on the range has nanosecond resolution",
        "microsecond resolution", "minimum:", "maximum:"),
    "LatencyDistributionMobile_RangeGet": ("Returns the current configured range for the latency distribution.",
                                           "Int64Pair"),
    "LatencyDistributionMobile_RangeMinimumGet": None,
    "LatencyDistributionMobile_RangeMaximumGet": None,
    "LatencyDistributionMobile_BucketWidthGet": None,
    "LatencyDistributionMobile_BucketCountGet": None,
    "LatencyDistributionMobile_ResultGet": None,
    "LatencyDistributionMobile_ResultHistoryGet": None,
    "LatencyDistributionMobile_ResultClear": ("Resets the counter values to zero.",),
    # The mobile HTTP client.
    "HTTPClientMobile_RequestDurationSet": (
        "Method which will configure a page to send out an HTTP Request to transmit data", "nanoseconds"),
    "HTTPClientMobile_RequestDurationGet": ("Method which will return the configured HTTP Request duration.",),
    "HTTPClientMobile_LocalPortSet": ("Configure the TCP port for the client to use.", "Valid range: 1-65535"),
    "HTTPClientMobile_LocalPortGet": ("Returns the TCP the HTTPClientMobile will use to send its HTTPRequest.",),
    "HTTPClientMobile_RemoteAddressSet": ("Configure the destination address.", "no name is resolved"),
    "HTTPClientMobile_RemoteAddressGet": ("Return the configured destination address.",),
    "HTTPClientMobile_RemotePortSet": ("Configure the TCP port which the client will use as destination port.",
                                       "1-65535"),
    "HTTPClientMobile_RemotePortGet": ("Returns the configured destination port.",),
    "HTTPClientMobile_HttpSessionInfoGet": None,
    "HTTPClientMobile_HttpSessionInfoDestroy": None,
    "HTTPClientMobile_RequestInitialTimeToWaitGet": ("Returns the initial time to wait before a scheduled Request "
                                                     "starts.", "nanoseconds, 0 by default"),
    "HTTPClientMobile_RequestInitialTimeToWaitSet": (
        "Sets the initial time to wait before really requesting a page (for a scheduled", "nanoseconds, 0 by default"),
    "HTTPClientMobile_HttpMethodSet": ("Configures the HTTPRequest method to be used.",
                                       "Get (the default, a download) and Put (an upload)"),
    "HTTPClientMobile_HttpMethodGet": ("Returns the used HTTPRequest method.", "Get by default"),
    "HTTPClientMobile_LatencyEnable": None,
    "HTTPClientMobile_RequestRateLimitSet": (
        "Method which will limit the rate of the HTTP traffic to a certain amount..", "bytes per second",
        "0 disables the limit"),
    "HTTPClientMobile_RequestRateLimitGet": (
        "Method which will return the configured rate-limit of the HTTP traffic.",),
    "HTTPClientMobile_RestartIsEnabled": (
        "Method which will return whether or not the HTTP Client will restart the",),
    "HTTPClientMobile_RestartEnable": ("Let the HTTP Client try to restart the session when a connection fails.",
                                       "server-client identifier\nwith the connection attempt's number appended"),
    "HTTPClientMobile_ClientIdGet": ("Returns the unique client ID.",),
    "HTTPClientMobile_ServerIdGet": ("Returns the unique Loadweaver Server ID.",),
    "HTTPClientMobile_ServerClientIdGet": (
        "This method returns the combination of the server Id (aka Loadweaver Server Id)",),
    "HTTPClientMobile_ResultGet": None,
    "HTTPClientMobile_ResultHistoryGet": None,
    "HTTPClientMobile_HistorySamplingIntervalDurationGet": None,
    "HTTPClientMobile_HistorySamplingIntervalDurationSet": None,
    "HTTPClientMobile_TypeOfServiceSet": ("Configures the 'Type Of Service' or 'Traffic Class' used at the IP layer.",
                                          "0 to 255"),
    "HTTPClientMobile_TypeOfServiceGet": (
        "Retrieves the 'Type Of Service' or 'Traffic Class' configuration of the IP", "0 by default"),
    "HTTPClientMobile_RequestStatusGet": None,
    "HTTPClientMobile_ErrorMessageGet": None,
}
for _name, _text in FILTER.items():
    TEXTS["LatencyBasicMobile_" + _name] = _text
    TEXTS["LatencyDistributionMobile_" + _name] = _text
    TEXTS["TriggerBasicMobile_" + _name] = _text and (_trigger(_text[0]),) + _text[1:]

VERSIONS = {
    "Loadweaver_RendoraAdd": "2.6.0", "Loadweaver_RendoraGet": "2.6.0",
    "Rendora_TimestampGet": "2.3.0", "Rendora_ServiceInfoGet": "2.6.0",
    "Roamlet_DeviceInfoGet": "2.6.0", "Roamlet_CapabilityListGet": "2.6.0", "Roamlet_CapabilityGetByName": "2.6.0",
    "Roamlet_CapabilityIsSupported": "2.6.0",
    "Roamlet_RxLatencyDistributionAdd": "2.12.16", "Roamlet_RxLatencyDistributionGet": "2.12.16",
    "FrameMobile_FrameTagTimeGet": "2.6.0",
    "HTTPClientMobile_RestartIsEnabled": "2.10.0", "HTTPClientMobile_RestartEnable": "2.10.0",
    "HTTPClientMobile_TypeOfServiceSet": "2.5.0", "HTTPClientMobile_TypeOfServiceGet": "2.5.0",
}


def test_the_table_has_a_row_for_every_function(raw):
    check_table_lists_every_function(raw, TEXTS, tuple(cls + "_" for cls in CLASSES) + ROOT_PREFIXES)


@pytest.mark.parametrize("function", sorted(TEXTS))
def test_a_functions_text(raw, function):
    text, expected = getattr(raw, function).__doc__, TEXTS[function]
    if expected is None:
        assert text is None
        return
    first, facts = expected[0], expected[1:]
    assert text.lstrip("\n").splitlines()[0] == first
    for fact in facts:
        assert fact in text
    version = VERSIONS.get(function)
    assert re.findall(r"added in version ([\d.]*\d)", text, re.I) == ([version] if version else [])
    assert re.findall(r"^Added in version ([\d.]*\d)\.$", text, re.M) == ([version] if version else [])


def test_the_method_setters_text_is_given_once_per_form(raw):
    text = raw.HTTPClientMobile_HttpMethodSet.__doc__
    assert text.count("Configures the HTTPRequest method to be used.") == 2
    assert text.count("Supported methods: Get (the default, a download) and Put (an upload).") == 2
