"""Wire codec of the emulated traffic server.

Written on its own, without the library's C++ code, so that a fault shared by
the library's encoder and decoder cannot hide behind a round trip.

Three layers:
- value trees (`Node`): five node kinds, each an array of elements;
- the single message type `PbMessage` (hand-written protobuf encoding:
  field 1 `type`, 2 `list`, 3 `int32Value` packed, 4 `int64Value` packed,
  5 `doubleValue` packed, 6 `stringValue` bytes);
- frames: 12-byte big-endian header (version 1, flags, options 0, message
  id, total length) followed by the body, zlib-compressed when it pays off.

Plus the packing rules the server side needs (remote identifiers, lists of
identifiers, request and reply trees) and a JSON form of trees for the
control channel.
"""

import math
import struct
import zlib

# --------------------------------------------------------------------------
# Value trees

LIST, INT32, INT64, DOUBLE, STRING = 'LIST', 'INT32', 'INT64', 'DOUBLE', 'STRING'
KIND_NUMBER = {LIST: 1, INT32: 2, INT64: 3, DOUBLE: 4, STRING: 5}
NUMBER_KIND = {v: k for k, v in KIND_NUMBER.items()}
KINDS = tuple(KIND_NUMBER)

_INT32_MIN, _INT32_MAX = -(1 << 31), (1 << 31) - 1
_INT64_MIN, _INT64_MAX = -(1 << 63), (1 << 63) - 1


class Node:
    """One immutable tree node: a kind and a tuple of elements.

    STRING elements are bytes (a str given to the constructor is encoded as
    UTF-8); LIST elements are Nodes. There is no scalar node: one value is an
    array of one element.
    """

    __slots__ = ('kind', 'items')

    def __init__(self, kind, items=()):
        if kind not in KIND_NUMBER:
            raise ValueError('unknown node kind %r' % (kind,))
        items = tuple(items)
        if kind == STRING:
            items = tuple(i.encode('utf-8') if isinstance(i, str) else bytes(i) for i in items)
        elif kind == LIST:
            for i in items:
                if not isinstance(i, Node):
                    raise TypeError('LIST children must be Nodes, got %r' % (i,))
        elif kind == DOUBLE:
            items = tuple(float(i) for i in items)
        else:
            lo, hi = (_INT32_MIN, _INT32_MAX) if kind == INT32 else (_INT64_MIN, _INT64_MAX)
            checked = []
            for i in items:
                if isinstance(i, bool) or not isinstance(i, int):
                    raise TypeError('%s elements must be int, got %r' % (kind, i))
                if not lo <= i <= hi:
                    raise ValueError('%d out of range for %s' % (i, kind))
                checked.append(i)
            items = tuple(checked)
        object.__setattr__(self, 'kind', kind)
        object.__setattr__(self, 'items', items)

    def __setattr__(self, name, value):
        raise AttributeError('Node is immutable')

    def __eq__(self, other):
        if not isinstance(other, Node):
            return NotImplemented
        if self.kind != other.kind or len(self.items) != len(other.items):
            return False
        if self.kind == DOUBLE:
            # Compare doubles bit for bit so that NaN payloads and -0.0 count.
            return all(struct.pack('<d', a) == struct.pack('<d', b)
                       for a, b in zip(self.items, other.items))
        return self.items == other.items

    def __hash__(self):
        return hash((self.kind, self.items))

    def __len__(self):
        return len(self.items)

    def __iter__(self):
        return iter(self.items)

    def __getitem__(self, index):
        return self.items[index]

    def __repr__(self):
        return '%s[%s]' % (self.kind, ', '.join(repr(i) for i in self.items))


def L(*children):
    return Node(LIST, children)


def I32(*values):
    return Node(INT32, values)


def I64(*values):
    return Node(INT64, values)


def DBL(*values):
    return Node(DOUBLE, values)


def STR(*values):
    return Node(STRING, values)


DEFAULT_NODE = Node(INT32)  # what a freshly made tree handle holds

# --------------------------------------------------------------------------
# PbMessage encoding

class DecodeError(Exception):
    """The bytes are not one valid PbMessage (the peer's "Failed to
    deserialize message.")."""


