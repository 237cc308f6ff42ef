/* Documentation texts of the DHCPv4 and DHCPv6 clients and their session
 * information. */

LW_DOC(API::DHCPv4Protocol::Perform, "Starts DHCP and returns when it succeeded.

Raises DHCPFailed when no offer arrived in the discover stage or no
acknowledgement in the request stage. After PerformAsync it sends nothing
and reports the outcome of that background perform instead.
")
LW_DOC(API::DHCPv4Protocol::PerformAsync, "Starts DHCP in the background and returns at once.

An error of the background perform is seen by calling Perform. While one
is pending, a further PerformAsync sends nothing.

.. versionadded:: 2.2
")
LW_DOC(API::DHCPv4Protocol::Release, "Releases the lease: the port no longer uses the address (streams may
still send with it).
")
LW_DOC(API::DHCPv4Protocol::ReleaseEnable, "Sets whether the address is released when the port is destroyed; default True.

The server sends the release at that time only when the destination MAC
address is in the port's ARP cache.
")
LW_DOC(API::DHCPv4Protocol::ReleaseIsEnabled, "Returns whether the address is released when the port is destroyed.
")
LW_DOC(API::DHCPv4Protocol::BroadcastFlagEnable, "Sets the broadcast flag of the DHCP messages.

Without the flag the port uses the unicast method of the DHCP standard;
servers before 2.11.2 always used the broadcast method and raise
UnsupportedFeature.

.. versionadded:: 2.11.2
")
LW_DOC(API::DHCPv4Protocol::BroadcastFlagIsEnabled, "Returns the broadcast flag; True on older servers.

.. versionadded:: 2.11.2
")
LW_DOC(API::DHCPv4Protocol::DiscoverInitialTimeoutSet, "Sets the time before the first discover is retransmitted, in nanoseconds.

Later time-outs follow the retransmission policy.

Example:
  dhcp.DiscoverInitialTimeoutSet(2000000000)
")
LW_DOC(API::DHCPv4Protocol::DiscoverInitialTimeoutGet, "Returns the initial discover time-out in nanoseconds.
")
LW_DOC(API::DHCPv4Protocol::DiscoverMaxRetriesSet, "Sets the maximum number of discover retransmissions.

Example:
  dhcp.DiscoverMaxRetriesSet(3)
")
LW_DOC(API::DHCPv4Protocol::DiscoverMaxRetriesGet, "Returns the maximum number of discover retransmissions.
")
LW_DOC(API::DHCPv4Protocol::RequestInitialTimeoutSet, "Sets the time before the first request is retransmitted, in nanoseconds.

Example:
  dhcp.RequestInitialTimeoutSet(3000000000)
")
LW_DOC(API::DHCPv4Protocol::RequestInitialTimeoutGet, "Returns the initial request time-out in nanoseconds.
")
LW_DOC(API::DHCPv4Protocol::RequestMaxRetriesSet, "Sets the maximum number of request retransmissions; default 5.

Example:
  dhcp.RequestMaxRetriesSet(10)
")
LW_DOC(API::DHCPv4Protocol::RequestMaxRetriesGet, "Returns the maximum number of request retransmissions.
")
LW_DOC(API::DHCPv4Protocol::RetransmissionPolicySet, "
.. deprecated:: TODO
   Use the text-based retransmission policy setting.
")
LW_DOC(API::DHCPv4Protocol::RetransmissionPolicyGet, "
.. deprecated:: TODO
   Use the text-based retransmission policy setting.
")
LW_DOC(API::DHCPv4Protocol::DHCPv4SessionInfoGet, "Returns the session information: counters, lease time, relay address and the like.
")
LW_DOC(API::DHCPv4SessionInfo::TxGet, "Returns the number of DHCP messages transmitted.
")
LW_DOC(API::DHCPv4SessionInfo::RxGet, "Returns the number of DHCP messages received.
")
LW_DOC(API::DHCPv4SessionInfo::DHCPOptionGet, "Returns the received DHCP options, option number to value.
")
LW_DOC(API::DHCPv4SessionInfo::SiAddrGet, "Returns the IP address of the next server to use in bootstrap.
")
LW_DOC(API::DHCPv4SessionInfo::GiAddrGet, "Returns the IP address of the relay agent, used when booting via a relay agent.
")
LW_DOC(API::DHCPv4SessionInfo::DHCPServerAddrGet, "Returns the address of the DHCP server, from the server identifier option (option 54).
")
LW_DOC(API::DHCPv4SessionInfo::LeaseTimeGet, "Returns the lease time in nanoseconds.
")
LW_DOC(API::DHCPv4SessionInfo::DiscoverTimestampLastGet, "Returns the time the last Discover was sent, nanoseconds since the epoch.

.. versionadded:: 2.11.2
")
LW_DOC(API::DHCPv4SessionInfo::OfferTimestampLastGet, "Returns the time the last Offer was received, nanoseconds since the epoch.

.. versionadded:: 2.11.2
")
LW_DOC(API::DHCPv4SessionInfo::RequestTimestampLastGet, "Returns the time the last Request was sent, nanoseconds since the epoch.

.. versionadded:: 2.11.2
")
LW_DOC(API::DHCPv4SessionInfo::AckTimestampLastGet, "Returns the time the last Ack was received, nanoseconds since the epoch.

.. versionadded:: 2.11.2
")
LW_DOC(API::DHCPv4SessionInfo::RefreshTimestampGet, "Returns the time stamp of the last refresh of the counters, in nanoseconds.
")
LW_DOC(API::DHCPv6Protocol::Perform, "Starts DHCPv6 with Solicit messages and returns when Solicit and Request are done.

Raises DHCPFailed when no offer arrives in the Solicit stage or no Reply
in the Request stage. After PerformAsync it sends nothing and reports the
outcome of the last background perform instead.
")
LW_DOC(API::DHCPv6Protocol::PerformAsync, "Starts DHCPv6 in the background and returns at once.

An error of the exchange is reported by a later Perform. Every call
sends; only the last background perform is reported.

.. versionadded:: 2.2
")
LW_DOC(API::DHCPv6Protocol::Release, "Releases the address and returns after the release is done: the port no
longer uses it and the DHCP server may hand it out again, while streams may
still send from it.
")
LW_DOC(API::DHCPv6Protocol::ReleaseEnable, "Sets whether the port releases its address when it is destroyed; default True.

The server releases it then only when it can do so at once (the
destination's MAC address already in the port's address cache), so as not
to delay the clean-up.
")
LW_DOC(API::DHCPv6Protocol::ReleaseIsEnabled, "Returns whether the port releases its address when it is destroyed.
")
LW_DOC(API::DHCPv6Protocol::DHCPv6SessionInfoGet, "Returns the session information with counters such as Tx and Rx.
")
LW_DOC(API::DHCPv6Protocol::SolicitInitialTimeoutSet, "Sets the initial retransmission time-out, in nanoseconds when in the Solicit state.
")
LW_DOC(API::DHCPv6Protocol::SolicitInitialTimeoutGet, "Returns the initial retransmission time-out, in nanoseconds when in the Solicit state.
")
LW_DOC(API::DHCPv6Protocol::SolicitMaxTimeoutSet, "Sets the maximum retransmission time-out, in nanoseconds when in the Solicit state.
")
LW_DOC(API::DHCPv6Protocol::SolicitMaxTimeoutGet, "Returns the maximum retransmission time-out, in nanoseconds when in the Solicit state.
")
LW_DOC(API::DHCPv6Protocol::SolicitMaxDurationSet, "Sets the maximum retransmission duration, in nanoseconds when in the Solicit state.
")
LW_DOC(API::DHCPv6Protocol::SolicitMaxDurationGet, "Returns the maximum retransmission duration, in nanoseconds when in the Solicit state.
")
LW_DOC(API::DHCPv6Protocol::SolicitMaxRetriesSet, "Sets the maximum retransmission count: a positive integer, the number of times the port resends its Solicit message when in the Solicit state.
")
LW_DOC(API::DHCPv6Protocol::SolicitMaxRetriesGet, "Returns the maximum retransmission count: a positive integer, the number of times the port resends its Solicit message when in the Solicit state.
")
LW_DOC(API::DHCPv6Protocol::RequestInitialTimeoutSet, "Sets the initial retransmission time-out, in nanoseconds when in the Request state.
")
LW_DOC(API::DHCPv6Protocol::RequestInitialTimeoutGet, "Returns the initial retransmission time-out, in nanoseconds when in the Request state.
")
LW_DOC(API::DHCPv6Protocol::RequestMaxTimeoutSet, "Sets the maximum retransmission time-out, in nanoseconds when in the Request state.
")
LW_DOC(API::DHCPv6Protocol::RequestMaxTimeoutGet, "Returns the maximum retransmission time-out, in nanoseconds when in the Request state.
")
LW_DOC(API::DHCPv6Protocol::RequestMaxDurationSet, "Sets the maximum retransmission duration, in nanoseconds when in the Request state.
")
LW_DOC(API::DHCPv6Protocol::RequestMaxDurationGet, "Returns the maximum retransmission duration, in nanoseconds when in the Request state.
")
LW_DOC(API::DHCPv6Protocol::RequestMaxRetriesSet, "Sets the maximum retransmission count: a positive integer, the number of times the port resends its Request message when in the Request state.
")
LW_DOC(API::DHCPv6Protocol::RequestMaxRetriesGet, "Returns the maximum retransmission count: a positive integer, the number of times the port resends its Request message when in the Request state.
")
LW_DOC(API::DHCPv6Protocol::ConfirmInitialTimeoutSet, "Sets the initial retransmission time-out, in nanoseconds when in the Confirm state.
")
LW_DOC(API::DHCPv6Protocol::ConfirmInitialTimeoutGet, "Returns the initial retransmission time-out, in nanoseconds when in the Confirm state.
")
LW_DOC(API::DHCPv6Protocol::ConfirmMaxTimeoutSet, "Sets the maximum retransmission time-out, in nanoseconds when in the Confirm state.
")
LW_DOC(API::DHCPv6Protocol::ConfirmMaxTimeoutGet, "Returns the maximum retransmission time-out, in nanoseconds when in the Confirm state.
")
LW_DOC(API::DHCPv6Protocol::ConfirmMaxDurationSet, "Sets the maximum retransmission duration, in nanoseconds when in the Confirm state.
")
LW_DOC(API::DHCPv6Protocol::ConfirmMaxDurationGet, "Returns the maximum retransmission duration, in nanoseconds when in the Confirm state.
")
LW_DOC(API::DHCPv6Protocol::ConfirmMaxRetriesSet, "Sets the maximum retransmission count: a positive integer, the number of times the port resends its Confirm message when in the Confirm state.
")
LW_DOC(API::DHCPv6Protocol::ConfirmMaxRetriesGet, "Returns the maximum retransmission count: a positive integer, the number of times the port resends its Confirm message when in the Confirm state.
")
LW_DOC(API::DHCPv6Protocol::RenewInitialTimeoutSet, "Sets the initial retransmission time-out, in nanoseconds when in the Renew state.
")
LW_DOC(API::DHCPv6Protocol::RenewInitialTimeoutGet, "Returns the initial retransmission time-out, in nanoseconds when in the Renew state.
")
LW_DOC(API::DHCPv6Protocol::RenewMaxTimeoutSet, "Sets the maximum retransmission time-out, in nanoseconds when in the Renew state.
")
LW_DOC(API::DHCPv6Protocol::RenewMaxTimeoutGet, "Returns the maximum retransmission time-out, in nanoseconds when in the Renew state.
")
LW_DOC(API::DHCPv6Protocol::RenewMaxDurationSet, "Sets the maximum retransmission duration, in nanoseconds when in the Renew state.
")
LW_DOC(API::DHCPv6Protocol::RenewMaxDurationGet, "Returns the maximum retransmission duration, in nanoseconds when in the Renew state.
")
LW_DOC(API::DHCPv6Protocol::RenewMaxRetriesSet, "Sets the maximum retransmission count: a positive integer, the number of times the port resends its Renew message when in the Renew state.
")
LW_DOC(API::DHCPv6Protocol::RenewMaxRetriesGet, "Returns the maximum retransmission count: a positive integer, the number of times the port resends its Renew message when in the Renew state.
")
LW_DOC(API::DHCPv6Protocol::InformInitialTimeoutSet, "Sets the initial retransmission time-out, in nanoseconds when in the Inform state.
")
LW_DOC(API::DHCPv6Protocol::InformInitialTimeoutGet, "Returns the initial retransmission time-out, in nanoseconds when in the Inform state.
")
LW_DOC(API::DHCPv6Protocol::InformMaxTimeoutSet, "Sets the maximum retransmission time-out, in nanoseconds when in the Inform state.
")
LW_DOC(API::DHCPv6Protocol::InformMaxTimeoutGet, "Returns the maximum retransmission time-out, in nanoseconds when in the Inform state.
")
LW_DOC(API::DHCPv6Protocol::InformMaxDurationSet, "Sets the maximum retransmission duration, in nanoseconds when in the Inform state.
")
LW_DOC(API::DHCPv6Protocol::InformMaxDurationGet, "Returns the maximum retransmission duration, in nanoseconds when in the Inform state.
")
LW_DOC(API::DHCPv6Protocol::InformMaxRetriesSet, "Sets the maximum retransmission count: a positive integer, the number of times the port resends its Inform message when in the Inform state.
")
LW_DOC(API::DHCPv6Protocol::InformMaxRetriesGet, "Returns the maximum retransmission count: a positive integer, the number of times the port resends its Inform message when in the Inform state.
")
LW_DOC(API::DHCPv6SessionInfo::TxGet, "Returns the number of DHCP messages transmitted.
")
LW_DOC(API::DHCPv6SessionInfo::RxGet, "Returns the number of DHCP messages received.
")
LW_DOC(API::DHCPv6SessionInfo::RefreshTimestampGet, "Returns the time when the results were last retrieved from the server, in nanoseconds since the epoch.
")
