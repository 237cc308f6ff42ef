"""IGMP against the emulated server: the IGMP host of an IPv4 configuration,
member sessions of the three versions, their counter objects and the
protocol's (single and batched readings, scripted replies), the teardown
order, and a run of joins, a listen and an injected query on the model's
counters."""

import pytest

from multicastsupport import (PROTOCOL_COUNTERS, PROTOCOL_IDS, SESSION_COUNTERS, SESSION_IDS, host, only,
                               refresh_list, sent, string_list)

SESSION_INFO_READ = "IGMP.SessionInfo.GetCumulativeSnapshot"
PROTOCOL_INFO_READ = "IGMP.ProtocolInfo.GetCumulativeSnapshot"


# ---- the host and its sessions -------------------------------------------------------------

def test_one_create_for_the_configuration_and_a_creation_record_per_version(emulator, server):
    port = server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    ipv4 = port.Layer3IPv4Set()
    emulator.journal(clear=True)
    igmp = ipv4.ProtocolIgmpGet()
    assert ipv4.ProtocolIgmpGet().this == igmp.this
    ipv4_id, igmp_id = only(emulator, "IPv4"), only(emulator, "IGMP")
    assert sent(emulator) == [("IGMP.Create", [ipv4_id])]
    sessions = [igmp.SessionV1Add("235.0.0.1"), igmp.SessionV2Add("235.000.0.1"), igmp.SessionV3Add("235.0.0.01")]
    assert sent(emulator) == [("IGMP.CreateSession", [igmp_id, version, "235.0.0.1"]) for version in (1, 2, 3)]
    assert [type(s).__name__ for s in sessions] == ["IGMPv1MemberSession", "IGMPv2MemberSession",
                                                    "IGMPv3MemberSession"]
    assert [(s.VersionGet(), s.MulticastAddressGet()) for s in sessions] == [(v, "235.0.0.1") for v in (1, 2, 3)]
    assert [o["data"]["group"] for o in emulator.objects("IGMPSession")] == ["235.0.0.1"] * 3


@pytest.mark.parametrize("text", ["235.0.0.1.1", "235.0.0.256", "235.0.0.1x", "235.0.0", "", "ff02::1"])
def test_a_group_that_is_no_ipv4_address_sends_nothing(emulator, igmp, text):
    emulator.journal(clear=True)
    for add in (igmp.SessionV1Add, igmp.SessionV2Add, igmp.SessionV3Add):
        with pytest.raises(RuntimeError, match=r"^Quandrel::IPv4Address::ParseError: IPv4Address.ParseError$"):
            add(text)
    assert sent(emulator) == []


def test_a_unicast_group_is_the_servers_to_judge_and_a_refusal_lists_nothing(lw, emulator, igmp):
    assert igmp.SessionV2Add("1.1.1.1").MulticastAddressGet() == "1.1.1.1"
    emulator.reply_error("IGMP.CreateSession", "InvalidConfig", "group refused")
    with pytest.raises(lw.ConfigError):
        igmp.SessionV1Add("235.0.0.9")
    assert len(emulator.objects("IGMPSession")) == 1


def test_destroying_the_middle_session_keeps_the_others_and_a_foreign_one_is_ignored(emulator, server, igmp):
    sessions = [igmp.SessionV1Add("235.0.0.%d" % n) for n in (1, 2, 3)]
    foreign = host(server, "trunk-1-2", "198.51.100.3").SessionV1Add("235.0.0.4")
    emulator.journal(clear=True)
    igmp.SessionDestroy(foreign)
    assert sent(emulator) == []
    middle = only_id = [o["id"] for o in emulator.objects("IGMPSession")][1]
    igmp.SessionDestroy(sessions[1])
    assert sent(emulator) == [("IGMP.DestroySession", [only_id])]
    text = igmp.DescriptionGet()
    assert text.index("235.0.0.1") < text.index("235.0.0.3") and "235.0.0.2" not in text
    assert middle not in [o["id"] for o in emulator.objects("IGMPSession")]
    with pytest.raises(ReferenceError):
        sessions[1].Join()


def test_join_and_leave_are_sent_every_time(emulator, igmp):
    v1, v2 = igmp.SessionV1Add("235.0.0.1"), igmp.SessionV2Add("235.0.0.1")
    ids = [o["id"] for o in emulator.objects("IGMPSession")]
    emulator.journal(clear=True)
    v2.Leave()
    v1.Join()
    v1.Join()
    v2.Join()
    v1.Leave()
    assert sent(emulator) == [("IGMP.Leave", [ids[1]]), ("IGMP.Join", [ids[0]]), ("IGMP.Join", [ids[0]]),
                              ("IGMP.Join", [ids[1]]), ("IGMP.Leave", [ids[0]])]


