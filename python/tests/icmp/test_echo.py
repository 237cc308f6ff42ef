"""ICMP and ICMPv6 echo against the emulated server, one table over both
families: the requests of a new session and its defaults, the identifier
counters, refused settings and addresses, destroying sessions, the
statistics (single, older and batched readings) and an echo loop on the
emulator's clock."""

import pytest

from echosupport import FAMILIES, addressed, sent
from lwemu.codec import I64, L

INT64_MAX = 2 ** 63 - 1


def other(family):
    return [f for f in FAMILIES if f is not family][0]


def test_a_new_session_is_created_on_the_port_then_told_four_defaults(emulator, family, protocol):
    emulator.journal(clear=True)
    session = protocol.SessionAdd(7)
    port_id = emulator.objects("Port")[0]["id"]
    sid = emulator.objects(family.area + "Session")[0]["id"]
    assert sent(emulator, family) == [
        ("CreateSession", [port_id, 7]), ("SetDataSize", [sid, 56]), ("SetEchoLoopCount", [sid, INT64_MAX]),
        ("SetEchoLoopInterval", [sid, 10 ** 9]),
        ("SetTTL" if family.area == "ICMPv4" else "SetHopLimit", [sid, family.hop_default])]
    assert (session.DataSizeGet(), session.EchoLoopCountGet(), session.EchoLoopIntervalGet(),
            getattr(session, family.hop + "Get")(), getattr(session, family.klass + "Get")(),
            session.RemoteAddressGet(), session.IdentifierGet()) == (56, INT64_MAX, 10 ** 9, family.hop_default,
                                                                     0, "", 7)
    text = session.DescriptionGet()
    names = sorted(["PacketSize", family.address_attribute])
    assert text.index(names[0] + ":") < text.index(names[1] + ":")
    assert [s.this for s in protocol.SessionGet()] == [session.this]


def test_identifiers_count_up_across_objects_ports_and_servers_apart_from_the_other_family(
        lw, root, family, protocol, server, second_emulator):
    second_port = addressed(server, family, "trunk-1-2", family.second)
    foreign = other(family)
    other_port = addressed(server, foreign, "trunk-1-3", foreign.first)
    elsewhere = addressed(root.ServerAdd("127.0.0.1", second_emulator.port), family, "trunk-1-1", family.first)
    first = protocol.SessionAdd().IdentifierGet()
    assert 0 <= first <= 65535
    foreign.protocol(other_port).SessionAdd()
    taken = [family.protocol(second_port).SessionAdd().IdentifierGet(),
             family.protocol(elsewhere).SessionAdd().IdentifierGet()]
    assert protocol.SessionAdd(70000).IdentifierGet() == 70000
    taken.append(protocol.SessionAdd().IdentifierGet())
    assert taken == [(first + n) % 65536 for n in (1, 2, 3)]


def test_a_caller_identifier_is_sent_unchecked(emulator, family, protocol):
    emulator.journal(clear=True)
    protocol.SessionAdd(70000)
    assert sent(emulator, family)[0][1][1] == 70000


@pytest.mark.parametrize("failing", ["CreateSession", "SetEchoLoopInterval"])
def test_a_failed_creation_lists_nothing_and_uses_its_identifier(lw, emulator, family, protocol, failing):
    before = protocol.SessionAdd().IdentifierGet()
    emulator.reply_error(family.area + "." + failing, ["DomainError", "ConfigError", "InvalidConfig"], "no")
    with pytest.raises(lw.ConfigError):
        protocol.SessionAdd()
    assert len(protocol.SessionGet()) == 1
    assert protocol.SessionAdd().IdentifierGet() == (before + 2) % 65536
    if failing != "CreateSession":  # the half-made session is destroyed again
        assert len(emulator.objects(family.area + "Session")) == 2


@pytest.mark.parametrize("setting,value", [("DataSize", 1514 - 41), ("DataSize", -1), ("hop", 300),
                                           ("EchoLoopInterval", 0), ("EchoLoopCount", 0)])
def test_a_refused_setting_keeps_the_previous_value(lw, family, protocol, setting, value):
    if family.area == "ICMPv6" and setting == "DataSize" and value > 0:
        value = 1514 - 61
    name = family.hop if setting == "hop" else setting
    session = protocol.SessionAdd()
    before = getattr(session, name + "Get")()
    with pytest.raises(lw.ConfigError):
        getattr(session, name + "Set")(value)
    assert getattr(session, name + "Get")() == before


def test_the_class_byte_is_refused_once_the_port_started(lw, server, family, first_port, protocol):
    session = protocol.SessionAdd()
    getattr(session, family.klass + "Set")(184)
    server.PortStart(first_port) if hasattr(server, "PortStart") else first_port.Start()
    with pytest.raises(lw.LoadweaverAPIException):
        getattr(session, family.klass + "Set")(46)
    assert getattr(session, family.klass + "Get")() == 184


def test_addresses_are_checked_before_sending_and_sent_as_written(lw, emulator, family, protocol):
    session = protocol.SessionAdd()
    session.RemoteAddressSet(family.second)
    emulator.journal(clear=True)
    for text in family.bad + [family.foreign]:
        with pytest.raises(lw.ConfigError) as info:
            session.RemoteAddressSet(text)
        assert str(info.value) == "Bad IP address" + (": " + text if text else "")  # no colon without a text
    assert sent(emulator, family) == []
    assert session.RemoteAddressGet() == family.second


