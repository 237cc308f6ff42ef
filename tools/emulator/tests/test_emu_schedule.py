"""Schedules and schedule groups through the wire: the test-only schedule
kind and its commands, group requests starting and stopping streams as the
stream commands do, unknown identifiers refused whole, and two emulators
side by side, each with its own journal and scripts."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L

MS = 1000000


def key(tree):
    return codec.read_id(tree)


def data(emulator, tree, cls):
    wanted = key(tree) if isinstance(key(tree), int) else codec.id_text(key(tree))
    [obj] = [o for o in emulator.objects(cls) if o['id'] == wanted]
    return obj['data']


def ids(*trees):
    return codec.pack_ids([key(t) for t in trees])


def schedule(wire, owner=None):
    if owner is None:
        owner = wire.ok('Test.Schedulable.Create', wire.port())
    return wire.ok('Test.Schedulable.CreateSchedule', owner)


def running(emulator, stream):
    return data(emulator, stream, 'Stream')['running']


# -- schedules -------------------------------------------------------------

def test_schedule_lives_under_its_owner(emulator, wire):
    port = wire.port()
    owner = wire.ok('Test.Schedulable.Create', port)
    first = schedule(wire, owner)
    on_port = schedule(wire, port)  # a port may own test schedules too
    assert first.kind == 'INT64' and key(first) != key(owner)
    assert data(emulator, first, 'TestSchedule') == {
        'wait': 0, 'state': 'configured', 'due': None, 'prepares': 0, 'starts': 0, 'stops': 0,
        'create_args': []}
    assert wire.ok('Test.Schedulable.Destroy', owner) == codec.DEFAULT_NODE
    assert [o['id'] for o in emulator.objects('TestSchedule')] == [key(on_port)]
    wire.ok('Port.Destroy', port)
    assert emulator.objects('TestSchedule') == []


def test_schedule_commands_and_states(emulator, wire):
    sched = schedule(wire)
    emulator.advance(ns=0)
    for command in ('Schedule.Stop', 'Schedule.Prepare'):  # stopping an idle one does nothing
        assert wire.ok(command, sched) == codec.DEFAULT_NODE
    assert wire.ok('Schedule.SetInitialTimeToWait', sched, I64(5 * MS)) == codec.DEFAULT_NODE
    wire.ok('Schedule.Start', sched)
    wire.ok('Schedule.Start', sched)  # goes on as it is
    d = data(emulator, sched, 'TestSchedule')
    clock = emulator.clock()['clock']
    assert (d['state'], d['due'], d['prepares'], d['starts'], d['stops']) == \
        ('started', clock + 5 * MS, 1, 1, 0)
    wire.ok('Schedule.Prepare', sched)  # a started one stays started
    wire.ok('Schedule.Stop', sched)
    d = data(emulator, sched, 'TestSchedule')
    assert (d['state'], d['due'], d['prepares'], d['starts'], d['stops']) == ('stopped', None, 2, 1, 1)


@pytest.mark.parametrize('command, args, error', [
    ('Schedule.SetInitialTimeToWait', [I64(-1)], 'InvalidConfig'),
    ('Schedule.SetInitialTimeToWait', [I32(5)], 'TechnicalError'),
    ('Schedule.SetInitialTimeToWait', [], 'TechnicalError'),
])
def test_refused_wait_keeps_the_old_one(emulator, wire, command, args, error):
    sched = schedule(wire)
    wire.ok('Schedule.SetInitialTimeToWait', sched, I64(7))
    assert wire.refused(command, sched, *args)[0] == error
    assert data(emulator, sched, 'TestSchedule')['wait'] == 7


@pytest.mark.parametrize('command', ['Schedule.SetInitialTimeToWait', 'Schedule.Prepare',
                                     'Schedule.Start', 'Schedule.Stop'])
def test_schedule_commands_refuse_strangers(wire, command):
    port = wire.port()
    stream = wire.stream(port)
    extra = [I64(1)] if command == 'Schedule.SetInitialTimeToWait' else []
    for stranger in (I64(999), stream, port):
        assert wire.refused(command, stranger, *extra) == \
            ('TechnicalError', 'Remote object not found: %d' % key(stranger))


def test_destroy_tolerates_unknown_and_other_objects(emulator, wire):
    sched = schedule(wire)
    stream = wire.stream()
    for victim in (I64(999), stream, sched, sched):
        assert wire.ok('Schedule.Destroy', victim) == codec.DEFAULT_NODE
    assert emulator.objects('TestSchedule') == []
    assert len(emulator.objects('Stream')) == 1
    assert wire.refused('Schedule.Start', sched)[0] == 'TechnicalError'


def test_string_identifiers(emulator, wire):
    emulator.reset(ids='string')
    port = wire.port()
    stream, sched = wire.stream(port), schedule(wire, port)
    assert sched.kind == 'STRING'
    wire.ok('ScheduleGroup.Prepare', ids(stream, sched))
    wire.ok('ScheduleGroup.Start', ids(stream, sched))
    assert running(emulator, stream)
    assert data(emulator, sched, 'TestSchedule')['state'] == 'started'


# -- groups ------------------------------------------------------------------

def test_group_start_and_stop_send_as_the_stream_commands(emulator, wire):
    """Streams started by one group request and by the stream
    command send the same; the group's stop ends them as "Stream.Stop"."""
    emulator.advance(ns=0)
    port = wire.port()
    grouped, alone, outsider = wire.stream(port), wire.stream(port), wire.stream(port)
    sched = schedule(wire, port)
    for stream in (grouped, alone, outsider):
        wire.frame(stream, 'x' * 100)
        wire.ok('Stream.SetNumberOfFrames', stream, I64(-1))
        wire.ok('Stream.SetInitialTimeToWait', stream, I64(3 * MS))
    wire.ok('Schedule.SetInitialTimeToWait', sched, I64(2 * MS))
    members = ids(grouped, sched)
    assert wire.ok('ScheduleGroup.Prepare', members) == codec.DEFAULT_NODE
    assert data(emulator, grouped, 'Stream')['prepares'] == 1
    assert data(emulator, sched, 'TestSchedule')['state'] == 'prepared'
    assert not running(emulator, grouped)  # preparing starts nothing
    wire.ok('ScheduleGroup.Start', members)
    wire.ok('Stream.Start', alone)
    report = emulator.advance(ns=53 * MS)
    sent = {e['id']: (e['frames'], e['bytes']) for e in report['streams']}
    assert sent[key(grouped)] == sent[key(alone)] == (5, 500)
    assert sent[key(outsider)] == (0, 0)
    d = data(emulator, sched, 'TestSchedule')
    assert (d['state'], d['due']) == ('started', report['clock'] - 53 * MS + 2 * MS)
    wire.ok('ScheduleGroup.Start', members)  # a running stream goes on as it is
    wire.ok('ScheduleGroup.Stop', members)
    wire.ok('Stream.Stop', alone)
    report = emulator.advance(ns=50 * MS)
    assert [(e['sent_frames'], e['running']) for e in report['streams']] == [(0, False)] * 3
    assert data(emulator, grouped, 'Stream')['starts'] == 1
    assert data(emulator, sched, 'TestSchedule')['state'] == 'stopped'


