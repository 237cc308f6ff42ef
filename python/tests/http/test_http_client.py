"""The HTTP client against the emulated server: what is kept, asked once or
asked every time; the local checks; the request, method and URI; start
types with their schedule; status, error message and the waits."""

import pytest

from httpsupport import SERVER_ADDRESS, sent


# (getter, setter, value, requests of the first get, of the second, after a set)
CACHING = [
    ("RequestRateLimitGet", "RequestRateLimitSet", 5000, [], [], []),
    ("TypeOfServiceGet", "TypeOfServiceSet", 184, [], [], []),
    ("FlowLabelGet", "FlowLabelSet", 7, [], [], []),
    ("IsCaptureEnabled", "CaptureEnable", True, [], [], []),
    ("IsLatencyEnabled", "LatencyEnable", True, [], [], []),
    ("RemotePortGet", "RemotePortSet", 8080, ["HTTP.Client.GetRemotePort"], [], []),
    ("MaximumSegmentSizeGet", "MaximumSegmentSizeSet", 1400, ["HTTP.Client.GetMaximumSegmentSize"], [], []),
    ("ReceiveWindowScalingValueGet", "ReceiveWindowScalingValueSet", 5, ["HTTP.Client.GetReceiveWindowScale"], [], []),
    ("HistorySamplingIntervalDurationGet", "HistorySamplingIntervalDurationSet", 5 * 10 ** 8,
     ["HTTP.Client.GetHistoryIntervalDuration"], [], []),
    ("HistorySamplingBufferLengthGet", "HistorySamplingBufferLengthSet", 30,
     ["HTTP.Client.GetHistoryBufferLength"], [], []),
    ("TcpHistorySamplingIntervalDurationGet", "TcpHistorySamplingIntervalDurationSet", 2 * 10 ** 9,
     ["HTTP.Client.GetTcpHistoryIntervalDuration"], [], []),
    ("TcpHistorySamplingBufferLengthGet", "TcpHistorySamplingBufferLengthSet", 12,
     ["HTTP.Client.GetTcpHistoryBufferLength"], [], []),
    ("LocalPortGet", "LocalPortSet", 40000, ["HTTP.Client.GetLocalPort"], ["HTTP.Client.GetLocalPort"],
     ["HTTP.Client.GetLocalPort"]),
    ("ReceiveWindowInitialSizeGet", "ReceiveWindowInitialSizeSet", 32768, ["HTTP.Client.GetInitialWindowSize"],
     ["HTTP.Client.GetInitialWindowSize"], ["HTTP.Client.GetInitialWindowSize"]),
    ("ReceiveWindowScalingIsEnabled", "ReceiveWindowScalingEnable", False, ["HTTP.Client.IsWindowScaleEnabled"],
     ["HTTP.Client.IsWindowScaleEnabled"], ["HTTP.Client.IsWindowScaleEnabled"]),
    ("SlowStartThresholdGet", "SlowStartThresholdSet", 4000, ["HTTP.Client.GetSlowStartThreshold"],
     ["HTTP.Client.GetSlowStartThreshold"], ["HTTP.Client.GetSlowStartThreshold"]),
]


@pytest.mark.parametrize("getter,setter,value,first,second,after", CACHING, ids=[c[0] for c in CACHING])
def test_caching_of_each_setting(emulator, client, getter, setter, value, first, second, after):
    emulator.journal(clear=True)
    initial = getattr(client, getter)()
    assert sent(emulator) == first
    assert getattr(client, getter)() == initial
    assert sent(emulator) == second
    getattr(client, setter)(value)
    assert len(sent(emulator)) == 1
    assert getattr(client, getter)() == value
    assert sent(emulator) == after