def test_destroying_a_session_of_another_protocol_changes_nothing(emulator, family, protocol, second_port):
    mine = [protocol.SessionAdd() for _ in range(3)]
    theirs = family.protocol(second_port).SessionAdd()
    emulator.journal(clear=True)
    protocol.SessionDestroy(theirs)
    assert sent(emulator, family) == []
    protocol.SessionDestroy(mine[1])
    assert [s.this for s in protocol.SessionGet()] == [mine[0].this, mine[2].this]
    # The IPv4 destroy is not awaited: wait until it arrived before reading.
    emulator.wait_requests(1, family.area + ".DestroySession")
    assert [c for c, _ in sent(emulator, family)] == ["DestroySession"]
    assert len(family.protocol(second_port).SessionGet()) == 1


def test_a_refused_icmpv6_destroy_still_removes_the_session(lw, emulator, server):
    family = FAMILIES[1]
    protocol = family.protocol(addressed(server, family, "trunk-1-1", family.first))
    session = protocol.SessionAdd()
    emulator.reply_error("ICMPv6.DestroySession", ["TechnicalError"], "busy")
    protocol.SessionDestroy(session)
    assert len(protocol.SessionGet()) == 0
    assert len(emulator.journal("ICMPv6.DestroySession")) == 1


def test_handles_raise_reference_error_once_the_port_is_gone(server, family, first_port, protocol):
    session = protocol.SessionAdd()
    info = session.SessionInfoGet()
    server.PortDestroy(first_port)
    for handle, call in ((protocol, "SessionGet"), (session, "IdentifierGet"), (info, "TxEchoRequestsGet")):
        with pytest.raises(ReferenceError):
            getattr(handle, call)()


# ---- statistics ------------------------------------------------------------------------

def test_a_reading_maps_received_before_transmitted(emulator, family, protocol):
    session = protocol.SessionAdd()
    info = session.SessionInfoGet()
    emulator.reply(family.area + ".SessionInfo.GetCumulativeSnapshot", L(I64(12345), L(I64(1), I64(2), I64(3), I64(4))))
    info.Refresh()
    assert (info.RxEchoRequestsGet(), info.RxEchoRepliesGet(), info.TxEchoRequestsGet(),
            info.TxEchoRepliesGet(), info.RefreshTimestampGet()) == (1, 2, 3, 4, 12345)
    assert session.SessionInfoGet().this == info.this
    assert info.DescriptionGet().index("RxEchoReplies") < info.DescriptionGet().index("TxEchoRequests")


def test_without_the_cumulative_read_the_older_one_counts_and_the_time_stamp_stays_0(root, emulator, family):
    cumulative = family.area + ".SessionInfo.GetCumulativeSnapshot"
    emulator.drop_commands(cumulative, cumulative + "/Batch")
    server = root.ServerAdd("127.0.0.1", emulator.port)
    session = family.protocol(addressed(server, family, "trunk-1-1", family.first)).SessionAdd()
    info = session.SessionInfoGet()
    emulator.reply(family.area + ".GetStats", L(I64(5), I64(6), I64(7), I64(8)))
    info.Refresh()
    assert (info.RxEchoRequestsGet(), info.TxEchoRepliesGet(), info.RefreshTimestampGet()) == (5, 8, 0)
    assert emulator.journal(cumulative) == []


def refresh_list(lw, results):
    out = lw.AbstractRefreshableResultList()
    for r in results:
        out.append(r)
    return out


def test_one_batch_per_class_and_a_short_reply_leaves_the_last(lw, root, emulator, server):
    infos = {}
    for n, family in enumerate(FAMILIES):
        protocol = family.protocol(addressed(server, family, "trunk-1-%d" % (n + 1), family.first))
        infos[family.area] = [protocol.SessionAdd().SessionInfoGet() for _ in range(2)]
    emulator.journal(clear=True)
    root.ResultsRefresh(refresh_list(lw, infos["ICMPv4"] + infos["ICMPv6"]))
    batches = [r.command for r in emulator.journal(clear=True) if r.command and r.command.startswith("ICMP")]
    assert sorted(batches) == ["ICMPv4.SessionInfo.GetCumulativeSnapshot/Batch",
                               "ICMPv6.SessionInfo.GetCumulativeSnapshot/Batch"]
    before = [i.RefreshTimestampGet() for i in infos["ICMPv4"]]
    emulator.advance(ns=1000)
    emulator.read_script("ICMPv4.SessionInfo.GetCumulativeSnapshot/Batch", drop=1)
    with pytest.raises(RuntimeError, match="1 records for 2 results"):
        root.ResultsRefresh(refresh_list(lw, infos["ICMPv4"]))
    assert [i.RefreshTimestampGet() != b for i, b in zip(infos["ICMPv4"], before)] == [True, False]


def test_a_loop_of_three_to_another_port_counts_three_and_three(emulator, family, protocol, second_port):
    session = protocol.SessionAdd()
    answering = family.protocol(second_port).SessionAdd()
    session.RemoteAddressSet(family.second)
    session.EchoLoopCountSet(3)
    emulator.advance(ns=1)
    session.EchoLoopStart()
    emulator.advance(seconds=10)
    info = session.SessionInfoGet()
    assert (info.TxEchoRequestsGet(), info.RxEchoRepliesGet()) == (3, 3)
    theirs = answering.SessionInfoGet()
    assert (theirs.RxEchoRequestsGet(), theirs.TxEchoRepliesGet()) == (3, 3)
    getattr(session, family.clear)()
    info.Refresh()
    assert info.TxEchoRequestsGet() == 0


def test_sending_without_a_destination_is_refused(lw, family, protocol):
    session = protocol.SessionAdd()
    for call in ("EchoRequestSend", "EchoLoopStart"):
        with pytest.raises(lw.LoadweaverAPIException):
            getattr(session, call)()
    session.EchoLoopStop()
