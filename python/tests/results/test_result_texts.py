"""The documentation texts of the transmit, port and size-distribution result
functions: each text's first line and the version that added the function,
so that a text borrowed from a neighbour or a dropped version shows up.
None stands for a function that carries no text, ... for one that carries
some text whose first line is not pinned."""

import re

import pytest

from doctables import check_table_lists_every_function

SNAPSHOT = "Gets the snapshot timestamp [NS]."
FIRST = "Gets the timestamp [NS] of the first packet in this snapshot."
LAST = "Gets the current timestamp [NS] of the last packet in this snapshot."
CONFIGURED = "Gets the *configured* duration of this results snapshot [NS]."
REFRESHED = "Returns the timestamp when the counters of this object where last refreshed."
LARGEST = "Gets the size (in bytes) of the largest frame transmitted in this snapshot."
SMALLEST = "Gets the size (in bytes) of the smallest frame transmitted in this snapshot."
TX_COUNTS = [("PacketCountGet", "Gets the transmitted packets.", None),
             ("ByteCountGet", "Gets the current transmitted bytes.", None)]
TX_TIMES = [("TimestampGet", SNAPSHOT, None), ("TimestampFirstGet", FIRST, None), ("TimestampLastGet", LAST, None)]
BUFFER_SET = ("SamplingBufferLengthSet", "Sets the number of samples to keep in the buffer.", "2.3.0")
INTERVAL_SET = ("SamplingIntervalDurationSet", "Sets the duration of one sampling interval.", "2.3.0")
LENGTHS = [("CumulativeLengthGet", "Returns the size of the cumulative list.", None),
           ("IntervalLengthGet", "Returns the size of the interval list.", None)]

