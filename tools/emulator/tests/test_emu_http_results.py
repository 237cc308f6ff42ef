"""The counters of one HTTP exchange through the wire: the snapshot of
either side (bytes by direction and method, its time stamps), the history's
closed and running samples on a stopped clock, the buffer, the sampling
settings and their refusals, and the batched reads."""

import pytest

from lwemu import codec
from lwemu.codec import I64, STR

from test_emu_http import client_to, listening_server

MS = 1000000
S = 1000 * MS


def counter_map(node):
    ids, values = node.items
    return dict(zip(ids.items, values.items))


def snapshot(wire, info):
    stamp, counters = wire.ok('HTTP.SessionInfo.GetCumulativeSnapshot', info).items
    return stamp.items[0], counter_map(counters)


def history(wire, info):
    stamp, interval, cumulative = wire.ok('HTTP.SessionInfo.GetCombinedSnapshotHistory', info).items
    return stamp.items[0], [counter_map(m) for m in interval.items], [counter_map(m) for m in cumulative.items]


def exchange(emulator, wire, method=b'GET', size=1000000):
    """A finished exchange of `size` bytes: (client's, server's) session
    information."""
    server = listening_server(wire)
    client = client_to(wire, size=size)
    wire.ok('HTTP.Client.SetMethod', client, STR(method))
    wire.ok('HTTP.Client.StartRequest', client)
    emulator.advance(seconds=1)
    key = wire.ok('HTTP.Client.GetServerClientId', client)
    return (wire.ok('HTTP.SessionInfo.CreateClientInfo', client),
            wire.ok('HTTP.SessionInfo.CreateServerInfoForClient', server, key))


@pytest.mark.parametrize("method,client_rx,client_tx", [
    (b'GET', (84, 1000000), (64, 0)),
    (b'PUT', (84, 0), (64, 1000000)),
])
def test_bytes_of_both_sides_follow_the_method(emulator, wire, method, client_rx, client_tx):
    emulator.advance(ns=0)
    client_info, server_info = exchange(emulator, wire, method)
    for info, rx, tx in ((client_info, client_rx, client_tx), (server_info, client_tx, client_rx)):
        _, c = snapshot(wire, info)
        assert ((c[180], c[190]), (c[200], c[210])) == (rx, tx)
        assert (c[1000], c[1010], c[1020]) == (1, 1, 0)
        assert c[140] <= c[160] and c[150] <= c[170] and c[140] > 0


def test_snapshot_time_stamps(emulator, wire):
    emulator.advance(ns=0)
    info, _ = exchange(emulator, wire)
    stamp, c = snapshot(wire, info)
    assert list(c) == [100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260,
                       1000, 1010, 1020]
    assert stamp != c[130] and stamp == c[130] + 1000      # the reply's own, not the request's
    assert c[120] == c[130] and c[100] == c[130]           # made at this reading
    assert c[110] == S
    emulator.advance(ns=5 * MS)
    stamp2, c2 = snapshot(wire, info)
    assert c2[130] - c[130] == 5 * MS and c2[100] == c[100] and c2[190] == c[190]


def test_a_request_that_never_connected_counts_nothing(emulator, wire):
    client = client_to(wire)                   # no server listens
    wire.ok('HTTP.Client.StartRequest', client)
    info = wire.ok('HTTP.SessionInfo.CreateClientInfo', client)
    _, c = snapshot(wire, info)
    assert [c[i] for i in (140, 150, 160, 170, 180, 190, 200, 210, 220, 260)] == [0] * 10
    assert (c[1000], c[1010], c[1020]) == (1, 0, 1)


def test_history_closes_samples_and_resends_the_running_one(emulator, wire):
    emulator.advance(ns=0)
    listening_server(wire)
    client = client_to(wire, size=10 ** 9)    # 8 s at the link rate
    info = wire.ok('HTTP.SessionInfo.CreateClientInfo', client)
    wire.ok('HTTP.Client.StartRequest', client)
    emulator.advance(ns=2500 * MS)
    _, interval, cumulative = history(wire, info)
    assert len(interval) == len(cumulative) == 3           # two closed, the running one last
    stamps = [m[120] for m in cumulative]
    assert stamps[1] - stamps[0] == S and stamps[2] - stamps[1] == S
    assert sum(m[190] for m in interval) == cumulative[-1][190]
    assert interval[0][180] == 84 and interval[1][180] == 0   # the head counts in its interval
    emulator.advance(ns=200 * MS)
    _, interval2, cumulative2 = history(wire, info)
    assert [m[120] for m in cumulative2] == [stamps[2]]      # the same running sample, grown
    assert cumulative2[0][190] > cumulative[-1][190]
    assert interval2[0][190] == cumulative2[0][190] - cumulative[1][190]


def test_buffer_keeps_the_newest_closed_samples(emulator, wire):
    emulator.advance(ns=0)
    info, _ = exchange(emulator, wire)
    wire.ok('HTTP.SessionInfo.SetIntervalBufferLength', info, I64(3))
    assert wire.ok('HTTP.SessionInfo.GetBufferLength', info) == I64(3)
    emulator.advance(seconds=10)
    _, interval, cumulative = history(wire, info)
    assert len(cumulative) == 3 and len(interval) == 3
    assert cumulative[0][120] - cumulative[0][100] == 9 * S   # closed at 9 s and 10 s, running to 11 s


def test_a_new_interval_empties_the_buffer(emulator, wire):
    emulator.advance(ns=0)
    info, _ = exchange(emulator, wire)
    emulator.advance(seconds=3)
    wire.ok('HTTP.SessionInfo.SetIntervalDuration', info, I64(100 * MS))
    assert wire.ok('HTTP.SessionInfo.GetIntervalDuration', info) == I64(100 * MS)
    _, interval, cumulative = history(wire, info)
    assert len(cumulative) == 1 and cumulative[0][110] == 100 * MS


@pytest.mark.parametrize("command,value", [
    ('HTTP.SessionInfo.SetIntervalDuration', 0),
    ('HTTP.SessionInfo.SetIntervalDuration', 3600000000001),
    ('HTTP.SessionInfo.SetIntervalBufferLength', 0),
    ('HTTP.SessionInfo.SetIntervalBufferLength', 1001),
])
def test_sampling_settings_out_of_range_are_refused(emulator, wire, command, value):
    info, _ = exchange(emulator, wire)
    name, _ = wire.refused(command, info, I64(value))
    assert name == 'InvalidConfig'
    assert wire.ok('HTTP.SessionInfo.GetIntervalDuration', info) == I64(S)
    assert wire.ok('HTTP.SessionInfo.GetBufferLength', info) == I64(600)


def test_batched_reads_and_scripts(emulator, wire):
    emulator.advance(ns=0)
    client_info, server_info = exchange(emulator, wire)
    ids = I64(*(codec.read_id(i) for i in (client_info, server_info)))
    records = wire.ok('HTTP.SessionInfo.GetCumulativeSnapshot/Batch', ids).items
    assert [counter_map(r.items[1])[190] for r in records] == [1000000, 0]
    emulator.result_script('HTTP.SessionInfo.GetCombinedSnapshotHistory', codec.read_id(client_info),
                           times=1, cumulative={'omit': [120]})
    _, _, cumulative = history(wire, client_info)
    assert 120 not in cumulative[0]
    _, _, cumulative = history(wire, client_info)
    assert 120 in cumulative[0]
    assert wire.refused('HTTP.SessionInfo.GetCumulativeSnapshot', I64(999999)) == (
        'TechnicalError', 'Remote object not found: 999999')