@pytest.mark.parametrize("getter,setter,value,first,second,after", CACHING, ids=[c[0] for c in CACHING])
def test_a_refused_set_keeps_the_copy(lw, emulator, client, getter, setter, value, first, second, after):
    before = getattr(client, getter)()
    emulator.reply_error(_set_command(setter), "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError):
        getattr(client, setter)(value)
    emulator.journal(clear=True)
    assert getattr(client, getter)() == before


def _set_command(setter):
    return {
        "RequestRateLimitSet": "HTTP.Client.SetRateLimit", "TypeOfServiceSet": "HTTP.Client.SetTypeOfService",
        "FlowLabelSet": "HTTP.Client.SetFlowLabel", "CaptureEnable": "HTTP.Client.SetCaptureEnabled",
        "LatencyEnable": "HTTP.Client.SetLatencyEnabled", "RemotePortSet": "HTTP.Client.SetRemotePort",
        "MaximumSegmentSizeSet": "HTTP.Client.SetMaximumSegmentSize",
        "ReceiveWindowScalingValueSet": "HTTP.Client.SetReceiveWindowScale",
        "HistorySamplingIntervalDurationSet": "HTTP.Client.SetHistoryIntervalDuration",
        "HistorySamplingBufferLengthSet": "HTTP.Client.SetHistoryIntervalBufferLength",
        "TcpHistorySamplingIntervalDurationSet": "HTTP.Client.SetTcpHistoryIntervalDuration",
        "TcpHistorySamplingBufferLengthSet": "HTTP.Client.SetTcpHistoryIntervalBufferLength",
        "LocalPortSet": "HTTP.Client.SetLocalPort", "ReceiveWindowInitialSizeSet": "HTTP.Client.SetInitialWindowSize",
        "ReceiveWindowScalingEnable": "HTTP.Client.SetWindowScaleEnabled",
        "SlowStartThresholdSet": "HTTP.Client.SetSlowStartThreshold",
    }[setter]


def test_a_new_client_answers_its_defaults_without_a_request(lw, emulator, client):
    emulator.journal(clear=True)
    assert (client.HttpMethodGet(), client.RequestSizeGet(), client.RequestDurationGet(), client.RequestPageGet(),
            client.RequestRateLimitGet(), client.IsCaptureEnabled(), client.TypeOfServiceGet(),
            client.FlowLabelGet(), client.RequestStartTypeGet(), client.RequestInitialTimeToWaitGet()) == (
        lw.HTTPRequestMethod_Get, 0, 0, "", 0, False, 0, 0, lw.HTTPClient_RequestStartType_Direct, 0)
    assert sent(emulator, "") == []


@pytest.mark.parametrize("setter,value,sends", [
    ("LocalPortSet", 0, False), ("RemotePortSet", -5, False), ("RemotePortSet", 0, False),
    ("LocalPortSet", 1, True), ("RemotePortSet", 70000, True),
])
def test_ports_below_one_are_refused_unsent(lw, emulator, client, setter, value, sends):
    emulator.journal(clear=True)
    if sends:
        try:
            getattr(client, setter)(value)
        except lw.ConfigError as e:   # the emulated server judges 70000
            assert "Invalid port number 70000" in str(e)
        [request] = emulator.journal(clear=True)
        assert request.args.items[1].items == (value,)
    else:
        with pytest.raises(lw.ConfigError, match="Invalid config: %d" % value):
            getattr(client, setter)(value)
        assert emulator.journal() == []


def test_size_and_duration_replace_each_other(lw, emulator, client):
    client.RequestSizeSet(10000000)
    assert (client.RequestSizeGet(), client.RequestDurationGet()) == (10000000, 0)
    client.RequestDurationSet(1000000000)
    assert (client.RequestSizeGet(), client.RequestDurationGet()) == (0, 1000000000)
    emulator.reply_error("HTTP.Client.SetRequestSize", "InvalidRequestSize", "5")
    with pytest.raises(lw.ConfigError):
        client.RequestSizeSet(5)
    assert (client.RequestSizeGet(), client.RequestDurationGet()) == (0, 1000000000)


@pytest.mark.parametrize("given,wire,kept", [
    ("put", "PUT", "HTTPRequestMethod_Put"), ("Get", "GET", "HTTPRequestMethod_Get"),
    (5, "PUT", "HTTPRequestMethod_Put"), (7, "TRACE", "HTTPRequestMethod_Trace"),
])
def test_method_travels_as_its_name(lw, emulator, client, given, wire, kept):
    emulator.journal(clear=True)
    client.HttpMethodSet(given)
    [request] = emulator.journal(clear=True)
    assert request.command == "HTTP.Client.SetMethod" and request.args.items[1].items == (wire.encode(),)
    assert client.HttpMethodGet() == getattr(lw, kept)
    assert emulator.journal() == []


def test_a_bad_method_is_refused_unsent(lw, emulator, client):
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError, match="Failed to parse enum string: PATCH"):
        client.HttpMethodSet("PATCH")
    with pytest.raises(RuntimeError, match=r"API::InvalidEnumException<API::HTTPRequestMethod>.*: 8"):
        client.HttpMethodSet(8)
    assert emulator.journal() == []


