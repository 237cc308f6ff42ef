"""Helpers of the analyser result tests (out-of-sequence, latency
distribution): counter maps and records built from id=value pairs, the
journal read back as (command, arguments) pairs, and a stream that sends
frames carrying both tags."""

from lwemu.codec import I32, I64, L, pack_id


def counters(pairs):
    """A counter map from (id, value) pairs, in the order given."""
    return L(I32(*[p[0] for p in pairs]), I64(*[p[1] for p in pairs]))


def cmap(**values):
    """A counter map from c<id>=value keywords, in the order given."""
    return counters([(int(k[1:]), v) for k, v in values.items()])


def ident(emulator, cls, n=0):
    return pack_id(emulator.objects(cls)[n]["id"])


def requests(emulator):
    return [(r.command, r.args) for r in emulator.journal()]


def commands(emulator):
    return [r.command for r in emulator.journal()]


def tagged_stream(port, frames, size=128, gap=1000000):
    """A stream of `frames` frames of `size` bytes, `gap` ns apart, with
    both tags enabled."""
    stream = port.TxStreamAdd()
    stream.NumberOfFramesSet(frames)
    stream.InterFrameGapSet(gap)
    frame = stream.FrameAdd()
    frame.BytesSet("02" * 6 + "04" * 6 + "0800" + "45" * (size - 14))
    frame.FrameTagTimeGet().Enable(True)
    frame.FrameTagSequenceGet().Enable(True)
    return stream
