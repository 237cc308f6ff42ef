"""Captured frames a script makes itself: they belong to their Python object
and are freed with it (or earlier by delete_CapturedFrame), while the frames
a snapshot hands out stay the snapshot's; a frame and its parent never reach
each other once one of them is gone."""

import gc

import pytest

from childprocess import run_python


def frames_listed(parent):
    return parent.DescriptionGet().count("CapturedFrame: {")


@pytest.fixture
def capture(port):
    return port.RxCaptureBasicAdd()


def test_a_made_frame_joins_its_parent_but_no_snapshot(lw, capture):
    snapshot = capture.ResultGet()
    frame = lw.CapturedFrame(snapshot, 5, lw.Buffer(b"\x07" * 60))
    assert (frame.TimestampGet(), frame.LengthGet(), bytes(frame.BufferGet())) == (5, 60, b"\x07" * 60)
    assert frame.DescriptionGet() == "CapturedFrame: {\n}\n"  # no attributes: never initialised
    assert frame.ParentGet().DescriptionGet() == snapshot.DescriptionGet()
    assert frames_listed(snapshot) == 1
    assert len(snapshot.FramesGet()) == 0
    snapshot.Clear()  # the snapshot's own frames only
    assert frames_listed(snapshot) == 1 and frame.LengthGet() == 60


@pytest.mark.parametrize("release", [
    lambda raw, frames: raw.delete_CapturedFrame(frames[0]),
    lambda raw, frames: frames.clear(),  # its last reference goes
], ids=["delete", "dropped"])
def test_a_made_frame_is_freed_with_its_python_object(lw, raw, capture, release):
    frames = [lw.CapturedFrame(capture, -3, lw.Buffer(b"ab"))]
    kept = lw.CapturedFrame(capture, 4, lw.Buffer(b""))
    handle = lw.CapturedFrameList([frames[0], kept])
    assert frames[0].this.own() and frames_listed(capture) == 2
    release(raw, frames)
    gc.collect()
    assert frames_listed(capture) == 1
    with pytest.raises(ReferenceError):
        handle[0].LengthGet()
    assert handle[1].TimestampGet() == 4


def test_delete_frees_a_made_frame_once_and_nothing_else(lw, raw, capture, emulator):
    capture.Start()
    emulator.request("capture", id=emulator.objects("Capture")[-1]["id"], frames=[[1, "00" * 60]])
    snapshot = capture.ResultGet()
    borrowed = snapshot.FramesGetByIndex(0)
    made = lw.CapturedFrame(snapshot, 9, lw.Buffer(b"x"))
    for _ in range(2):
        assert raw.delete_CapturedFrame(made) is None
        with pytest.raises(ReferenceError):
            made.LengthGet()
        assert not made.this.own()
    assert raw.delete_CapturedFrame(None) is None
    assert raw.delete_CapturedFrame(borrowed) is None  # the snapshot's: not freed
    assert borrowed.LengthGet() == 60 and not borrowed.this.own()
    assert [f.LengthGet() for f in snapshot.FramesGet()] == [60]
    assert frames_listed(snapshot) == 1


@pytest.mark.parametrize("change,error", [
    (lambda frame: frame.this.disown(), "belongs to its Python object"),
    (lambda frame: frame.this.own(False), "belongs to its Python object"),
    (lambda frame: setattr(frame, "thisown", 0), "belongs to its Python object"),
])
def test_a_made_frame_cannot_be_given_up(lw, capture, change, error):
    frame = lw.CapturedFrame(capture, 1, lw.Buffer(b"x"))
    with pytest.raises(ValueError, match=error):
        change(frame)
    assert frame.this.own() and frame.this.own(True)


def test_python_cannot_take_a_snapshot_frame(lw, capture, emulator):
    capture.Start()
    emulator.request("capture", id=emulator.objects("Capture")[-1]["id"], frames=[[1, "00"]])
    frame = capture.ResultGet().FramesGetByIndex(0)
    with pytest.raises(ValueError, match="the library owns this object"):
        frame.this.acquire()
    assert not frame.this.own()
    del frame
    gc.collect()
    assert capture.ResultGet().FramesGetByIndex(0).LengthGet() == 1


def test_a_frame_outlives_its_removed_parent(lw, raw, port, capture):
    frame = lw.CapturedFrame(capture, 2, lw.Buffer(b"abc"))
    child_of_port = lw.CapturedFrame(port, 3, lw.Buffer(b"d"))
    port.RxCaptureBasicRemove(capture)
    assert frame.ParentGet() is None
    assert (frame.TimestampGet(), frame.BytesGet()) == (2, "616263")
    assert frame.DescriptionGet() == "CapturedFrame: {\n}\n"
    assert raw.delete_CapturedFrame(frame) is None
    del child_of_port
    gc.collect()
    assert "CapturedFrame" not in port.DescriptionGet()


def test_made_frames_are_all_freed_by_process_exit():
    """The library's leak report at exit lists every API object still alive:
    none of the made frames may be among them, whichever went first."""
    proc = run_python(
        """
        import gc
        import _loadweaver as raw, loadweaver as lw
        root = lw.LW()
        kept = lw.CapturedFrame(root, 1, lw.Buffer(b"kept to the end"))
        deleted = lw.CapturedFrame(root, 2, lw.Buffer(b"x" * 1514))
        raw.delete_CapturedFrame(deleted)
        lw.CapturedFrame(root, 3, lw.Buffer(b"dropped at once"))
        cycle = [lw.CapturedFrame(kept, 4, lw.Buffer(b"below a frame"))]
        cycle.append(cycle)
        del cycle
        gc.collect()
        orphan = lw.CapturedFrame(root, 5, lw.Buffer(b"outlives the root"))
        lw.Loadweaver.DestroyInstance()
        print(orphan.ParentGet(), orphan.LengthGet())
        """
    )
    assert proc.stdout == "None 17\n"
    assert "Leaks detected" not in proc.stderr, proc.stderr