@pytest.mark.parametrize("reply,address,port,page", [
    ({"10": "192.0.2.7", "20": "8080", "30": "/big"}, "192.0.2.7", 8080, "/big"),
    ({"10": "192.0.2.7", "30": "/big"}, "192.0.2.7", 80, "/big"),
])
def test_uri_parts_are_kept_as_the_server_answers_them(emulator, client, reply, address, port, page):
    from lwemu.codec import I32, L, STR
    client.RemotePortSet(80)
    emulator.reply("HTTP.Client.SetRequestURI", L(I32(*(int(k) for k in reply)), STR(*(v.encode() for v in reply.values()))))
    client.RequestUriSet("http://whatever")
    emulator.journal(clear=True)
    assert (client.RemoteAddressGet(), client.RemotePortGet(), client.RequestPageGet()) == (address, port, page)
    assert emulator.journal() == []


def test_a_port_text_that_is_no_number_keeps_only_the_address(emulator, client):
    from lwemu.codec import I32, L, STR
    client.RemotePortSet(81)
    emulator.reply("HTTP.Client.SetRequestURI", L(I32(10, 20, 30), STR(b"192.0.2.9", b"80a", b"/x")))
    with pytest.raises(RuntimeError, match="bad_lexical_cast"):
        client.RequestUriSet("http://whatever")
    assert (client.RemoteAddressGet(), client.RemotePortGet(), client.RequestPageGet()) == ("192.0.2.9", 81, "")


def test_the_emulated_server_takes_a_uri_apart(lw, client):
    client.RequestUriSet("http://192.0.2.1:8000/index.html")
    assert (client.RemoteAddressGet(), client.RemotePortGet(), client.RequestPageGet()) == (
        "192.0.2.1", 8000, "/index.html")
    assert client.RequestUriGet() == "http://192.0.2.1:8000/index.html"
    with pytest.raises(lw.ConfigError, match="Invalid request URI"):
        client.RequestUriSet("http://example.org/")


def _schedule_requests(emulator):
    return [(r.command, r.args.items[1].items if r.command in (
        "HTTP.Client.SetRequestStartType", "Schedule.SetInitialTimeToWait") else None)
        for r in emulator.journal(clear=True) if r.command and r.command.split(".")[0] in ("HTTP", "Schedule")]