def _varint(value):
    """Unsigned varint of a non-negative int, or of a negative int taken as
    its 64-bit two's complement (ten bytes)."""
    if value < 0:
        value += 1 << 64
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def _field(number, wire_type):
    return _varint((number << 3) | wire_type)


def _delimited(number, payload):
    return _field(number, 2) + _varint(len(payload)) + payload


def encode(node):
    """Serialise a tree as one PbMessage: `type` first, then the one payload
    field of its kind; an empty array carries no payload field."""
    out = bytearray(_field(1, 0) + _varint(KIND_NUMBER[node.kind]))
    if not node.items:
        return bytes(out)
    if node.kind == LIST:
        for child in node.items:
            out += _delimited(2, encode(child))
    elif node.kind == INT32:
        out += _delimited(3, b''.join(_varint(v) for v in node.items))
    elif node.kind == INT64:
        out += _delimited(4, b''.join(_varint(v) for v in node.items))
    elif node.kind == DOUBLE:
        out += _delimited(5, b''.join(struct.pack('<d', v) for v in node.items))
    else:
        for s in node.items:
            out += _delimited(6, s)
    return bytes(out)


def _read_varint(data, pos):
    result = 0
    shift = 0
    while True:
        if pos >= len(data):
            raise DecodeError('truncated varint')
        byte = data[pos]
        pos += 1
        if shift == 63 and byte > 1:
            raise DecodeError('varint overflow')
        result |= (byte & 0x7F) << shift
        if not byte & 0x80:
            return result, pos
        shift += 7
        if shift > 63:
            raise DecodeError('varint too long')


def _signed(value, bits):
    value &= (1 << bits) - 1
    return value - (1 << bits) if value >> (bits - 1) else value


def _read_varints(data):
    values = []
    pos = 0
    while pos < len(data):
        v, pos = _read_varint(data, pos)
        values.append(v)
    return values


def _skip(data, pos, wire_type):
    if wire_type == 0:
        return _read_varint(data, pos)[1]
    if wire_type == 1:
        pos += 8
    elif wire_type == 5:
        pos += 4
    elif wire_type == 2:
        length, pos = _read_varint(data, pos)
        pos += length
    else:
        raise DecodeError('unsupported wire type %d' % wire_type)
    if pos > len(data):
        raise DecodeError('truncated field')
    return pos


def decode(data):
    """Parse one PbMessage into a tree.

    Follows the standard parser's rules the protocol relies on: `type` is
    required in every message (nested ones included) and a value outside
    1..5 does not count; numeric arrays are accepted packed and unpacked;
    unknown fields are skipped; only the payload field of the message's own
    kind is kept.
    """
    data = bytes(data)
    kind_number = None
    children, ints32, ints64, doubles, strings = [], [], [], [], []
    pos = 0
    end = len(data)
    while pos < end:
        key, pos = _read_varint(data, pos)
        number, wire_type = key >> 3, key & 7
        if number == 0:
            raise DecodeError('field number 0')
        if number == 1 and wire_type == 0:
            value, pos = _read_varint(data, pos)
            if value in NUMBER_KIND:
                kind_number = value
            continue
        if number == 2 and wire_type == 2:
            length, pos = _read_varint(data, pos)
            if pos + length > end:
                raise DecodeError('truncated child')
            children.append(decode(data[pos:pos + length]))
            pos += length
            continue
        if number in (3, 4) and wire_type in (0, 2):
            target, bits = (ints32, 32) if number == 3 else (ints64, 64)
            if wire_type == 0:
                value, pos = _read_varint(data, pos)
                target.append(_signed(value, bits))
            else:
                length, pos = _read_varint(data, pos)
                if pos + length > end:
                    raise DecodeError('truncated packed field')
                target.extend(_signed(v, bits) for v in _read_varints(data[pos:pos + length]))
                pos += length
            continue
        if number == 5 and wire_type in (1, 2):
            if wire_type == 1:
                if pos + 8 > end:
                    raise DecodeError('truncated double')
                doubles.append(struct.unpack_from('<d', data, pos)[0])
                pos += 8
            else:
                length, pos = _read_varint(data, pos)
                if pos + length > end or length % 8:
                    raise DecodeError('bad packed doubles')
                doubles.extend(v[0] for v in struct.iter_unpack('<d', data[pos:pos + length]))
                pos += length
            continue
        if number == 6 and wire_type == 2:
            length, pos = _read_varint(data, pos)
            if pos + length > end:
                raise DecodeError('truncated string')
            strings.append(data[pos:pos + length])
            pos += length
            continue
        pos = _skip(data, pos, wire_type)
    if kind_number is None:
        raise DecodeError('required field type missing')
    kind = NUMBER_KIND[kind_number]
    return Node(kind, {LIST: children, INT32: ints32, INT64: ints64,
                       DOUBLE: doubles, STRING: strings}[kind])


