"""The documentation texts of the TCP functions: their opening, summaries
as written (typos included), the shared paragraphs of the snapshot and the
samples, the directives and examples, and the four functions without one."""

import re

import pytest

SHARED = [
    ("TxByteCountTotalGet", "Returns the total number of bytes transmitted on the current TCP connection.",
     "This is the sum of the tranmitted TCP header and payload bytes."),
    ("RetransmissionCountSlowGet", "Returns the total number of timeout retranmissions.", None),
    ("FlightSizeMinimumGet", "Returns the smallest recorded flight-size.",
     "The flight size is the number of bytes that has been transmitted but not yet acknowledged."),
    ("ReceiverWindowMaximumGet", "Returns the largest recorded TCP receiver window (RWND).",
     "The receiver window is the maximum number of bytes that the remote connection is currently able to receive."),
]

OWN = [
    ("TCPResultSnapshot_RefreshTimestampGet",
     ["Returns the timestamp when the counters of this object where last refreshed.",
      ".. note:: This is not the same as :meth:`TimestampGet`"]),
    ("TCPResultHistory_SamplingIntervalDurationGet",
     ["Duration of one sampling interval in nanoseconds..", ":return: Duration in nanoseconds"]),
    ("TCPResultHistory_CumulativeGetByTime",
     ["Returns a single item of the cumulative list using a timestamp nanoseconds.", ".. versionadded:: 2.2.0",
      "This example gets the available cumulative counters",
      "print(tcpResultHistory.CumulativeGetByTime(timestamp).DescriptionGet())"]),
    ("TCPResultHistory_SamplingIntervalDurationSet",
     [".. versionadded:: 2.3.0", ".. warning:: The previously collected history will be invalidated.",
      "tcpResultHistory.SamplingIntervalDurationSet(1000000000)"]),
    ("TCPResultHistory_IntervalGetByIndex", [":param index: index", ":return: :class:`.TCPResultData`"]),
    ("TCPSessionInfo_ResultGet", ["The snapshot contains byte counters and time values.",
                                  ":return: :class:`.TCPResultSnapshot`"]),
    ("TCPSessionInfo_CongestionAvoidanceAlgorithmGet", ["Possible values are:", "* NewRenoWithCubic",
                                                        "TCPCongestionAvoidanceAlgorithm.NewReno"]),
    ("HTTPSessionInfo_TcpSessionInfoGet", ["Returns the TCPSessionInfo from this session."]),
]


@pytest.mark.parametrize("getter,summary,paragraph", SHARED)
def test_snapshot_and_sample_share_their_texts(raw, getter, summary, paragraph):
    for cls, name in (("TCPResultSnapshot", "tcpResultSnapshot"), ("TCPResultData", "tcpResultData")):
        text = getattr(raw, "%s_%s" % (cls, getter)).__doc__
        assert text.startswith("\n\n" + summary + "\n")
        if paragraph:
            assert "\n\n%s\n" % paragraph in text
        assert text.rstrip().endswith("print(%s.%s())" % (name, getter))
        assert ".. code-block:: python" in text and "\nExample\n" in text


@pytest.mark.parametrize("function,fragments", OWN)
def test_own_texts(raw, function, fragments):
    text = getattr(raw, function).__doc__
    assert text.startswith("\n\n")
    for fragment in fragments:
        assert fragment in text


def test_every_function_but_four_has_a_text(raw):
    names = [n for n in dir(raw) if n.startswith(("TCPResultSnapshot_", "TCPResultData_", "TCPResultHistory_",
                                                   "TCPSessionInfo_")) and not n.endswith(("swigregister",
                                                                                          "swiginit"))]
    assert len(names) == 106
    assert sorted(n for n in names if getattr(raw, n).__doc__ is None) == [
        "TCPResultData_ConnectionStateGet", "TCPResultData_RoundTripTimeAverageGet",
        "TCPResultSnapshot_ConnectionStateGet", "TCPResultSnapshot_RoundTripTimeAverageGet"]


# The functions with an "added in" version; every other TCP function has none.
VERSIONS = {"TCPResultHistory_CumulativeGetByTime": "2.2.0", "TCPResultHistory_IntervalGetByTime": "2.2.0",
            "TCPResultHistory_CumulativeLatestGet": "2.2.0", "TCPResultHistory_IntervalLatestGet": "2.2.0",
            "TCPResultHistory_SamplingIntervalDurationSet": "2.3.0",
            "TCPResultHistory_SamplingBufferLengthSet": "2.3.0"}


def test_added_in_versions(raw):
    found = {}
    for name in dir(raw):
        if name.startswith(("TCPResultSnapshot_", "TCPResultData_", "TCPResultHistory_", "TCPSessionInfo_")):
            versions = re.findall(r"^\.\. versionadded:: (\S+)$", getattr(raw, name).__doc__ or "", re.M)
            if versions:
                found[name] = versions
    assert found == {name: [version] for name, version in VERSIONS.items()}
