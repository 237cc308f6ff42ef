/* Documentation texts of the network-information monitor, its history and
 * its samples. */

LW_DOC(API::NetworkInfoMonitor::ResultHistoryGet, "Returns the result history of the network monitor.
")

LW_DOC(API::NetworkInfoMonitorResultHistory::RefreshTimestampGet, "Time in nanoseconds when the data was last retrieved
")
LW_DOC(API::NetworkInfoMonitorResultHistory::IntervalLengthGet, "Returns the number of collected interval snapshots.
")
LW_DOC(API::NetworkInfoMonitorResultHistory::IntervalGet, "Returns the collected intervals, oldest first.
")
LW_DOC(API::NetworkInfoMonitorResultHistory::IntervalGetByIndex, "Returns the interval snapshot at the index (0 is the oldest).

Raises:
  ConfigError when the index is out of range.
")
LW_DOC(API::NetworkInfoMonitorResultHistory::IntervalGetByTime, "Returns the interval snapshot of that timestamp.

The timestamp is in nanoseconds, a whole number of seconds.

Raises:
  ConfigError when no snapshot has it.
")
LW_DOC(API::NetworkInfoMonitorResultHistory::IntervalLatestGet, "Return the last interval snapshot created
")
LW_DOC(API::NetworkInfoMonitorResultHistory::SamplingIntervalDurationGet, "Returns the duration of one result interval, in nanoseconds.
")
LW_DOC(API::NetworkInfoMonitorResultHistory::SamplingIntervalDurationSet, "Sets the duration of one result interval, in nanoseconds (default 1 second).

The collected snapshots are removed.
")
LW_DOC(API::NetworkInfoMonitorResultHistory::Clear, "Clears all results of the monitor
")

LW_DOC(API::NetworkInfoMonitorResultData::TimestampGet, "Time in nanoseconds when the data was retrieved
")
LW_DOC(API::NetworkInfoMonitorResultData::IntervalDurationGet, "Duration in nanoseconds of the interval
")
LW_DOC(API::NetworkInfoMonitorResultData::InterfaceGet, "Returns a list of network interfaces available on the device
")