def test_start_types_make_and_destroy_the_schedule(lw, emulator, client):
    emulator.journal(clear=True)
    client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Direct)
    assert _schedule_requests(emulator) == []
    client.RequestInitialTimeToWaitSet(60000000000)
    assert _schedule_requests(emulator) == []
    client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Scheduled)
    assert _schedule_requests(emulator) == [
        ("HTTP.Client.CreatePageRequestSchedule", None), ("HTTP.Client.SetRequestStartType", (2,)),
        ("Schedule.SetInitialTimeToWait", (60000000000,))]
    [schedule] = client.ScheduleGet()
    assert schedule.InitialTimeToWaitGet() == 60000000000
    client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Scheduled)
    assert _schedule_requests(emulator) == [] and len(client.ScheduleGet()) == 1
    client.RequestInitialTimeToWaitSet(5)
    assert _schedule_requests(emulator) == [("Schedule.SetInitialTimeToWait", (5,))]
    client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Direct)
    assert _schedule_requests(emulator) == [("Schedule.Destroy", None), ("HTTP.Client.SetRequestStartType", (1,))]
    assert len(client.ScheduleGet()) == 0
    with pytest.raises(ReferenceError):
        schedule.InitialTimeToWaitGet()
    with pytest.raises(RuntimeError, match="InvalidEnumException<API::HTTPClient::RequestStartType>"):
        client.RequestStartTypeSet(2)
    assert _schedule_requests(emulator) == []


def test_partial_orders_of_the_start_type(lw, emulator, client):
    emulator.reply_error("HTTP.Client.SetRequestStartType", "ConfigError", "no")
    with pytest.raises(lw.ConfigError):
        client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Scheduled)
    # The schedule was made first and stays; the type does not change.
    assert len(client.ScheduleGet()) == 1
    assert client.RequestStartTypeGet() == lw.HTTPClient_RequestStartType_Direct
    emulator.reply_error("Schedule.SetInitialTimeToWait", "InvalidConfig", "no")
    with pytest.raises(lw.ConfigError):
        client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Scheduled)
    assert client.RequestStartTypeGet() == lw.HTTPClient_RequestStartType_Scheduled
    emulator.reply_error("HTTP.Client.SetRequestStartType", "ConfigError", "no")
    with pytest.raises(lw.ConfigError):
        client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Direct)
    assert len(client.ScheduleGet()) == 0
    assert client.RequestStartTypeGet() == lw.HTTPClient_RequestStartType_Scheduled


@pytest.mark.parametrize("codes", [[170], [105]])
def test_a_status_outside_the_table_raises_carrying_it(emulator, client, codes):
    from lwemu.codec import I32
    emulator.reply("HTTP.Client.GetRequestStatus", I32(codes[0]))
    with pytest.raises(RuntimeError, match=r"InvalidEnumException<Quandrel::Communication::HTTP::RequestStatus>"
                                           r".*RequestStatus: %d" % codes[0]):
        client.RequestStatusGet()


@pytest.mark.parametrize("kind,names,message,expected", [
    ("success", None, None, ""),
    ("error", "TechnicalError", "broken", "No error message available."),
    ("error", "TCPConnectionRefused", "", "TCP connection refused"),
    ("error", "ConfigError", "bad page", "Config error: bad page"),
])
def test_error_message_kinds(emulator, client, kind, names, message, expected):
    if kind == "success":
        emulator.reply("HTTP.Client.RethrowException")
    else:
        emulator.reply_error("HTTP.Client.RethrowException", names, message)
    assert client.ErrorMessageGet() == expected


# Per-poll statuses × wait → (result or error, polls, sleeps in ms).
WAITS = [
    ("WaitUntilConnected", 150 * 10 ** 6, [120, 120, 120], False, 3, [100, 50]),
    ("WaitUntilConnected", 10 ** 10, [130], True, 1, []),
    ("WaitUntilConnected", 10 ** 10, [110, 120, 140], True, 3, [100, 110]),
    ("WaitUntilConnected", 10 ** 10, [100], "Invalid action for state: Configuration", 1, []),
    ("WaitUntilConnected", 10 ** 10, [120, 150], "Config error: Stopped", 2, [100]),
    ("WaitUntilConnected", 10 ** 10, [160], "Technical error: Error", 1, []),
    ("WaitUntilFinished", 0, [130], False, 1, []),
    ("WaitUntilFinished", 1100 * 10 ** 6, [130, 130, 130, 130], False, 4, [50, 55, 995]),
    ("WaitUntilFinished", 10 ** 10, [130, 140], True, 2, [50]),
    ("WaitUntilFinished", 10 ** 10, [150], "Invalid action for state: Stopped", 1, []),
    ("WaitUntilFinished", 10 ** 10, [100], "Invalid action for state: Configuration", 1, []),
]


