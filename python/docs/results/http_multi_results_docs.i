/* Documentation texts of the results of multi-session flows and servers:
 * the snapshot, the history and its samples. The four speed getters of the
 * snapshot and the samples carry none. */

LW_DOC(API::HTTPMultiResultSnapshot::RefreshTimestampGet, "
Returns the timestamp when the counters of this object where last refreshed.

.. note:: This is not the same as :meth:`TimestampGet`

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.RefreshTimestampGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::TimestampGet, "
Gets the snapshot timestamp [NS].

:return: Timestamp of snapshot in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TimestampGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::IntervalDurationGet, "
Returns the duration (in nanoseconds) between snapshot objects.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.IntervalDurationGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::FinishedGet, "
Indicates whether the flow has finished.

For an :class:`HTTPMultiClient` this means that the client state is Finished or Stopped, for an :class:`HTTPMultiServer` that the server state is Stopped.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.FinishedGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::RxByteCountGet, "
Returns number of received bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.RxByteCountGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::TxByteCountGet, "
Returns number of sent bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TxByteCountGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::TcpRxByteCountGet, "
Returns the number of bytes received by the TCP protocol, TCP header included.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TcpRxByteCountGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::TcpTxByteCountGet, "
Returns the number of bytes sent by the TCP protocol, TCP header and TCP retransmissions included.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TcpTxByteCountGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::TcpRxSegmentCountGet, "
Returns number of packets received by the TCP protocol.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TcpRxSegmentCountGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::TcpTxSegmentCountGet, "
Returns number of packets sent by the TCP protocol.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TcpTxSegmentCountGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::RetransmissionsGet, "
Returns number of TCP retransmissions.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.RetransmissionsGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::ConnectionsAttemptedGet, "
Returns the number of TCP connection attempts that were initiated.

For an :class:`HTTPMultiClient` these are the active TCP connection attempts initiated, for an :class:`HTTPMultiServer` the passive TCP connection requests received.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.ConnectionsAttemptedGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::ConnectionsEstablishedGet, "
Returns the number of succesful TCP connection attempts that reached ESTABLISHED state.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.ConnectionsEstablishedGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::ConnectionsAbortedGet, "
Returns the number of aborted TCP connection attempts.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.ConnectionsAbortedGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::ConnectionsRefusedGet, "
Returns the number of TCP connection attempts that were refused by the other side.

.. note:: For the :class:`HTTPMultiServer` this value is always zero.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.ConnectionsRefusedGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::SessionsFinishedGet, "
Returns the number HTTP requests that finished succesfully.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.SessionsFinishedGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::SessionsAbortedGet, "
Returns the number HTTP requests that failed because they were aborted locally.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.SessionsAbortedGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::SessionsResetByPeerGet, "
Returns the number of HTTP requests that failed because a TCP RESET message was received.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.SessionsResetByPeerGet())
")
LW_DOC(API::HTTPMultiResultSnapshot::RxTimestampFirstGet, "
Returns the timestamp in nanoseconds of the first received packet, or a default value when no packets were received.

:param defaultValue: the value to return when no packets were received

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.RxTimestampFirstGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::RxTimestampLastGet, "
Returns the timestamp in nanoseconds of the last received packet, or a default value when no packets were received.

:param defaultValue: the value to return when no packets were received

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.RxTimestampLastGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::TxTimestampFirstGet, "
Returns the timestamp in nanoseconds of the first transmitted packet, or a default value when no packets were transmitted.

:param defaultValue: the value to return when no packets were transmitted

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TxTimestampFirstGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::TxTimestampLastGet, "
Returns the timestamp in nanoseconds of the last transmitted packet, or a default value when no packets were transmitted.

:param defaultValue: the value to return when no packets were transmitted

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TxTimestampLastGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::TcpRxTimestampFirstGet, "
Returns the timestamp in nanoseconds of the first received TCP segment, or a default value when no packets were received.

:param defaultValue: the value to return when no packets were received

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TcpRxTimestampFirstGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::TcpRxTimestampLastGet, "
Returns the timestamp in nanoseconds of the last received TCP segment, or a default value when no packets were received.

:param defaultValue: the value to return when no packets were received

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TcpRxTimestampLastGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::TcpTxTimestampFirstGet, "
Returns the timestamp in nanoseconds of the first transmitted TCP segment, or a default value when no packets were transmitted.

:param defaultValue: the value to return when no packets were transmitted

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TcpTxTimestampFirstGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::TcpTxTimestampLastGet, "
Returns the timestamp in nanoseconds of the last transmitted TCP segment, or a default value when no packets were transmitted.

:param defaultValue: the value to return when no packets were transmitted

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.TcpTxTimestampLastGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::RoundTripTimeAverageGet, "
Returns the average TCP round-trip time in nanoseconds, or a default value when no round-trip samples are available.

:param defaultValue: the value to return when no round-trip samples are available

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.RoundTripTimeAverageGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::RoundTripTimeMinimumGet, "
Returns the minimum TCP round-trip time in nanoseconds, or a default value when no round-trip samples are available.

:param defaultValue: the value to return when no round-trip samples are available

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.RoundTripTimeMinimumGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::RoundTripTimeMaximumGet, "
Returns the maximum TCP round-trip time in nanoseconds, or a default value when no round-trip samples are available.

:param defaultValue: the value to return when no round-trip samples are available

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiSnapshot.RoundTripTimeMaximumGet(1000))
")
LW_DOC(API::HTTPMultiResultSnapshot::DebugCountersNamesGet, "
Returns a list of debug counter names.

.. note:: The list of names is not backwards compatible.
")
LW_DOC(API::HTTPMultiResultSnapshot::DebugCountersGetByName, "
Returns the value of one debug counter.

:param name: the name of the debug counter, as :meth:`DebugCountersNamesGet` lists it

.. note:: The debug values are not backwards compatible.
")
LW_DOC(API::HTTPMultiResultHistory::CumulativeGet, "
Returns a list of available cumulative results.

:return: The cumulative counters

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.CumulativeGet())
")
LW_DOC(API::HTTPMultiResultHistory::CumulativeGetByIndex, "
Returns a single item of the cumulative list.

:param index: number of the snapshot to get

:return: The :class:`HTTPMultiResultData` cumulative counter object at the given index

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.CumulativeGetByIndex(0))
")
LW_DOC(API::HTTPMultiResultHistory::CumulativeLengthGet, "
Returns the size of the cumulative list.

:return: The length of the cumulative list

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.CumulativeLengthGet())
")
LW_DOC(API::HTTPMultiResultHistory::IntervalGet, "
Returns a list of available interval results.

:return: The interval counters

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.IntervalGet()[0].DescriptionGet())
")
LW_DOC(API::HTTPMultiResultHistory::IntervalGetByIndex, "
Returns a single item of the interval list.

:param index: The interval counter to fetch

:return: The :class:`HTTPMultiResultData` interval counter object at the given index

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.IntervalGetByIndex(0).DescriptionGet())
")
LW_DOC(API::HTTPMultiResultHistory::IntervalLengthGet, "
Returns the size of the interval list.

:return: The length of the interval list

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.IntervalLengthGet())
")
LW_DOC(API::HTTPMultiResultHistory::CumulativeGetByTime, "
Returns a single item of the cumulative list using a timestamp nanoseconds.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.CumulativeGetByTime(timestamp))
")
LW_DOC(API::HTTPMultiResultHistory::IntervalGetByTime, "
Returns a single item of the interval list using a timestamp in nanoseconds.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.IntervalGetByTime(timestamp).DescriptionGet())
")
LW_DOC(API::HTTPMultiResultHistory::CumulativeLatestGet, "
Returns latest closed item of the cumulative list.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.CumulativeLatestGet())
")
LW_DOC(API::HTTPMultiResultHistory::IntervalLatestGet, "
Returns the latest closed item of the interval list.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.IntervalLatestGet().DescriptionGet())
")
LW_DOC(API::HTTPMultiResultHistory::RefreshTimestampGet, "
RefreshTimestampGet.

:return: Timestamp in nanoseconds since epoch

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiHistory.RefreshTimestampGet())
")
LW_DOC(API::HTTPMultiResultHistory::Clear, "
Clears the history.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiHistory.Clear()
")
LW_DOC(API::HTTPMultiResultData::TimestampGet, "
Gets the snapshot timestamp [NS].

:return: Timestamp of snapshot in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TimestampGet())
")
LW_DOC(API::HTTPMultiResultData::IntervalDurationGet, "
Returns the snapshot duration interval in nanoseconds.

:return: intervalduration in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.IntervalDurationGet())
")
LW_DOC(API::HTTPMultiResultData::FinishedGet, "
Indicates whether the flow has finished.

For an :class:`HTTPMultiClient` this means that the client state is Finished or Stopped, for an :class:`HTTPMultiServer` that the server state is Stopped.
")
LW_DOC(API::HTTPMultiResultData::RxByteCountGet, "
Returns number of received bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.RxByteCountGet())
")
LW_DOC(API::HTTPMultiResultData::TxByteCountGet, "
Returns number of sent bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TxByteCountGet())
")
LW_DOC(API::HTTPMultiResultData::TcpRxByteCountGet, "
Returns the number of bytes received by the TCP protocol, TCP header included.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TcpRxByteCountGet())
")
LW_DOC(API::HTTPMultiResultData::TcpTxByteCountGet, "
Returns the number of bytes sent by the TCP protocol, TCP header and TCP retransmissions included.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TcpTxByteCountGet())
")
LW_DOC(API::HTTPMultiResultData::TcpRxSegmentCountGet, "
Returns number of packets received by the TCP protocol.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TcpRxSegmentCountGet())
")
LW_DOC(API::HTTPMultiResultData::TcpTxSegmentCountGet, "
Returns number of packets sent by the TCP protocol.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TcpTxSegmentCountGet())
")
LW_DOC(API::HTTPMultiResultData::RetransmissionsGet, "
Returns number of TCP retransmissions.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.RetransmissionsGet())
")
LW_DOC(API::HTTPMultiResultData::ConnectionsAttemptedGet, "
Returns the number of TCP connection attempts that were initiated.

For an :class:`HTTPMultiClient` these are the active TCP connection attempts initiated, for an :class:`HTTPMultiServer` the passive TCP connection requests received.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.ConnectionsAttemptedGet())
")
LW_DOC(API::HTTPMultiResultData::ConnectionsEstablishedGet, "
Returns the number of succesful TCP connection attempts that reached ESTABLISHED state.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.ConnectionsEstablishedGet())
")
LW_DOC(API::HTTPMultiResultData::ConnectionsAbortedGet, "
Returns the number of aborted TCP connection attempts.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.ConnectionsAbortedGet())
")
LW_DOC(API::HTTPMultiResultData::ConnectionsRefusedGet, "
Returns the number of TCP connection attempts that were refused by the other side.

.. note:: For the :class:`HTTPMultiServer` this value is always zero.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.ConnectionsRefusedGet())
")
LW_DOC(API::HTTPMultiResultData::SessionsFinishedGet, "
Returns the number HTTP requests that finished succesfully.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.SessionsFinishedGet())
")
LW_DOC(API::HTTPMultiResultData::SessionsAbortedGet, "
Returns the number HTTP requests that failed because they were aborted locally.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.SessionsAbortedGet())
")
LW_DOC(API::HTTPMultiResultData::SessionsResetByPeerGet, "
Returns the number of HTTP requests that failed because a TCP RESET message was received.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.SessionsResetByPeerGet())
")
LW_DOC(API::HTTPMultiResultData::RxTimestampFirstGet, "
Returns the timestamp in nanoseconds of the first received packet, or a default value when no packets were received.

:param defaultValue: the value to return when no packets were received

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.RxTimestampFirstGet(1000))
")
LW_DOC(API::HTTPMultiResultData::RxTimestampLastGet, "
Returns the timestamp in nanoseconds of the last received packet, or a default value when no packets were received.

:param defaultValue: the value to return when no packets were received

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.RxTimestampLastGet(1000))
")
LW_DOC(API::HTTPMultiResultData::TxTimestampFirstGet, "
Returns the timestamp in nanoseconds of the first transmitted packet, or a default value when no packets were transmitted.

:param defaultValue: the value to return when no packets were transmitted

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TxTimestampFirstGet(1000))
")
LW_DOC(API::HTTPMultiResultData::TxTimestampLastGet, "
Returns the timestamp in nanoseconds of the last transmitted packet, or a default value when no packets were transmitted.

:param defaultValue: the value to return when no packets were transmitted

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TxTimestampLastGet(1000))
")
LW_DOC(API::HTTPMultiResultData::TcpRxTimestampFirstGet, "
Returns the timestamp in nanoseconds of the first received TCP segment, or a default value when no packets were received.

:param defaultValue: the value to return when no packets were received

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TcpRxTimestampFirstGet(1000))
")
LW_DOC(API::HTTPMultiResultData::TcpRxTimestampLastGet, "
Returns the timestamp in nanoseconds of the last received TCP segment, or a default value when no packets were received.

:param defaultValue: the value to return when no packets were received

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TcpRxTimestampLastGet(1000))
")
LW_DOC(API::HTTPMultiResultData::TcpTxTimestampFirstGet, "
Returns the timestamp in nanoseconds of the first transmitted TCP segment, or a default value when no packets were transmitted.

:param defaultValue: the value to return when no packets were transmitted

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TcpTxTimestampFirstGet(1000))
")
LW_DOC(API::HTTPMultiResultData::TcpTxTimestampLastGet, "
Returns the timestamp in nanoseconds of the last transmitted TCP segment, or a default value when no packets were transmitted.

:param defaultValue: the value to return when no packets were transmitted

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.TcpTxTimestampLastGet(1000))
")
LW_DOC(API::HTTPMultiResultData::RoundTripTimeAverageGet, "
Returns the average TCP round-trip time in nanoseconds, or a default value when no round-trip samples are available.

:param defaultValue: the value to return when no round-trip samples are available

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.RoundTripTimeAverageGet(1000))
")
LW_DOC(API::HTTPMultiResultData::RoundTripTimeMinimumGet, "
Returns the minimum TCP round-trip time in nanoseconds, or a default value when no round-trip samples are available.

:param defaultValue: the value to return when no round-trip samples are available

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.RoundTripTimeMinimumGet(1000))
")
LW_DOC(API::HTTPMultiResultData::RoundTripTimeMaximumGet, "
Returns the maximum TCP round-trip time in nanoseconds, or a default value when no round-trip samples are available.

:param defaultValue: the value to return when no round-trip samples are available

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.RoundTripTimeMaximumGet(1000))
")
LW_DOC(API::HTTPMultiResultData::DebugCountersNamesGet, "
Returns a list of debug counter names.

.. note:: The list of names is not backwards compatible.
")
LW_DOC(API::HTTPMultiResultData::DebugCountersGetByName, "
Returns the value of one debug counter.

:param name: the name of the debug counter, as :meth:`DebugCountersNamesGet` lists it

.. note:: The debug values are not backwards compatible.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiData.DebugCountersGetByName(\"State_Closing\"))
")