# --------------------------------------------------------------------------
# Frames

VERSION = 1
FLAG_COMPRESSED = 0x01
HEADER = struct.Struct('>BBHII')
HEADER_SIZE = HEADER.size  # 12
COMPRESSION_THRESHOLD = 9999  # bodies longer than this are offered to zlib
MAX_TOTAL_LENGTH = 100 * 1024 * 1024  # received frames, header included
MAX_BODY_LENGTH = MAX_TOTAL_LENGTH - HEADER_SIZE  # sent bodies, after compression


class FrameError(Exception):
    """A frame header or body the receiver must refuse; the connection is
    dropped."""


def compress(body):
    return zlib.compress(body) if body else b''


def uncompress(body):
    if not body:
        return b''
    try:
        return zlib.decompress(body)
    except zlib.error as exc:
        raise FrameError('Message decompression failed. Reason: %s' % exc) from None


def build_frame(body, message_id, compress_large=True):
    """Frame a body: compress above the threshold when that is strictly
    shorter, refuse bodies above the limit, write the header."""
    body = bytes(body)
    flags = 0
    if compress_large and len(body) > COMPRESSION_THRESHOLD:
        packed = compress(body)
        if len(packed) < len(body):
            body, flags = packed, FLAG_COMPRESSED
    if len(body) > MAX_BODY_LENGTH:
        raise FrameError('Message is too long: %d' % len(body))
    return HEADER.pack(VERSION, flags, 0, message_id & 0xFFFFFFFF, len(body) + HEADER_SIZE) + body


def parse_header(header):
    """Check a received 12-byte header; returns (flags, message id, body
    length). The flags byte is not checked: only bit 0 has a meaning."""
    version, flags, options, message_id, total = HEADER.unpack(header)
    if version != VERSION:
        raise FrameError('unsupported version: %d' % version)
    if options != 0:
        raise FrameError('Unsupported Message options detected.')
    if total > MAX_TOTAL_LENGTH:
        raise FrameError('Message exceeds maximum allowed length %d/%d' % (total, MAX_BODY_LENGTH))
    if total < HEADER_SIZE:
        raise FrameError('Message shorter than its header: %d' % total)
    return flags, message_id, total - HEADER_SIZE


def open_body(flags, body):
    """The plain body of a received frame (decompressed when bit 0 is set)."""
    return uncompress(body) if flags & FLAG_COMPRESSED else body


# --------------------------------------------------------------------------
# Packing rules used by the serving side

class ArgumentError(Exception):
    """An argument tree that does not have the shape a command reads."""


def pack_id(remote_id):
    """A remote identifier is an int (INT64 form) or bytes (STRING form)."""
    if isinstance(remote_id, bytes):
        return STR(remote_id)
    if isinstance(remote_id, int) and not isinstance(remote_id, bool):
        return I64(remote_id)
    raise TypeError('remote identifier must be int or bytes, got %r' % (remote_id,))


def pack_ids(ids):
    """A list of identifiers is one array node, never a LIST; the first id
    decides the kind; the empty list is the default node INT32 []."""
    ids = list(ids)
    if not ids:
        return Node(INT32)
    if isinstance(ids[0], bytes):
        if not all(isinstance(i, bytes) for i in ids):
            raise TypeError('mixed identifier kinds')
        return Node(STRING, ids)
    if not all(isinstance(i, int) and not isinstance(i, (bool, bytes)) for i in ids):
        raise TypeError('mixed identifier kinds')
    return Node(INT64, ids)


def id_text(remote_id):
    """Text form of an identifier: decimal for integers, the bytes as they
    are for strings."""
    if isinstance(remote_id, bytes):
        return remote_id.decode('utf-8', 'replace')
    return str(remote_id)


