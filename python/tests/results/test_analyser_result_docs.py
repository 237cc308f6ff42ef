"""Documentation texts of the analyser results (basic trigger, basic latency,
out-of-sequence, latency distribution: snapshots, samples, histories): the
summaries that scripts see first, the functions that carry no text, the
"Added in" versions, and the layout of the sample texts."""

import re

import pytest

CLASSES = ["TriggerBasicResultSnapshot", "TriggerBasicResultData", "TriggerBasicResultHistory",
           "LatencyBasicResultSnapshot", "LatencyBasicResultData", "LatencyBasicResultHistory",
           "OutOfSequenceResultSnapshot", "OutOfSequenceResultData", "OutOfSequenceResultHistory",
           "LatencyDistributionResultSnapshot", "LatencyDistributionResultData",
           "LatencyDistributionResultHistory"]

# The first line of a function's text; None: the function carries no text.
SUMMARIES = {
    "TriggerBasicResultData_TimestampGet": "Gets the snapshot timestamp [NS].",
    "TriggerBasicResultData_TimestampLastGet": "Gets the current timestamp [NS] of the last packet in this snapshot.",
    "TriggerBasicResultData_ByteCountGet": "Gets the current received bytes counter.",
    "TriggerBasicResultData_IntervalDurationGet": "Gets the *configured* duration of this results snapshot [NS].",
    "TriggerBasicResultData_TypeGet": None,
    "TriggerBasicResultSnapshot_RefreshTimestampGet": None,
    "TriggerBasicResultHistory_RefreshTimestampGet": None,
    "LatencyBasicResultHistory_RefreshTimestampGet":
        "Returns the server's timestamp of the last refresh, in nanoseconds since the",
    "OutOfSequenceResultData_PacketCountOutOfSequenceGet": "Gets the received packet count which were out of sequence.",
    "OutOfSequenceResultData_PacketCountValidGet":
        "Gets the received packet count which for packets which were not corrupted.",
    "OutOfSequenceResultData_PacketCountInvalidGet": "Gets the received packet count for the invalid/corrupted packets.",
    "OutOfSequenceResultData_PacketCountMissingGet": None,
    "OutOfSequenceResultData_BiggestSequenceNumberGapGet": None,
    "OutOfSequenceResultSnapshot_PacketCountMissingGet": None,
    "OutOfSequenceResultSnapshot_BiggestSequenceNumberGapGet": None,
    "LatencyDistributionResultData_JitterGet": None,
    "LatencyDistributionResultData_PacketCountBucketsGet": None,
    "LatencyDistributionResultData_IntervalDurationGet": None,
}

_HISTORY = {"SamplingIntervalDurationSet": "2.3.0", "SamplingBufferLengthSet": "2.3.0",
            "CumulativeGetByTime": "2.2.0", "IntervalGetByTime": "2.2.0",
            "CumulativeLatestGet": "2.2.0", "IntervalLatestGet": "2.2.0"}
_FRAMESIZES = ("FramesizeMaximumGet", "FramesizeMinimumGet")

# The "Added in version" of every function that states one; the others state none.
VERSIONS = {
    **{"%s_%s" % (cls, op): "2.5.0" for cls in ("TriggerBasicResultSnapshot", "TriggerBasicResultData")
       for op in _FRAMESIZES},
    **{"%s_%s" % (cls, op): "2.6.4" for cls in ("LatencyBasicResultSnapshot", "OutOfSequenceResultSnapshot",
                                                "OutOfSequenceResultData") for op in _FRAMESIZES},
    **{cls + "_IntervalDurationGet": "2.3.0" for cls in (
        "TriggerBasicResultSnapshot", "TriggerBasicResultData", "LatencyBasicResultSnapshot",
        "LatencyBasicResultData", "OutOfSequenceResultSnapshot", "OutOfSequenceResultData")},
    **{"%s_%s" % (cls, op): version for cls in (
        "TriggerBasicResultHistory", "LatencyBasicResultHistory", "OutOfSequenceResultHistory")
       for op, version in _HISTORY.items()},
}


def functions(raw):
    return sorted(n for n in dir(raw) if n.split("_", 1)[0] in CLASSES and "swig" not in n)


def text(raw, name):
    return getattr(raw, name).__doc__ or ""


@pytest.mark.parametrize("name,summary", sorted(SUMMARIES.items()))
def test_summaries_and_functions_without_text(raw, name, summary):
    doc = text(raw, name)
    if summary is None:
        assert not doc.strip()
    else:
        assert doc.strip().splitlines()[0] == summary


def test_added_in_versions(raw):
    stated = {}
    for name in functions(raw):
        found = re.findall(r"Added in version (\d+\.\d+\.\d+)\.", text(raw, name))
        assert len(found) <= 1, name
        if found:
            stated[name] = found[0]
    assert stated == VERSIONS


def test_sample_texts_end_with_an_example_and_name_the_absent_counter(raw):
    # The trigger's and the out-of-sequence samples: each text closes with a
    # one-line example printing the getter; only the first-packet timestamp
    # of the trigger's sample, and both packet timestamps of the
    # out-of-sequence sample, say that no frames leave the counter absent.
    noted = set()
    for name in functions(raw):
        cls, op = name.split("_", 1)
        if cls not in ("TriggerBasicResultData", "OutOfSequenceResultData") or not text(raw, name).strip():
            continue
        lines = text(raw, name).strip().splitlines()
        assert lines[-2] == "Example:", name
        assert lines[-1].startswith("  print(") and lines[-1].endswith("." + op + "())"), name
        if "CounterUnavailable" in text(raw, name):
            noted.add(name)
    assert noted == {"TriggerBasicResultData_TimestampFirstGet", "OutOfSequenceResultData_TimestampFirstGet",
                     "OutOfSequenceResultData_TimestampLastGet"}


@pytest.mark.parametrize("history", ["TriggerBasicResultHistory", "LatencyBasicResultHistory",
                                     "OutOfSequenceResultHistory"])
def test_both_sample_lists_are_sampled_at_points_in_time(raw, history):
    for op in ("CumulativeGet", "IntervalGet"):
        assert "Each sample holds the counters at one point in time" in " ".join(text(raw, history + "_" + op).split())
