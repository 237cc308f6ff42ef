/* Documentation texts of the Roamlet, its device and network information
 * and its network interfaces. */

LW_DOC(API::Roamlet::DeviceInfoGet, "Returns the device information of the Roamlet.

Added in version 2.6.0.

Returns:
  DeviceInfo
")
LW_DOC(API::Roamlet::CapabilityListGet, "Returns the capabilities of the Roamlet.

Added in version 2.6.0.

Returns:
  CapabilityList
")
LW_DOC(API::Roamlet::CapabilityGetByName, "Returns the capability of that name.

Added in version 2.6.0.

Raises:
  ConfigError (UnsupportedConfig) when the capability is not supported.
")
LW_DOC(API::Roamlet::CapabilityIsSupported, "Returns whether the capability of that name is supported.

Added in version 2.6.0.
")
LW_DOC(API::Roamlet::Prepare, "Prepares the device.
")
LW_DOC(API::Roamlet::PrepareAsync, "Asynchronous prepare.
")
LW_DOC(API::Roamlet::Start, "Start.
")
LW_DOC(API::Roamlet::StartAsync, "Starts without waiting for confirmation.
")
LW_DOC(API::Roamlet::Stop, "Signals the Roamlet to stop the scenario.
")
LW_DOC(API::Roamlet::StopAsync, "Signals the stop without waiting for confirmation.
")
LW_DOC(API::Roamlet::ResultGet, "Requests the results and waits for the reply.

After an earlier asynchronous request it sends no new request and waits
for that reply.
")
LW_DOC(API::Roamlet::ResultAsyncGet, "Requests the results without waiting for the reply.
")
LW_DOC(API::Roamlet::ResultClear, "Clears the result list on the device.
")
LW_DOC(API::Roamlet::StatusGet, "Returns the device status, one of the DeviceStatus_ constants.
")
LW_DOC(API::Roamlet::LogGet, "Returns the device log messages as one text.
")
LW_DOC(API::Roamlet::LogClear, "Clears the log messages on the device.
")
LW_DOC(API::Roamlet::LogLevelGet, "Returns the log level on the Roamlet, one of the LogLevel_ constants.
")
LW_DOC(API::Roamlet::LogLevelSet, "Sets the log level on the Roamlet.

Accepted levels are DEBUG, INFO, WARNING, ERROR, CRITICAL.
")
LW_DOC(API::Roamlet::Lock, "True locks, False unlocks the device for exclusive access.
")
LW_DOC(API::Roamlet::LockGet, "Returns whether the device is locked.
")
LW_DOC(API::Roamlet::LockIsOwner, "Returns True when this client holds the lock.
")
LW_DOC(API::Roamlet::LockOwnerGet, "Returns the name of the current lock owner.
")
LW_DOC(API::Roamlet::LockTry, "Tries to lock the Roamlet.

Parameters:
  lock: whether to lock
  expected_state: the state the device is in now

Returns:
  True when the operation succeeded, False when it failed
")
LW_DOC(API::Roamlet::HeartbeatIntervalGet, "Returns the heartbeat interval in nanoseconds; default 1 second.
")
LW_DOC(API::Roamlet::HeartbeatIntervalSet, "Sets the heartbeat interval in nanoseconds.

A value below the lowest interval the device supports sets that lowest
value.
")
LW_DOC(API::Roamlet::HeartbeatMaxFailcountGet, "Returns the number of heartbeats that may fail before the Roamlet considers the communication broken.
")
LW_DOC(API::Roamlet::HeartbeatMaxFailcountSet, "Sets the number of heartbeats that may fail before the Roamlet considers the communication broken.
")
LW_DOC(API::Roamlet::HeartbeatCountGet, "Returns the number of heartbeats performed by the device.
")
LW_DOC(API::Roamlet::HeartbeatTimestampLastGet, "Returns the time stamp of the last received heartbeat.
")
LW_DOC(API::Roamlet::ScenarioHeartbeatIntervalGet, "Returns the heartbeat interval used while a scenario runs, in nanoseconds.

Default 10 seconds; a large value means disabled.
")
LW_DOC(API::Roamlet::ScenarioHeartbeatIntervalSet, "Sets the heartbeat interval used while a scenario runs, in nanoseconds.

Allowed range 0 (disabled, default) to 86400000000000 (1 day); below a
device's minimum the supported value is taken, above 1 day 1 day is used.
The largest signed 64-bit value, 9223372036854775807, disables heartbeats
during scenarios; from version 2.22.0 on it is an ordinary value.
")
LW_DOC(API::Roamlet::AppVersionGet, "Returns the app version.
")
LW_DOC(API::DeviceInfo::TypeGet, "Returns the type of device, a model name such as a phone or tablet model.
")
LW_DOC(API::DeviceInfo::OsTypeGet, "Returns a DeviceOsType.
")
LW_DOC(API::DeviceInfo::OsVersionGet, "Returns the OS version.
")
LW_DOC(API::DeviceInfo::BatteryLevelGet, "Returns the device's battery level.
")
LW_DOC(API::DeviceInfo::GivenNameGet, "Returns the user-provided device name.
")
LW_DOC(API::DeviceInfo::NetworkInfoGet, "Returns the object with all the network information of the Roamlet.

Returns:
  NetworkInfo
")
LW_DOC(API::DeviceInfo::NetworkInfoMonitorAdd, "Creates a monitor to be used during a scenario.

A monitor collects information about the network interfaces with the
usual history objects.

Returns:
  NetworkInfoMonitor
")
LW_DOC(API::DeviceInfo::NetworkInfoMonitorGet, "Returns the created monitors.

Returns:
  NetworkInfoMonitorList
")
LW_DOC(API::DeviceInfo::NetworkInfoMonitorRemove, "Removes the given monitor.
")
LW_DOC(API::NetworkInfo::SSIDGet, "Returns the first SSID found on the device.

When the device has more than one connected wireless interface, one of
them is shown; the others through InterfaceGet.
")
LW_DOC(API::NetworkInfo::BSSIDGet, "Returns the first BSSID found on the device.

When the device has more than one connected wireless interface, one of
them is shown; the others through InterfaceGet.
")
LW_DOC(API::NetworkInfo::IPv4Get, "Returns the IPv4 address of the device.

For the address of one particular interface use InterfaceGet.
")
LW_DOC(API::NetworkInfo::IPv6LinkLocalGet, "Convenience list of the IPv6 link-local addresses.

InterfaceGet gives them per interface.

Returns:
  StringList
")
LW_DOC(API::NetworkInfo::IPv6GlobalGet, "Returns the list of the IPv6 global addresses.

Returns:
  StringList
")
LW_DOC(API::NetworkInfo::InterfaceGet, "Returns every interface detected on the device; there are more than one would expect.

Returns:
  NetworkInterfaceList
")
LW_DOC(API::NetworkInterface::TypeGet, "Returns the type of the interface, for example to tell Wi-Fi interfaces from others.
")
LW_DOC(API::NetworkInterface::NameGet, "Returns the name of the interface.
")
LW_DOC(API::NetworkInterface::DisplayNameGet, "Returns the display name of the interface.
")
LW_DOC(API::NetworkInterface::MacGet, "Returns the MAC address.

Where the platform does not allow reading it (iOS), the device reports a
fake address.
")
LW_DOC(API::NetworkInterface::IPv4Get, "Returns the IPv4 addresses of the interface.
")
LW_DOC(API::NetworkInterface::IPv6LinkLocalGet, "Returns the link-local IPv6 addresses.
")
LW_DOC(API::NetworkInterface::IPv6GlobalGet, "Returns the global IPv6 addresses.
")
LW_DOC(API::NetworkInterface::WiFiSsidGet, "Returns the SSID of the current Wi-Fi connection.

An empty text when the interface is not Wi-Fi or not connected.
")
LW_DOC(API::NetworkInterface::WiFiBssidGet, "Returns the BSSID of the current Wi-Fi connection in colon-delimited form.

An empty text when not Wi-Fi or not connected.
")
LW_DOC(API::NetworkInterface::WiFiRssiGet, "Returns the RSSI in dBm; -127 when not Wi-Fi or not connected.
")
LW_DOC(API::NetworkInterface::WiFiTxRateGet, "Returns the announced maximum transmit speed in bits/s; -1 when not Wi-Fi or not connected.
")
LW_DOC(API::NetworkInterface::WiFiRxRateGet, "Returns the announced maximum receive speed in bits/s; -1 when not Wi-Fi or not connected.
")
LW_DOC(API::NetworkInterface::WiFiChannelGet, "Returns the channel of the current Wi-Fi connection; -1 when not Wi-Fi or not connected.
")
LW_DOC(API::NetworkInterface::SpeedGet, "Returns the announced maximum speed in bits/s.

-1 when the interface is down or has no link speed; for a Wi-Fi interface
with an active connection, the transmit speed of WiFiTxRateGet.
")

/* The Roamlet's traffic families: only the latency distributions' add and
 * list carry texts; the other families' functions have none. */
LW_DOC(API::Roamlet::RxLatencyDistributionAdd, "Adds a latency distribution analyser to the Roamlet.

The analyser counts from the moment it is created: reset its counters
(ResultClear) once the filter is set and the test is initialized.

Added in version 2.12.16.

Returns:
  LatencyDistributionMobile
")
LW_DOC(API::Roamlet::RxLatencyDistributionGet, "Returns the latency distribution analysers of the Roamlet.

Added in version 2.12.16.

Returns:
  LatencyDistributionMobileList
")
