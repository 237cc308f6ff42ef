"""The latency distribution analyser against the emulated tracker: its range
(read once at creation, then kept as set, never read back; a range the
server refuses leaves both sides as they were), bucket width and count
asked for on every call, and its own FrameTagSet (three commands, no type
check, no equality short-cut, the receive tag untouched) beside the tagged
base's. Requests are read back from the emulator's journal, the tracker's
settings from its store."""

import pytest
from lwemu.codec import I32, I64, L
from rxkinds import commands, ident, requests, state


@pytest.fixture
def tracker(port):
    return port.RxLatencyDistributionAdd()


@pytest.fixture
def tracker_id(tracker, emulator):
    return ident(state(emulator, "LatencyTracker"))


def server_range(emulator):
    return state(emulator, "LatencyTracker")["data"]["range"]


@pytest.mark.parametrize("minimum,maximum,accepted", [
    (500, 1000000000, True), (-1, 10, True), (0, 2 ** 63 - 1, True),
    (5, 3, False), (7, 7, False), (-2 ** 63, -2 ** 63, False),
])
def test_a_range_goes_unchanged_and_is_kept_only_once_accepted(lw, raw, tracker, tracker_id, emulator, minimum,
                                                               maximum, accepted):
    emulator.journal(clear=True)
    assert (tracker.RangeMinimumGet(), tracker.RangeMaximumGet()) == (0, 1000000000)  # from the creation
    if accepted:
        assert raw.LatencyDistribution_RangeSet(tracker, minimum, maximum) is None
    else:
        with pytest.raises(lw.ConfigError) as info:
            raw.LatencyDistribution_RangeSet(tracker, minimum, maximum)
        assert info.value.getMessage().startswith("Invalid range boundaries.")
    assert requests(emulator) == [("Latency.Tracker.SetRange", L(tracker_id, I64(minimum), I64(maximum)))]
    kept = [minimum, maximum] if accepted else [0, 1000000000]
    pair = raw.LatencyDistribution_RangeGet(tracker)
    assert [pair.first, pair.second] == kept == server_range(emulator)
    assert [tracker.RangeMinimumGet(), tracker.RangeMaximumGet()] == kept
    assert commands(emulator) == ["Latency.Tracker.SetRange"]  # no read back


def test_bucket_width_and_count_are_asked_for_on_every_call(raw, tracker, tracker_id, emulator):
    emulator.journal(clear=True)
    assert [raw.LatencyDistribution_BucketWidthGet(tracker) for _ in range(2)] == [1000000, 1000000]
    assert requests(emulator) == [("Latency.Tracker.GetBucketWidth", L(tracker_id))] * 2
    assert raw.LatencyDistribution_BucketCountGet(tracker) == 1000
    # The server's answers change; the analyser relays them, holding none.
    tracker.RangeSet(0, 2000000)
    emulator.rx_config(bucket_count=500)
    emulator.journal(clear=True)
    assert (tracker.BucketWidthGet(), tracker.BucketCountGet()) == (4000, 500)
    assert commands(emulator) == ["Latency.Tracker.GetBucketWidth", "Latency.Tracker.GetBucketCount"]


# How the transmit tag is handed over, the tag, and the requests: the
# analyser's own operation (the module function or the method of the class)
# reads and sends format, metrics and position step by step whatever the
# tag; the tagged base's checks the type, reads the transmit tag first and
# leaves out an equal format (the receive tag's is cached here).
OWN = ["Frame.GetTagFormat", "Latency.Tracker.SetTagFormat", "Frame.GetTagMetrics", "Latency.Tracker.SetTagMetrics",
       "Frame.GetTagPosition", "Latency.Tracker.SetTagPosition"]
FRAME_TAG_SETS = [
    ("LatencyDistribution_FrameTagSet", "TimeStamp", OWN),
    ("LatencyDistribution_FrameTagSet", "SequenceNumber", OWN),
    ("method", "SequenceNumber", OWN),
    ("TaggedRx_FrameTagSet", "TimeStamp", ["Frame.GetTagFormat", "Frame.GetTagMetrics", "Frame.GetTagPosition",
                                           "Latency.Tracker.SetTagMetrics", "Latency.Tracker.SetTagPosition"]),
    ("TaggedRx_FrameTagSet", "SequenceNumber", None),
]


@pytest.mark.parametrize("function,tag_name,sent", FRAME_TAG_SETS)
def test_its_own_frame_tag_set_and_the_tagged_bases(lw, raw, port, tracker, tracker_id, emulator, function,
                                                     tag_name, sent):
    frame = port.TxStreamAdd().FrameAdd()
    transmit = frame.FrameTagTimeGet() if tag_name == "TimeStamp" else frame.FrameTagSequenceGet()
    transmit.PositionSet(24)
    receive_tag = tracker.FrameTagGet()
    earlier = receive_tag.FormatGet()
    emulator.journal(clear=True)
    call = (lambda: tracker.FrameTagSet(transmit)) if function == "method" else (
        lambda: getattr(raw, function)(tracker, transmit))
    if sent is None:
        with pytest.raises(lw.ConfigError) as info:
            call()
        assert info.value.getInfo() == "FrameTag is of incorrect Type"
        assert emulator.journal() == []
        return
    call()
    assert commands(emulator) == sent
    tag_type, code = (0, 2) if tag_name == "TimeStamp" else (1, 1)
    if "Latency.Tracker.SetTagFormat" in sent:
        assert emulator.journal("Latency.Tracker.SetTagFormat")[0].args == L(tracker_id, L(I32(tag_type),
                                                                                            I32(code)))
    assert emulator.journal("Latency.Tracker.SetTagPosition")[0].args == L(tracker_id, I32(24))
    tag = state(emulator, "LatencyTracker")["data"]["tag"]
    assert (tag["type"], tag["format"], tag["position"]) == (tag_type, code, 24)
    # The receive tag's format object is the earlier one, still usable and
    # still showing the earlier format.
    assert earlier.FormatStringGet() == "TimeStamp-10Nanoseconds"
    assert receive_tag.FormatGet().this == earlier.this