def test_a_refused_join_leaves_the_session_usable(lw, emulator, igmp):
    session = igmp.SessionV2Add("235.0.0.1")
    emulator.reply_error("IGMP.Join", "NotAllowed", "not now")
    with pytest.raises(lw.ConfigError):
        session.Join()
    session.Join()
    assert len(emulator.journal("IGMP.Join")) == 2


def test_a_version_3_listen_keeps_what_the_server_accepted(lw, emulator, igmp):
    session = igmp.SessionV3Add("235.0.0.3")
    sid = only(emulator, "IGMPSession")
    assert (session.SourceFilterModeGet(), list(session.SourceListGet())) == (lw.MulticastSourceFilter_Include, [])
    emulator.journal(clear=True)
    session.MulticastListen(lw.MulticastSourceFilter_Exclude, string_list(lw, []))
    session.MulticastListen(lw.MulticastSourceFilter_Include,
                            string_list(lw, ["1.1.1.1", "1.1.1.02", "1.1.1.1"]))
    assert sent(emulator) == [("IGMP.IPMulticastListen", [sid, 0, []]),
                              ("IGMP.IPMulticastListen", [sid, 1, ["1.1.1.1", "1.1.1.2", "1.1.1.1"]])]
    kept = (lw.MulticastSourceFilter_Include, ["1.1.1.1", "1.1.1.02", "1.1.1.1"])
    assert (session.SourceFilterModeGet(), list(session.SourceListGet())) == kept
    # Refused before sending (a mode outside the two is reported before bad
    # texts) and by the server: the kept filter stays.
    with pytest.raises(lw.ConfigError, match=r"^Failed to parse enum string: 2$"):
        session.MulticastListen(2, string_list(lw, ["1.1.1.3", "nope"]))
    with pytest.raises(RuntimeError, match=r"^Quandrel::IPv4Address::ParseError: IPv4Address.ParseError$"):
        session.MulticastListen(0, string_list(lw, ["1.1.1.3", "1.1.1", "1.1.1.4"]))
    assert sent(emulator) == []
    emulator.reply_error("IGMP.IPMulticastListen", "InvalidConfig", "no")
    with pytest.raises(lw.ConfigError):
        session.MulticastListen(lw.MulticastSourceFilter_Exclude, string_list(lw, ["2.2.2.2"]))
    assert (session.SourceFilterModeGet(), list(session.SourceListGet())) == kept
    copy = session.SourceListGet()
    copy.append("9.9.9.9")
    assert list(session.SourceListGet()) == kept[1]


def test_descriptions_list_the_attributes_in_name_order(lw, igmp):
    v2 = igmp.SessionV2Add("235.0.0.2")
    v3 = igmp.SessionV3Add("235.0.0.3")
    v3.MulticastListen(lw.MulticastSourceFilter_Include, string_list(lw, ["1.1.1.1", "1.1.1.2"]))
    text = v2.DescriptionGet()
    assert text.index("MulticastAddress: 235.0.0.2") < text.index("Version: 2")
    lines = [line.strip() for line in v3.DescriptionGet().splitlines() if ": " in line and "{" not in line]
    assert lines == ["MulticastAddress: 235.0.0.3", "SourceFilterMode: include", "SourceList: 1.1.1.1, 1.1.1.2",
                     "Version: 3"]
    assert "IGMPMemberSession" in igmp.DescriptionGet()
    assert list(v2.ScheduleGet()) == []


# ---- counter objects -----------------------------------------------------------------------

@pytest.fixture(params=["session", "protocol"])
def counters(request, emulator, igmp):
    """(getter of the counter object, its destroyer, read command, names, ids)."""
    if request.param == "session":
        session = igmp.SessionV2Add("235.0.0.2")
        return (session.SessionInfoGet, session.SessionInfoDestroy, SESSION_INFO_READ, SESSION_COUNTERS,
                SESSION_IDS)
    return igmp.ProtocolInfoGet, igmp.ProtocolInfoDestroy, PROTOCOL_INFO_READ, PROTOCOL_COUNTERS, PROTOCOL_IDS


def counter_object_id(emulator, read):
    return only(emulator, "IGMPSessionInfo" if read == SESSION_INFO_READ else "IGMPProtocolInfo")


