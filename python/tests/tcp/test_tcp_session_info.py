"""The TCP session information of an HTTP exchange against the emulated
server: made with its snapshot on the first get, the live state asked on
every read and the segment size and algorithm once, their failures and
retries, and both sides' figures after a whole exchange."""

import pytest

from httpsupport import exchange
from lwemu.codec import I32, STR
from tcpsupport import HISTORY, SNAPSHOT, TCP, sent


def test_the_first_get_makes_it_with_its_snapshot_and_later_gets_send_nothing(emulator, client):
    info = client.HttpSessionInfoGet()
    emulator.journal(clear=True)
    tcp = info.TcpSessionInfoGet()
    assert sent(emulator) == [TCP + "Create", SNAPSHOT]
    create = emulator.objects("TCPSessionInfo")[0]
    assert str(create["parent"]) == str(emulator.objects("HTTPSessionInfo")[0]["id"])
    assert info.TcpSessionInfoGet().this == tcp.this
    snapshot = tcp.ResultGet()
    assert tcp.ResultGet().this == snapshot.this
    assert sent(emulator) == []
    history = tcp.ResultHistoryGet()
    assert sent(emulator) == [HISTORY]
    assert tcp.ResultHistoryGet().this == history.this
    assert sent(emulator) == []


@pytest.mark.parametrize("reply,state", [
    (5, "ESTABLISHED"), (11, "TIME_WAIT"), (1, "CLOSED"), (3, "SYN_RECEIVED"),
    (0, "CLOSED"), (12, "CLOSED"), (-1, "CLOSED"),
])
def test_a_state_outside_the_servers_numbers_reads_closed(lw, emulator, tcp, reply, state):
    emulator.reply(TCP + "GetConnectionState", I32(reply))
    value = tcp.ConnectionStateGet()
    assert value == getattr(lw, "TCPConnectionState_" + state) and type(value) is int


def test_the_state_is_asked_every_time_the_size_and_algorithm_once(lw, emulator, tcp):
    emulator.journal(clear=True)
    for _ in range(2):
        assert tcp.ConnectionStateGet() == lw.TCPConnectionState_CLOSED
        assert tcp.MaximumSegmentSizeGet() == 65535
        assert tcp.CongestionAvoidanceAlgorithmGet() == lw.TCPCongestionAvoidanceAlgorithm__None
    assert sent(emulator) == [TCP + "GetConnectionState", TCP + "GetMaximumSegmentSize",
                              TCP + "GetCongestionAvoidanceAlgorithm", TCP + "GetConnectionState"]


def test_a_failed_read_is_not_kept_and_the_next_asks_again(lw, emulator, tcp):
    emulator.reply_error(TCP + "GetMaximumSegmentSize", "TechnicalError", "busy")
    emulator.reply(TCP + "GetCongestionAvoidanceAlgorithm", STR(b"cubic"))
    with pytest.raises(lw.TechnicalError):
        tcp.MaximumSegmentSizeGet()
    with pytest.raises(lw.ConfigError, match="cubic"):
        tcp.CongestionAvoidanceAlgorithmGet()
    emulator.reply(TCP + "GetCongestionAvoidanceAlgorithm", STR(b"NewReno"))
    emulator.journal(clear=True)
    assert tcp.MaximumSegmentSizeGet() == 65535
    assert tcp.CongestionAvoidanceAlgorithmGet() == lw.TCPCongestionAvoidanceAlgorithm_NewReno
    assert tcp.CongestionAvoidanceAlgorithmGet() == lw.TCPCongestionAvoidanceAlgorithm_NewReno
    assert sent(emulator) == [TCP + "GetMaximumSegmentSize", TCP + "GetCongestionAvoidanceAlgorithm"]


def test_a_failing_first_snapshot_keeps_nothing_and_the_next_get_creates_anew(lw, emulator, client):
    info = client.HttpSessionInfoGet()
    emulator.reply_error(SNAPSHOT, "TechnicalError", "no counters")
    with pytest.raises(lw.TechnicalError):
        info.TcpSessionInfoGet()
    emulator.journal(clear=True)
    tcp = info.TcpSessionInfoGet()
    assert sent(emulator) == [TCP + "Create", SNAPSHOT]
    # Nothing destroys the first server object: the area has no command for it.
    assert len(emulator.objects("TCPSessionInfo")) == 2
    assert tcp.ResultGet() is not None


def test_an_unknown_http_session_information_is_refused(lw, emulator, client):
    info = client.HttpSessionInfoGet()
    emulator.reply_error(TCP + "Create", "ConfigError", "no such session")
    with pytest.raises(lw.ConfigError):
        info.TcpSessionInfoGet()


