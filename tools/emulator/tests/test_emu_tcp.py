"""The TCP session area through the wire: made below an HTTP session
information (and gone with it), either side's states on the clock, the
counters after an exchange, the history's samples and its refusable
settings."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L, STR

from test_emu_http import client_to, listening_server

MS = 1000000
TCP = 'TCP.SessionInfo.'


def state(wire, tcp):
    return codec.read_int(wire.ok(TCP + 'GetConnectionState', tcp))


def counter_map(node):
    ids, values = node.items
    return dict(zip(ids.items, values.items))


def both_sides(emulator, wire, size=125000):
    """An exchange started on a stopped clock, the client's TCP session
    information made while it connects and the server's once it is
    connected (1 ms later, when the server knows the client)."""
    emulator.advance(ns=0)
    server = listening_server(wire)
    client = client_to(wire, size=size)
    wire.ok('HTTP.Client.SetMaximumSegmentSize', client, I32(1460))
    wire.ok('HTTP.Client.StartRequest', client)
    mine = wire.ok(TCP + 'Create', wire.ok('HTTP.SessionInfo.CreateClientInfo', client))
    assert state(wire, mine) == 4                                     # SYN_SENT
    emulator.advance(ns=1 * MS)
    key = wire.ok('HTTP.Client.GetServerClientId', client)
    theirs = wire.ok(TCP + 'Create', wire.ok('HTTP.SessionInfo.CreateServerInfoForClient', server, key))
    return client, [mine, theirs]


def test_states_of_both_sides_follow_the_exchange(emulator, wire):
    client, (mine, theirs) = both_sides(emulator, wire)
    assert (state(wire, mine), state(wire, theirs)) == (5, 5)        # ESTABLISHED
    emulator.advance(ns=1 * MS)
    assert (state(wire, mine), state(wire, theirs)) == (11, 10)      # TIME_WAIT, LAST_ACK
    assert wire.ok(TCP + 'GetMaximumSegmentSize', mine) == I32(1460)
    assert wire.ok(TCP + 'GetCongestionAvoidanceAlgorithm', theirs) == STR(b'none')


def test_snapshot_counts_the_payload_in_segments(emulator, wire):
    client, (mine, theirs) = both_sides(emulator, wire)
    emulator.advance(ns=1 * MS)
    stamp, counters = wire.ok(TCP + 'GetCumulativeSnapshot', mine).items
    c = counter_map(counters)
    segments = (125000 + 1459) // 1460 + 2
    assert (c[170], c[130], c[160]) == (125000, segments, 20 * segments)
    assert (c[372], c[402], c[410], c[420]) == (1, 1, 11, 1000000000)
    assert c[100] == stamp.items[0] and c[380] - c[110] == 1 * MS
    s = counter_map(wire.ok(TCP + 'GetCumulativeSnapshot', theirs).items[1])
    assert (s[190], s[362], s[372]) == (125000, 1, 0)


def test_history_samples_close_on_the_clock_and_the_running_one_is_sent_again(emulator, wire):
    client, (mine, _) = both_sides(emulator, wire, size=10 ** 6)
    wire.ok(TCP + 'SetIntervalDuration', mine, I64(4 * MS))
    emulator.advance(ns=9 * MS)
    _, interval, cumulative = wire.ok(TCP + 'GetCombinedSnapshotHistory', mine).items
    assert len(interval.items) == len(cumulative.items) == 3
    stamps = [counter_map(m)[100] for m in cumulative.items]
    assert stamps[1] - stamps[0] == 4 * MS
    payloads = [counter_map(m)[170] for m in interval.items]
    assert sum(payloads) == counter_map(cumulative.items[-1])[170]
    _, interval, cumulative = wire.ok(TCP + 'GetCombinedSnapshotHistory', mine).items
    assert [counter_map(m)[100] for m in cumulative.items] == stamps[-1:]


@pytest.mark.parametrize("command,value", [
    ('SetIntervalDuration', 1), ('SetIntervalBufferLength', 0), ('SetIntervalBufferLength', 5000)])
def test_sampling_settings_outside_the_ranges_are_refused(emulator, wire, command, value):
    _, (mine, _) = both_sides(emulator, wire)
    reply = wire.client.call(TCP + command, L(mine, I64(value)))
    assert reply.code == codec.RESULT_EXCEPTION and 'InvalidConfig' in reply.error[0]
    assert wire.ok(TCP + 'GetBufferLength', mine) == I64(600)


def test_unknown_parents_are_refused_and_the_object_goes_with_its_parent(emulator, wire):
    reply = wire.client.call(TCP + 'Create', L(I32(424242)))
    assert reply.code == codec.RESULT_EXCEPTION
    client, (mine, _) = both_sides(emulator, wire)
    assert len(emulator.objects('TCPSessionInfo')) == 2
    wire.ok('HTTP.Client.Destroy', client)
    assert [o['id'] for o in emulator.objects('TCPSessionInfo')] != [codec.id_text(codec.read_id(mine))]
    assert len(emulator.objects('TCPSessionInfo')) == 1
