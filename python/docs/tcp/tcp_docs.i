/* Documentation texts of the TCP session information (HTTPSessionInfo's
 * TcpSessionInfoGet has its text with the HTTP ones). */

LW_DOC(API::TCPSessionInfo::ConnectionStateGet, "
Returns the current TCP connection state.

:return: :class:`TCPConnectionState`

Example
-------

.. code-block:: python

    print(tcpSessionInfo.ConnectionStateGet())
")
LW_DOC(API::TCPSessionInfo::CongestionAvoidanceAlgorithmGet, "
Returns the congestion avoidance algorithm used in this TCP session.

:return: CongestionAvoidanceAlgorithm

Possible values are:

* None
* NewReno
* NewRenoWithCubic
* Sack
* SackWithCubic

Example
-------

.. code-block:: python

    print(tcpSessionInfo.CongestionAvoidanceAlgorithmGet() == TCPCongestionAvoidanceAlgorithm.NewReno)
")
LW_DOC(API::TCPSessionInfo::MaximumSegmentSizeGet, "
Returns the maximum segment size this TCP connection is allowed to use when transmitting data.

:return: the maximum segment size in bytes

Example
-------

.. code-block:: python

    print(tcpSessionInfo.MaximumSegmentSizeGet())
")
LW_DOC(API::TCPSessionInfo::ResultGet, "
Returns the Layer4.Tcp.ResultSnapshot of this session with the current result counters.

The snapshot contains byte counters and time values.

:return: :class:`.TCPResultSnapshot`

Example
-------

.. code-block:: python

    print(tcpSessionInfo.ResultGet().DescriptionGet())
")
LW_DOC(API::TCPSessionInfo::ResultHistoryGet, "
Returns the Layer4.Tcp.ResultHistory for this session.

:return: :class:`.TCPResultHistory`

Example
-------

.. code-block:: python

    print(tcpSessionInfo.ResultHistoryGet().DescriptionGet())
")
