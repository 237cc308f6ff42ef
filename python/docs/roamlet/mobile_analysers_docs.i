/* Documentation texts of a Roamlet's receive analysers. */

LW_DOC(API::TriggerBasicMobile::FilterSourceAddressSet, "Sets the source (source) address field of the packet filter.
")
LW_DOC(API::TriggerBasicMobile::FilterSourceAddressGet, "Returns the source (source) address field of the packet filter.
")
LW_DOC(API::TriggerBasicMobile::FilterUdpSourcePortSet, "Sets the source (source) port field of the packet filter.
")
LW_DOC(API::TriggerBasicMobile::FilterUdpSourcePortGet, "Returns the source (source) port field of the packet filter.
")
LW_DOC(API::TriggerBasicMobile::FilterUdpDestinationPortSet, "Sets the destination (destination) port field of the packet filter.
")
LW_DOC(API::TriggerBasicMobile::FilterUdpDestinationPortGet, "Returns the destination (destination) port field of the packet filter.
")
LW_DOC(API::TriggerBasicMobile::DurationSet, "Sets the duration for which the trigger will be active.

Args:
  the duration in nanoseconds
")
LW_DOC(API::TriggerBasicMobile::DurationGet, "Returns the duration for which the trigger will be active.

Returns:
  the duration in nanoseconds
")
LW_DOC(API::TriggerBasicMobile::ResultGet, "Returns the current result counters.
")
LW_DOC(API::TriggerBasicMobile::ResultHistoryGet, "Returns the current History counters.
")
LW_DOC(API::TriggerBasicMobile::ResultClear, "Resets the counter values to zero and empties the ResultHistory.
")

LW_DOC(API::LatencyBasicMobile::FilterSourceAddressSet, "Sets the source address field of the packet filter.
")
LW_DOC(API::LatencyBasicMobile::FilterSourceAddressGet, "Returns the source address field of the packet filter.
")
LW_DOC(API::LatencyBasicMobile::FilterUdpSourcePortSet, "Sets the source port field of the packet filter.
")
LW_DOC(API::LatencyBasicMobile::FilterUdpSourcePortGet, "Returns the source port field of the packet filter.
")
LW_DOC(API::LatencyBasicMobile::FilterUdpDestinationPortSet, "Sets the destination port field of the packet filter.
")
LW_DOC(API::LatencyBasicMobile::FilterUdpDestinationPortGet, "Returns the destination port field of the packet filter.
")
LW_DOC(API::LatencyBasicMobile::DurationSet, "Sets the duration for which the trigger will be active.

Args:
  the duration in nanoseconds
")
LW_DOC(API::LatencyBasicMobile::DurationGet, "Returns the duration for which the trigger will be active.

Returns:
  the duration in nanoseconds
")
LW_DOC(API::LatencyBasicMobile::ResultGet, "Returns the current result counters.
")
LW_DOC(API::LatencyBasicMobile::ResultHistoryGet, "Returns the current History counters.
")
LW_DOC(API::LatencyBasicMobile::ResultClear, "Resets the counter values to zero and empties the ResultHistory.
")

LW_DOC(API::LatencyDistributionMobile::FilterSourceAddressSet, "Sets the source address field of the packet filter.
")
LW_DOC(API::LatencyDistributionMobile::FilterSourceAddressGet, "Returns the source address field of the packet filter.
")
LW_DOC(API::LatencyDistributionMobile::FilterUdpSourcePortSet, "Sets the source port field of the packet filter.
")
LW_DOC(API::LatencyDistributionMobile::FilterUdpSourcePortGet, "Returns the source port field of the packet filter.
")
LW_DOC(API::LatencyDistributionMobile::FilterUdpDestinationPortSet, "Sets the destination port field of the packet filter.
")
LW_DOC(API::LatencyDistributionMobile::FilterUdpDestinationPortGet, "Returns the destination port field of the packet filter.
")
LW_DOC(API::LatencyDistributionMobile::DurationSet, "Sets the duration for which the trigger will be active.

Args:
  the duration in nanoseconds
")
LW_DOC(API::LatencyDistributionMobile::DurationGet, "Returns the duration for which the trigger will be active.

Returns:
  the duration in nanoseconds
")
/* The distribution's result getters, its range's two ends and its buckets
 * carry no text. */
LW_DOC(API::LatencyDistributionMobile::FilterGet, "Returns the current installed BPF filter string.

The text is made of the source address and the UDP source and destination
ports of the packet filter.
")
LW_DOC(API::LatencyDistributionMobile::ResultClear, "Resets the counter values to zero.

The results read before keep their values until they are refreshed; the
next ResultGet reads the counters after the reset.
")
LW_DOC(API::LatencyDistributionMobile::RangeSet, "Configures the range for which the Latency Distribution will measure the latency and create a distribution.

Default value: [0, 1s[

From version 1.8.24 on the range has nanosecond resolution; before, it had
microsecond resolution.

Parameters:
  minimum: the lower end of the range, in nanoseconds
  maximum: the upper end of the range, in nanoseconds
")
LW_DOC(API::LatencyDistributionMobile::RangeGet, "Returns the current configured range for the latency distribution.

Returns:
  Int64Pair: first the minimum, second the maximum, in nanoseconds
")
