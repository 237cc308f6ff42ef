/* Documentation texts of the TCP results: the snapshot's and the samples'
 * getters share their texts; ConnectionStateGet and RoundTripTimeAverageGet
 * carry none. */

LW_DOC(API::TCPResultSnapshot::RefreshTimestampGet, "
Returns the timestamp when the counters of this object where last refreshed.

.. note:: This is not the same as :meth:`TimestampGet`

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RefreshTimestampGet())
")
LW_DOC(API::TCPResultSnapshot::TimestampGet, "
Returns the nanosecond timestamp for when this result object was created.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TimestampGet())
")
LW_DOC(API::TCPResultSnapshot::RxSegmentCountTotalGet, "
Returns the total number of received segments.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RxSegmentCountTotalGet())
")
LW_DOC(API::TCPResultSnapshot::RxSegmentCountOutOfOrderGet, "
Returns the number of segments that were received out of order.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RxSegmentCountOutOfOrderGet())
")
LW_DOC(API::TCPResultSnapshot::TxSegmentCountTotalGet, "
Returns the total number of transmitted segments.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TxSegmentCountTotalGet())
")
LW_DOC(API::TCPResultSnapshot::RxByteCountHeaderGet, "
Returns the number of received TCP header bytes.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RxByteCountHeaderGet())
")
LW_DOC(API::TCPResultSnapshot::RxByteCountPayloadGet, "
Returns the number of received TCP payload bytes.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RxByteCountPayloadGet())
")
LW_DOC(API::TCPResultSnapshot::RxByteCountTotalGet, "
Returns the total number of bytes received on the current TCP connection.

This is the sum of the received TCP header and payload bytes.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RxByteCountTotalGet())
")
LW_DOC(API::TCPResultSnapshot::TxByteCountHeaderGet, "
Returns the number of transmitted TCP header bytes.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TxByteCountHeaderGet())
")
LW_DOC(API::TCPResultSnapshot::TxByteCountPayloadGet, "
Returns the number of transmitted TCP payload bytes.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TxByteCountPayloadGet())
")
LW_DOC(API::TCPResultSnapshot::TxByteCountTotalGet, "
Returns the total number of bytes transmitted on the current TCP connection.

This is the sum of the tranmitted TCP header and payload bytes.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TxByteCountTotalGet())
")
LW_DOC(API::TCPResultSnapshot::ReceiverWindowCurrentGet, "
Returns the current TCP receiver window (RWND).

The receiver window is the maximum number of bytes that the remote connection is currently able to receive.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.ReceiverWindowCurrentGet())
")
LW_DOC(API::TCPResultSnapshot::ReceiverWindowMinimumGet, "
Returns the smallest recorded TCP receiver window (RWND).

The receiver window is the maximum number of bytes that the remote connection is currently able to receive.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.ReceiverWindowMinimumGet())
")
LW_DOC(API::TCPResultSnapshot::ReceiverWindowMaximumGet, "
Returns the largest recorded TCP receiver window (RWND).

The receiver window is the maximum number of bytes that the remote connection is currently able to receive.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.ReceiverWindowMaximumGet())
")
LW_DOC(API::TCPResultSnapshot::CongestionWindowCurrentGet, "
Returns the current TCP congestion window (CWND).

The congestion window is the maximum number of bytes that we are allowed to send before receiving a new TCP ACK.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.CongestionWindowCurrentGet())
")
LW_DOC(API::TCPResultSnapshot::CongestionWindowMinimumGet, "
Returns the smallest recorded TCP congestion window (CWND).

The congestion window is the maximum number of bytes that we are allowed to send before receiving a new TCP ACK.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.CongestionWindowMinimumGet())
")
LW_DOC(API::TCPResultSnapshot::CongestionWindowMaximumGet, "
Returns the largest recorded TCP congestion window (CWND).

The congestion window is the maximum number of bytes that we are allowed to send before receiving a new TCP ACK.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.CongestionWindowMaximumGet())
")
LW_DOC(API::TCPResultSnapshot::FlightSizeCurrentGet, "
Returns the number of bytes that are currently in-flight.

The flight size is the number of bytes that has been transmitted but not yet acknowledged.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.FlightSizeCurrentGet())
")
LW_DOC(API::TCPResultSnapshot::FlightSizeMinimumGet, "
Returns the smallest recorded flight-size.

The flight size is the number of bytes that has been transmitted but not yet acknowledged.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.FlightSizeMinimumGet())
")
LW_DOC(API::TCPResultSnapshot::FlightSizeMaximumGet, "
Returns the largest recorded flight-size.

The flight size is the number of bytes that has been transmitted but not yet acknowledged.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.FlightSizeMaximumGet())
")
LW_DOC(API::TCPResultSnapshot::SlowStartThresholdCurrentGet, "
Returns the current TCP slow-start threshold (SSTHRESH).

The slow-start threshold indicates the congestion window value where the congestion avoidance algorithm switches from slow-start mode to congestion-avoidance mode.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.SlowStartThresholdCurrentGet())
")
LW_DOC(API::TCPResultSnapshot::SlowStartThresholdMinimumGet, "
Returns the smallest recorded TCP slow-start threshold (SSTHRESH).

The slow-start threshold indicates the congestion window value where the congestion avoidance algorithm switches from slow-start mode to congestion-avoidance mode.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.SlowStartThresholdMinimumGet())
")
LW_DOC(API::TCPResultSnapshot::SlowStartThresholdMaximumGet, "
Returns the largest recorded TCP slow-start threshold (SSTHRESH).

The slow-start threshold indicates the congestion window value where the congestion avoidance algorithm switches from slow-start mode to congestion-avoidance mode.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.SlowStartThresholdMaximumGet())
")
LW_DOC(API::TCPResultSnapshot::RetransmissionCountFastGet, "
Returns the total number of fast retranmissions.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RetransmissionCountFastGet())
")
LW_DOC(API::TCPResultSnapshot::RetransmissionCountSlowGet, "
Returns the total number of timeout retranmissions.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RetransmissionCountSlowGet())
")
LW_DOC(API::TCPResultSnapshot::RetransmissionCountTotalGet, "
Returns the total number of retranmissions.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RetransmissionCountTotalGet())
")
LW_DOC(API::TCPResultSnapshot::RoundTripTimeCurrentGet, "
Returns the current round-trip time (RTT) in nanoseconds.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RoundTripTimeCurrentGet())
")
LW_DOC(API::TCPResultSnapshot::RoundTripTimeMinimumGet, "
Returns the smallest recorded round-trip time (RTT) in nanoseconds.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RoundTripTimeMinimumGet())
")
LW_DOC(API::TCPResultSnapshot::RoundTripTimeMaximumGet, "
Returns the largest recorded round-trip time (RTT) in nanoseconds.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RoundTripTimeMaximumGet())
")
LW_DOC(API::TCPResultSnapshot::RxTimestampLastGet, "
Returns a nanosecond timestamp for when this TCP connection received its last TCP segment.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.RxTimestampLastGet())
")
LW_DOC(API::TCPResultSnapshot::TxTimestampLastGet, "
Returns a nanosecond timestamp for when this TCP connection sent its last TCP segment.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TxTimestampLastGet())
")
LW_DOC(API::TCPResultSnapshot::TimestampSynSentGet, "
Returns a nanosecond timestamp for when this TCP connection sent the TCP-SYN segment.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TimestampSynSentGet())
")
LW_DOC(API::TCPResultSnapshot::TimestampSynReceivedGet, "
Returns a nanosecond timestamp for when this TCP connection received the TCP-SYN segment.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TimestampSynReceivedGet())
")
LW_DOC(API::TCPResultSnapshot::TimestampEstablishedGet, "
Returns a nanosecond timestamp for when this TCP connection entered the established state.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TimestampEstablishedGet())
")
LW_DOC(API::TCPResultSnapshot::TimestampFinSentGet, "
Returns a nanosecond timestamp for when this TCP connection sent the TCP-FIN segment.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TimestampFinSentGet())
")
LW_DOC(API::TCPResultSnapshot::TimestampFinReceivedGet, "
Returns a nanosecond timestamp for when this TCP connection received the TCP-FIN segment.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.TimestampFinReceivedGet())
")
LW_DOC(API::TCPResultSnapshot::NumberOfSynSentGet, "
Returns the number of TCP SYN segments that have been sent.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.NumberOfSynSentGet())
")
LW_DOC(API::TCPResultSnapshot::NumberOfSynReceivedGet, "
Returns the number of TCP SYN segments that have been received.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.NumberOfSynReceivedGet())
")
LW_DOC(API::TCPResultSnapshot::NumberOfFinSentGet, "
Returns the number of TCP FIN segments that have been sent.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.NumberOfFinSentGet())
")
LW_DOC(API::TCPResultSnapshot::NumberOfFinReceivedGet, "
Returns the number of TCP FIN segments that have been received.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.NumberOfFinReceivedGet())
")
LW_DOC(API::TCPResultSnapshot::IntervalDurationGet, "
Returns nanosecond duration between when result objects are created.

Example
-------

.. code-block:: python

    print(tcpResultSnapshot.IntervalDurationGet())
")
LW_DOC(API::TCPResultData::TimestampGet, "
Returns the nanosecond timestamp for when this result object was created.

Example
-------

.. code-block:: python

    print(tcpResultData.TimestampGet())
")
LW_DOC(API::TCPResultData::RxSegmentCountTotalGet, "
Returns the total number of received segments.

Example
-------

.. code-block:: python

    print(tcpResultData.RxSegmentCountTotalGet())
")
LW_DOC(API::TCPResultData::RxSegmentCountOutOfOrderGet, "
Returns the number of segments that were received out of order.

Example
-------

.. code-block:: python

    print(tcpResultData.RxSegmentCountOutOfOrderGet())
")
LW_DOC(API::TCPResultData::TxSegmentCountTotalGet, "
Returns the total number of transmitted segments.

Example
-------

.. code-block:: python

    print(tcpResultData.TxSegmentCountTotalGet())
")
LW_DOC(API::TCPResultData::RxByteCountHeaderGet, "
Returns the number of received TCP header bytes.

Example
-------

.. code-block:: python

    print(tcpResultData.RxByteCountHeaderGet())
")
LW_DOC(API::TCPResultData::RxByteCountPayloadGet, "
Returns the number of received TCP payload bytes.

Example
-------

.. code-block:: python

    print(tcpResultData.RxByteCountPayloadGet())
")
LW_DOC(API::TCPResultData::RxByteCountTotalGet, "
Returns the total number of bytes received on the current TCP connection.

This is the sum of the received TCP header and payload bytes.

Example
-------

.. code-block:: python

    print(tcpResultData.RxByteCountTotalGet())
")
LW_DOC(API::TCPResultData::TxByteCountHeaderGet, "
Returns the number of transmitted TCP header bytes.

Example
-------

.. code-block:: python

    print(tcpResultData.TxByteCountHeaderGet())
")
LW_DOC(API::TCPResultData::TxByteCountPayloadGet, "
Returns the number of transmitted TCP payload bytes.

Example
-------

.. code-block:: python

    print(tcpResultData.TxByteCountPayloadGet())
")
LW_DOC(API::TCPResultData::TxByteCountTotalGet, "
Returns the total number of bytes transmitted on the current TCP connection.

This is the sum of the tranmitted TCP header and payload bytes.

Example
-------

.. code-block:: python

    print(tcpResultData.TxByteCountTotalGet())
")
LW_DOC(API::TCPResultData::ReceiverWindowCurrentGet, "
Returns the current TCP receiver window (RWND).

The receiver window is the maximum number of bytes that the remote connection is currently able to receive.

Example
-------

.. code-block:: python

    print(tcpResultData.ReceiverWindowCurrentGet())
")
LW_DOC(API::TCPResultData::ReceiverWindowMinimumGet, "
Returns the smallest recorded TCP receiver window (RWND).

The receiver window is the maximum number of bytes that the remote connection is currently able to receive.

Example
-------

.. code-block:: python

    print(tcpResultData.ReceiverWindowMinimumGet())
")
LW_DOC(API::TCPResultData::ReceiverWindowMaximumGet, "
Returns the largest recorded TCP receiver window (RWND).

The receiver window is the maximum number of bytes that the remote connection is currently able to receive.

Example
-------

.. code-block:: python

    print(tcpResultData.ReceiverWindowMaximumGet())
")
LW_DOC(API::TCPResultData::CongestionWindowCurrentGet, "
Returns the current TCP congestion window (CWND).

The congestion window is the maximum number of bytes that we are allowed to send before receiving a new TCP ACK.

Example
-------

.. code-block:: python

    print(tcpResultData.CongestionWindowCurrentGet())
")
LW_DOC(API::TCPResultData::CongestionWindowMinimumGet, "
Returns the smallest recorded TCP congestion window (CWND).

The congestion window is the maximum number of bytes that we are allowed to send before receiving a new TCP ACK.

Example
-------

.. code-block:: python

    print(tcpResultData.CongestionWindowMinimumGet())
")
LW_DOC(API::TCPResultData::CongestionWindowMaximumGet, "
Returns the largest recorded TCP congestion window (CWND).

The congestion window is the maximum number of bytes that we are allowed to send before receiving a new TCP ACK.

Example
-------

.. code-block:: python

    print(tcpResultData.CongestionWindowMaximumGet())
")
LW_DOC(API::TCPResultData::FlightSizeCurrentGet, "
Returns the number of bytes that are currently in-flight.

The flight size is the number of bytes that has been transmitted but not yet acknowledged.

Example
-------

.. code-block:: python

    print(tcpResultData.FlightSizeCurrentGet())
")
LW_DOC(API::TCPResultData::FlightSizeMinimumGet, "
Returns the smallest recorded flight-size.

The flight size is the number of bytes that has been transmitted but not yet acknowledged.

Example
-------

.. code-block:: python

    print(tcpResultData.FlightSizeMinimumGet())
")
LW_DOC(API::TCPResultData::FlightSizeMaximumGet, "
Returns the largest recorded flight-size.

The flight size is the number of bytes that has been transmitted but not yet acknowledged.

Example
-------

.. code-block:: python

    print(tcpResultData.FlightSizeMaximumGet())
")
LW_DOC(API::TCPResultData::SlowStartThresholdCurrentGet, "
Returns the current TCP slow-start threshold (SSTHRESH).

The slow-start threshold indicates the congestion window value where the congestion avoidance algorithm switches from slow-start mode to congestion-avoidance mode.

Example
-------

.. code-block:: python

    print(tcpResultData.SlowStartThresholdCurrentGet())
")
LW_DOC(API::TCPResultData::SlowStartThresholdMinimumGet, "
Returns the smallest recorded TCP slow-start threshold (SSTHRESH).

The slow-start threshold indicates the congestion window value where the congestion avoidance algorithm switches from slow-start mode to congestion-avoidance mode.

Example
-------

.. code-block:: python

    print(tcpResultData.SlowStartThresholdMinimumGet())
")
LW_DOC(API::TCPResultData::SlowStartThresholdMaximumGet, "
Returns the largest recorded TCP slow-start threshold (SSTHRESH).

The slow-start threshold indicates the congestion window value where the congestion avoidance algorithm switches from slow-start mode to congestion-avoidance mode.

Example
-------

.. code-block:: python

    print(tcpResultData.SlowStartThresholdMaximumGet())
")
LW_DOC(API::TCPResultData::RetransmissionCountFastGet, "
Returns the total number of fast retranmissions.

Example
-------

.. code-block:: python

    print(tcpResultData.RetransmissionCountFastGet())
")
LW_DOC(API::TCPResultData::RetransmissionCountSlowGet, "
Returns the total number of timeout retranmissions.

Example
-------

.. code-block:: python

    print(tcpResultData.RetransmissionCountSlowGet())
")
LW_DOC(API::TCPResultData::RetransmissionCountTotalGet, "
Returns the total number of retranmissions.

Example
-------

.. code-block:: python

    print(tcpResultData.RetransmissionCountTotalGet())
")
LW_DOC(API::TCPResultData::RoundTripTimeCurrentGet, "
Returns the current round-trip time (RTT) in nanoseconds.

Example
-------

.. code-block:: python

    print(tcpResultData.RoundTripTimeCurrentGet())
")
LW_DOC(API::TCPResultData::RoundTripTimeMinimumGet, "
Returns the smallest recorded round-trip time (RTT) in nanoseconds.

Example
-------

.. code-block:: python

    print(tcpResultData.RoundTripTimeMinimumGet())
")
LW_DOC(API::TCPResultData::RoundTripTimeMaximumGet, "
Returns the largest recorded round-trip time (RTT) in nanoseconds.

Example
-------

.. code-block:: python

    print(tcpResultData.RoundTripTimeMaximumGet())
")
LW_DOC(API::TCPResultData::RxTimestampLastGet, "
Returns a nanosecond timestamp for when this TCP connection received its last TCP segment.

Example
-------

.. code-block:: python

    print(tcpResultData.RxTimestampLastGet())
")
LW_DOC(API::TCPResultData::TxTimestampLastGet, "
Returns a nanosecond timestamp for when this TCP connection sent its last TCP segment.

Example
-------

.. code-block:: python

    print(tcpResultData.TxTimestampLastGet())
")
LW_DOC(API::TCPResultData::TimestampSynSentGet, "
Returns a nanosecond timestamp for when this TCP connection sent the TCP-SYN segment.

Example
-------

.. code-block:: python

    print(tcpResultData.TimestampSynSentGet())
")
LW_DOC(API::TCPResultData::TimestampSynReceivedGet, "
Returns a nanosecond timestamp for when this TCP connection received the TCP-SYN segment.

Example
-------

.. code-block:: python

    print(tcpResultData.TimestampSynReceivedGet())
")
LW_DOC(API::TCPResultData::TimestampEstablishedGet, "
Returns a nanosecond timestamp for when this TCP connection entered the established state.

Example
-------

.. code-block:: python

    print(tcpResultData.TimestampEstablishedGet())
")
LW_DOC(API::TCPResultData::TimestampFinSentGet, "
Returns a nanosecond timestamp for when this TCP connection sent the TCP-FIN segment.

Example
-------

.. code-block:: python

    print(tcpResultData.TimestampFinSentGet())
")
LW_DOC(API::TCPResultData::TimestampFinReceivedGet, "
Returns a nanosecond timestamp for when this TCP connection received the TCP-FIN segment.

Example
-------

.. code-block:: python

    print(tcpResultData.TimestampFinReceivedGet())
")
LW_DOC(API::TCPResultData::NumberOfSynSentGet, "
Returns the number of TCP SYN segments that have been sent.

Example
-------

.. code-block:: python

    print(tcpResultData.NumberOfSynSentGet())
")
LW_DOC(API::TCPResultData::NumberOfSynReceivedGet, "
Returns the number of TCP SYN segments that have been received.

Example
-------

.. code-block:: python

    print(tcpResultData.NumberOfSynReceivedGet())
")
LW_DOC(API::TCPResultData::NumberOfFinSentGet, "
Returns the number of TCP FIN segments that have been sent.

Example
-------

.. code-block:: python

    print(tcpResultData.NumberOfFinSentGet())
")
LW_DOC(API::TCPResultData::NumberOfFinReceivedGet, "
Returns the number of TCP FIN segments that have been received.

Example
-------

.. code-block:: python

    print(tcpResultData.NumberOfFinReceivedGet())
")
LW_DOC(API::TCPResultData::IntervalDurationGet, "
Returns nanosecond duration between when result objects are created.

Example
-------

.. code-block:: python

    print(tcpResultData.IntervalDurationGet())
")
LW_DOC(API::TCPResultHistory::CumulativeGet, "
Returns a list of recent TCP result objects containing cumulative counters.

Each result object contains the cumulative counters at a specific point in time. Samples are taken at fixed time intervals; the duration of one interval is given by :meth:`SamplingIntervalDurationGet`.

:return: a tuple of :class:`.TCPResultData` objects containing the cumulative counters

Example
-------

.. code-block:: python

    resultList = tcpResultHistory.CumulativeGet()
")
LW_DOC(API::TCPResultHistory::CumulativeGetByIndex, "
Returns a list of recent TCP result objects containing cumulative counters.

Each result object contains the cumulative counters at a specific point in time. Samples are taken at fixed time intervals; the duration of one interval is given by :meth:`SamplingIntervalDurationGet`.

:param index: index
:return: :class:`.TCPResultData`

Example
-------

.. code-block:: python

    print(tcpResultHistory.CumulativeGetByIndex(0).DescriptionGet())
")
LW_DOC(API::TCPResultHistory::CumulativeLengthGet, "
Returns a list of recent TCP result objects containing cumulative counters.

Each result object contains the cumulative counters at a specific point in time. Samples are taken at fixed time intervals; the duration of one interval is given by :meth:`SamplingIntervalDurationGet`.

:return: The length of the cumulative list

Example
-------

.. code-block:: python

    print(tcpResultHistory.CumulativeLengthGet())
")
LW_DOC(API::TCPResultHistory::IntervalGet, "
Returns a list of recent TCP result objects containing interval counters.

Each result object contains the counters only for a specific time interval. The duration of one interval is given by :meth:`SamplingIntervalDurationGet`.

:return: a tuple of :class:`.TCPResultData` objects containing the interval counters

Example
-------

.. code-block:: python

    intervalCounterList = tcpResultHistory.IntervalGet()
")
LW_DOC(API::TCPResultHistory::IntervalGetByIndex, "
Returns a list of recent TCP result objects containing interval counters.

Each result object contains the counters only for a specific time interval. The duration of one interval is given by :meth:`SamplingIntervalDurationGet`.

:param index: index
:return: :class:`.TCPResultData`

Example
-------

.. code-block:: python

    print(tcpResultHistory.IntervalGetByIndex(0).DescriptionGet())
")
LW_DOC(API::TCPResultHistory::IntervalLengthGet, "
Returns a list of recent TCP result objects containing interval counters.

Each result object contains the counters only for a specific time interval. The duration of one interval is given by :meth:`SamplingIntervalDurationGet`.

:return: The length of the Interval list

Example
-------

.. code-block:: python

    print(tcpResultHistory.IntervalLengthGet())
")
LW_DOC(API::TCPResultHistory::CumulativeGetByTime, "
Returns a single item of the cumulative list using a timestamp nanoseconds.

:return: :class:`.TCPResultData`

.. versionadded:: 2.2.0

Example
-------

This example gets the available cumulative counters

.. code-block:: python

    print(tcpResultHistory.CumulativeGetByTime(timestamp).DescriptionGet())
")
LW_DOC(API::TCPResultHistory::IntervalGetByTime, "
Returns a single item of the interval list using a timestamp in nanoseconds.

:return: :class:`.TCPResultData`

.. versionadded:: 2.2.0

Example
-------

This example gets the available interval counters

.. code-block:: python

    print(tcpResultHistory.IntervalGetByTime(timestamp).DescriptionGet())
")
LW_DOC(API::TCPResultHistory::CumulativeLatestGet, "
Returns latest closed item of the cumulative list.

:return: :class:`.TCPResultData`

.. versionadded:: 2.2.0

Example
-------

This example gets the available cumulative counters

.. code-block:: python

    print(tcpResultHistory.CumulativeLatestGet())
")
LW_DOC(API::TCPResultHistory::IntervalLatestGet, "
Returns the latest closed item of the interval list.

:return: :class:`.TCPResultData`

.. versionadded:: 2.2.0

Example
-------

This example gets the available interval counters

.. code-block:: python

    print(tcpResultHistory.IntervalLatestGet().DescriptionGet())
")
LW_DOC(API::TCPResultHistory::SamplingIntervalDurationGet, "
Duration of one sampling interval in nanoseconds..

:return: Duration in nanoseconds

Example
-------

.. code-block:: python

    print(tcpResultHistory.SamplingIntervalDurationGet())
")
LW_DOC(API::TCPResultHistory::SamplingBufferLengthGet, "
Number of samples to keep in the buffer at server-side.

The Loadweaver server keeps samples in a buffer until they are transferred to the client. This method gets the maximum number of samples the server can hold. The last sample is always the running sample. When a sample is closed, the oldest sample in the buffer is removed.

:return: The length of the server sample buffer

Example
-------

.. code-block:: python

    print(tcpResultHistory.SamplingBufferLengthGet())
")
LW_DOC(API::TCPResultHistory::SamplingIntervalDurationSet, "
Sets the duration of one sampling interval.

.. versionadded:: 2.3.0

.. warning:: The previously collected history will be invalidated.

Example
-------

.. code-block:: python

    tcpResultHistory.SamplingIntervalDurationSet(1000000000)
")
LW_DOC(API::TCPResultHistory::SamplingBufferLengthSet, "
Sets the number of samples to keep in the buffer.

The Loadweaver server keeps samples in a buffer until they are transferred to the client. This method sets the maximum number of samples the server can hold. The last sample is always the running sample. When a sample is closed, the oldest sample in the buffer is removed.

.. versionadded:: 2.3.0

Example
-------

.. code-block:: python

    tcpResultHistory.SamplingBufferLengthSet(6)
")
LW_DOC(API::TCPResultHistory::RefreshTimestampGet, "
Returns the timestamp on the server when the current history is requested.

This is the timestamp on the server when the last :meth:`Refresh` was called.

:return: Timestamp in nanoseconds since epoch

Example
-------

.. code-block:: python

    print(tcpResultHistory.RefreshTimestampGet())
")
LW_DOC(API::TCPResultHistory::Clear, "
Clears the history.

With each :meth:`Refresh` the interval and cumulative counters are transferred from the server to the client. This method removes all counter objects of the history: both the interval and the cumulative list are cleared.

Example
-------

.. code-block:: python

    tcpResultHistory.Clear()
")