@pytest.mark.parametrize("wait,timeout,statuses,outcome,polls,slept", WAITS)
def test_waits_poll_and_sleep(lw, emulator, client, sleeps, wait, timeout, statuses, outcome, polls, slept):
    from lwemu.codec import I32
    for code in statuses:
        emulator.reply("HTTP.Client.GetRequestStatus", I32(code))
    emulator.reply("HTTP.Client.GetRequestStatus", I32(999), times=None)  # a poll too many fails loudly
    emulator.journal(clear=True)
    if isinstance(outcome, bool):
        assert getattr(client, wait)(timeout) is outcome
    else:
        with pytest.raises(lw.LoadweaverAPIException, match=outcome):
            getattr(client, wait)(timeout)
    assert len(emulator.journal("HTTP.Client.GetRequestStatus")) == polls
    assert sleeps() == [ms * 1000000 for ms in slept]


def test_connected_in_error_makes_the_session_information(lw, emulator, client, sleeps):
    from lwemu.codec import I32
    emulator.reply("HTTP.Client.GetRequestStatus", I32(160))
    with pytest.raises(lw.TechnicalError):
        client.WaitUntilConnected(10 ** 9)
    assert len(emulator.journal("HTTP.SessionInfo.CreateClientInfo")) == 1


@pytest.mark.parametrize("rethrow,error", [
    ("TCPConnectionRefused", "TCPConnectionRefused"),
    (None, "Technical error: Error"),
])
def test_finished_in_error_raises_the_requests_error_or_ends(lw, emulator, client, sleeps, rethrow, error):
    from lwemu.codec import I32
    emulator.reply("HTTP.Client.GetRequestStatus", I32(160), times=None)
    if rethrow:
        emulator.reply_error("HTTP.Client.RethrowException", rethrow, "")
    else:
        emulator.reply("HTTP.Client.RethrowException")
    with pytest.raises(lw.LoadweaverAPIException) as raised:
        client.WaitUntilFinished(10 ** 10)
    assert error in type(raised.value).__name__ + str(raised.value)
    assert len(emulator.journal("HTTP.Client.GetRequestStatus")) == 1
    assert len(emulator.journal("HTTP.SessionInfo.CreateClientInfo")) == 1
    assert sleeps() == []


def test_a_request_to_no_server_fails_refused(lw, emulator, client):
    client.RemoteAddressSet(SERVER_ADDRESS)
    client.RequestStart()
    assert client.RequestStatusGet() == lw.HTTPRequestStatus_Error
    assert client.HasError()
    assert client.ErrorMessageGet() == "TCP connection refused"
    with pytest.raises(lw.ConfigError, match="HTTP restart is not allowed"):
        client.RequestStart()


def test_a_scheduled_request_fires_with_its_port_after_the_wait(lw, emulator, client, client_port, http_server):
    http_server.Start()
    client.RemoteAddressSet(SERVER_ADDRESS)
    client.RequestSizeSet(1000)
    client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Scheduled)
    client.RequestInitialTimeToWaitSet(2 * 10 ** 9)
    assert client.RequestStatusGet() == lw.HTTPRequestStatus_Configuration
    client_port.Start()
    emulator.advance(seconds=1)
    assert client.RequestStatusGet() == lw.HTTPRequestStatus_Scheduled
    emulator.advance(seconds=1.5)
    assert client.RequestStatusGet() == lw.HTTPRequestStatus_Finished