def test_a_counter_object_reads_at_creation_and_a_second_get_sends_nothing(emulator, counters):
    get, destroy, read, names, ids = counters
    emulator.advance(ns=0)
    emulator.journal(clear=True)
    info = get()
    create = "IGMP.SessionInfo.CreateMemberInfo" if read == SESSION_INFO_READ else "IGMP.ProtocolInfo.Create"
    assert [c for c, _ in sent(emulator)] == [create, read]
    assert info.RefreshTimestampGet() != 0
    assert [getattr(info, n + "Get")() for n in names] == [0] * len(names)
    assert get().this == info.this
    assert sent(emulator) == []
    destroy(info)
    assert [c for c, _ in sent(emulator)] == [read.replace("GetCumulativeSnapshot", "Destroy")]
    with pytest.raises(ReferenceError):
        info.RxGet()
    get()
    assert [c for c, _ in sent(emulator)] == [create, read]


def test_a_reading_replaces_the_map_and_a_missing_counter_raises_and_prints_alone(emulator, counters):
    get, destroy, read, names, ids = counters
    info = get()
    oid = counter_object_id(emulator, read)
    emulator.result_script(read, oid, times=1, counters={"pairs": [[i, n] for n, i in enumerate(ids)]
                                                                  + [[ids[1], -7], [150, 9]]})
    info.Refresh()
    expected = list(range(len(ids)))
    expected[1] = -7  # a repeated id keeps its last count
    assert [getattr(info, n + "Get")() for n in names] == expected
    emulator.result_script(read, oid, times=1, counters={"omit": [ids[2]]})
    text = info.DescriptionGet()
    with pytest.raises(RuntimeError) as error:
        getattr(info, names[2] + "Get")()
    assert str(error.value) == "std::runtime_error: Key not found in stats: %d" % ids[2]
    assert text.count("(Caught exception: ") == 1
    assert "%s: (Caught exception: Key not found in stats: %d)" % (names[2], ids[2]) in text
    attributes = [line.strip().split(":")[0] for line in text.splitlines() if ": " in line and "{" not in line]
    assert attributes == sorted(["Refresh timestamp"] + names)


@pytest.mark.parametrize("edit,error", [({"ids": [100, 200], "values": [1]},
                                         "Deserialization failed for std::map: number of keys != number of values."),
                                        ({"ids": [], "values": []}, None)])
def test_unequal_arrays_keep_the_last_reading_and_empty_ones_leave_no_counter(emulator, counters, edit, error):
    get, destroy, read, names, ids = counters
    info = get()
    before = info.RefreshTimestampGet()
    emulator.advance(ns=5000)
    emulator.result_script(read, counter_object_id(emulator, read), times=1, timestamp=before + 5, counters=edit)
    if error:
        with pytest.raises(RuntimeError, match=error):
            info.Refresh()
        assert (info.RefreshTimestampGet(), info.RxGet()) == (before, 0)
    else:
        info.Refresh()
        assert info.RefreshTimestampGet() == before + 5
        for n, i in zip(names, ids):
            with pytest.raises(RuntimeError, match="Key not found in stats: %d$" % i):
                getattr(info, n + "Get")()


def test_destroying_another_or_no_counter_object_raises_and_changes_nothing(emulator, server, igmp):
    other = host(server, "trunk-1-2", "198.51.100.3")
    mine, theirs = igmp.SessionV1Add("235.0.0.1"), igmp.SessionV1Add("235.0.0.2")
    with pytest.raises(RuntimeError) as empty:
        mine.SessionInfoDestroy(theirs.SessionInfoGet())
    assert str(empty.value) == ("std::runtime_error: API::ChildObject<API::IGMPMemberSessionInfo>*: "
                                "value not set.")
    mine.SessionInfoGet()
    with pytest.raises(RuntimeError) as foreign:
        mine.SessionInfoDestroy(theirs.SessionInfoGet())
    assert str(foreign.value) == "std::runtime_error: IGMPMemberSession: IGMPMemberSessionInfo not registered."
    with pytest.raises(RuntimeError) as empty:
        igmp.ProtocolInfoDestroy(other.ProtocolInfoGet())
    assert str(empty.value) == "std::runtime_error: API::ChildObject<API::IGMPProtocolInfo>*: value not set."
    igmp.ProtocolInfoGet()
    with pytest.raises(RuntimeError) as foreign:
        igmp.ProtocolInfoDestroy(other.ProtocolInfoGet())
    assert str(foreign.value) == "std::runtime_error: IGMPProtocol: IGMPProtocolInfo not registered."
    assert len(emulator.objects("IGMPSessionInfo")) == 2 and len(emulator.objects("IGMPProtocolInfo")) == 2


