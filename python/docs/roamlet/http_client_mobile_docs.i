/* Documentation texts of a Roamlet's HTTP client. */

LW_DOC(API::HTTPClientMobile::RequestDurationSet, "Method which will configure a page to send out an HTTP Request to transmit data
for the given duration.

Parameters:
  requestDuration: how long data is requested, in nanoseconds
")
LW_DOC(API::HTTPClientMobile::RequestDurationGet, "Method which will return the configured HTTP Request duration.

Returns:
  int: nanoseconds, 0 until set
")
LW_DOC(API::HTTPClientMobile::LocalPortSet, "Configure the TCP port for the client to use.

Valid range: 1-65535

Parameters:
  port: the local TCP port
")
LW_DOC(API::HTTPClientMobile::LocalPortGet, "Returns the TCP the HTTPClientMobile will use to send its HTTPRequest.
")
LW_DOC(API::HTTPClientMobile::RemoteAddressSet, "Configure the destination address.

Parameters:
  address: an IPv4 or IPv6 address (no name is resolved)
")
LW_DOC(API::HTTPClientMobile::RemoteAddressGet, "Return the configured destination address.
")
LW_DOC(API::HTTPClientMobile::RemotePortSet, "Configure the TCP port which the client will use as destination port.

Valid range: 1-65535

Parameters:
  port: the remote TCP port
")
LW_DOC(API::HTTPClientMobile::RemotePortGet, "Returns the configured destination port.
")
LW_DOC(API::HTTPClientMobile::RequestInitialTimeToWaitGet, "Returns the initial time to wait before a scheduled Request starts.

Returns:
  int: nanoseconds, 0 by default
")
LW_DOC(API::HTTPClientMobile::RequestInitialTimeToWaitSet, "Sets the initial time to wait before really requesting a page (for a scheduled
request).

Parameters:
  timetowait: nanoseconds, 0 by default
")
/* One function for both forms, so its text is given once per form. */
LW_DOC(API::HTTPClientMobile::HttpMethodSet, "Configures the HTTPRequest method to be used.

Supported methods: Get (the default, a download) and Put (an upload).

Parameters:
  method: an HTTPRequestMethod value

Configures the HTTPRequest method to be used.

Supported methods: Get (the default, a download) and Put (an upload).

Parameters:
  method: the method's name as text, in any case (for example 'put')
")
LW_DOC(API::HTTPClientMobile::HttpMethodGet, "Returns the used HTTPRequest method.

Returns:
  HTTPRequestMethod: Get by default
")
LW_DOC(API::HTTPClientMobile::RequestRateLimitSet, "Method which will limit the rate of the HTTP traffic to a certain amount..

Parameters:
  ratelimit: bytes per second; 0 disables the limit
")
LW_DOC(API::HTTPClientMobile::RequestRateLimitGet, "Method which will return the configured rate-limit of the HTTP traffic.

Returns:
  int: bytes per second, 0 for no limit
")
LW_DOC(API::HTTPClientMobile::RestartIsEnabled, "Method which will return whether or not the HTTP Client will restart the
session when a connection fails.

Added in version 2.10.0.
")
LW_DOC(API::HTTPClientMobile::RestartEnable, "Let the HTTP Client try to restart the session when a connection fails.

The identifier of each new connection is the server-client identifier
with the connection attempt's number appended.

Added in version 2.10.0.

Parameters:
  enable: True or False
")
LW_DOC(API::HTTPClientMobile::ClientIdGet, "Returns the unique client ID.
")
LW_DOC(API::HTTPClientMobile::ServerIdGet, "Returns the unique Loadweaver Server ID.
")
LW_DOC(API::HTTPClientMobile::ServerClientIdGet, "This method returns the combination of the server Id (aka Loadweaver Server Id)
and the client Id, the key under which an HTTP server knows this client.
")
LW_DOC(API::HTTPClientMobile::TypeOfServiceSet, "Configures the 'Type Of Service' or 'Traffic Class' used at the IP layer.

Added in version 2.5.0.

Parameters:
  tos: 0 to 255, the byte used at the IP layer
")
LW_DOC(API::HTTPClientMobile::TypeOfServiceGet, "Retrieves the 'Type Of Service' or 'Traffic Class' configuration of the IP
layer.

Added in version 2.5.0.

Returns:
  int: 0 by default
")
