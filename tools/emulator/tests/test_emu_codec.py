"""The codec against the byte examples of the protocol and its parse rules."""

import random
import struct
import zlib

import pytest

from lwemu import codec
from lwemu.codec import DBL, I32, I64, L, Node, STR


def h(text):
    return bytes.fromhex(text)


WORKED = [
    (Node('INT32'), '08 02'),
    (L(), '08 01'),
    (I32(5), '08 02 1A 01 05'),
    (I32(-1), '08 02 1A 0A FF FF FF FF FF FF FF FF FF 01'),
    (I64(300), '08 03 22 02 AC 02'),
    (I64(7, 8), '08 03 22 02 07 08'),
    (DBL(1.5), '08 04 2A 08 00 00 00 00 00 00 F8 3F'),
    (STR('abc'), '08 05 32 03 61 62 63'),
    (STR(''), '08 05 32 00'),
    (Node('STRING'), '08 05'),
    (L(I64(7), I32(1)), '08 01 12 05 08 03 22 01 07 12 05 08 02 1A 01 01'),
    # packing rules: bool, empty byte list, identifier lists
    (I32(1), '08 02 1A 01 01'),
    (codec.pack_ids([7, 8]), '08 03 22 02 07 08'),
    (codec.pack_ids([]), '08 02'),
    (L(codec.pack_id(7)), '08 01 12 05 08 03 22 01 07'),
]


@pytest.mark.parametrize('tree,hexbytes', WORKED, ids=[repr(t) for t, _ in WORKED])
def test_worked_encodings_both_ways(tree, hexbytes):
    assert codec.encode(tree) == h(hexbytes)
    assert codec.decode(h(hexbytes)) == tree


def test_identifier_packing_rules():
    assert codec.pack_ids([b'a', b'b']) == STR('a', 'b')
    assert codec.pack_id(b'') == STR('')
    for mixed in ([7, b'a'], [b'a', 7]):
        with pytest.raises(TypeError):
            codec.pack_ids(mixed)
    assert codec.read_ids(STR('x', 'y')) == [b'x', b'y']
    assert codec.read_ids(I32(5)) == []
    assert codec.read_id(I64(-1)) == -1
    assert codec.id_text(-1) == '-1' and codec.id_text(b'') == ''
    with pytest.raises(codec.ArgumentError):
        codec.read_id(I64())


def test_readers_keep_kinds_apart():
    with pytest.raises(codec.ArgumentError):
        codec.read_int(I64(5))
    with pytest.raises(codec.ArgumentError):
        codec.read_int64(I32(5))
    with pytest.raises(codec.ArgumentError):
        codec.read_int(I32())
    assert codec.read_bool(I32(2)) and codec.read_bool(I32(-1)) and not codec.read_bool(I32(0))
    assert codec.read_bytes(STR('a', 'b')) == b'a'


@pytest.mark.parametrize('data', [
    '',                 # type missing
    '08 00',            # type 0
    '08 06',            # type outside 1..5
    '08 01 12 02 1A 00',  # child without type
    '08 05 32 05 61',   # truncated string
    '08 02 1A 03 05',   # truncated packed field
    '08',               # truncated key value
    '08 01 12 7F 08 02',  # child longer than the message
])
def test_invalid_messages_are_refused(data):
    with pytest.raises(codec.DecodeError):
        codec.decode(h(data))


def test_parse_rules_of_the_standard_parser():
    # only the payload field of the message's own kind is kept
    assert codec.decode(h('08 02 1A 01 05 22 01 07')) == I32(5)
    # unpacked numeric arrays parse like packed ones
    assert codec.decode(h('08 02 18 05 18 06')) == I32(5, 6)
    assert codec.decode(h('08 03 20 07 20 08')) == I64(7, 8)
    assert codec.decode(h('08 04 29') + struct.pack('<d', 1.5)) == DBL(1.5)
    # unknown fields are skipped; a later valid type wins, an invalid one is ignored
    assert codec.decode(h('38 01 08 05 32 01 61')) == STR('a')
    assert codec.decode(h('08 05 08 09 32 01 61')) == STR('a')
    # int32 elements sent as 64-bit varints are cut to 32 bits
    assert codec.decode(codec.encode(I32(-2147483648))) == I32(-2147483648)


