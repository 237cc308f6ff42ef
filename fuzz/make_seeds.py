#!/usr/bin/python3
"""Writes the committed seed inputs of the fuzz targets to fuzz/seeds/<target>/.

The wire form is written out here by hand (a few lines of protobuf encoding
and the 12-byte frame header), not produced by the library, so the seeds also
pin down what valid input looks like. Run again after changing a seed; the
output is deterministic.
"""
import os
import shutil
import struct
import zlib

LIST, INT32, INT64, DOUBLE, STRING = 1, 2, 3, 4, 5


def varint(v):
    v &= (1 << 64) - 1
    out = bytearray()
    while True:
        b = v & 0x7F
        v >>= 7
        if v:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


def field(number, wire_type):
    return varint(number << 3 | wire_type)


def delimited(number, payload):
    return field(number, 2) + varint(len(payload)) + payload


def node(kind, values=()):
    """One PbMessage: a LIST of child messages or a packed/bytes array."""
    out = field(1, 0) + varint(kind)
    if kind == LIST:
        for child in values:
            out += delimited(2, child)
    elif kind == STRING:
        for s in values:
            out += delimited(6, s if isinstance(s, bytes) else s.encode())
    elif values:
        if kind == DOUBLE:
            packed = b"".join(struct.pack("<d", v) for v in values)
        else:
            packed = b"".join(varint(v) for v in values)
        out += delimited({INT32: 3, INT64: 4}.get(kind, 5), packed)
    return out


def i32(*v):
    return node(INT32, v)


def i64(*v):
    return node(INT64, v)


def dbl(*v):
    return node(DOUBLE, v)


def strs(*v):
    return node(STRING, v)


def lst(*children):
    return node(LIST, children)


def frame(body, ident, compress=False):
    flags = 0
    if compress:
        body = zlib.compress(body)
        flags = 1
    return struct.pack(">BBHII", 1, flags, 0, ident, 12 + len(body)) + body


def reply(code, payload):
    return lst(i32(code), payload)


def error(names, message):
    return reply(101, lst(strs(*names), strs(message)))


TREES = {
    "default_node": i32(),
    "empty_list": lst(),
    "int32_negative": i32(5, -1, 2**31 - 1, -(2**31)),
    "int64_values": i64(300, -2, 2**63 - 1),
    "double_values": dbl(1.5, -0.0, float("inf")),
    "strings": strs("", "abc", b"\x00\xff"),
    "nested": lst(lst(i32(1), strs("a")), lst(), i64(7), lst(lst(lst(dbl(2.0))))),
    # A node carrying fields of another kind: only its own kind's field counts.
    "mixed_fields": node(INT32, (1, 2)) + delimited(6, b"ignored"),
}

REPLIES = {
    "ok_int": reply(100, i32(42)),
    "ok_int64": reply(100, i64(-5)),
    "ok_bool": reply(100, i32(1)),
    "ok_string": reply(100, strs("port 1")),
    "ok_id_int": reply(100, i64(7)),
    "ok_id_string": reply(100, strs("//1/2")),
    "ok_string_list": reply(100, strs("a", "b", "")),
    "ok_id_list": reply(100, i64(7, 8, 9)),
    "ok_tuple": reply(100, lst(i32(3), strs("x"), i64(1, 2))),
    "ok_record": reply(100, lst(i64(7), i64(1000), dbl(0.5, 1.5), strs("rx"), i32(2))),
    "ok_record_list": reply(100, lst(lst(i32(0), i64(1, 2), i32(1)), lst(i32(1), strs("p"), i32(0)))),
    "ok_void": reply(100, i32()),
    # A batched counter read: records of a time stamp and a counter map.
    "ok_counter_batch": reply(100, lst(lst(i64(1700000000000000000), lst(i32(1, 2, 170), i64(1000, 64000, -1))),
                                       lst(i64(5), lst(i32(), i64())))),
    # A batched port read: records of a time stamp and a unicast and a
    # broadcast counter map.
    "ok_port_batch": reply(100, lst(lst(i64(1700000000000000000), lst(lst(i32(1, 170), i64(1000, 10**9)),
                                                                     lst(i32(1), i64(10)))))),
    # A latency distribution: time stamp, counter map, bucket counts; alone
    # and batched.
    "ok_distribution": reply(100, lst(i64(9), lst(i32(1, 250), i64(1000, 4)), i64(0, 127, 128, 2**40))),
    "ok_distribution_batch": reply(100, lst(lst(i64(9), lst(i32(250), i64(2)), i64(3, -1)),
                                            lst(i64(10), lst(i32(), i64()), i64()))),
    # History reads: a time stamp, the interval samples, the cumulative
    # samples; a port's samples are pairs of maps, a latency distribution's
    # history adds two lists of bucket lists.
    "ok_history": reply(100, lst(i64(9), lst(lst(i32(120), i64(9))), lst())),
    "ok_counter_history": reply(100, lst(i64(9), lst(lst(i32(120, 100), i64(10, 1))),
                                         lst(lst(i32(120), i64(10)), lst(i32(), i64())))),
    "ok_port_history": reply(100, lst(i64(9), lst(lst(lst(i32(120), i64(10)), lst(i32(120), i64(10)))), lst())),
    "ok_port_history_cumulative": reply(100, lst(i64(9), lst(),
                                                 lst(lst(lst(i32(120), i64(9)), lst(i32(), i64()))))),
    "ok_distribution_history": reply(100, lst(i64(9), lst(lst(i32(250), i64(2))), lst(), lst(i64(4, 5)), lst())),
    "ok_tracker_history": reply(100, lst(i64(9), lst(lst(i32(120), i64(10))), lst(), lst(i64(1, 2, 3)), lst())),
    # A batched history read: a LIST of histories.
    "ok_history_batch": reply(100, lst(lst(i64(9), lst(), lst(lst(i32(120), i64(10)))), lst(i64(8), lst(), lst()))),
    "error": error(["Exception", "RemoteException", "ResourceUnavailable"], "port 3 is reserved"),
    "error_no_names": error([], "text only"),
    "bad_code": reply(7, i32()),
}


def frames():
    small = reply(100, i32(42))
    large = reply(100, strs(*["stream %d" % i for i in range(1500)]))  # above the compression threshold
    return {
        "plain": frame(small, 1),
        "error_reply": frame(REPLIES["error"], 2),
        "empty_body": frame(b"", 3),
        "compressed_small": frame(small, 4, compress=True),
        "compressed_large": frame(large, 5, compress=True),
        "two_frames": frame(small, 6) + frame(REPLIES["ok_tuple"], 7, compress=True),
        "partial_second": frame(small, 8) + frame(small, 9)[:15],
    }


def write(directory, seeds):
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    for name, data in sorted(seeds.items()):
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")
    write(os.path.join(root, "tree"), dict(TREES, **{"reply_" + k: v for k, v in REPLIES.items()}))
    write(os.path.join(root, "reply"), REPLIES)
    write(os.path.join(root, "frame"), frames())


if __name__ == "__main__":
    main()
