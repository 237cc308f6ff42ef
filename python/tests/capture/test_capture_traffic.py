"""What a capture keeps of the frames a stream sends on the emulated server:
a running capture on another port keeps each frame as configured, stamped
with its slot plus the receive latency; one on the sending port, or one not
running at the time, keeps nothing; the snapshot downloads them as they
come, from the number it holds. All on a clock the test holds."""

import pytest
from lwemu.codec import I64

FRAMES = 50
GAP = 1000000  # ns between two frames
SIZE = 128
LATENCY = 10000  # ns, the emulator's configured receive latency
BYTES = bytes.fromhex("02" * 6 + "04" * 6 + "0800") + bytes(range(SIZE - 14))


@pytest.fixture
def sender(server):
    return server.PortCreate("trunk-1-1")


@pytest.fixture
def stream(sender):
    stream = sender.TxStreamAdd()
    stream.NumberOfFramesSet(FRAMES)
    stream.InterFrameGapSet(GAP)
    stream.FrameAdd().BytesSet(BYTES.hex())
    return stream


def frame_requests(emulator):
    return [tuple(x.items[0] for x in r.args.items[1:]) for r in emulator.journal("Capture.GetFrames", clear=True)]


def held(snapshot):
    return [(f.TimestampGet(), bytes(f.BufferGet())) for f in snapshot.FramesGet()]


def slots(t0, first, last):
    """The frames of slots first..last (counted from 1) as captured."""
    return [(t0 + k * GAP + LATENCY, BYTES) for k in range(first, last + 1)]


def test_a_running_capture_keeps_the_frames_of_other_ports_streams(port, sender, stream, emulator):
    capture, own = port.RxCaptureBasicAdd(), sender.RxCaptureBasicAdd()
    capture.Start()
    own.Start()
    t0 = emulator.advance(ns=0)["clock"]
    stream.Start()
    emulator.advance(ns=20 * GAP + GAP // 2)
    emulator.journal(clear=True)
    snapshot = capture.ResultGet()
    assert frame_requests(emulator) == [(0, 20)]
    assert held(snapshot) == slots(t0, 1, 20)
    emulator.advance(seconds=1)
    snapshot.Refresh()
    assert frame_requests(emulator) == [(20, 30)]  # only what is new
    assert held(snapshot) == slots(t0, 1, FRAMES)
    assert (snapshot.PacketCountGet(), snapshot.ByteCountGet()) == (FRAMES, FRAMES * SIZE)
    assert own.ResultGet().PacketCountGet() == 0 and len(own.ResultGet().FramesGet()) == 0


def test_only_frames_sent_while_the_capture_runs_are_kept(lw, port, stream, emulator):
    capture = port.RxCaptureBasicAdd()
    t0 = emulator.advance(ns=0)["clock"]
    stream.Start()
    emulator.advance(ns=10 * GAP + GAP // 2)  # slots 1..10: not running yet
    capture.Start()
    emulator.advance(ns=10 * GAP)  # slots 11..20
    capture.Stop()
    emulator.advance(ns=10 * GAP)  # slots 21..30: stopped again
    snapshot = capture.ResultGet()
    assert held(snapshot) == slots(t0, 11, 20)
    first = snapshot.FramesGetByIndex(0)
    capture.Start()  # clears the snapshot and the server's frames first
    with pytest.raises(ReferenceError):
        first.LengthGet()
    emulator.advance(seconds=1)  # slots 31..50
    snapshot.Refresh()
    assert held(snapshot) == slots(t0, 31, FRAMES)
    assert snapshot.PacketCountGet() == 20 and snapshot.StateNameGet() == "active"


def test_a_batched_refresh_takes_up_where_a_capture_stands(lw, root, port, stream, emulator):
    captures = [port.RxCaptureBasicAdd() for _ in range(2)]
    captures[0].Start()
    t0 = emulator.advance(ns=0)["clock"]
    stream.Start()
    emulator.advance(ns=5 * GAP + GAP // 2)
    captures[1].Start()
    snapshots = [c.ResultGet() for c in captures]
    emulator.advance(seconds=1)
    emulator.journal(clear=True)
    group = lw.AbstractRefreshableResultList()
    for snapshot in snapshots:
        group.append(snapshot)
    root.ResultsRefresh(group)
    [request] = emulator.journal("Capture.GetFrames/Batch")
    assert request.args.items[1:] == (I64(5, 0), I64(1000, 1000))
    assert held(snapshots[0]) == slots(t0, 1, FRAMES)
    assert held(snapshots[1]) == slots(t0, 6, FRAMES)
