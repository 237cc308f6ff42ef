"""MLD against the emulated server: the MLD host of an IPv6 configuration,
listener sessions of both versions, the schedules Python constructs (and
what happens to them once their session is gone, in child processes), the
counter objects, the teardown with "MLD.Destroy" first, and a run of
listening and an injected query on the model's counters."""

import pytest

from childprocess import run_python
from multicastsupport import mld_host, only, refresh_list, sent, string_list

FULL = "ff02:0000:0000:0000:0000:0000:0001:0003"
SESSION_READ = "MLD.SessionInfo.GetCumulativeSnapshot"
PROTOCOL_READ = "MLD.ProtocolInfo.GetCumulativeSnapshot"
SESSION_COUNTERS = ["Rx", "RxListenerQueries", "RxVersion1ListenerReports", "Tx", "TxVersion1ListenerReports",
                    "TxVersion1ListenerDones", "TxVersion2ListenerReports"]
PROTOCOL_COUNTERS = ["Rx", "RxListenerQueries", "RxListenerReports", "RxVersion1ListenerQueries",
                     "RxVersion1ListenerReports", "RxVersion1ListenerDones", "RxVersion2ListenerQueries",
                     "RxVersion2ListenerReports", "Tx", "TxListenerReports", "TxVersion1ListenerReports",
                     "TxVersion1ListenerDones", "TxVersion2ListenerReports"]


@pytest.fixture
def mld(server):
    return mld_host(server)


# ---- the host and its sessions -------------------------------------------------------------

def test_one_create_full_addresses_and_independent_duplicates(emulator, server):
    port = server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    ipv6 = port.Layer3IPv6Set()
    emulator.journal(clear=True)
    mld = ipv6.ProtocolMldGet()
    assert ipv6.ProtocolMldGet().this == mld.this
    assert sent(emulator, "MLD.") == [("MLD.Create", [only(emulator, "IPv6")])]
    mld_id = only(emulator, "MLD")
    sessions = [mld.SessionV1Add("FF02::1:3"), mld.SessionV1Add("ff02::1:3"), mld.SessionV2Add("ff02::1:3")]
    assert sent(emulator, "MLD.") == [("MLD.CreateSession", [mld_id, v, FULL]) for v in (1, 1, 2)]
    assert [(s.VersionGet(), s.MulticastAddressGet()) for s in sessions] == [(1, FULL), (1, FULL), (2, FULL)]
    assert len({o["id"] for o in emulator.objects("MLDSession")}) == 3
    for text in ("router.example", "235.0.0.1", "ff02::1:zz", ""):
        with pytest.raises(RuntimeError, match=r"^Quandrel::IPv6Address::ParseError: IPv6Address.ParseError$"):
            mld.SessionV2Add(text)
    assert sent(emulator, "MLD.") == []


def test_start_and_stop_are_sent_every_time(emulator, mld):
    session = mld.SessionV1Add("ff02::1")
    sid = only(emulator, "MLDSession")
    emulator.journal(clear=True)
    session.ListeningStop()
    session.ListeningStart()
    session.ListeningStart()
    assert sent(emulator, "MLD.") == [("MLD.StopListening", [sid]), ("MLD.StartListening", [sid]),
                                      ("MLD.StartListening", [sid])]


def test_a_version_2_listen_sends_full_addresses_and_keeps_the_callers_texts(lw, emulator, mld):
    session = mld.SessionV2Add("ff02::1:3")
    sid = only(emulator, "MLDSession")
    assert (session.SourceFilterModeGet(), list(session.SourceListGet())) == (1, [])
    emulator.journal(clear=True)
    session.MulticastListen(lw.MulticastSourceFilter_Include, string_list(lw, ["2001:DB8::A", "2001:db8::a"]))
    a = "2001:0db8:0000:0000:0000:0000:0000:000a"
    assert sent(emulator, "MLD.") == [("MLD.IPv6MulticastListen", [sid, 1, [a, a]])]
    kept = (1, ["2001:DB8::A", "2001:db8::a"])
    with pytest.raises(lw.ConfigError, match="^Failed to parse enum string: 2$"):
        session.MulticastListen(2, string_list(lw, ["2001:db8::zz"]))
    with pytest.raises(RuntimeError, match="IPv6Address.ParseError"):
        session.MulticastListen(0, string_list(lw, ["2001:db8::1", "2001:db8::zz"]))
    assert sent(emulator, "MLD.") == []
    emulator.reply_error("MLD.IPv6MulticastListen", "InvalidConfig", "no")
    with pytest.raises(lw.ConfigError):
        session.MulticastListen(0, string_list(lw, []))
    assert (session.SourceFilterModeGet(), list(session.SourceListGet())) == kept
    lines = [line.strip() for line in session.DescriptionGet().splitlines() if ": " in line and "{" not in line]
    assert lines == ["MulticastAddress: " + FULL, "SourceFilterMode: include",
                     "SourceList: 2001:DB8::A, 2001:db8::a", "Version: 2"]


# ---- schedules -----------------------------------------------------------------------------

