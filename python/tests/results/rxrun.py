"""A receive run for the analyser result tests: a stream on one port sends
to the analysers of another, on a clock the test holds; and readers of the
emulator's journal and receive report. Fixtures are imported by the test
modules that use them."""

import pytest

MS = 1000000
SIZE = 128  # bytes of the frame, as the server counts them
LATENCY = 10000  # ns, the emulator's configured latency


@pytest.fixture
def sender(server):
    return server.PortCreate("trunk-1-1")


@pytest.fixture
def stream(sender):
    """A stream sending without end, one frame of SIZE bytes every
    millisecond, with its time-stamp tag enabled."""
    stream = sender.TxStreamAdd()
    stream.NumberOfFramesSet(-1)
    stream.InterFrameGapSet(MS)
    frame = stream.FrameAdd()
    frame.BytesSet("02" * 6 + "04" * 6 + "0800" + "45" * (SIZE - 14))
    frame.FrameTagTimeGet().Enable(True)
    return stream


def time_tag(stream):
    return stream.FrameGet()[0].FrameTagTimeGet()


def start(emulator, stream):
    """Holds the clock and starts the stream."""
    emulator.advance(ns=0)
    stream.Start()


def report_of(emulator, analyser_id):
    [entry] = [a for a in emulator.receive()["analysers"] if a["id"] == analyser_id]
    return entry


def sent(emulator, command):
    """The requests of one command the server saw, as (name, arguments)."""
    return [(e.command, e.args) for e in emulator.journal(command)]


def names(emulator, *prefixes):
    """The names of the requests the server saw, of the given areas."""
    return [e.command for e in emulator.journal() if e.command.startswith(prefixes)]


def counters(**values):
    """A counter map tree from id=value pairs (c100=5, ...), in the order given."""
    from lwemu.codec import I32, I64, L
    ids = [int(k[1:]) for k in values]
    return L(I32(*ids), I64(*values.values()))


def history(timestamp, interval=(), cumulative=()):
    from lwemu.codec import I64, L
    return L(I64(timestamp), L(*interval), L(*cumulative))


def ident(emulator, cls):
    """The packed identifier of the one object of a class."""
    from lwemu.codec import pack_id
    [state] = emulator.objects(cls)
    return pack_id(state["id"])


def object_id(emulator, cls):
    [state] = emulator.objects(cls)
    return state["id"]


def result_list(lw, results):
    out = lw.AbstractRefreshableResultList()
    for result in results:
        out.append(result)
    return out