@pytest.mark.parametrize('command', ['ScheduleGroup.Prepare', 'ScheduleGroup.Start',
                                     'ScheduleGroup.Stop'])
def test_group_refuses_unknown_identifiers_whole(emulator, wire, command):
    emulator.advance(ns=0)  # a held clock: the running stream must not move between the two looks
    port = wire.port()
    stream, sched = wire.stream(port), schedule(wire, port)
    frame = wire.frame(stream)
    wire.ok('ScheduleGroup.Start', ids(stream, sched))  # so that a stop would show
    before = emulator.objects()
    for stranger in (999, key(port), key(frame)):
        bad = codec.pack_ids([key(stream), key(sched), stranger])
        assert wire.refused(command, bad) == ('TechnicalError', 'Remote object not found: %d' % stranger)
    assert emulator.objects() == before


@pytest.mark.parametrize('members', [codec.Node(codec.INT32), L()])
def test_group_with_no_identifiers_changes_nothing(emulator, wire, members):
    stream = wire.stream()
    before = emulator.objects()
    for command in ('ScheduleGroup.Prepare', 'ScheduleGroup.Start', 'ScheduleGroup.Stop'):
        assert wire.ok(command, members) == codec.DEFAULT_NODE
    assert emulator.objects() == before and not running(emulator, stream)


def test_group_requests_journal_their_identifier_list(emulator, wire):
    stream, sched = wire.stream(), schedule(wire)
    wire.ok('ScheduleGroup.Start', ids(stream, sched))
    [request] = emulator.journal('ScheduleGroup.Start')
    assert request.args == L(I64(key(stream), key(sched)))
    assert 'ScheduleGroup.Start' in emulator.commands()


# -- two servers ---------------------------------------------------------------

def test_two_emulators_are_independent(emulator, second_emulator, wire, second_wire):
    assert emulator.port != second_emulator.port
    first, second = wire, second_wire
    streams = [first.stream(), second.stream()]
    # Identifiers are handed out per server: the same number names
    # different streams on each.
    assert key(streams[0]) == key(streams[1])
    second_emulator.reply_error('ScheduleGroup.Start', 'InvalidConfig', 'not now')
    first.ok('ScheduleGroup.Prepare', ids(streams[0]))
    second.ok('ScheduleGroup.Prepare', ids(streams[1]))
    first.ok('ScheduleGroup.Start', ids(streams[0]))
    assert second.refused('ScheduleGroup.Start', ids(streams[1])) == ('InvalidConfig', 'not now')
    assert running(emulator, streams[0]) and not running(second_emulator, streams[1])
    second.ok('ScheduleGroup.Start', ids(streams[1]))  # the script was used once
    assert running(second_emulator, streams[1])
    emulator.reply_error('ScheduleGroup.Stop', 'ConfigError')
    assert first.refused('ScheduleGroup.Stop', ids(streams[0]))[0] == 'ConfigError'
    second.ok('ScheduleGroup.Stop', ids(streams[1]))
    assert running(emulator, streams[0]) and not running(second_emulator, streams[1])
    for emu, expected in ((emulator, ['Prepare', 'Start', 'Stop']),
                          (second_emulator, ['Prepare', 'Start', 'Start', 'Stop'])):
        assert [r.command for r in emu.journal() if (r.command or '').startswith('ScheduleGroup.')] == \
            ['ScheduleGroup.' + name for name in expected]
