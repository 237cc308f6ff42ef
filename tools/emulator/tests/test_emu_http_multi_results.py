"""The counters of multi-session flows and servers through the wire: a flow
that reaches a server and one that reaches none, the two sides of one
flow, a stop, the history drained from its buffer, and the batched
reads."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, STR

from test_emu_http import addressed_port

MS = 1000000
S = 1000 * MS


def counters(node):
    ids, values = node.items
    return dict(zip(ids.items, values.items))


def snapshot(wire, obj, area='HTTP.MultiClient'):
    return counters(wire.ok(area + '.GetCumulativeSnapshot', obj))


def history(wire, obj, area='HTTP.MultiClient'):
    stamp, interval, cumulative = wire.ok(area + '.GetHistory', obj).items
    return stamp.items[0], [counters(m) for m in interval.items], [counters(m) for m in cumulative.items]


def flow_to(wire, address='198.51.100.3', port=80, requests=2, method=b'GET', serve=True):
    """A multi-session server (started when `serve`) and a flow towards it:
    (flow, server)."""
    server = wire.ok('HTTP.MultiServer.Create', addressed_port(wire, 1, '198.51.100.3'))
    if serve:
        wire.ok('HTTP.MultiServer.Start', server)
    flow = wire.ok('HTTP.MultiClient.Create', addressed_port(wire, 0, '198.51.100.2'))
    wire.ok('HTTP.MultiClient.SetRemoteAddress', flow, STR(address.encode()))
    wire.ok('HTTP.MultiClient.SetRemotePort', flow, I32(port))
    wire.ok('HTTP.MultiClient.SetMaximumConcurrentRequests', flow, I32(requests))
    wire.ok('HTTP.MultiClient.SetSessionSize', flow, I64(10000))
    wire.ok('HTTP.MultiClient.SetHTTPMethod', flow, STR(method))
    return flow, server


def test_a_flow_that_reaches_a_server_moves_its_sessions(emulator, wire):
    emulator.advance(ns=0)
    flow, server = flow_to(wire)
    wire.ok('HTTP.MultiClient.Start', flow)
    emulator.advance(ns=105 * MS)               # ten rounds of 10 ms done, the eleventh begun
    c = snapshot(wire, flow)
    assert (c[510], c[520], c[540], c[550], c[560]) == (22, 22, 0, 2, 20)
    assert c[200] == 20 * 84 + 105 * MS * 2 * 10000 // (10 * MS) and c[250] == 22 * 64
    assert c[210] == 105 * MS and c[230] - c[220] == 105 * MS
    assert c[310] == -(-c[200] // 1460) and c[300] == c[200] + 40 * c[310]
    assert (c[400], c[410], c[420], c[120], c[604], c[600], c[700]) == (100000, 50000, 200000, 0, 2, 20, 2)
    s = snapshot(wire, server, 'HTTP.MultiServer')
    assert (s[200], s[250], s[510], s[540], s[120]) == (c[250], c[200], 22, 0, 0)


@pytest.mark.parametrize("serve,address,port", [
    (False, '198.51.100.3', 80),                # the server was not started
    (True, '198.51.100.9', 80),                 # another address
    (True, '198.51.100.3', 8080),               # another port
])
def test_a_flow_that_reaches_no_server_is_refused(emulator, wire, serve, address, port):
    emulator.advance(ns=0)
    flow, _ = flow_to(wire, address=address, port=port, serve=serve)
    wire.ok('HTTP.MultiClient.Start', flow)
    emulator.advance(ns=25 * MS)
    c = snapshot(wire, flow)
    assert (c[510], c[520], c[540], c[200], c[250], c[400], c[550]) == (6, 0, 6, 0, 0, 0, 0)
    assert (c[220], c[230], c[210]) == (0, 0, 0)


def test_put_sends_the_payload_and_a_stop_aborts_the_running_sessions(emulator, wire):
    emulator.advance(ns=0)
    flow, _ = flow_to(wire, method=b'PUT')
    wire.ok('HTTP.MultiClient.Start', flow)
    emulator.advance(ns=15 * MS)
    wire.ok('HTTP.MultiClient.Stop', flow)
    emulator.advance(ns=50 * MS)
    c = snapshot(wire, flow)
    assert c[250] == 4 * 64 + 15 * MS * 2 * 10000 // (10 * MS) and c[200] == 2 * 84
    assert (c[120], c[530], c[570], c[550]) == (1, 2, 2, 0)


def test_the_history_drains_its_buffer(emulator, wire):
    emulator.advance(ns=0)
    flow, _ = flow_to(wire)
    wire.ok('HTTP.MultiClient.SetSnapshotBufferLength', flow, I64(3))
    wire.ok('HTTP.MultiClient.SetSnapshotInterval', flow, I64(100 * MS))   # samples close from here on
    wire.ok('HTTP.MultiClient.Start', flow)
    emulator.advance(ns=250 * MS)
    stamp, interval, cumulative = history(wire, flow)
    assert [m[100] for m in cumulative] == [cumulative[0][100] + k * 100 * MS for k in range(2)]
    assert len(interval) == 2 and interval[1][200] == cumulative[1][200] - cumulative[0][200]
    assert stamp - cumulative[-1][100] == 50 * MS
    assert history(wire, flow)[2] == []          # drained
    emulator.advance(ns=1000 * MS)
    _, _, cumulative = history(wire, flow)
    assert len(cumulative) == 3                  # ten closed, the newest three kept


def test_batched_reads_and_bare_map_scripts(emulator, wire):
    flow, server = flow_to(wire)
    ids = I64(codec.read_id(flow))
    [only] = wire.ok('HTTP.MultiClient.GetCumulativeSnapshot/Batch', ids).items
    assert 700 in counters(only)
    emulator.result_script('HTTP.MultiClient.GetCumulativeSnapshot', codec.read_id(flow), times=1,
                           counters={'pairs': [[999, 1], [200, 5], [200, 6]]})
    assert wire.ok('HTTP.MultiClient.GetCumulativeSnapshot', flow).items[0] == I32(999, 200, 200)
    server_ids = I64(codec.read_id(server))
    [record] = wire.ok('HTTP.MultiServer.GetHistory/Batch', server_ids).items
    assert len(record.items) == 3