def test_schedules_send_their_create_and_only_their_own_settings(raw, lw, root, emulator, mld):
    v1, v2 = mld.SessionV1Add("ff02::1"), mld.SessionV2Add("ff02::2")
    emulator.journal(clear=True)
    start, stop = lw.MLDv1StartListening(v1), lw.MLDv1StopListening(v1)
    listen = lw.MLDv2IPMulticastListen(v2)
    ids = [o["id"] for o in emulator.objects("MLDv2IPMulticastListen")]
    assert [c for c, _ in sent(emulator, "MLD.")] == ["MLD.CreateStartSchedule", "MLD.CreateStopSchedule",
                                                      "MLD.CreateIPMulticastListenSchedule",
                                                      "MLD.Schedule.SetFilterMode"]
    assert (listen.SourceFilterGet(), list(listen.MulticastSourcesGet())) == (0, [])
    listen.SourceFilterSet(256)
    texts = string_list(lw, ["2001:db8::1"])
    listen.MulticastSourcesSet(texts)
    texts.append("2001:db8::2")
    one = "2001:0db8:0000:0000:0000:0000:0000:0001"
    assert sent(emulator, "MLD.") == [("MLD.Schedule.SetFilterMode", [ids[0], 0]),
                                      ("MLD.Schedule.SetSourceList", [ids[0], [one]])]
    assert list(listen.MulticastSourcesGet()) == ["2001:db8::1"]
    assert listen.MulticastSourcesGet().this != listen.MulticastSourcesGet().this
    assert "MLDv2IPMulticastListen" in v2.DescriptionGet() and "MLDv1StopListening" in v1.DescriptionGet()
    assert list(v1.ScheduleGet()) == []
    with pytest.raises(TypeError, match=r"^in method 'Schedule_Start', argument 1 of type 'API::Schedule \*'$"):
        raw.Schedule_Start(listen)
    with pytest.raises(TypeError):
        root.ScheduleGroupCreate().MembersAdd(listen)
    for schedule in (start, stop, listen):
        schedule.__swig_destroy__(schedule)  # delete_
    raw.delete_MLDv1StopListening(None)
    assert sent(emulator, "MLD.") == [] and emulator.journal("Schedule.Destroy") == []
    assert "MLDv2IPMulticastListen" not in v2.DescriptionGet()


def test_a_refused_create_or_first_filter_gives_no_handle(lw, emulator, mld):
    v1, v2 = mld.SessionV1Add("ff02::1"), mld.SessionV2Add("ff02::2")
    emulator.reply_error("MLD.CreateStopSchedule", "NotAllowed", "no")
    with pytest.raises(lw.ConfigError):
        lw.MLDv1StopListening(v1)
    emulator.reply_error("MLD.Schedule.SetFilterMode", "NotAllowed", "no")
    with pytest.raises(lw.ConfigError):
        lw.MLDv2IPMulticastListen(v2)
    emulator.wait_requests(1, "Schedule.Destroy")  # the half-made schedule is destroyed again
    assert emulator.objects("MLDv2IPMulticastListen") == []


REMOVALS = {
    "SessionDestroy": "mld.SessionDestroy(session)",
    "PortDestroy": "server.PortDestroy(port)",
    "ServerRemove": "root.ServerRemoveAll()",
    "DestroyInstance": "lw.Loadweaver.DestroyInstance()",
}


@pytest.mark.parametrize("removal", sorted(REMOVALS))
def test_a_schedule_past_its_session_raises_sends_nothing_and_frees_nothing_twice(emulator, removal):
    run_python("""
        import loadweaver as lw
        root = lw.LW()
        server = root.ServerAdd("127.0.0.1", %d)
        port = server.PortCreate("trunk-1-1")
        port.Layer2EthIISet()
        mld = port.Layer3IPv6Set().ProtocolMldGet()
        session = mld.SessionV2Add("ff02::1")
        listen = lw.MLDv2IPMulticastListen(session)
        held = lw.MLDv2IPMulticastListen(session)  # released only at exit
        %s
        for call in (lambda: listen.SourceFilterSet(1), lambda: listen.MulticastSourcesSet(lw.StringList())):
            try:
                call()
                raise SystemExit("sent")
            except lw.ConfigError as e:
                assert "NullPointerException" in repr(type(e)) or "MLDv2MulticastListenerSession" in str(e), e
        assert listen.SourceFilterGet() == 0
        import _loadweaver
        _loadweaver.delete_MLDv2IPMulticastListen(listen)
        _loadweaver.delete_MLDv2IPMulticastListen(listen)
        try:
            listen.SourceFilterGet()
            raise SystemExit("used after delete")
        except ReferenceError:
            pass
    """ % (emulator.port, REMOVALS[removal]))
    assert [r.command for r in emulator.journal() if r.command and r.command.startswith("MLD.Schedule")] == [
        "MLD.Schedule.SetFilterMode"] * 2


# ---- counter objects -----------------------------------------------------------------------

