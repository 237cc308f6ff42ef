"""The field modifiers through the wire: creation (one per frame), defaults,
the value kinds of each command, validation, and the clamp of the initial
value that the client's read-back shows."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64

ADD = {'incremental': 'FrameModifier.AddIncrementalFieldModifier',
       'random': 'FrameModifier.AddRandomFieldModifier'}
FIELDS = {  # wire name part: node kind, default, kinds that have it
    'Offset': (I32, 56, ('incremental', 'random')),
    'Length': (I32, 2, ('incremental', 'random')),
    'InitialValue': (I64, 0, ('incremental',)),
    'MinimumValue': (I64, 0, ('incremental', 'random')),
    'MaximumValue': (I64, 65535, ('incremental', 'random')),
    'ValueStep': (I64, 1, ('incremental',)),
}


def get(wire, modifier, field):
    return wire.ok('FrameModifier.GetFieldModifier' + field, modifier)


def put(wire, modifier, field, value):
    return wire.client.call('FrameModifier.SetFieldModifier' + field,
                            codec.L(modifier, FIELDS[field][0](value)))


@pytest.mark.parametrize('kind', ['incremental', 'random'])
def test_defaults_and_value_kinds(wire, kind):
    modifier = wire.ok(ADD[kind], wire.frame())
    assert modifier.kind == 'INT64'
    for field, (pack, default, kinds) in FIELDS.items():
        if kind in kinds:
            assert get(wire, modifier, field) == pack(default), field
            other = I64 if pack is I32 else I32
            assert wire.refused('FrameModifier.SetFieldModifier' + field, modifier, other(3))[0] == \
                'TechnicalError', field
        else:  # the incremental kind's commands do not know a random modifier
            assert wire.refused('FrameModifier.GetFieldModifier' + field, modifier) == (
                'TechnicalError', 'Remote object not found: %d' % codec.read_id(modifier))


@pytest.mark.parametrize('first,second', [
    ('incremental', 'incremental'), ('incremental', 'random'), ('random', 'incremental'),
])
def test_one_field_modifier_per_frame(emulator, wire, first, second):
    stream = wire.stream()
    frame, other = wire.frame(stream), wire.frame(stream)
    modifier = wire.ok(ADD[first], frame)
    assert wire.refused(ADD[second], frame) == ('UnsupportedConfig', 'Multiple Frame Field Modifiers')
    wire.ok(ADD[second], other)              # the limit is per frame
    assert len(emulator.objects(('FieldModifierIncremental', 'FieldModifierRandom'))) == 2
    wire.ok('FrameModifier.DestroyFieldModifier', modifier)
    wire.ok(ADD[second], frame)              # room again
    assert wire.ok('FrameModifier.DestroyFieldModifier', modifier) == codec.DEFAULT_NODE
    # The destroy command takes field modifiers only.
    wire.ok('FrameModifier.DestroyFieldModifier', frame)
    assert len(emulator.objects('Frame')) == 2
    assert wire.refused(ADD[first], stream)[0] == 'TechnicalError'  # a stream is no frame


# field, value, refusal (None: accepted) with the port's MDL at 1514
VALIDATION = [
    ('Offset', 0, None), ('Offset', 1513, None), ('Offset', -1, 'InvalidConfig'),
    ('Offset', 1514, 'InvalidConfig'),
    ('Length', 1, None), ('Length', 7, None), ('Length', 0, 'InvalidConfig'),
    ('Length', -2, 'InvalidConfig'), ('Length', 8, 'UnsupportedConfig'),
    ('MinimumValue', -(1 << 63), None), ('MinimumValue', 65534, None),
    ('MinimumValue', 65535, 'InvalidConfig'), ('MinimumValue', 70000, 'InvalidConfig'),
    ('MaximumValue', 1, None), ('MaximumValue', (1 << 63) - 1, None),
    ('MaximumValue', 0, 'InvalidConfig'), ('MaximumValue', -5, 'InvalidConfig'),
    ('ValueStep', -2, None), ('ValueStep', 1 << 40, None), ('ValueStep', 0, 'InvalidConfig'),
    ('InitialValue', -1, None), ('InitialValue', 1 << 62, None),
]


@pytest.mark.parametrize('field,value,refusal', VALIDATION)
def test_validation(wire, field, value, refusal):
    kind = 'incremental' if 'incremental' in FIELDS[field][2] else 'random'
    modifier = wire.ok(ADD[kind], wire.frame())
    before = get(wire, modifier, field)
    reply = put(wire, modifier, field, value)
    if refusal:
        assert reply.code == 101 and reply.error[0][-1] == refusal
        assert get(wire, modifier, field) == before
    else:
        assert reply.code == 100
        if field != 'InitialValue':  # clamped, see below
            assert get(wire, modifier, field) == FIELDS[field][0](value)


def test_offset_is_bounded_by_the_ports_present_mdl(wire):
    port = wire.port()
    modifier = wire.ok(ADD['random'], wire.frame(wire.stream(port)))
    wire.ok('Port.SetMDL', port, I32(9000))
    assert put(wire, modifier, 'Offset', 8999).code == 100
    wire.ok('Port.SetMDL', port, I32(100))
    assert put(wire, modifier, 'Offset', 100).code == 101
    assert put(wire, modifier, 'Offset', 99).code == 100


# setter and value, then (initial, minimum, maximum) as the read-back sees them
CLAMPS = [
    ('InitialValue', 70000, (65535, 0, 65535)),
    ('InitialValue', -3, (0, 0, 65535)),
    ('InitialValue', 300, (300, 0, 65535)),
    ('MinimumValue', 500, (500, 500, 65535)),
    ('MaximumValue', 10, (10, 0, 10)),
    ('MinimumValue', 5, (20, 5, 65535)),
]


@pytest.mark.parametrize('field,value,expected', CLAMPS)
def test_initial_value_stays_between_minimum_and_maximum(wire, field, value, expected):
    modifier = wire.ok(ADD['incremental'], wire.frame())
    assert put(wire, modifier, 'InitialValue', 20).code == 100
    assert put(wire, modifier, field, value).code == 100
    assert tuple(codec.read_int64(get(wire, modifier, f))
                 for f in ('InitialValue', 'MinimumValue', 'MaximumValue')) == expected


def test_random_modifier_range_moves_as_a_pair(wire):
    modifier = wire.ok(ADD['random'], wire.frame())
    assert put(wire, modifier, 'MinimumValue', 65535).code == 101
    assert put(wire, modifier, 'MaximumValue', 1 << 40).code == 100
    assert put(wire, modifier, 'MinimumValue', 65535).code == 100
    assert put(wire, modifier, 'MaximumValue', 65535).code == 101
    assert [codec.read_int64(get(wire, modifier, f)) for f in ('MinimumValue', 'MaximumValue')] == \
        [65535, 1 << 40]
