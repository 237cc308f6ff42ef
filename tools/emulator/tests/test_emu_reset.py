"""The complete reset that hands one emulator process from test to test:
after any earlier use, the same scripted sequence gives the same journal,
replies, objects and counts as on a new process."""

import pytest

from lwemu.client import RawClient
from lwemu.codec import I32, I64, L, STR, pack_id, read_ids
from lwemu.fixture import OWN_PROCESS_MARK, Emulator, EmulatorPool

FRAME = '00' * 60


def _dirty(emu):
    """Leaves behind everything a test can: other identifiers, objects of
    open connections, scripts of every kind, handshake edits, a frozen and
    advanced clock, receive settings, result and read scripts, a reply held
    back, a delayed handler and a half-sent request."""
    emu.reset(ids='string', rx={'loss_every': 3}, seed=9,
              frame_switches={'L3AutoChecksum': True})
    emu.reply_error('Server.GetVersion', 'SystemError', 'left over', times=None)
    emu.reply('Server.GetType', STR('scripted'), times=None)
    emu.drop_commands('Port.CapabilitiesGet', 'VLAN.GetCount')
    emu.add_commands('Interface.GetSpeed/Batch')
    emu.advance(seconds=100)
    left = RawClient(emu.port)
    interfaces = read_ids(left.call('Server.GetInterfaces').payload.items[0].items[2])
    port = left.call('Port.Create', L(pack_id(interfaces[0]), STR('old@lab'))).payload
    stream = left.call('Stream.Create', L(port)).payload
    frame = left.call('Frame.Create', L(stream)).payload
    left.call('Frame.SetBytes', L(frame, STR(FRAME)))
    left.call('Stream.Start', L(stream))
    emu.advance(seconds=1)
    emu.result_script('Stream.GetCounters', stream.items[0].value if stream.kind == 'list' else 1,
                      timestamp=5)
    emu.read_script('Stream.GetCounters', hold_until='Stream.Stop', hold_timeout=30)
    emu.delay('Port.Create', 30)
    emu.no_reply('Port.Destroy')
    left.send('Stream.GetCounters', L(stream))  # held until a Stream.Stop
    left.send('Port.Create', L(pack_id(interfaces[1]), STR('late@lab')))  # answers in 30 s
    left.send('Port.Destroy', L(port))  # never answered
    half = RawClient(emu.port)
    half.send_raw(b'\x01\x00\x00')  # a header cut short
    return [left, half]


def _sequence(emu):
    """One scripted session on a just-reset or new emulator; what it saw,
    with the clock's readings taken relative to the first freeze."""
    seen = {'ping': emu.request('ping'), 'config': emu.config(), 'commands': emu.commands(),
            'clock_manual': emu.clock()['manual']}
    start = emu.advance(ns=0)['clock']
    emu.reply_error('Server.GetSeries', 'InvalidConfig', 'scripted')
    replies = []
    with RawClient(emu.port) as client, RawClient(emu.port) as other:
        def call(command, *args, via=client):
            reply = via.call(command, L(*args))
            replies.append((command, reply.code, repr(reply.tree)))
            return reply.payload

        call('RPC.Server.GetCommands')
        call('Server.GetVersion')
        call('Server.GetSeries')
        call('Server.GetType')
        interfaces = read_ids(call('Server.GetInterfaces').items[0].items[2])
        port = call('Port.Create', pack_id(interfaces[0]), STR('me@lab'))
        receiver = call('Port.Create', pack_id(interfaces[1]), STR('you@lab'), via=other)
        call('Port.CapabilitiesGet', port)
        call('VLAN.GetCount', port)
        stream = call('Stream.Create', port)
        frame = call('Frame.Create', stream)
        call('Frame.SetBytes', frame, STR(FRAME))
        call('Frame.GetL3AutoChecksumEnabled', frame)
        call('Stream.SetNumberOfFrames', stream, I64(5))
        call('Stream.SetInterFrameGap', stream, I64(1000000))
        trigger = call('Trigger.CreateBasic', receiver, via=other)
        call('Stream.Start', stream)
        seen['traffic'] = emu.advance(seconds=1)
        call('Stream.GetRuntimeStatus', stream)
        call('Trigger.GetCounters', trigger, via=other)
        call('Server.GetUsers')
        call('Port.SetMDL', port, I32(1))
        seen['receive'] = emu.receive()
    for report in (seen['traffic'], seen['receive']):
        report['clock'] -= start
    for analyser in seen['receive']['analysers']:
        for name in ('TimestampFirst', 'TimestampLast'):
            analyser['counters'][name] -= start
    seen['replies'] = [(c, code, tree) for c, code, tree in replies
                       if c not in ('Stream.GetRuntimeStatus', 'Trigger.GetCounters')]
    seen['journal'] = [(r.seq, r.conn, r.id, r.command, repr(r.args), r.flags, r.error, r.reply)
                       for r in emu.journal()]
    seen['objects'] = emu.objects()
    seen['end_ping'] = emu.request('ping')
    return seen


@pytest.mark.own_emulator
def test_a_reset_emulator_cannot_be_told_from_a_new_one():
    pool = EmulatorPool()
    try:
        used = pool.take(1)
        left = _dirty(used)
        again = pool.take(1)
        assert again is used  # the same process, reset
        with Emulator.start() as fresh:
            assert _sequence(again) == _sequence(fresh)
        for client in left:
            with pytest.raises(ConnectionError):
                client.call('Server.GetVersion')
            client.close()
    finally:
        pool.close()


def test_the_pool_replaces_a_process_that_went_away():
    pool = EmulatorPool()
    try:
        first = pool.take(1)
        first.request('shutdown')
        first.proc.wait(10)
        second = pool.take(1)
        assert second is not first and second.proc.poll() is None
        with RawClient(second.port) as client:
            assert client.call('Server.GetVersion').code == 100
    finally:
        pool.close()


@pytest.mark.own_emulator
def test_marked_tests_get_a_process_of_their_own(emulator, emulator_pool):
    assert emulator not in emulator_pool._emulators.values()
    assert OWN_PROCESS_MARK == 'own_emulator'