def test_a_scheduled_client_in_a_group_starts_with_one_request(lw, root, emulator, client, http_server):
    http_server.Start()
    client.RemoteAddressSet(SERVER_ADDRESS)
    client.RequestSizeSet(1000)
    client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Scheduled)
    client.RequestInitialTimeToWaitSet(10 ** 9)
    group = root.ScheduleGroupCreate()
    group.MembersAdd(client)
    [member] = group.MembersGet()
    assert member.this == client.this
    group.Prepare()
    emulator.journal(clear=True)
    group.Start()
    [start] = emulator.journal("ScheduleGroup.Start")
    assert len(start.args.items[0].items) == 1
    assert client.RequestStatusGet() == lw.HTTPRequestStatus_Scheduled
    emulator.advance(seconds=2)
    assert client.RequestStatusGet() == lw.HTTPRequestStatus_Finished


def test_a_removed_client_leaves_its_group_and_its_handle_is_stale(lw, root, client, client_port):
    group = root.ScheduleGroupCreate()
    group.MembersAdd(client)
    assert group.MembersLengthGet() == 1
    client_port.ProtocolHttpClientRemove(client)
    assert group.MembersLengthGet() == 0
    with pytest.raises(ReferenceError):
        client.RequestStatusGet()
    group.Prepare()


def test_removing_the_client_destroys_children_before_the_client(lw, emulator, client, client_port):
    client.RequestStartTypeSet(lw.HTTPClient_RequestStartType_Scheduled)
    client.HttpSessionInfoGet()
    emulator.journal(clear=True)
    client_port.ProtocolHttpClientRemove(client)
    names = [r.command for r in emulator.wait_requests(3)]
    assert names == ["HTTP.SessionInfo.Destroy", "Schedule.Destroy", "HTTP.Client.Destroy"]


def test_the_description_lists_the_26_attributes_in_order(client):
    text = client.DescriptionGet()
    names = ["Capture.Enabled", "ClientId", "FlowLabel", "HasSession", "History.Sampling.BufferLength",
             "History.Sampling.IntervalDuration", "Local.Port", "Remote.Address", "Remote.Port",
             "Request.Duration", "Request.InitialTimeToWait", "Request.Method", "Request.Size",
             "Request.StartType", "Request.Status", "Request.URI", "ServerClientId", "ServerId",
             "TCP.CongestionAvoidanceAlgorithm", "TCP.History.Sampling.BufferLength",
             "TCP.History.Sampling.IntervalDuration", "TCP.MaximumSegmentSize", "TCP.ReceiveWindow.InitialSize",
             "TCP.ReceiveWindow.ScalingEnabled", "TCP.ReceiveWindow.ScalingValue", "TypeOfService"]
    positions = [text.index(name + ":") for name in names]
    assert positions == sorted(positions)
    assert "Capture.Enabled: 0" in text and "Request.Method: GET" in text and "Request.StartType: direct" in text


@pytest.mark.parametrize("reply,expected", [("NewReno", 1), ("sack-with-cubic", 4)])
def test_algorithm_is_parsed_from_the_servers_text(emulator, client, reply, expected):
    emulator.reply("HTTP.Client.GetCongestionAvoidanceAlgorithm", __import__("lwemu.codec").codec.STR(reply.encode()))
    assert client.TcpCongestionAvoidanceAlgorithmGet() == expected


def test_algorithm_text_no_algorithm_names_raises(lw, emulator, client):
    emulator.reply("HTTP.Client.GetCongestionAvoidanceAlgorithm", __import__("lwemu.codec").codec.STR(b"cubic"))
    with pytest.raises(lw.ConfigError, match="Invalid TCP congestion avoidance algorithm: cubic"):
        client.TcpCongestionAvoidanceAlgorithmGet()


def test_algorithm_travels_lower_case(lw, emulator, client):
    client.TcpCongestionAvoidanceAlgorithmSet(lw.TCPCongestionAvoidanceAlgorithm_SackWithCubic)
    [request] = emulator.journal("HTTP.Client.SetCongestionAvoidanceAlgorithm")
    assert request.args.items[1].items == (b"sack-with-cubic",)
    assert client.TcpCongestionAvoidanceAlgorithmGet() == lw.TCPCongestionAvoidanceAlgorithm_SackWithCubic