def test_counters_missing_duplicate_extra_and_negative_values(emulator, mld):
    session = mld.SessionV1Add("ff02::1")
    info, whole = session.SessionInfoGet(), mld.ProtocolInfoGet()
    assert [getattr(info, n + "Get")() for n in SESSION_COUNTERS] == [0] * 7
    emulator.result_script(SESSION_READ, only(emulator, "MLDSessionInfo"), times=1,
                           counters={"omit": [202], "set": [[100, -3]], "append": [[300, 1], [100, 4]]})
    emulator.result_script(PROTOCOL_READ, only(emulator, "MLDProtocolInfo"), times=1,
                           counters={"omit": [105], "append": [[104, 9]]})
    text = info.DescriptionGet()
    whole.Refresh()
    assert info.RxGet() == 4
    with pytest.raises(RuntimeError, match="^std::runtime_error: Key not found in stats: 202$"):
        info.TxVersion1ListenerDonesGet()
    with pytest.raises(RuntimeError, match="^std::runtime_error: Key not found in stats: 105$"):
        whole.RxVersion1ListenerDonesGet()
    assert whole.RxVersion1ListenerReportsGet() == 9
    assert text.count("(Caught exception: ") == 1
    attributes = [line.strip().split(":")[0] for line in text.splitlines() if ": " in line and "{" not in line]
    assert attributes == ["Refresh timestamp"] + sorted(SESSION_COUNTERS)


def test_batches_and_counter_object_texts(lw, root, emulator, mld):
    infos = [mld.SessionV2Add("ff02::%d" % n).SessionInfoGet() for n in (1, 2, 3)]
    whole = mld.ProtocolInfoGet()
    emulator.journal(clear=True)
    root.ResultsRefresh(refresh_list(lw, infos + [whole]))
    assert sorted(c for c, _ in sent(emulator, "MLD.")) == [PROTOCOL_READ + "/Batch", SESSION_READ + "/Batch"]
    emulator.read_script(SESSION_READ + "/Batch", drop=1)
    with pytest.raises(RuntimeError, match="2 records for 3 results"):
        root.ResultsRefresh(refresh_list(lw, infos))
    emulator.read_script(SESSION_READ + "/Batch", extra=1)
    with pytest.raises(RuntimeError):
        root.ResultsRefresh(refresh_list(lw, infos))
    other = mld.SessionV1Add("ff02::9")
    with pytest.raises(RuntimeError) as error:
        other.SessionInfoDestroy(infos[0])
    assert str(error.value) == ("std::runtime_error: API::ChildObject<API::MLDMulticastListenerSessionInfo>*: "
                                "value not set.")
    other.SessionInfoGet()
    with pytest.raises(RuntimeError) as error:
        other.SessionInfoDestroy(infos[0])
    assert str(error.value) == ("std::runtime_error: MLDMulticastListenerSession: MLDMulticastListenerSessionInfo "
                                "not registered.")


# ---- teardown ------------------------------------------------------------------------------

@pytest.mark.parametrize("variant", ["plain", "refused", "cascaded"])
def test_teardown_destroys_the_protocol_first_then_sessions_then_counters(root, emulator, variant):
    if variant == "cascaded":
        emulator.reset(mld_destroy_cascades=True)
    server = root.ServerAdd("127.0.0.1", emulator.port)
    port = server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    mld = port.Layer3IPv6Set().ProtocolMldGet()
    first = mld.SessionV1Add("ff02::1")
    first.SessionInfoGet()
    mld.SessionV2Add("ff02::2")
    mld.ProtocolInfoGet()
    if variant == "refused":
        emulator.reply_error("MLD.Destroy", "TechnicalError", "busy")
    emulator.journal(clear=True)
    server.PortDestroy(port)
    assert [c for c, _ in sent(emulator, "MLD.")] == ["MLD.Destroy", "MLD.SessionInfo.Destroy",
                                                      "MLD.DestroySession", "MLD.DestroySession",
                                                      "MLD.ProtocolInfo.Destroy"]
    with pytest.raises(ReferenceError):
        first.ListeningStart()


# ---- a run on the model --------------------------------------------------------------------

def test_listening_and_a_query_count_as_the_model_says(lw, root, emulator, mld):
    v1, v2 = mld.SessionV1Add("ff02::1"), mld.SessionV2Add("ff02::2")
    v1.ListeningStart()
    v1.ListeningStop()
    v1.ListeningStart()
    v2.MulticastListen(lw.MulticastSourceFilter_Exclude, string_list(lw, []))
    emulator.request("mld_message", kind="query", version=2, port=None)
    infos = [v1.SessionInfoGet(), v2.SessionInfoGet()]
    whole = mld.ProtocolInfoGet()
    root.ResultsRefresh(refresh_list(lw, infos + [whole]))
    assert [[getattr(i, n + "Get")() for n in SESSION_COUNTERS] for i in infos] == [
        [1, 1, 0, 4, 3, 1, 0], [1, 1, 0, 2, 0, 0, 2]]
    assert [getattr(whole, n + "Get")() for n in PROTOCOL_COUNTERS] == [1, 1, 0, 0, 0, 0, 1, 0, 6, 5, 3, 1, 2]
