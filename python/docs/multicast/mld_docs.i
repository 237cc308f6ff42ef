/* Documentation texts of the MLD classes, kept as scripts read them (see
 * igmp_docs.i: the module puts one line break before and after each text
 * given here). */

LW_DOC(API::MLDProtocol::ProtocolInfoGet, "
:return: :class:`.MLDProtocolInfo`
")
LW_DOC(API::MLDProtocol::SessionV1Add, "
Create a MLDv1 session.

:return: :class:`.MLDv1MulticastListenerSession`

Example

")
LW_DOC(API::MLDProtocol::SessionV2Add, "
Create a MLDv2 session.

:return: :class:`MLDv2MulticastListenerSession`

Example

.. code-block:: python
   :emphasize-lines: 3

   from loadweaverll.loadweaver import Loadweaver
   server = Loadweaver.ServerAdd('traffic-server.example')
   # TODO

")
LW_DOC(API::MLDMulticastListenerSessionInfo::RxGet, "
Returns the number of received MLD messages by this session.

:return: Number of MLD messages received

Example

.. code-block:: python
   :emphasize-lines: 3

   from loadweaverll.loadweaver import Loadweaver
   server = Loadweaver.ServerAdd('traffic-server.example')
   # TODO

")
LW_DOC(API::MLDMulticastListenerSessionInfo::RxListenerQueriesGet, "
Returns the number of received MLD queries by this session.

:return: Number of MLD v1 queries received

Example

.. code-block:: python
   :emphasize-lines: 3

   from loadweaverll.loadweaver import Loadweaver
   server = Loadweaver.ServerAdd('traffic-server.example')
   # TODO

")
LW_DOC(API::MLDMulticastListenerSessionInfo::RxVersion1ListenerReportsGet, "
Returns the number of received MLD v1 Listener reports by this session.

:return:  Number of MLD v1 Listener reports received

Example

.. code-block:: python
   :emphasize-lines: 3

   from loadweaverll.loadweaver import Loadweaver
   server = Loadweaver.ServerAdd('traffic-server.example')
   # TODO

")
LW_DOC(API::MLDMulticastListenerSessionInfo::TxGet, "
Returns the number of transmitted MLD messages by this session.

:return: Number of MLD messages Transmitted

Example

.. code-block:: python
   :emphasize-lines: 3

   from loadweaverll.loadweaver import Loadweaver
   server = Loadweaver.ServerAdd('traffic-server.example')
   # TODO

")
LW_DOC(API::MLDMulticastListenerSessionInfo::TxVersion1ListenerReportsGet, "
Returns the number of transmitted MLD V1 reports by this session.

:return: Number of transmitted MLD v1 reports

Example

.. code-block:: python
   :emphasize-lines: 3

   from loadweaverll.loadweaver import Loadweaver
   server = Loadweaver.ServerAdd('traffic-server.example')
   # TODO

")
LW_DOC(API::MLDMulticastListenerSessionInfo::TxVersion1ListenerDonesGet, "
Returns the number of transmitted MLD V1 Listener dones by this session.

:return:  Number of transmitted MLD v1 Listener dones

Example

.. code-block:: python
   :emphasize-lines: 3

   from loadweaverll.loadweaver import Loadweaver
   server = Loadweaver.ServerAdd('traffic-server.example')
   # TODO

")
LW_DOC(API::MLDMulticastListenerSessionInfo::TxVersion2ListenerReportsGet, "
Returns the number of transmitted MLD V2 Listener reports by this session.

:return: Number of transmitted MLD v2 Listener reports

Example

.. code-block:: python
   :emphasize-lines: 3

   from loadweaverll.loadweaver import Loadweaver
   server = Loadweaver.ServerAdd('traffic-server.example')
   # TODO

")
LW_DOC(API::MLDMulticastListenerSessionInfo::RefreshTimestampGet, "
Retuns the timestamp when the info was last refreshed.

:return: RefreshTimestamp in nanoseconds

Example

.. code-block:: python
   :emphasize-lines: 3

   from loadweaverll.loadweaver import Loadweaver
   server = Loadweaver.ServerAdd('traffic-server.example')
   # TODO

")
LW_DOC(API::MLDProtocolInfo::RefreshTimestampGet, "

")
LW_DOC(API::MLDv1MulticastListenerSession::ListeningStart, "

")
LW_DOC(API::MLDv1MulticastListenerSession::ListeningStop, "

")
LW_DOC(API::MLDv2MulticastListenerSession::MulticastListen, "

")
LW_DOC(API::MLDv2MulticastListenerSession::SourceFilterModeGet, "

")
LW_DOC(API::MLDv2IPMulticastListen::SourceFilterSet, "

")
LW_DOC(API::MLDv2IPMulticastListen::SourceFilterGet, "

")
LW_DOC(API::MLDv2IPMulticastListen::MulticastSourcesSet, "

")
LW_DOC(API::MLDv2IPMulticastListen::MulticastSourcesGet, "

")
LW_DOC(API::MLDv2MulticastListenerSession::SourceListGet, "
")
