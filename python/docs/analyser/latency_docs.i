/* Documentation texts of the basic latency and the latency distribution
 * analyser. */

LW_DOC(API::LatencyBasic::FilterSet, "Sets the BPF filter that selects the frames whose latency is measured.

A new filter resets the counters and invalidates the history. The text goes
to the server as it is; the server compiles it.

Parameters:
  bpfString: the filter text; '' takes every frame

Raises:
  ConfigError: 'Bad filter' when the filter does not compile

Example:
  latency.FilterSet('udp and dst port 4000')
")
LW_DOC(API::LatencyBasic::FilterGet, "Returns the installed BPF filter text.

Returns:
  str: the filter the server last accepted ('' at first)

Example:
  print(latency.FilterGet())
")
LW_DOC(API::LatencyBasic::ResultClear, "Sets the counters to zero and empties the history.

Example:
  latency.ResultClear()
")
LW_DOC(API::LatencyBasic::ResultGet, "Returns the current counters.

The snapshot is made (and read from the server once) on the first call;
later calls return the same snapshot without a request. Refresh it to read
newer counters.

Returns:
  LatencyBasicResultSnapshot

Example:
  result = latency.ResultGet()
  result.Refresh()
  print(result.LatencyAverageGet())
")
LW_DOC(API::LatencyBasic::ResultHistoryGet, "Returns the history counters.

Returns:
  LatencyBasicResultHistory

Example:
  print(latency.ResultHistoryGet().CumulativeLengthGet())
")
LW_DOC(API::LatencyDistribution::FilterSet, "Sets the BPF filter that selects the frames whose latency is sorted.

A new filter does not reset the counters. The text goes to the server as it
is; the server compiles it.

Parameters:
  bpfString: the filter text; '' takes every frame

Raises:
  ConfigError: 'Bad filter' when the filter does not compile

Example:
  distribution.FilterSet('udp')
")
LW_DOC(API::LatencyDistribution::FilterGet, "Returns the installed BPF filter text.

Returns:
  str: the filter the server last accepted ('' at first)

Example:
  print(distribution.FilterGet())
")
LW_DOC(API::LatencyDistribution::FrameTagSet, "Applies the transmit tag's metrics and format to the analyser's receive tag.

The tag types must match: pass the time-stamp tag of the frame whose
latency is measured (Frame_FrameTagTimeGet). The types are not compared
here; the server judges the settings. The tag's position is copied too.

Added in version 1.8.18.

Parameters:
  transmittedFrameTag: a FrameTagTx

Example:
  distribution.FrameTagSet(frame.FrameTagTimeGet())
")
LW_DOC(API::LatencyDistribution::ResultClear, "Sets the counters to zero.

Results already read show their old figures until they are refreshed.

Example:
  distribution.ResultClear()
")
LW_DOC(API::LatencyDistribution::ResultGet, "Returns the current counters.

Every call reads a new snapshot and deletes the one returned before.

Returns:
  LatencyDistributionResultSnapshot

Example:
  print(distribution.ResultGet().PacketCountBucketsGet())
")
LW_DOC(API::LatencyDistribution::ResultHistoryGet, "Returns the history counters.

Returns:
  LatencyDistributionResultHistory

Example:
  print(distribution.ResultHistoryGet().CumulativeLengthGet())
")
LW_DOC(API::LatencyDistribution::RangeSet, "Sets the latency range that the distribution covers.

The range goes from the minimum up to but not including the maximum and is
divided into equal buckets. Default from 0 up to but not including 1
second. Nanosecond resolution from server version 1.8.24, microseconds
before.

Parameters:
  minimum: the lowest latency in nanoseconds
  maximum: the latency in nanoseconds where the range ends

Raises:
  ConfigError: 'Invalid range boundaries' when the server refuses the range

Example:
  distribution.RangeSet(0, 10000000)  # 0 to 10 ms
")
LW_DOC(API::LatencyDistribution::RangeGet, "Returns the configured range.

Returns:
  Int64Pair: first the minimum, second the maximum, in nanoseconds (a copy)

Example:
  r = distribution.RangeGet()
  print(r.first, r.second)
")
