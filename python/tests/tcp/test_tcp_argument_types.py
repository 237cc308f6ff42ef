"""The type each argument error of the TCP functions names: the object of
each class (const or not as its operation is), the history's index, time
and sampling values, and the two conversions of connection states."""

import pytest

from doctables import check_argument_type, type_row_ids


@pytest.fixture
def objects(tcp):
    return {"tcp": tcp, "snapshot": tcp.ResultGet(), "history": tcp.ResultHistoryGet()}


# (function, its arguments (names of the objects above or values), the number of
# the wrong one, the error, the type named)
TYPES = [
    ("TCPSessionInfo_MaximumSegmentSizeGet", ["snapshot"], 1, TypeError, "API::TCPSessionInfo const *"),
    ("TCPSessionInfo_ConnectionStateGet", ["history"], 1, TypeError, "API::TCPSessionInfo const *"),
    ("TCPSessionInfo_ResultGet", ["snapshot"], 1, TypeError, "API::TCPSessionInfo *"),
    ("TCPSessionInfo_ResultHistoryGet", [1], 1, TypeError, "API::TCPSessionInfo *"),
    ("TCPResultSnapshot_TxByteCountTotalGet", ["history"], 1, TypeError, "API::TCPResultSnapshot const *"),
    ("TCPResultSnapshot_RefreshTimestampGet", ["tcp"], 1, TypeError, "API::TCPResultSnapshot const *"),
    ("TCPResultData_ConnectionStateGet", ["snapshot"], 1, TypeError, "API::TCPResultData const *"),
    ("TCPResultHistory_CumulativeGet", ["snapshot"], 1, TypeError, "API::TCPResultHistory const *"),
    ("TCPResultHistory_Clear", ["snapshot"], 1, TypeError, "API::TCPResultHistory *"),
    ("TCPResultHistory_SamplingIntervalDurationSet", ["tcp", 10 ** 9], 1, TypeError, "API::TCPResultHistory *"),
    ("TCPResultHistory_CumulativeGetByIndex", ["history", -1], 2, OverflowError, "std::size_t"),
    ("TCPResultHistory_IntervalGetByIndex", ["history", 2 ** 32], 2, OverflowError, "std::size_t"),
    ("TCPResultHistory_IntervalGetByIndex", ["history", "0"], 2, TypeError, "std::size_t"),
    ("TCPResultHistory_CumulativeGetByTime", ["history", 1.0], 2, TypeError, "std::int64_t"),
    ("TCPResultHistory_IntervalGetByTime", ["history", -2 ** 63 - 1], 2, OverflowError, "std::int64_t"),
    ("TCPResultHistory_SamplingIntervalDurationSet", ["history", 2 ** 63], 2, OverflowError, "int64_t"),
    ("TCPResultHistory_SamplingBufferLengthSet", ["history", "6"], 2, TypeError, "int64_t"),
    ("ConvertTCPConnectionStateToString", ["CLOSED"], 1, TypeError, "API::TCPConnectionState"),
    ("ConvertTCPConnectionStateToString", [2 ** 31], 1, OverflowError, "API::TCPConnectionState"),
    ("ParseTCPConnectionStateFromString", [5], 1, TypeError, "std::string const &"),
    ("ParseTCPConnectionStateFromString", [None], 1, ValueError, "std::string const &"),
]


@pytest.mark.parametrize("function,arguments,number,error,declared", TYPES, ids=type_row_ids(TYPES))
def test_argument_type_names(raw, objects, function, arguments, number, error, declared):
    check_argument_type(raw, objects, function, arguments, number, error, declared)
