/* Documentation texts of the basic and the size-distribution trigger. */

LW_DOC(API::TriggerBasic::FilterSet, "Sets the BPF filter that selects the frames the trigger counts.

A new filter resets the counters gathered under the previous one and
invalidates the history collected so far. The text goes to the server as
it is; the server compiles it.

Parameters:
  bpfString: the filter text; '' counts every frame

Raises:
  ConfigError: 'Bad filter' when the filter does not compile; an error when
  the server-side trigger cannot be found

Example:
  trigger.FilterSet('udp and dst port 4000')
")
LW_DOC(API::TriggerBasic::FilterGet, "Returns the installed BPF filter text.

Returns:
  str: the filter the server last accepted ('' at first)

Example:
  print(trigger.FilterGet())
")
LW_DOC(API::TriggerBasic::ResultClear, "Sets the trigger's counters to zero.

Added in version 2.1.0.

Example:
  trigger.ResultClear()
")
LW_DOC(API::TriggerBasic::ResultGet, "Returns the current cumulative counters, updated by refreshing the snapshot.

The snapshot is made (and read from the server once) on the first call;
later calls return the same snapshot without a request.

Added in version 2.1.0.

Returns:
  TriggerBasicResultSnapshot

Example:
  result = trigger.ResultGet()
  result.Refresh()
  print(result.PacketCountGet())
")
LW_DOC(API::TriggerBasic::ResultHistoryGet, "Returns the cumulative and interval counters over time.

The history is made (and read from the server once) on the first call;
later calls return the same history without a request.

Added in version 2.1.0.

Returns:
  TriggerBasicResultHistory

Example:
  print(trigger.ResultHistoryGet().CumulativeLengthGet())
")
LW_DOC(API::TriggerSizeDistribution::FilterSet, "Sets the BPF filter that selects the frames the trigger counts.

A new filter does not reset the counters. The text goes to the server as it
is; the server compiles it.

Parameters:
  bpfstring: the filter text; '' counts every frame

Raises:
  ConfigError: 'Bad filter' when the filter does not compile; an error when
  the server-side trigger cannot be found

Example:
  trigger.FilterSet('udp')
")
LW_DOC(API::TriggerSizeDistribution::FilterGet, "Returns the installed BPF filter text.

Returns:
  str: the filter the server last accepted ('' at first)

Example:
  print(trigger.FilterGet())
")
LW_DOC(API::TriggerSizeDistribution::ResultClear, "Sets the trigger's counters to zero.

Added in version 2.1.0.

Example:
  trigger.ResultClear()
")
LW_DOC(API::TriggerSizeDistribution::ResultGet, "Returns the byte counters and time values.

The snapshot is made (and read from the server once) on the first call;
later calls return the same snapshot without a request. Refresh it to read
newer counters.

Added in version 2.1.0.

Returns:
  TriggerSizeDistributionResultSnapshot

Example:
  result = trigger.ResultGet()
  result.Refresh()
  print(result.ByteCountGet(), result.TimestampLastGet())
")
