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
LW_DOC(API::LatencyDistributionMobile::ResultGet, "Returns the current result counters.
")
LW_DOC(API::LatencyDistributionMobile::ResultHistoryGet, "Returns the current History counters.
")
LW_DOC(API::LatencyDistributionMobile::ResultClear, "Resets the counters on the device.

The results read before keep their values until they are read again.
")
LW_DOC(API::LatencyDistributionMobile::RangeSet, "Sets the range of the distribution, minimum and maximum in nanoseconds.
")
LW_DOC(API::LatencyDistributionMobile::RangeGet, "Returns the range of the distribution (minimum, maximum) in nanoseconds.

Returns:
  Int64Pair
")
LW_DOC(API::LatencyDistributionMobile::RangeMinimumGet, "Returns the lower end of the range, in nanoseconds.
")
LW_DOC(API::LatencyDistributionMobile::RangeMaximumGet, "Returns the upper end of the range, in nanoseconds.
")
LW_DOC(API::LatencyDistributionMobile::BucketWidthGet, "Returns the width of one bucket, in nanoseconds.
")
LW_DOC(API::LatencyDistributionMobile::BucketCountGet, "Returns the number of buckets.
")
