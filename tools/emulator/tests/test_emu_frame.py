"""The frame area through the wire: contents, the four switches and their
configured initial values, transmit tags (defaults, placement, position
checks), size settings."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L, STR
from lwemu.fixture import EmulatorError

SWITCHES = ('L3AutoChecksum', 'L3AutoLength', 'L4AutoChecksum', 'L4AutoLength')
TS, SEQ = 0, 1


def frame_data(emulator, frame):
    [obj] = [o for o in emulator.objects('Frame') if o['id'] == codec.read_id(frame)]
    return obj['data']


def test_frame_lives_under_its_stream(emulator, wire):
    stream = wire.stream()
    frame = wire.frame(stream)
    assert frame.kind == 'INT64'
    got = frame_data(emulator, frame)
    assert (got['contents'], got['length'], got['size']) == ('00' * 60, 60, None)
    assert wire.refused('Frame.Create', I64(999)) == ('TechnicalError', 'Remote object not found: 999')
    assert wire.refused('Frame.Create', frame)[0] == 'TechnicalError'  # a frame is no stream
    modifier = wire.ok('FrameModifier.AddIncrementalFieldModifier', frame)
    assert wire.ok('Frame.Destroy', frame) == codec.DEFAULT_NODE
    assert emulator.objects('Frame') == emulator.objects('FieldModifierIncremental') == []
    # The field modifier's destroy after its frame's, as clients send it.
    assert wire.ok('FrameModifier.DestroyFieldModifier', modifier) == codec.DEFAULT_NODE
    assert wire.ok('Frame.Destroy', frame) == codec.DEFAULT_NODE


@pytest.mark.parametrize('length,refusal', [
    (60, None), (8192, None), (61, None),
    (59, 'FrameTooSmall'), (0, 'FrameTooSmall'), (8193, 'BadFrameLength'),
])
def test_bytes_from_60_to_8192(emulator, wire, length, refusal):
    frame = wire.frame(contents=bytes(range(256)) * 10 + bytes(1000))  # 3560 bytes, not zero
    before = frame_data(emulator, frame)['contents']
    contents = bytes((7 * i) & 0xFF for i in range(length))
    if refusal:
        assert wire.refused('Frame.SetBytes', frame, STR(contents))[0] == refusal
        assert frame_data(emulator, frame)['contents'] == before
    else:
        wire.ok('Frame.SetBytes', frame, STR(contents))
        assert (frame_data(emulator, frame)['contents'], frame_data(emulator, frame)['length']) == \
            (contents.hex(), length)


def test_bytes_travel_as_one_byte_string(wire):
    frame = wire.frame()
    for args in ([I32(*range(60))], [L(STR(bytes(60)))], []):
        assert wire.refused('Frame.SetBytes', frame, *args)[0] == 'TechnicalError'


@pytest.mark.parametrize('configured', [
    {},
    {'L4AutoLength': True},
    {'L3AutoChecksum': True, 'L3AutoLength': True, 'L4AutoChecksum': True, 'L4AutoLength': True},
])
def test_switches_start_as_configured_and_change_one_by_one(emulator, wire, configured):
    emulator.reset(frame_switches=configured)
    frame = wire.frame()
    initial = {name: configured.get(name, False) for name in SWITCHES}
    assert {n: wire.ok('Frame.Get%sEnabled' % n, frame) for n in SWITCHES} == \
        {n: I32(int(v)) for n, v in initial.items()}
    expected = dict(initial)
    for name in SWITCHES:
        expected[name] = not expected[name]
        assert wire.ok('Frame.Set%sEnabled' % name, frame, I32(int(expected[name]))) == codec.DEFAULT_NODE
        assert {n: wire.ok('Frame.Get%sEnabled' % n, frame) for n in SWITCHES} == \
            {n: I32(int(v)) for n, v in expected.items()}
    assert wire.refused('Frame.SetL3AutoChecksumEnabled', frame, I64(1))[0] == 'TechnicalError'


@pytest.mark.parametrize('configured', [{'L5AutoChecksum': True}, {'L3AutoLength': 1}, [True]])
def test_bad_switch_configuration_is_refused(emulator, configured):
    with pytest.raises(EmulatorError):
        emulator.reset(frame_switches=configured)
    assert emulator.config()['frame_switches'] == {name: False for name in SWITCHES}


# -- tags ----------------------------------------------------------------

def test_tag_defaults_per_type(emulator, wire):
    frame = wire.frame()
    assert wire.ok('Frame.GetTagFormat', frame, I32(TS)) == L(I32(0), I32(2))
    assert wire.ok('Frame.GetTagFormat', frame, I32(SEQ)) == L(I32(1), I32(1))
    for tag in (TS, SEQ):
        assert wire.ok('Frame.GetTagMetrics', frame, I32(tag)) == L(I32(8), I32(1))
        assert wire.ok('Frame.GetTagPosition', frame, I32(tag)) == I32(8)
        for command in ('Frame.GetTagFormat', 'Frame.GetTagMetrics', 'Frame.GetTagPosition',
                        'Frame.SetAutomaticTagPosition'):
            assert wire.refused(command, frame, I32(2))[0] == 'InvalidConfig'
        assert wire.refused('Frame.EnableTag', frame, I32(-1), I32(1))[0] == 'InvalidConfig'
    assert frame_data(emulator, frame)['tags'] == {
        'TimeStamp': {'enabled': False, 'position': None},
        'SequenceNumber': {'enabled': False, 'position': None}}
    emulator.reset(tag_defaults={'TimeStamp': {'format': 1}, 'SequenceNumber': {'length': 6, 'alignment': 2}})
    frame = wire.frame()
    assert wire.ok('Frame.GetTagFormat', frame, I32(TS)) == L(I32(0), I32(1))
    assert wire.ok('Frame.GetTagMetrics', frame, I32(SEQ)) == L(I32(6), I32(2))
    assert wire.ok('Frame.GetTagPosition', frame, I32(SEQ)) == I32(6)


# time stamp (enabled, fixed position), sequence number (...) -> positions
PLACEMENTS = [
    ((False, None), (False, None), (8, 8)),
    ((True, None), (False, None), (8, 16)),     # the disabled one where it would go
    ((True, None), (True, None), (8, 16)),      # sequence number in front of the time stamp
    ((False, None), (True, None), (8, 8)),
    ((True, 30), (True, None), (30, 8)),        # room behind the fixed tag
    ((True, 16), (True, None), (16, 8)),        # just enough room
    ((True, 15), (True, None), (15, 23)),       # too little: directly in front
    ((True, None), (True, 12), (20, 12)),
    ((False, 12), (True, None), (12, 8)),       # a disabled fixed tag is no obstacle
    ((True, 8), (True, 60), (8, 60)),
]


@pytest.mark.parametrize('ts,seq,positions', PLACEMENTS)
def test_tag_placement(wire, ts, seq, positions):
    frame = wire.frame()
    for tag, (enabled, position) in ((TS, ts), (SEQ, seq)):
        if position is not None:
            wire.ok('Frame.SetTagPosition', frame, I32(tag), I32(position))
        wire.ok('Frame.EnableTag', frame, I32(tag), I32(int(enabled)))
    assert (wire.ok('Frame.GetTagPosition', frame, I32(TS)),
            wire.ok('Frame.GetTagPosition', frame, I32(SEQ))) == tuple(I32(p) for p in positions)
    wire.ok('Frame.SetAutomaticTagPosition', frame, I32(TS))
    wire.ok('Frame.SetAutomaticTagPosition', frame, I32(SEQ))
    assert wire.ok('Frame.GetTagPosition', frame, I32(SEQ)) == I32(16 if ts[0] else 8)


@pytest.mark.parametrize('position,accepted', [
    (8, True), (100, True), (7, False), (0, False), (101, False),
    (-1, False),              # 4294967295 as the client sends it
    (-(1 << 31), False),
])
def test_tag_position_between_tag_length_and_frame_length(emulator, wire, position, accepted):
    frame = wire.frame(contents=bytes(100))
    wire.ok('Frame.SetTagPosition', frame, I32(SEQ), I32(50))
    if accepted:
        wire.ok('Frame.SetTagPosition', frame, I32(SEQ), I32(position))
        assert wire.ok('Frame.GetTagPosition', frame, I32(SEQ)) == I32(position)
    else:
        name, message = wire.refused('Frame.SetTagPosition', frame, I32(SEQ), I32(position))
        assert name == 'InvalidConfig' and str(position & 0xFFFFFFFF) in message
        assert wire.ok('Frame.GetTagPosition', frame, I32(SEQ)) == I32(50)


@pytest.mark.parametrize('other,position,accepted', [
    (30, 38, True), (30, 22, True), (30, 37, False), (30, 23, False), (30, 30, False),
])
def test_fixed_tags_do_not_overlap(wire, other, position, accepted):
    frame = wire.frame()
    wire.ok('Frame.SetTagPosition', frame, I32(TS), I32(other))
    if accepted:
        wire.ok('Frame.SetTagPosition', frame, I32(SEQ), I32(position))
    else:
        assert wire.refused('Frame.SetTagPosition', frame, I32(SEQ), I32(position))[0] == 'InvalidConfig'


# -- size settings ---------------------------------------------------------

GROWING_CASES = [
    ((60, 1514, 1, 1), None),
    ((60, 61, 1, 1), None),
    ((8191, 8192, 100, 1000), None),
    ((59, 1514, 1, 1), 'FrameTooSmall'),
    ((-1, 1514, 1, 1), 'FrameTooSmall'),
    ((60, 8193, 1, 1), 'BadFrameLength'),
    ((8192, 8193, 1, 1), 'BadFrameLength'),
    ((100, 100, 1, 1), 'InvalidConfig'),
    ((1000, 500, 1, 1), 'InvalidConfig'),
    ((60, 1514, 0, 1), 'InvalidConfig'),
    ((60, 1514, -3, 1), 'InvalidConfig'),
    ((60, 1514, 1, 0), 'InvalidConfig'),
]


@pytest.mark.parametrize('values,refusal', GROWING_CASES)
def test_growing_size_setting(emulator, wire, values, refusal):
    frame = wire.frame()
    wire.ok('Frame.SetRandomSizeModifier', frame, I64(70), I64(80))
    before = frame_data(emulator, frame)['size']
    args = [I64(v) for v in values]
    if refusal:
        assert wire.refused('Frame.SetGrowingSizeModifier', frame, *args)[0] == refusal
        assert frame_data(emulator, frame)['size'] == before
    else:
        wire.ok('Frame.SetGrowingSizeModifier', frame, *args)
        assert frame_data(emulator, frame)['size'] == dict(
            zip(('kind', 'minimum', 'maximum', 'step', 'iteration'), ('growing',) + values))


@pytest.mark.parametrize('values,refusal', [
    ((60, 1514), None), ((8191, 8192), None),
    ((59, 100), 'FrameTooSmall'), ((60, 60), 'FrameTooSmall'), ((100, 8193), 'BadFrameLength'),
    ((8192, 8192), 'BadFrameLength'), ((200, 100), 'InvalidConfig'),
])
def test_random_size_setting(emulator, wire, values, refusal):
    frame = wire.frame()
    wire.ok('Frame.SetGrowingSizeModifier', frame, I64(60), I64(1514), I64(1), I64(1))
    before = frame_data(emulator, frame)['size']
    if refusal:
        assert wire.refused('Frame.SetRandomSizeModifier', frame, *map(I64, values))[0] == refusal
        assert frame_data(emulator, frame)['size'] == before
    else:
        wire.ok('Frame.SetRandomSizeModifier', frame, *map(I64, values))
        assert frame_data(emulator, frame)['size'] == {'kind': 'random', 'minimum': values[0],
                                                        'maximum': values[1]}


def test_size_settings_read_64_bit_values(wire):
    frame = wire.frame()
    assert wire.refused('Frame.SetGrowingSizeModifier', frame, I32(60), I32(1514), I32(1), I32(1))[0] == \
        'TechnicalError'
    assert wire.refused('Frame.SetGrowingSizeModifier', frame, I64(60), I64(1514), I64(1))[0] == \
        'TechnicalError'
    assert wire.refused('Frame.SetRandomSizeModifier', frame, I32(60), I32(1514))[0] == 'TechnicalError'