def test_round_trips_keep_bytes_values_and_depth():
    tree = L(STR(b'\x00\xff\xfe', b'', 'utf8 \xe9'),
             I32(-1, 0, 2147483647), I64(-(1 << 63), (1 << 63) - 1),
             DBL(float('-inf'), -0.0, 1e300),
             L(L(L(I32()), L()), STR()))
    assert codec.decode(codec.encode(tree)) == tree
    assert codec.from_json(codec.to_json(tree)) == tree
    nan = DBL(float('nan'))
    assert codec.from_json(codec.to_json(nan)).kind == 'DOUBLE'


def test_node_checks_its_elements():
    with pytest.raises(ValueError):
        I32(1 << 31)
    with pytest.raises(TypeError):
        I64(True)
    with pytest.raises(TypeError):
        L(I32(1), 5)
    with pytest.raises(AttributeError):
        I32(1).kind = 'INT64'


# -- frames ------------------------------------------------------------------

def test_frame_header_layout():
    frame = codec.build_frame(b'12345', 7)
    assert frame[:12] == h('01 00 00 00 00 00 00 07 00 00 00 11')
    assert codec.build_frame(b'', 9) == h('01 00 00 00 00 00 00 09 00 00 00 0C')


@pytest.mark.parametrize('body,flags', [
    (bytes(9999), 0),             # at the threshold: never compressed
    (bytes(10000), 1),            # above and compressible
    (random.Random(7).randbytes(20000), 0),  # above but compression is not shorter
], ids=['at-threshold', 'compressible', 'incompressible'])
def test_compression_decision(body, flags):
    frame = codec.build_frame(body, 1)
    assert frame[1] == flags
    total = struct.unpack('>I', frame[8:12])[0]
    assert total == len(frame)
    assert codec.open_body(frame[1], frame[12:]) == body
    if flags:
        assert frame[12:] == zlib.compress(body)


def test_frame_too_long_is_refused(monkeypatch):
    monkeypatch.setattr(codec, 'MAX_BODY_LENGTH', 100)
    codec.build_frame(bytes(100), 1, compress_large=False)
    with pytest.raises(codec.FrameError, match='^Message is too long: 101$'):
        codec.build_frame(bytes(101), 1, compress_large=False)


@pytest.mark.parametrize('header,problem', [
    ('01 00 00 00 00 00 00 01 06 40 00 00', None),        # exactly 100 MiB
    ('01 00 00 00 00 00 00 01 06 40 00 01', '104857601/104857588'),
    ('02 00 00 00 00 00 00 01 00 00 00 0C', 'version: 2'),
    ('01 00 01 00 00 00 00 01 00 00 00 0C', 'options'),
    ('01 00 00 00 00 00 00 01 00 00 00 0B', 'shorter'),
    ('01 02 00 00 00 00 00 01 00 00 00 0C', None),        # unknown flag bits ignored
])
def test_header_checks(header, problem):
    if problem is None:
        flags, message_id, length = codec.parse_header(h(header))
        assert message_id == 1
        assert codec.open_body(flags, b'\x08\x02') == b'\x08\x02'
    else:
        with pytest.raises(codec.FrameError, match=problem):
            codec.parse_header(h(header))


def test_bad_compressed_body_is_a_frame_error():
    with pytest.raises(codec.FrameError, match='decompression failed'):
        codec.open_body(codec.FLAG_COMPRESSED, b'not zlib')


def test_request_and_reply_trees():
    assert codec.decode_request(codec.encode(codec.request_tree('A.B', L(I64(7))))) == ('A.B', L(I64(7)))
    with pytest.raises(codec.ArgumentError):
        codec.decode_request(codec.encode(L(STR('A.B'))))
    assert codec.error_reply(['TechnicalError', 'X'], 'm') == \
        L(I32(101), L(STR('TechnicalError', 'X'), STR('m')))
    assert codec.ok_reply() == L(I32(100), Node('INT32'))
