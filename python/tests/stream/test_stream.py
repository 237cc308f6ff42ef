"""Transmit streams from Python: the port's stream family, the stream's
creation (only "Stream.Create"), its three configured values (answered
locally, sent unchanged, kept when the server refuses a new one), start
and stop, the frame list, the teardown order, the argument checks, and
what the emulated server counts as sent while a stream runs. Requests are
read back from the emulator's journal."""

import pytest
from lwemu.codec import I64, L, pack_id
from streamjournal import commands, expect_argument_error, ident, only, requests

SETTERS = [
    # Getter, setter, wire command, value at creation.
    ("NumberOfFramesGet", "NumberOfFramesSet", "Stream.SetNumberOfFrames", 100),
    ("InterFrameGapGet", "InterFrameGapSet", "Stream.SetInterFrameGap", 10000000),
    ("InitialTimeToWaitGet", "InitialTimeToWaitSet", "Stream.SetInitialTimeToWait", 0),
]


def handles(objects):
    return [o.this for o in objects]


# ---- The port's stream family ----------------------------------------------

def test_stream_creation_sends_only_stream_create_and_answers_the_defaults(lw, port, emulator):
    port_id = ident(only(emulator, "Port"))
    emulator.journal(clear=True)
    stream = port.TxStreamAdd()
    assert isinstance(stream, lw.Stream)
    assert requests(emulator) == [("Stream.Create", L(port_id))]
    emulator.journal(clear=True)
    assert [stream.NumberOfFramesGet(), stream.InterFrameGapGet(), stream.InitialTimeToWaitGet()] == [
        100, 10000000, 0]
    assert stream.PortGet().this == port.this
    assert emulator.journal() == []


def test_family_lists_in_order_and_removes_by_identity(lw, server, port, emulator):
    assert len(port.TxStreamGet()) == 0
    a, b, c = (port.TxStreamAdd() for _ in range(3))
    before = port.TxStreamGet()
    assert isinstance(before, lw.StreamList)
    assert handles(before) == [a.this, b.this, c.this]
    ids = [ident(s) for s in emulator.objects("Stream")]
    emulator.journal(clear=True)
    port.TxStreamRemove(b)
    emulator.wait_requests(1, "Stream.Destroy")
    assert requests(emulator) == [("Stream.Destroy", L(ids[1]))]
    assert handles(port.TxStreamGet()) == [a.this, c.this]
    assert len(before) == 3  # the copy taken before is unchanged
    with pytest.raises(ReferenceError):
        b.NumberOfFramesGet()
    # A stream of another port is ignored, without a request.
    other = server.PortCreate("trunk-1-3").TxStreamAdd()
    emulator.journal(clear=True)
    port.TxStreamRemove(other)
    assert emulator.journal() == []
    assert handles(port.TxStreamGet()) == [a.this, c.this]
    with pytest.raises(ValueError, match=r"invalid null reference in method 'LoadweaverPort_TxStreamRemove', "
                                         r"argument 2 of type 'API::Stream &'"):
        port.TxStreamRemove(None)


def test_a_refused_create_adds_no_stream(lw, port, emulator):
    first = port.TxStreamAdd()
    emulator.reply_error("Stream.Create", "InvalidConfig", "no more streams")
    with pytest.raises(lw.ConfigError):
        port.TxStreamAdd()
    assert handles(port.TxStreamGet()) == [first.this]


# ---- Configured values -----------------------------------------------------

@pytest.mark.parametrize("getter,setter,command,fresh", SETTERS)
@pytest.mark.parametrize("value", [-1, 0, 1, 2 ** 40])
def test_setters_send_the_value_unchanged_and_store_it(stream, emulator, getter, setter, command, fresh, value):
    stream_id = ident(only(emulator, "Stream"))
    emulator.reply(command, times=1)  # the emulator refuses some of these values itself
    emulator.journal(clear=True)
    getattr(stream, setter)(value)
    assert requests(emulator) == [(command, L(stream_id, I64(value)))]
    emulator.journal(clear=True)
    assert getattr(stream, getter)() == value
    assert emulator.journal() == []