def test_the_description_lists_the_three_attributes_and_asks_the_state_each_time(emulator, tcp):
    emulator.journal(clear=True)
    for _ in range(2):
        text = tcp.DescriptionGet()
        lines = [line.strip().split(":")[0] for line in text.splitlines()]
        assert lines.index("CongestionAvoidanceAlgorithm") < lines.index("ConnectionState") < lines.index(
            "MaximumSegmentSize") < lines.index("TCPResultSnapshot")
        assert "ConnectionState: CLOSED" in text and "CongestionAvoidanceAlgorithm: none" in text
    names = sent(emulator)
    assert names.count(TCP + "GetConnectionState") == 2
    assert names.count(TCP + "GetMaximumSegmentSize") == 1 and names.count(SNAPSHOT) == 2


def test_after_a_1mb_get_both_sides_carry_the_payload_and_a_closing_state(lw, emulator, client, http_server):
    client.MaximumSegmentSizeSet(1460)
    client.TcpCongestionAvoidanceAlgorithmSet(lw.TCPCongestionAvoidanceAlgorithm_Sack)
    exchange(lw, emulator, client, http_server, size=1000000)
    client_tcp = client.HttpSessionInfoGet().TcpSessionInfoGet()
    server_tcp = http_server.HttpSessionInfoGet(client.ServerClientIdGet()).TcpSessionInfoGet()
    assert client_tcp.ConnectionStateGet() == lw.TCPConnectionState_TIME_WAIT
    assert server_tcp.ConnectionStateGet() == lw.TCPConnectionState_LAST_ACK
    assert client_tcp.MaximumSegmentSizeGet() == server_tcp.MaximumSegmentSizeGet() == 1460
    assert client_tcp.CongestionAvoidanceAlgorithmGet() == lw.TCPCongestionAvoidanceAlgorithm_Sack
    assert server_tcp.CongestionAvoidanceAlgorithmGet() == lw.TCPCongestionAvoidanceAlgorithm__None
    mine, theirs = client_tcp.ResultGet(), server_tcp.ResultGet()
    assert mine.RxByteCountPayloadGet() == theirs.TxByteCountPayloadGet() == 1000000
    assert mine.TxByteCountPayloadGet() == theirs.RxByteCountPayloadGet() > 0
    segments = (1000000 + 1459) // 1460 + 2
    assert mine.RxSegmentCountTotalGet() == segments
    assert mine.RxByteCountTotalGet() == 1000000 + 20 * segments
    assert mine.ConnectionStateGet() == lw.TCPConnectionState_TIME_WAIT
    assert (mine.NumberOfSynSentGet(), mine.NumberOfFinSentGet(), theirs.NumberOfSynReceivedGet()) == (1, 1, 1)
    assert mine.RetransmissionCountTotalGet() == 0
    assert mine.RoundTripTimeAverageGet() == 200000
    text = mine.DescriptionGet()
    assert "Time.FinSent: (not available)" not in text and "Rx.ByteCount.Rate:" in text


def test_the_tcp_objects_go_with_their_http_session_information(lw, emulator, client):
    info = client.HttpSessionInfoGet()
    tcp = info.TcpSessionInfoGet()
    snapshot, history = tcp.ResultGet(), tcp.ResultHistoryGet()
    emulator.journal(clear=True)
    client.HttpSessionInfoDestroy()
    assert sent(emulator) == []
    for stale in (lambda: tcp.ConnectionStateGet(), lambda: snapshot.TimestampGet(),
                  lambda: history.CumulativeLengthGet()):
        with pytest.raises(ReferenceError):
            stale()


@pytest.mark.parametrize("function,declared", [
    ("TCPSessionInfo_MaximumSegmentSizeGet", "API::TCPSessionInfo const *"),
    ("TCPSessionInfo_ResultGet", "API::TCPSessionInfo *"),
])
def test_another_object_or_none_is_refused_by_type(raw, client, function, declared):
    for wrong in (client, None):
        with pytest.raises(TypeError) as caught:
            getattr(raw, function)(wrong)
        assert str(caught.value) == "in method '%s', argument 1 of type '%s'" % (function, declared)


def test_state_texts_from_python(lw):
    assert lw.ConvertTCPConnectionStateToString(lw.TCPConnectionState_FIN_WAIT_2) == "FIN_WAIT_2"
    assert lw.ParseTCPConnectionStateFromString("LAST_ACK") == 10
    with pytest.raises(lw.ConfigError):
        lw.ParseTCPConnectionStateFromString("last_ack")
    with pytest.raises(RuntimeError, match="API::TCPConnectionState: 12"):
        lw.ConvertTCPConnectionStateToString(12)


def test_a_refresh_reaches_the_results_and_asks_nothing_of_the_session_itself(emulator, tcp):
    emulator.journal(clear=True)
    tcp.Refresh()
    assert sent(emulator) == [SNAPSHOT]
    history = tcp.ResultHistoryGet()
    history.Refresh()
    sample = history.CumulativeLatestGet()
    emulator.journal(clear=True)
    tcp.Refresh()
    assert sent(emulator) == [SNAPSHOT, HISTORY]
    sample.DescriptionGet()
    assert sent(emulator) == []