TEXTS = {
    "StreamResultSnapshot": TX_TIMES + TX_COUNTS + [
        ("FramesizeMaximumGet", "Gets the largest frame size transmitted in this snapshot.", "2.5.0"),
        ("FramesizeMinimumGet", "Gets the smallest frame size transmitted in this snapshot.", "2.5.0"),
        ("IntervalDurationGet", CONFIGURED, "2.3.0"),
        ("RefreshTimestampGet", REFRESHED, None)],
    "FrameResultSnapshot": TX_TIMES + TX_COUNTS + [
        ("FramesizeMaximumGet", LARGEST, "2.5.0"),
        ("FramesizeMinimumGet", SMALLEST, "2.5.0"),
        ("IntervalDurationGet", CONFIGURED, "2.3.0"),
        ("RefreshTimestampGet", REFRESHED, None)],
    "StreamResultData": TX_TIMES + TX_COUNTS + [
        ("FramesizeMaximumGet", "Gets the largest framesize transmitted in this snapshot.", "2.6.4"),
        ("FramesizeMinimumGet", "Gets the smallest framesize transmitted in this snapshot", "2.6.4"),
        ("IntervalDurationGet", CONFIGURED, "2.3.0")],
    "FrameResultData": TX_COUNTS + [
        ("TimestampGet", SNAPSHOT, None),
        ("TimestampFirstGet", "Gets  the timestamp [NS] of the first packet in this snapshot.", None),
        ("TimestampLastGet", LAST, None),
        ("FramesizeMaximumGet", LARGEST, None),
        ("FramesizeMinimumGet", None, None),
        ("IntervalDurationGet", CONFIGURED, "2.3.0")],
    "StreamResultHistory": LENGTHS + [
        ("SamplingIntervalDurationGet", "Duration of one sampling interval in nanoseconds.", None),
        ("SamplingBufferLengthGet", "Number of samples to keep in the buffer.", None),
        INTERVAL_SET, BUFFER_SET,
        ("Clear", "Clear the history.", None),
        ("CumulativeGet", "Returns a list of available cumulative counters.", None),
        ("CumulativeGetByIndex", "Returns a single item of the cumulative list.", None),
        ("CumulativeGetByTime", "Returns a single item of the cumulative list using a timestamp.", "2.2.0"),
        ("CumulativeLatestGet", "Returns latest closed item of the cumulative list.", "2.2.0"),
        ("IntervalGet", "Returns a list of available interval results.", None),
        ("IntervalGetByIndex", "Returns a single item of the interval list.", None),
        ("IntervalGetByTime", "Returns a single item of the interval list using a timestamp in nanoseconds.", "2.2.0"),
        ("IntervalLatestGet", "Returns the latest closed item of the interval list.", "2.2.0"),
        ("RefreshTimestampGet", "Returns the timestamp on the server when the current history was refreshed.", None)],
    "FrameResultHistory": LENGTHS + [
        ("Clear", "Removes the locally stored history snapshots.", None),
        ("SamplingIntervalDurationGet", "Returns the duration of the interval used for the history snapshots.", None),
        ("SamplingBufferLengthGet", "Returns the number of the snapshots to keep in the history.", None),
        INTERVAL_SET, BUFFER_SET,
        ("CumulativeGet", "Returns a list of available accumulated results.", None),
        ("IntervalGet", "Returns a list of available interval results.", None),
        ("CumulativeGetByIndex", "Returns a list of available cumulative counters.", None),
        ("IntervalGetByIndex", "Returns a list of available interval counters.", None),
        ("CumulativeGetByTime", "Returns a single item of the cumulative list using a timestamp nanoseconds.", None),
        ("IntervalGetByTime", "Returns a single item of the interval list using a timestamp in nanoseconds.", None),
        ("CumulativeLatestGet", "Returns latest closed item of the cumulative list.", None),
        ("IntervalLatestGet", "Returns the latest closed item of the interval list.", None),
        ("RefreshTimestampGet", "Returns the latest timestamp when the history was refreshed.", None)],
    "FrameSizeModifierResultSnapshot": [
        ("TimestampGet", SNAPSHOT, None),
        ("TimestampFirstGet", FIRST, None),
        ("TimestampLastGet", "Gets the timestamp [NS] of the last packet in this snapshot.", None),
        ("ByteCountGet", "Returns the number of transmitted bytes.", None),
        ("FramesizeMaximumGet", "Returns the size of the biggest transmitted frame.", None),
        ("FramesizeMinimumGet", "Returns the size of the smallest transmitted frame.", None),
        ("PacketCountGet", "Returns the number of transmitted packets.", None),
        ("PacketCountBelowMinimumGet", None, None),
        ("PacketCountAboveMaximumGet", None, None),
        ("IntervalDurationGet", CONFIGURED, "2.3.0"),
        ("RefreshTimestampGet", REFRESHED, None)],
    "StreamRuntimeStatus": [
        ("StatusGet", "Returns the stream status.", None),
        ("ErrorStatusGet", "Returns error information.", None),
        ("ErrorSourceGet", "Returns error source information.", None),
        ("RefreshTimestampGet", "Returns the timestamp when the information was last queried on the server.", None)],
    "LoadweaverPortResultRxData": [
        ("TimestampFirstGet", FIRST, None),
        ("TimestampLastGet", LAST, None),
        ("TimestampGet", SNAPSHOT, None),
        ("PacketCountGet", "Gets the received packet count.", None),
        ("ByteCountGet", "Gets the current received bytes counter.", None),
        ("ByteCountWithCRCGet", "Gets the current received bytes counter with the CRC.", None),
        ("FramesizeMinimumGet", "Gets the smallest frame size received in this snapshot.", None),
        ("FramesizeMaximumGet", "Gets the largest frame size received in this snapshot.", None),
        ("IntervalDurationGet", None, None)],
    "LoadweaverPortResultData": [
        ("RxUnicastGet", "Gets the received unicast counters for the port.", None),
        ("RxBroadcastGet", "Gets the received broadcast counters for the port.", None),
        ("RxAllGet", "Gets the received counters for the port.", None),
        ("TimestampGet", SNAPSHOT, None),
        ("IntervalDurationGet", CONFIGURED, "2.3.0")],
    "LoadweaverPortResultSnapshot": [
        ("Clear", None, None),
        ("RxUnicastGet", "Gets the received unicast counters for the port.", None),
        ("RxBroadcastGet", "Gets the received broadcast counters for the port.", None),
        ("RxAllGet", "Gets the received counters for the port.", None),
        ("TimestampGet", SNAPSHOT, None),
        ("IntervalDurationGet", CONFIGURED, "2.3.0"),
        ("RefreshTimestampGet", "Returns the timestamp on the server when the current snapshot is requested.", None),
        ("RefreshImpl", None, None)],
    "LoadweaverPortResultHistory": LENGTHS + [
        ("Clear", "Removes the locally stored history snapshots.", None),
        ("SamplingIntervalDurationGet", "Duration of one sampling interval in nanoseconds.", None),
        ("SamplingBufferLengthGet", "Number of samples to keep in the buffer.", None),
        INTERVAL_SET, BUFFER_SET,
        ("CumulativeGet", "Returns a list of available cumulative counters.", None),
        ("IntervalGet", "Returns a list of available interval counters.", None),
        ("CumulativeGetByIndex", "Returns a single item of the cumulative list.", None),
        ("IntervalGetByIndex", "Returns a single item of the interval list.", None),
        ("CumulativeGetByTime", "Returns a single item of the cumulative list using a timestamp nanoseconds.", "2.2"),
        ("IntervalGetByTime", "Returns a single item of the interval list using a timestamp in nanoseconds.", "2.2"),
        ("CumulativeLatestGet", "Returns latest closed item of the cumulative list.", "2.2"),
        ("IntervalLatestGet", "Returns the latest closed item of the interval list.", "2.2"),
        ("RefreshTimestampGet", "Returns the timestamp on the server when the current history is requested.", None)],
    # Of the size-distribution snapshot only which functions carry a text (...) and the versions.
    "TriggerSizeDistributionResultSnapshot": [
        ("TimestampGet", ..., None), ("TimestampFirstGet", ..., None), ("TimestampLastGet", ..., None),
        ("ByteCountGet", ..., None), ("FramesizeMaximumGet", ..., "2.5.0"), ("FramesizeMinimumGet", ..., "2.5.0"),
        ("PacketCountGet", ..., None), ("PacketCountBelowMinimumGet", None, None),
        ("PacketCountAboveMaximumGet", ..., None), ("RefreshTimestampGet", None, None)],
}
ROWS = [(cls + "_" + op, first, added) for cls, rows in TEXTS.items() for op, first, added in rows]


def test_the_table_covers_every_function_of_these_classes_once(raw):
    assert len(ROWS) == 129
    check_table_lists_every_function(raw, [name for name, _, _ in ROWS], tuple(cls + "_" for cls in TEXTS), once=True)


@pytest.mark.parametrize("name,first,added", ROWS, ids=[name for name, _, _ in ROWS])
def test_each_text_starts_with_its_own_sentence_and_names_its_version(raw, name, first, added):
    doc = getattr(raw, name).__doc__ or ""
    if first is None:
        assert not doc.strip()
        return
    assert doc.strip(), "no text"
    if first is not ...:
        assert doc.lstrip("\n").split("\n", 1)[0] == first
    assert re.findall(r"Added in version ([\d.]+)\.", doc) == ([added] if added else [])
