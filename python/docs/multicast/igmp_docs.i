/* Documentation texts of the IGMP classes. Blank texts and the layout of the
 * examples (leading breaks, the tab before a code line, the trailing breaks)
 * are part of the texts scripts read. The module puts one line break before
 * and after each text given here. */

LW_DOC(API::IGMPProtocol::ProtocolInfoGet, "
Returns the ProtocolInfo object that contains various stats on the IGMPProtocol

:return: :class:`.IGMPProtocolInfo`

Example

.. code-block:: python
   :emphasize-lines: 1
        protocolInfo = icmpProtocol.ProtocolInfoGet()

")
LW_DOC(API::IGMPProtocol::SessionV1Add, "
Adding a IGMPv1 Session.

:return: :class:`IGMPv1MemberSession`

Example

.. code-block:: python
   :emphasize-lines: 1

\tsessionv1 = icmpProtocol.SessionV1Add('235.0.0.1')

")
LW_DOC(API::IGMPProtocol::SessionV2Add, "
Adding a IGMPv2 Session.

:return: :class:`IGMPv2MemberSession`

Example

.. code-block:: python
   :emphasize-lines: 1

\tsessionv2 = icmpProtocol.SessionV2Add('235.0.0.1')

")
LW_DOC(API::IGMPProtocol::SessionV3Add, "
Adding a IVMPv3 Session.

:return: :class:`IGMPv3MemberSession`

Example

.. code-block:: python
   :emphasize-lines: 1

\tsessionv3 = icmpProtocol.SessionV3Add('235.0.0.1')


")
LW_DOC(API::IGMPMemberSessionInfo::RxGet, "
Returns the number of IGMP messages received by this session.

:return: number of IGMP messages received by this session

Example

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.RxGet())


")
LW_DOC(API::IGMPMemberSessionInfo::RxQueriesGet, "
Returns the number of received IGMP queries by this session.

:return: Number of IGMP v1 queries received

Example

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.RxQueriesGet())


")
LW_DOC(API::IGMPMemberSessionInfo::RxVersion1ReportsGet, "
Returns the number of received IGMP V1 reports by this session.

:return: Number of IGMP v1 reports received

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.RxVersion1ReportsGet())


")
LW_DOC(API::IGMPMemberSessionInfo::RxVersion2ReportsGet, "
Returns the number of received IGMP V2 reports by this session.

:return: Number of IGMP v2 reports received

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.RxVersion2ReportsGet())

")
LW_DOC(API::IGMPMemberSessionInfo::TxGet, "
Returns the number of IGMP messages transmitted by this session.

:return: Number of IGMP messages transmitted

Example

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.TxGet())


")
LW_DOC(API::IGMPMemberSessionInfo::TxVersion1ReportsGet, "
Returns the number of transmitted IGMP V1 reports by this session.

:return: Number of IGMP v1 reports transmitted

Example

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.TxVersion1ReportsGet())


")
LW_DOC(API::IGMPMemberSessionInfo::TxVersion2ReportsGet, "
Returns the number of transmitted IGMP V2 reports by this session.

:return: Number of IGMP v2 reports transmitted

Example

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.TxVersion2ReportsGet())


")
LW_DOC(API::IGMPMemberSessionInfo::TxVersion2LeavesGet, "
Returns the number of transmitted IGMP V2 leaves by this session.

:return: Number of IGMP v2 leaves transmitted

Example

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.TxVersion2LeavesGet())


")
LW_DOC(API::IGMPMemberSessionInfo::TxVersion3ReportsGet, "
Returns the number of transmitted IGMP V3 reports by this session.

:return: Number of IGMP v3 reports transmitted

Example

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.TxVersion3ReportsGet())


")
LW_DOC(API::IGMPMemberSessionInfo::RefreshTimestampGet, "
Returns the timestamp when the counters of this object where last refreshed.

:return: RefreshTimestamp in nanoseconds

Example

.. code-block:: python
   :emphasize-lines: 1

\tprint(igmpMemberSessionInfo.RefreshTimestampGet())


")
LW_DOC(API::IGMPProtocolInfo::RefreshTimestampGet, "


")
LW_DOC(API::IGMPv1MemberSession::Join, "
")
LW_DOC(API::IGMPv1MemberSession::Leave, "
")
LW_DOC(API::IGMPv2MemberSession::Join, "
")
LW_DOC(API::IGMPv2MemberSession::Leave, "
")
LW_DOC(API::IGMPv3MemberSession::MulticastListen, "
")
LW_DOC(API::IGMPv3MemberSession::SourceFilterModeGet, "
")
LW_DOC(API::IGMPv3MemberSession::SourceListGet, "
")