def _element0(node, kind, what):
    if not isinstance(node, Node) or node.kind != kind:
        raise ArgumentError('%s: expected %s, got %r' % (what, kind, node))
    if not node.items:
        raise ArgumentError('%s: empty %s node' % (what, kind))
    return node.items[0]


def read_int(node, what='argument'):
    return _element0(node, INT32, what)


def read_bool(node, what='argument'):
    return _element0(node, INT32, what) != 0


def read_int64(node, what='argument'):
    return _element0(node, INT64, what)


def read_double(node, what='argument'):
    return _element0(node, DOUBLE, what)


def read_bytes(node, what='argument'):
    return _element0(node, STRING, what)


def read_text(node, what='argument'):
    return _element0(node, STRING, what).decode('utf-8', 'replace')


def read_id(node, what='identifier'):
    if isinstance(node, Node) and node.kind in (INT64, STRING):
        return _element0(node, node.kind, what)
    raise ArgumentError('%s: expected INT64 or STRING, got %r' % (what, node))


def read_ids(node, what='identifier list'):
    """Identifier arrays: INT64 or STRING elements; other kinds (the empty
    list's INT32 [] among them) give no identifiers."""
    if not isinstance(node, Node):
        raise ArgumentError('%s: not a node' % what)
    if node.kind in (INT64, STRING):
        return list(node.items)
    return []


def arg(args, index, what=None):
    """Child `index` of an argument LIST."""
    if not isinstance(args, Node) or args.kind != LIST:
        raise ArgumentError('arguments: expected LIST, got %r' % (args,))
    if index >= len(args.items):
        raise ArgumentError('%s: missing argument %d' % (what or 'arguments', index))
    return args.items[index]


# --------------------------------------------------------------------------
# Requests and replies

RESULT_OK = 100
RESULT_EXCEPTION = 101


def request_tree(command, args=None):
    return L(STR(command), args if args is not None else L())


def decode_request(body):
    """(command name, argument tree) of a request body; raises DecodeError
    or ArgumentError."""
    tree = decode(body)
    if tree.kind != LIST or len(tree.items) < 2:
        raise ArgumentError('request is not LIST[STRING name, arguments]: %r' % (tree,))
    name = _element0(tree.items[0], STRING, 'command name')
    return name.decode('utf-8', 'replace'), tree.items[1]


def reply_tree(code, payload=None):
    return L(I32(code), payload if payload is not None else DEFAULT_NODE)


def ok_reply(value=None):
    return reply_tree(RESULT_OK, value)


def error_reply(names, message):
    return reply_tree(RESULT_EXCEPTION, L(Node(STRING, names), STR(message)))


# --------------------------------------------------------------------------
# JSON form of trees, for the control channel: {"KIND": [elements]}. Strings
# are JSON texts when they are UTF-8, else {"hex": "..."}; doubles that JSON
# cannot carry are {"double": "nan" | "inf" | "-inf"}.

def to_json(node):
    if node.kind == LIST:
        return {LIST: [to_json(c) for c in node.items]}
    if node.kind == STRING:
        out = []
        for s in node.items:
            try:
                out.append(s.decode('utf-8'))
            except UnicodeDecodeError:
                out.append({'hex': s.hex()})
        return {STRING: out}
    if node.kind == DOUBLE:
        return {DOUBLE: [v if math.isfinite(v) else {'double': repr(v)} for v in node.items]}
    return {node.kind: list(node.items)}


def from_json(obj):
    if isinstance(obj, Node):
        return obj
    if not isinstance(obj, dict) or len(obj) != 1:
        raise ValueError('tree must be an object with one kind key: %r' % (obj,))
    (kind, items), = obj.items()
    if kind not in KIND_NUMBER or not isinstance(items, list):
        raise ValueError('bad tree node %r' % (obj,))
    if kind == LIST:
        return Node(LIST, [from_json(c) for c in items])
    if kind == STRING:
        return Node(STRING, [bytes.fromhex(s['hex']) if isinstance(s, dict) else s for s in items])
    if kind == DOUBLE:
        return Node(DOUBLE, [float(v['double']) if isinstance(v, dict) else v for v in items])
    return Node(kind, items)
