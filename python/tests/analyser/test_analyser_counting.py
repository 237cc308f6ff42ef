"""What the analysers count on the emulated server once a stream has run: a
stream sends on one port, analysers on another port receive every frame
(those on the sending port none); a latency or out-of-sequence analyser
reads only frames whose tag it was set up for (FrameTagSet from the
stream's frame tag), counting the rest as invalid; the clear command and,
by kind, an accepted filter start the counts again. The counts are the
emulator's `receive` report, on a clock the test holds."""

import pytest
from rxkinds import KINDS, counters

FRAMES = 50
SIZE = 128  # bytes of the frame, as the server counts them
LATENCY = 10000  # ns, the emulator's configured latency


@pytest.fixture
def sender(server):
    return server.PortCreate("trunk-1-1")


@pytest.fixture
def stream(sender):
    """A stream of FRAMES frames of SIZE bytes, 1 ms apart, with both tags
    enabled (automatic positions: the sequence number before the time
    stamp at the end of the frame)."""
    stream = sender.TxStreamAdd()
    stream.NumberOfFramesSet(FRAMES)
    stream.InterFrameGapSet(1000000)
    frame = stream.FrameAdd()
    frame.BytesSet("02" * 6 + "04" * 6 + "0800" + "45" * (SIZE - 14))
    frame.FrameTagTimeGet().Enable(True)
    frame.FrameTagSequenceGet().Enable(True)
    return stream


def run(emulator, stream):
    """Sends the whole stream on a held clock; what the streams reported."""
    emulator.advance(ns=0)
    stream.Start()
    [report] = emulator.advance(seconds=1)["streams"]
    assert report["finished"] and report["sent_frames"] == FRAMES
    return report


def by_id(emulator):
    return {a["id"]: a for a in emulator.receive()["analysers"]}


def test_a_trigger_and_a_latency_analyser_count_the_streams_frames(server, port, sender, stream, emulator):
    tags = stream.FrameGet()[0]
    port.RxTriggerBasicAdd()
    port.RxLatencyBasicAdd().FrameTagSet(tags.FrameTagTimeGet())
    # One looking for the time stamp elsewhere, and a trigger on the
    # sending port.
    port.RxLatencyBasicAdd().FrameTagGet().PositionSet(20)
    sender.RxTriggerBasicAdd()
    # The sequence number sits in front of the time stamp: an analyser left
    # at the default position (the very end) reads the wrong bytes.
    port.RxOutOfSequenceBasicAdd().FrameTagSet(tags.FrameTagSequenceGet())
    port.RxOutOfSequenceBasicAdd()
    ids = [a["id"] for a in emulator.receive()["analysers"]]
    report = run(emulator, stream)
    assert report["bytes"] == FRAMES * SIZE
    got = [a["counters"] for a in emulator.receive()["analysers"]]
    assert [a["id"] for a in emulator.receive()["analysers"]] == ids
    trigger_counts, latency_counts, misplaced_counts, sender_counts, sequence_counts, unset_counts = got
    every_frame = {"PacketCount": FRAMES, "ByteCount": FRAMES * SIZE, "FramesizeMinimum": SIZE,
                   "FramesizeMaximum": SIZE}
    for counts in [trigger_counts, latency_counts, misplaced_counts, sequence_counts, unset_counts]:
        assert {k: counts[k] for k in every_frame} == every_frame
        assert counts["TimestampFirst"] < counts["TimestampLast"]
    assert sender_counts["PacketCount"] == 0 and "TimestampFirst" not in sender_counts
    assert {k: latency_counts[k] for k in ["PacketCountInvalid", "MinimumLatency", "MaximumLatency",
                                           "AverageLatency", "Jitter"]} == {
        "PacketCountInvalid": 0, "MinimumLatency": LATENCY, "MaximumLatency": LATENCY,
        "AverageLatency": LATENCY, "Jitter": 0}
    assert misplaced_counts["PacketCountInvalid"] == FRAMES and "AverageLatency" not in misplaced_counts
    assert (sequence_counts["InvalidSequenceCount"], sequence_counts["OutOfSequenceCount"],
            sequence_counts["MissingPacketCount"]) == (0, 0, 0)
    assert unset_counts["InvalidSequenceCount"] == FRAMES
    # The latency measured is the server's; a trigger counts only frames.
    assert trigger_counts.keys() == every_frame.keys() | {"TimestampFirst", "TimestampLast"}


def test_the_size_distribution_and_the_tracker_sort_the_frames(port, stream, emulator):
    port.RxTriggerSizeDistributionAdd()
    tracker = port.RxLatencyDistributionAdd()
    tracker.FrameTagSet(stream.FrameGet()[0].FrameTagTimeGet())
    tracker.RangeSet(0, 1000000)  # 1 ms in 1000 buckets of 1 us
    run(emulator, stream)
    [size_report] = [a for a in emulator.receive()["analysers"] if a["class"] == "SizeDistribution"]
    assert size_report["sizes"] == {str(SIZE): FRAMES}
    [tracker_report] = [a for a in emulator.receive()["analysers"] if a["class"] == "LatencyTracker"]
    buckets = tracker_report["buckets"]
    assert len(buckets) == tracker.BucketCountGet() == 1000
    assert buckets[LATENCY * 1000 // 1000000] == FRAMES and sum(buckets) == FRAMES
    assert tracker_report["counters"]["BucketWidth"] == tracker.BucketWidthGet() == 1000


def test_the_clear_and_by_kind_a_new_filter_start_the_counts_again(port, stream, emulator):
    analysers = [kind.add(port) for kind in KINDS]
    run(emulator, stream)
    assert all(c[0]["PacketCount"] == FRAMES for c in (counters(emulator, kind.cls) for kind in KINDS))
    for analyser in analysers:
        analyser.FilterSet("ip")
    after_filter = [counters(emulator, kind.cls)[0]["PacketCount"] for kind in KINDS]
    assert after_filter == [0 if kind.clears else FRAMES for kind in KINDS]
    for analyser in analysers:
        analyser.ResultClear()
    assert [counters(emulator, kind.cls)[0]["PacketCount"] for kind in KINDS] == [0] * len(KINDS)