def test_batched_readings_one_request_per_class_short_and_long_replies(lw, root, emulator, igmp):
    sessions = [igmp.SessionV1Add("235.0.0.%d" % n).SessionInfoGet() for n in (1, 2, 3)]
    protocol = igmp.ProtocolInfoGet()
    emulator.journal(clear=True)
    root.ResultsRefresh(refresh_list(lw, sessions + [protocol]))
    assert sorted(c for c, _ in sent(emulator)) == [PROTOCOL_INFO_READ + "/Batch", SESSION_INFO_READ + "/Batch"]
    emulator.advance(ns=0)
    before = [s.RefreshTimestampGet() for s in sessions]
    emulator.advance(ns=1000)
    emulator.read_script(SESSION_INFO_READ + "/Batch", drop=1)
    with pytest.raises(RuntimeError, match="2 records for 3 results"):
        root.ResultsRefresh(refresh_list(lw, sessions))
    assert [s.RefreshTimestampGet() != b for s, b in zip(sessions, before)] == [True, True, False]
    emulator.advance(ns=1000)
    emulator.read_script(SESSION_INFO_READ + "/Batch", extra=1)
    with pytest.raises(RuntimeError):
        root.ResultsRefresh(refresh_list(lw, sessions))
    assert len({s.RefreshTimestampGet() for s in sessions}) == 1


def test_without_the_batched_read_each_object_is_read_alone_in_order(lw, root, emulator):
    emulator.drop_commands(SESSION_INFO_READ + "/Batch")
    igmp = host(root.ServerAdd("127.0.0.1", emulator.port))
    sessions = [igmp.SessionV1Add("235.0.0.%d" % n).SessionInfoGet() for n in (1, 2, 3)]
    ids = [o["id"] for o in emulator.objects("IGMPSessionInfo")]
    emulator.journal(clear=True)
    root.ResultsRefresh(refresh_list(lw, sessions))
    assert sent(emulator) == [(SESSION_INFO_READ, [i]) for i in ids]


# ---- teardown ------------------------------------------------------------------------------

def test_teardown_destroys_counters_and_sessions_then_the_protocol_unawaited(emulator, server):
    port = server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    igmp = port.Layer3IPv4Set().ProtocolIgmpGet()
    first, second = igmp.SessionV1Add("235.0.0.1"), igmp.SessionV3Add("235.0.0.3")
    first.SessionInfoGet()
    igmp.ProtocolInfoGet()
    sessions = [o["id"] for o in emulator.objects("IGMPSession")]
    infos = [only(emulator, "IGMPSessionInfo"), only(emulator, "IGMPProtocolInfo")]
    igmp_id = only(emulator, "IGMP")
    handles = [igmp, first, second, first.SessionInfoGet(), igmp.ProtocolInfoGet()]
    emulator.journal(clear=True)
    server.PortDestroy(port)
    emulator.wait_requests(1, "IGMP.Destroy")
    assert sent(emulator) == [("IGMP.SessionInfo.Destroy", [infos[0]]), ("IGMP.DestroySession", [sessions[0]]),
                              ("IGMP.DestroySession", [sessions[1]]), ("IGMP.ProtocolInfo.Destroy", [infos[1]]),
                              ("IGMP.Destroy", [igmp_id])]
    for handle in handles:
        with pytest.raises(ReferenceError):
            handle.DescriptionGet()


# ---- a run on the model --------------------------------------------------------------------

def test_joins_a_leave_a_listen_and_a_query_count_as_the_model_says(lw, root, emulator, igmp):
    v1, v2, v3 = igmp.SessionV1Add("235.0.0.1"), igmp.SessionV2Add("235.0.0.2"), igmp.SessionV3Add("235.0.0.3")
    v1.Join()
    v2.Join()
    v2.Leave()
    v2.Join()
    v3.MulticastListen(lw.MulticastSourceFilter_Include, string_list(lw, ["1.1.1.1"]))
    emulator.request("igmp_message", kind="query", version=2, port=None)
    infos = [s.SessionInfoGet() for s in (v1, v2, v3)]
    protocol = igmp.ProtocolInfoGet()
    root.ResultsRefresh(refresh_list(lw, infos + [protocol]))
    table = [{n: getattr(i, n + "Get")() for n in SESSION_COUNTERS} for i in infos]
    assert [(t["Tx"], t["TxVersion1Reports"], t["TxVersion2Reports"], t["TxVersion2Leaves"],
             t["TxVersion3Reports"], t["RxQueries"], t["Rx"]) for t in table] == [
        (2, 2, 0, 0, 0, 1, 1), (4, 0, 3, 1, 0, 1, 1), (2, 0, 0, 0, 2, 1, 1)]
    whole = {n: getattr(protocol, n + "Get")() for n in PROTOCOL_COUNTERS}
    assert (whole["Tx"], whole["TxReports"], whole["TxVersion2Leaves"], whole["RxQueries"],
            whole["RxVersion2Queries"], whole["RxVersion1Queries"]) == (8, 7, 1, 1, 1, 0)
