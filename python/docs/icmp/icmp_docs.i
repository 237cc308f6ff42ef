/* Documentation texts of the ICMP and ICMPv6 protocol objects, their echo
 * sessions and the sessions' statistics. The module puts one line break
 * before and after each text given here. Functions without a text here
 * carry none: the protocols' SessionDestroy, PortGet and ServerGet, and the
 * sessions' GetICMPProtocol and GetICMPv6Protocol. */

/* SessionAdd of the ICMP protocol states its description once for each of
 * its two forms. */
LW_DOC(API::ICMPProtocol::SessionAdd, "
Adds an ICMP echo session on the port and returns it.

The application id (the ICMP identifier of the echo requests) should be
unique across the host. Without an application id a random value is
generated. The session is returned at once.

:param applicationId: int, optional: the application id of the session
:return: :class:`.ICMPEchoSession`

Example

.. code-block:: python

    icmpSession = icmpProtocol.SessionAdd()
    pingSession = icmpProtocol.SessionAdd(4711)

Adds an ICMP echo session on the port and returns it.

The application id (the ICMP identifier of the echo requests) should be
unique across the host. Without an application id a random value is
generated. The session is returned at once.

:param applicationId: int, optional: the application id of the session
:return: :class:`.ICMPEchoSession`

Example

.. code-block:: python

    icmpSession = icmpProtocol.SessionAdd()
    pingSession = icmpProtocol.SessionAdd(4711)
")
LW_DOC(API::ICMPProtocol::SessionGet, "
Returns the ICMP echo sessions of this protocol.

Only the sessions that have a handle on the client side are listed. The
server may run more echo sessions on the port, for example the session of
an outside tool. To have such a session listed, call SessionAdd with that
tool's application id.

:return: :class:`.ICMPEchoSessionList`

Example

.. code-block:: python

    for icmpSession in icmpProtocol.SessionGet():
        print(icmpSession.IdentifierGet())
")

LW_DOC(API::ICMPEchoSession::RemoteAddressSet, "
Sets the destination of the echo requests.

Echo requests are sent to this address, and the echo replies from this
address are counted. An invalid IPv4 address raises ConfigError.

:param ipv4Address: str, the destination IPv4 address

.. versionadded:: 2.3.0

Example

.. code-block:: python

    icmpSession.RemoteAddressSet('10.0.0.1')
")
LW_DOC(API::ICMPEchoSession::RemoteAddressGet, "
Returns the destination of the echo requests.

:return: str, the destination IPv4 address

.. versionadded:: 2.3.0

Example

.. code-block:: python

    print(icmpSession.RemoteAddressGet())
")
LW_DOC(API::ICMPEchoSession::DataSizeSet, "
Sets the payload size of the echo requests, in bytes.

Valid from 0 up to the port's MDL less 42: the Ethernet header (14 bytes),
the IPv4 header (20 bytes) and the ICMP header (8 bytes). Default: 56.
A value out of range raises the server's error.

:param dataSize: int, the payload size in bytes

Example

.. code-block:: python

    icmpSession.DataSizeSet(1000)
")
LW_DOC(API::ICMPEchoSession::DataSizeGet, "
Returns the payload size of the echo requests, in bytes. Default: 56.

:return: int

Example

.. code-block:: python

    print(icmpSession.DataSizeGet())
")
LW_DOC(API::ICMPEchoSession::TtlSet, "
Sets the TTL (time to live) of the echo packets.

The value applies to the echo requests and echo replies of this session
only. Valid from 0 to 255. Default: 255. A value out of range raises the
server's error.

:param ttl: int, the time to live

.. versionadded:: 1.8.18

Example

.. code-block:: python

    icmpSession.TtlSet(64)
")
LW_DOC(API::ICMPEchoSession::TtlGet, "
Returns the TTL (time to live) of the echo packets. Default: 255.

:return: int

.. versionadded:: 1.8.18

Example

.. code-block:: python

    print(icmpSession.TtlGet())
")
LW_DOC(API::ICMPEchoSession::TypeOfServiceSet, "
Sets the type of service byte of the echo packets.

Valid from 0 to 255; the value is written unchanged into the type of
service byte of the IP header. Allowed only before the port is started;
afterwards the server refuses it.

:param value: int, the type of service byte

.. versionadded:: 2.5.0

Example

.. code-block:: python

    icmpSession.TypeOfServiceSet(0x10)
")
LW_DOC(API::ICMPEchoSession::TypeOfServiceGet, "
Returns the type of service byte of the echo packets. Default: 0.

:return: int

.. versionadded:: 2.5.0

Example

.. code-block:: python

    print(icmpSession.TypeOfServiceGet())
")
LW_DOC(API::ICMPEchoSession::IdentifierGet, "
Returns the application id of the session.

The application id was either generated or given to
ICMPProtocol.SessionAdd.

:return: int

Example

.. code-block:: python

    print(icmpSession.IdentifierGet())
")
LW_DOC(API::ICMPEchoSession::EchoRequestSend, "
Sends one echo request.

Returns once the request is sent, without waiting for the echo reply. The
destination must be set first (RemoteAddressSet).

Example

.. code-block:: python

    icmpSession.RemoteAddressSet('10.0.0.1')
    icmpSession.EchoRequestSend()
")
LW_DOC(API::ICMPEchoSession::EchoLoopStart, "
Starts the echo loop.

The loop sends echo requests at the loop interval (EchoLoopIntervalSet),
as many as the loop count (EchoLoopCountSet). Returns once the loop runs.
The destination must be set first (RemoteAddressSet).

Example

.. code-block:: python

    icmpSession.RemoteAddressSet('10.0.0.1')
    icmpSession.EchoLoopStart()
")
LW_DOC(API::ICMPEchoSession::EchoLoopStop, "
Stops the echo loop. Raises no error when no loop runs.

Example

.. code-block:: python

    icmpSession.EchoLoopStop()
")
LW_DOC(API::ICMPEchoSession::EchoLoopIntervalSet, "
Sets the time between two echo requests of the loop, in nanoseconds.
Default: one second.

:param loopInterval: int, the interval in nanoseconds

Example

.. code-block:: python

    icmpSession.EchoLoopIntervalSet(500000000)
")
LW_DOC(API::ICMPEchoSession::EchoLoopIntervalGet, "
Returns the time between two echo requests of the loop.

The value is always in nanoseconds; it carries no unit.

:return: int, nanoseconds

Example

.. code-block:: python

    print(icmpSession.EchoLoopIntervalGet())
")
LW_DOC(API::ICMPEchoSession::EchoLoopCountSet, "
Sets the number of echo requests of the loop. Default: without limit.

:param packetCount: int, the number of echo requests

.. versionadded:: 1.8.18

Example

.. code-block:: python

    icmpSession.EchoLoopCountSet(10)
")
LW_DOC(API::ICMPEchoSession::EchoLoopCountGet, "
Returns the number of echo requests of the loop.

:return: int

.. versionadded:: 1.8.18

Example

.. code-block:: python

    print(icmpSession.EchoLoopCountGet())
")
LW_DOC(API::ICMPEchoSession::EchoStatsClear, "
Clears the echo counters of the session.

.. deprecated:: 2.3.0
   Destroy the session and create a new one instead.
")
LW_DOC(API::ICMPEchoSession::SessionInfoGet, "
Returns the statistics of the session.

:return: :class:`.ICMPEchoSessionInfo`

.. versionadded:: 2.3.0

Example

.. code-block:: python

    print(icmpSession.SessionInfoGet().TxEchoRequestsGet())
")

/* The statistics texts, shared by the ICMP and the ICMPv6 statistics. */
%define LW_ECHO_INFO_DOCS(Info)
LW_DOC(API::Info::TxEchoRequestsGet, "
Returns the ICMP Echo requests which were transmitted for the session.

:return: int
")
LW_DOC(API::Info::TxEchoRepliesGet, "
Returns the ICMP Echo replies which were transmitted for the session.

:return: int
")
LW_DOC(API::Info::RxEchoRequestsGet, "
Returns the ICMP Echo requests which were received for the session.

:return: int
")
LW_DOC(API::Info::RxEchoRepliesGet, "
Returns the ICMP Echo replies which were received for the session.

:return: int
")
LW_DOC(API::Info::RefreshTimestampGet, "
Gets the timestamp on the server of when the session info was refreshed.

:return: int, nanoseconds
")
%enddef

LW_ECHO_INFO_DOCS(ICMPEchoSessionInfo)

LW_DOC(API::ICMPv6Protocol::SessionAdd, "
Adds an ICMPv6 echo session on the port and returns it.

The application id (the identifier of the echo requests) should be unique
across the host. Without an application id a random value is used.

An echo session that an outside tool (such as ping6) runs on the port is
listed only after SessionAdd with that tool's application id.

:param applicationId: int, optional: the application id of the session
:return: :class:`.ICMPv6EchoSession`

Example

.. code-block:: python

    icmpv6Session = icmpv6Protocol.SessionAdd()
")
LW_DOC(API::ICMPv6Protocol::SessionGet, "
Returns the ICMPv6 echo sessions of this protocol.

Only the sessions created through this client are listed, not every
session the server runs.

:return: :class:`.ICMPv6EchoSessionList`

Example

.. code-block:: python

    for icmpv6Session in icmpv6Protocol.SessionGet():
        print(icmpv6Session.IdentifierGet())
")

LW_DOC(API::ICMPv6EchoSession::RemoteAddressSet, "
Sets the remote address of the session.

The echo requests are sent to this address, and the echo replies come
from it. A text that is no IPv6 address raises ConfigError.

:param ipv6address: str, the remote IPv6 address

.. versionadded:: 2.3.0

Example

.. code-block:: python

    icmpv6Session.RemoteAddressSet('2001:db8::1')
")
LW_DOC(API::ICMPv6EchoSession::RemoteAddressGet, "
Returns the remote address of the session.

:return: str, the remote IPv6 address

.. versionadded:: 2.3.0

Example

.. code-block:: python

    print(icmpv6Session.RemoteAddressGet())
")
LW_DOC(API::ICMPv6EchoSession::DataSizeSet, "
Sets the payload size of the echo requests, in bytes.

The valid range is 0 to the port's MDL (LoadweaverPort.MDLGet) minus 62:
the Ethernet header (14 bytes), the IPv6 header (40 bytes) and the ICMPv6
header (8 bytes). Default: 56. The server rejects a value out of range.

:param datasize: int, the payload size in bytes

Example

.. code-block:: python

    icmpv6Session.DataSizeSet(1000)
")
LW_DOC(API::ICMPv6EchoSession::DataSizeGet, "
Returns the payload size of the echo requests, in bytes. Default: 56.

:return: int

Example

.. code-block:: python

    print(icmpv6Session.DataSizeGet())
")
LW_DOC(API::ICMPv6EchoSession::IdentifierGet, "
Returns the identifier of the echo requests (the application id).

:return: int

Example

.. code-block:: python

    print(icmpv6Session.IdentifierGet())
")
LW_DOC(API::ICMPv6EchoSession::EchoRequestSend, "
Sends one echo request.

Returns once the server has taken the request, without waiting for an echo
reply. Without a destination, or with a destination that cannot be
reached, the server reports an error.

Example

.. code-block:: python

    icmpv6Session.RemoteAddressSet('2001:db8::1')
    icmpv6Session.EchoRequestSend()
")
LW_DOC(API::ICMPv6EchoSession::EchoStatisticsClear, "
Clears the echo counters of the session.

.. deprecated:: 2.3.0
   Destroying the session and creating a new one is recommended.
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopIntervalSet, "
Sets the interval between the echo requests of the loop, in nanoseconds.
Default: 1 s.

:param loopInterval: int, the interval in nanoseconds

Example

.. code-block:: python

    icmpv6Session.EchoLoopIntervalSet(500000000)
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopIntervalGet, "
Returns the interval between the echo requests of the loop, always in
nanoseconds.

:return: int, nanoseconds

Example

.. code-block:: python

    print(icmpv6Session.EchoLoopIntervalGet())
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopCountSet, "
Sets the number of echo requests of the loop. Default: infinite.

:param packetcount: int, the number of echo requests

.. versionadded:: 1.8.18

Example

.. code-block:: python

    icmpv6Session.EchoLoopCountSet(10)
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopCountGet, "
Returns the number of echo requests of the loop.

:return: int

.. versionadded:: 1.8.18

Example

.. code-block:: python

    print(icmpv6Session.EchoLoopCountGet())
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopStart, "
Starts the echo loop.

Returns once the loop runs on the server. Without a destination, or with a
destination that cannot be reached, the server reports an error.

Example

.. code-block:: python

    icmpv6Session.RemoteAddressSet('2001:db8::1')
    icmpv6Session.EchoLoopStart()
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopStop, "
Stops the echo loop. Raises nothing when no loop runs.

Example

.. code-block:: python

    icmpv6Session.EchoLoopStop()
")
LW_DOC(API::ICMPv6EchoSession::HopLimitSet, "
Sets the hop limit of the echo packets. The largest legal value is 255.

:param hopLimit: int, the hop limit

Example

.. code-block:: python

    icmpv6Session.HopLimitSet(64)
")
LW_DOC(API::ICMPv6EchoSession::HopLimitGet, "
Returns the hop limit of the echo packets.

:return: int

Example

.. code-block:: python

    print(icmpv6Session.HopLimitGet())
")
LW_DOC(API::ICMPv6EchoSession::TrafficClassSet, "
Sets the traffic class byte of the echo packets.

Valid from 0 to 255; the value is used as the traffic class byte of the IP
layer without further coding. Allowed only while the port is not started;
otherwise the server reports an error.

:param trafficClass: int, the traffic class byte

.. versionadded:: 2.5.0

Example

.. code-block:: python

    icmpv6Session.TrafficClassSet(0x10)
")
LW_DOC(API::ICMPv6EchoSession::TrafficClassGet, "
Returns the traffic class byte of the echo packets. Default: 0.

:return: int

.. versionadded:: 2.5.0

Example

.. code-block:: python

    print(icmpv6Session.TrafficClassGet())
")
LW_DOC(API::ICMPv6EchoSession::SessionInfoGet, "
Returns the statistics of the session.

:return: :class:`.ICMPv6EchoSessionInfo`

.. versionadded:: 2.3.0

Example

.. code-block:: python

    print(icmpv6Session.SessionInfoGet().TxEchoRequestsGet())
")

LW_ECHO_INFO_DOCS(ICMPv6EchoSessionInfo)