@pytest.mark.parametrize("getter,setter,command,fresh", SETTERS)
def test_a_refused_setter_keeps_the_previous_value(lw, stream, emulator, getter, setter, command, fresh):
    getattr(stream, setter)(5)
    emulator.reply_error(command, "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError):
        getattr(stream, setter)(7)
    assert getattr(stream, getter)() == 5


def test_the_server_refuses_a_negative_gap_and_the_stream_keeps_its_own(lw, stream, emulator):
    with pytest.raises(lw.ConfigError):
        stream.InterFrameGapSet(-5)
    assert stream.InterFrameGapGet() == 10000000
    assert only(emulator, "Stream")["data"]["gap"] == 10000000


@pytest.mark.parametrize("value,error", [
    (1.5, TypeError), ("1", TypeError), (None, TypeError),
    (2 ** 63, OverflowError), (-2 ** 63 - 1, OverflowError),
])
def test_setter_argument_errors_name_int64(raw, stream, emulator, value, error):
    expect_argument_error(raw, emulator, "Stream_NumberOfFramesSet", stream, value, error, "int64")
    assert stream.NumberOfFramesGet() == 100


def test_a_bool_count_passes_as_an_int(raw, stream, emulator):
    raw.Stream_NumberOfFramesSet(stream, True)
    assert stream.NumberOfFramesGet() == 1


def test_calling_forms_and_object_checks(raw, stream):
    frame = stream.FrameAdd()
    with pytest.raises(TypeError, match=r"Stream_NumberOfFramesSet expected 2 arguments, got 1"):
        raw.Stream_NumberOfFramesSet(stream)
    for wrong in (frame, None):
        with pytest.raises(TypeError, match=r"in method 'Stream_Start', argument 1 of type 'API::Stream \*'"):
            raw.Stream_Start(wrong)
    with pytest.raises(TypeError,
                       match=r"in method 'Stream_InterFrameGapGet', argument 1 of type 'API::Stream const \*'"):
        raw.Stream_InterFrameGapGet(frame)
    with pytest.raises(TypeError, match=r"in method 'Stream_FrameDestroy', argument 2 of type 'API::Frame &'"):
        raw.Stream_FrameDestroy(stream, stream)
    with pytest.raises(ValueError, match=r"invalid null reference in method 'Stream_FrameDestroy', "
                                         r"argument 2 of type 'API::Frame &'"):
        raw.Stream_FrameDestroy(stream, None)


def test_description_lists_the_three_values_in_name_order(stream):
    stream.NumberOfFramesSet(-1)
    stream.InterFrameGapSet(1500000)
    text = stream.DescriptionGet()
    assert "InitialTimeToWait: 0.00ns\n  InterPacketGap: 1.50ms\n  NumberOfFrames: -1\n" in text


# ---- Start, stop, clear ----------------------------------------------------

@pytest.mark.parametrize("operation,command", [
    ("Start", "Stream.Start"), ("Stop", "Stream.Stop"), ("ResultClear", "Stream.ClearCounters")])
def test_operations_send_their_command(stream, emulator, operation, command):
    stream_id = ident(only(emulator, "Stream"))
    emulator.journal(clear=True)
    getattr(stream, operation)()
    assert requests(emulator) == [(command, L(stream_id))]


def test_the_result_getters_are_module_functions(raw):
    for name in ("Stream_ResultGet", "Stream_ResultHistoryGet", "Stream_StatusGet", "Frame_ResultGet",
                 "Frame_ResultHistoryGet", "FrameSizeModifier_ResultGet"):
        assert callable(getattr(raw, name))


def test_frames_count_as_sent_only_while_the_stream_runs(stream, emulator):
    first, second = stream.FrameAdd(), stream.FrameAdd()
    stream.NumberOfFramesSet(-1)
    stream.InterFrameGapSet(1000000)  # 1 ms
    emulator.advance(ns=0)  # the test holds the clock from here
    idle = emulator.advance(seconds=1)
    assert [s["sent_frames"] for s in idle["streams"]] == [0]
    stream.Start()
    running = emulator.advance(ns=10 * 1000000)
    [report] = running["streams"]
    assert report["running"]
    assert 9 <= report["sent_frames"] <= 11
    # Round robin over the two frames.
    per_frame = [f["sent_frames"] for f in report["frame_list"]]
    assert sum(per_frame) == report["sent_frames"] and abs(per_frame[0] - per_frame[1]) <= 1
    stream.Stop()
    stopped = emulator.advance(seconds=1)
    [after] = stopped["streams"]
    assert not after["running"] and after["sent_frames"] == 0
    assert after["frames"] == report["frames"]


# ---- Frames ----------------------------------------------------------------

def test_frame_list_keeps_the_order_and_ignores_foreign_frames(lw, port, stream, emulator):
    assert len(stream.FrameGet()) == 0
    taken = stream.FrameGet()
    a, b, c = (stream.FrameAdd() for _ in range(3))
    assert len(taken) == 0
    listed = stream.FrameGet()
    assert isinstance(listed, lw.FrameList)
    assert handles(listed) == [a.this, b.this, c.this]
    assert stream.FrameGet()[0].this == a.this  # two Python objects, one frame
    ids = [ident(f) for f in emulator.objects("Frame")]
    emulator.journal(clear=True)
    stream.FrameDestroy(b)
    emulator.wait_requests(1, "Frame.Destroy")
    assert requests(emulator) == [("Frame.Destroy", L(ids[1]))]
    assert handles(stream.FrameGet()) == [a.this, c.this]
    other = port.TxStreamAdd().FrameAdd()
    emulator.journal(clear=True)
    stream.FrameDestroy(other)
    assert emulator.journal() == []
    assert handles(stream.FrameGet()) == [a.this, c.this]


def test_stale_frame_handles_raise_reference_error(raw, stream):
    frame = stream.FrameAdd()
    frame.BytesSet("00" * 60)
    stream.FrameDestroy(frame)
    for call in (lambda: frame.BytesGet(), lambda: raw.Frame_L3AutoChecksumEnable(frame, True),
                 lambda: frame.StreamGet(), lambda: stream.FrameDestroy(frame)):
        with pytest.raises(ReferenceError):
            call()


def test_removing_a_stream_destroys_its_frames_first_in_order(port, stream, emulator):
    frames = [stream.FrameAdd() for _ in range(3)]
    stream_id = ident(only(emulator, "Stream"))
    frame_ids = [ident(f) for f in emulator.objects("Frame")]
    emulator.journal(clear=True)
    port.TxStreamRemove(stream)
    emulator.wait_requests(4)
    assert requests(emulator) == [("Frame.Destroy", L(i)) for i in frame_ids] + [
        ("Stream.Destroy", L(stream_id))]
    assert emulator.objects("Frame") == [] and emulator.objects("Stream") == []
    for frame in frames:
        with pytest.raises(ReferenceError):
            frame.BytesGet()


def test_port_teardown_takes_the_streams_along(root, server, port, emulator):
    stream = port.TxStreamAdd()
    stream.FrameAdd()
    emulator.journal(clear=True)
    server.PortDestroy(port)
    emulator.wait_requests(3)
    assert commands(emulator) == ["Frame.Destroy", "Stream.Destroy", "Port.Destroy"]
    with pytest.raises(ReferenceError):
        stream.Start()



def test_text_identifiers_travel_back_unchanged(root, emulator):
    emulator.reset(ids="string")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    stream = port.TxStreamAdd()
    frame = stream.FrameAdd()
    stream_id, frame_id = (pack_id(only(emulator, cls)["id"].encode()) for cls in ("Stream", "Frame"))
    emulator.journal(clear=True)
    stream.NumberOfFramesSet(5)
    frame.SetL4AutoLength(True)
    port.TxStreamRemove(stream)
    emulator.wait_requests(1, "Stream.Destroy")
    assert [(r.command, r.args.items[0]) for r in emulator.journal()] == [
        ("Stream.SetNumberOfFrames", stream_id),
        ("Frame.SetL4AutoLengthEnabled", frame_id),
        ("Frame.Destroy", frame_id),
        ("Stream.Destroy", stream_id),
    ]
