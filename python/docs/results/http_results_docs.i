/* Documentation texts of the results of one HTTP exchange: its snapshot,
 * its history and the samples of the history. The latency and jitter
 * getters of the snapshot and the samples carry none. */

LW_DOC(API::HTTPResultSnapshot::RefreshTimestampGet, "
Returns the timestamp when the counters of this object where last refreshed.

.. note:: This is not the same as :meth:`TimestampGet`

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.RefreshTimestampGet())
")
LW_DOC(API::HTTPResultSnapshot::TimestampGet, "
Gets the snapshot timestamp [NS].

:return: Timestamp of snapshot in nanoseconds

Example
~~~~~~~

This example gets the snapshot timestamp [NS].

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.TimestampGet())
")
LW_DOC(API::HTTPResultSnapshot::IntervalDurationGet, "
Returns the duration (in nanoseconds) between snapshot objects.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.IntervalDurationGet())
")
LW_DOC(API::HTTPResultSnapshot::RxTimestampLastGet, "
Timestamp (in nanoseconds) of last received packet.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.RxTimestampLastGet())
")
LW_DOC(API::HTTPResultSnapshot::RxTimestampFirstGet, "
Timestamp (in nanoseconds) of first received packet.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.RxTimestampFirstGet())
")
LW_DOC(API::HTTPResultSnapshot::TxTimestampLastGet, "
Timestamp (in nanoseconds) of last transmitted packet.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.TxTimestampLastGet())
")
LW_DOC(API::HTTPResultSnapshot::TxTimestampFirstGet, "
Timestamp (in nanoseconds) of first transmitted packet.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.TxTimestampFirstGet())
")
LW_DOC(API::HTTPResultSnapshot::TxByteCountTotalGet, "
Total of transmitted bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.TxByteCountTotalGet())
")
LW_DOC(API::HTTPResultSnapshot::TxByteCountRateGet, "
Rate in bytes per seconds of the data sent.

:return: Rate in bytes per second

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.TxByteCountRateGet())
")
LW_DOC(API::HTTPResultSnapshot::TxByteCountPayloadGet, "
The size of the transmitted HTTPPayload in bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.TxByteCountPayloadGet())
")
LW_DOC(API::HTTPResultSnapshot::TxByteCountHeaderGet, "
The size of the transmitted HTTPHeader in bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.TxByteCountHeaderGet())
")
LW_DOC(API::HTTPResultSnapshot::RxByteCountTotalGet, "
Total number of bytes received.

The total is the sum of :meth:`RxByteCountHeaderGet` and :meth:`RxByteCountPayloadGet`.

:return: Total received bytes

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.RxByteCountTotalGet())
")
LW_DOC(API::HTTPResultSnapshot::RxByteCountRateGet, "
Rate in bytes per seconds of the data received.

:return: Rate in bytes per second

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.RxByteCountRateGet())
")
LW_DOC(API::HTTPResultSnapshot::RxByteCountPayloadGet, "
The size of the received HTTP Payload in bytes.

The size of the actual content of the HTTP transaction

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.RxByteCountPayloadGet())
")
LW_DOC(API::HTTPResultSnapshot::RxByteCountHeaderGet, "
The size of the received HTTPheader in bytes.

The HTTP header holds the HTTP header fields, which define the operating parameters of an HTTP transaction (for example the User-Agent field).

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.RxByteCountHeaderGet())
")
LW_DOC(API::HTTPResultSnapshot::AverageDataSpeedGet, "
Rate in bytes per seconds of the data transferred.

Depending on the HTTP method and on whether the parent of this object is an :class:`HTTPServer` or an :class:`HTTPClient`, the rate of the traffic sent or received is returned.

:return: Rate in bytes per second

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultSnapshot.AverageDataSpeedGet())
")
LW_DOC(API::HTTPResultHistory::CumulativeGet, "
Returns a list of available cumulative results.

:return: The cumulative counters

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.CumulativeGet()[0].DescriptionGet())
")
LW_DOC(API::HTTPResultHistory::CumulativeGetByIndex, "
Returns a single item of the cumulative list.

:param index: index

:return: The cumulative counter object at the given index

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.CumulativeGetByIndex(0))
")
LW_DOC(API::HTTPResultHistory::CumulativeLengthGet, "
Returns the size of the cumulative list.

:return: The length of the cumulative list

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.CumulativeLengthGet())
")
LW_DOC(API::HTTPResultHistory::IntervalGet, "
Returns a list of available interval results.

:return: The interval counters

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   first = resultHistory.IntervalGet()[0]
")
LW_DOC(API::HTTPResultHistory::IntervalGetByIndex, "
Returns a single item of the interval list.

:param index: index

:return: The interval counter object at the given index

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.IntervalGetByIndex(0))
")
LW_DOC(API::HTTPResultHistory::IntervalLengthGet, "
Returns the size of the interval list.

:return: The length of the interval list

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.IntervalLengthGet())
")
LW_DOC(API::HTTPResultHistory::CumulativeGetByTime, "
Returns a single item of the cumulative list using a timestamp nanoseconds.

Example
~~~~~~~

This example gets the available cumulative counters

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.CumulativeGetByTime(timestamp))
")
LW_DOC(API::HTTPResultHistory::IntervalGetByTime, "
Returns a single item of the interval list using a timestamp in nanoseconds.

:return: :class:`HTTPResultData`

Example
~~~~~~~

This example gets the available interval counters

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.IntervalGetByTime(timestamp))
")
LW_DOC(API::HTTPResultHistory::CumulativeLatestGet, "
Returns latest closed item of the cumulative list.

:return: :class:`HTTPResultData`

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.CumulativeLatestGet())
")
LW_DOC(API::HTTPResultHistory::IntervalLatestGet, "
Returns the latest closed item of the interval list.

:return: :class:`HTTPResultData`

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.IntervalLatestGet())
")
LW_DOC(API::HTTPResultHistory::SamplingIntervalDurationGet, "
Duration of one sampling interval in nanoseconds.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.SamplingIntervalDurationGet())
")
LW_DOC(API::HTTPResultHistory::SamplingIntervalDurationSet, "
Sets the duration of one sampling interval.

.. warning:: The previously collected history will be invalidated.

.. versionadded:: 2.3.0

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   resultHistory.SamplingIntervalDurationSet(1000000000)
")
LW_DOC(API::HTTPResultHistory::SamplingBufferLengthGet, "
Number of samples to keep in the buffer.

The Loadweaver server keeps some samples in a buffer before they are transferred to the client. This method gets the maximum number of samples the server can hold. The last sample is always the running sample. When a sample is closed, the oldest sample in the buffer is removed.

:return: The length of the server sample buffer
")
LW_DOC(API::HTTPResultHistory::SamplingBufferLengthSet, "
Sets the number of samples to keep in the buffer.

The Loadweaver server keeps some samples in a buffer before they are transferred to the client. This method sets the maximum number of samples the server can hold. The last sample is always the running sample. When a sample is closed, the oldest sample in the buffer is removed.

.. versionadded:: 2.3.0

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   resultHistory.SamplingBufferLengthSet(6)
")
LW_DOC(API::HTTPResultHistory::RefreshTimestampGet, "
RefreshTimestampGet.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultHistory.RefreshTimestampGet())
")
LW_DOC(API::HTTPResultHistory::Clear, "
Clears the history.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   resultHistory.Clear()
")
LW_DOC(API::HTTPResultData::TimestampGet, "
Gets the snapshot timestamp [NS].

:return: Timestamp of snapshot in nanoseconds

Example
~~~~~~~

This example gets the snapshot timestamp [NS].

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.TimestampGet())
")
LW_DOC(API::HTTPResultData::IntervalDurationGet, "
Returns the duration of this interval in nanoseconds.

:return: intervalduration in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.IntervalDurationGet())
")
LW_DOC(API::HTTPResultData::RxTimestampLastGet, "
Timestamp (in nanoseconds) of last received packet.

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.RxTimestampLastGet())
")
LW_DOC(API::HTTPResultData::RxTimestampFirstGet, "
Timestamp (in nanoseconds) of first received packet.

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.RxTimestampFirstGet())
")
LW_DOC(API::HTTPResultData::TxTimestampLastGet, "
Timestamp (in nanoseconds) of last transmitted packet.

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.TxTimestampLastGet())
")
LW_DOC(API::HTTPResultData::TxTimestampFirstGet, "
Timestamp (in nanoseconds) of first transmitted packet.

:return: Timestamp in nanoseconds

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.TxTimestampFirstGet())
")
LW_DOC(API::HTTPResultData::TxByteCountTotalGet, "
Total of transmitted bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.TxByteCountTotalGet())
")
LW_DOC(API::HTTPResultData::TxByteCountRateGet, "
Rate in bytes per seconds of the data sent.

:return: Rate in bytes per second

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.TxByteCountRateGet().BitRateGet())
")
LW_DOC(API::HTTPResultData::TxByteCountPayloadGet, "
The size of the transmitted HTTPPayload in bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.TxByteCountPayloadGet())
")
LW_DOC(API::HTTPResultData::TxByteCountHeaderGet, "
The size of the transmitted HTTPHeader in bytes.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.TxByteCountHeaderGet())
")
LW_DOC(API::HTTPResultData::RxByteCountTotalGet, "
Total of bytes received.

The total is the sum of :meth:`RxByteCountHeaderGet` and :meth:`RxByteCountPayloadGet`.

:return: Total received bytes

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.RxByteCountTotalGet())
")
LW_DOC(API::HTTPResultData::RxByteCountRateGet, "
Rate in bytes per seconds of the data received.

:return: Rate in bytes per second

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.RxByteCountRateGet())
")
LW_DOC(API::HTTPResultData::RxByteCountPayloadGet, "
The size of the received HTTP Payload in bytes.

The size of the actual content of the HTTP transaction

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.RxByteCountPayloadGet())
")
LW_DOC(API::HTTPResultData::RxByteCountHeaderGet, "
The size of the received HTTPheader in bytes.

The HTTP header holds the HTTP header fields, which define the operating parameters of an HTTP transaction (for example the User-Agent field).

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.RxByteCountHeaderGet())
")
LW_DOC(API::HTTPResultData::AverageDataSpeedGet, "
Rate in bytes per seconds of the data transferred.

This method takes the direction of the traffic from the HTTP method and from whether the parent is an HTTPServer or an HTTPClient:

- a \"GET\" request on an HTTPServer is TX traffic
- a \"GET\" request on an HTTPClient is RX traffic
- a \"PUT\" request on an HTTPServer is RX traffic
- a \"PUT\" request on an HTTPClient is TX traffic

:return: Rate in bytes per second

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(resultData.AverageDataSpeedGet().BitRateGet())
")
