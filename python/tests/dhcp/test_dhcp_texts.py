"""The documentation texts and the argument type names of the DHCPv4 and
DHCPv6 clients, their session information and the layer 3 getters that
hand the clients out: each text's facts (fragments, not whole texts), the
functions that carry none, the "added in" and "deprecated" versions, and
the type each argument error names."""

import pytest

from doctables import check_text, check_argument_type, check_table_lists_every_function, type_row_ids

STAGES = ("Solicit", "Request", "Confirm", "Renew", "Inform")

# (function, fragments its text holds, line breaks aside); None: the function
# carries no text.
TEXTS = [
    ("DHCPv4Protocol_Perform", ["Starts DHCP and returns when it succeeded", "DHCPFailed",
                                "no offer arrived in the discover stage",
                                "no acknowledgement in the request stage", "PerformAsync"]),
    ("DHCPv4Protocol_PerformAsync", ["returns at once", "seen by calling Perform"]),
    ("DHCPv4Protocol_Release", ["Releases the lease", "no longer uses the address", "streams may still send"]),
    ("DHCPv4Protocol_ReleaseEnable", ["released when the port is destroyed", "default True",
                                      "destination MAC address is in the port's ARP cache"]),
    ("DHCPv4Protocol_ReleaseIsEnabled", ["released when the port is destroyed"]),
    ("DHCPv4Protocol_BroadcastFlagEnable", ["broadcast flag", "unicast method of the DHCP standard",
                                            "before 2.11.2 always used the broadcast method"]),
    ("DHCPv4Protocol_BroadcastFlagIsEnabled", ["broadcast flag"]),
    ("DHCPv4Protocol_DiscoverInitialTimeoutSet", ["before the first discover is retransmitted", "nanoseconds",
                                                  "follow the retransmission policy",
                                                  "DiscoverInitialTimeoutSet(2000000000)"]),
    ("DHCPv4Protocol_DiscoverInitialTimeoutGet", ["discover time-out in nanoseconds"]),
    ("DHCPv4Protocol_DiscoverMaxRetriesSet", ["maximum number of discover retransmissions",
                                              "DiscoverMaxRetriesSet(3)"]),
    ("DHCPv4Protocol_DiscoverMaxRetriesGet", ["maximum number of discover retransmissions"]),
    ("DHCPv4Protocol_RequestInitialTimeoutSet", ["before the first request is retransmitted", "nanoseconds",
                                                 "RequestInitialTimeoutSet(3000000000)"]),
    ("DHCPv4Protocol_RequestInitialTimeoutGet", ["request time-out in nanoseconds"]),
    ("DHCPv4Protocol_RequestMaxRetriesSet", ["maximum number of request retransmissions", "default 5",
                                             "RequestMaxRetriesSet(10)"]),
    ("DHCPv4Protocol_RequestMaxRetriesGet", ["maximum number of request retransmissions"]),
    ("DHCPv4Protocol_RetransmissionPolicySet", [".. deprecated:: TODO", "text-based"]),
    ("DHCPv4Protocol_RetransmissionPolicyGet", [".. deprecated:: TODO", "text-based"]),
    ("DHCPv4Protocol_DHCPv4SessionInfoGet", ["session information", "counters, lease time, relay address"]),
    ("DHCPv4SessionInfo_TxGet", ["number of DHCP messages transmitted"]),
    ("DHCPv4SessionInfo_RxGet", ["number of DHCP messages received"]),
    ("DHCPv4SessionInfo_DHCPOptionGet", ["received DHCP options, option number to value"]),
    ("DHCPv4SessionInfo_SiAddrGet", ["IP address of the next server to use in bootstrap"]),
    ("DHCPv4SessionInfo_GiAddrGet", ["IP address of the relay agent", "booting via a relay agent"]),
    ("DHCPv4SessionInfo_DHCPServerAddrGet", ["address of the DHCP server", "server identifier option (option 54)"]),
    ("DHCPv4SessionInfo_LeaseTimeGet", ["lease time in nanoseconds"]),
    ("DHCPv4SessionInfo_TransactionIDGet", None),
    ("DHCPv4SessionInfo_DiscoverTimestampLastGet", ["last Discover was sent, nanoseconds since the epoch"]),
    ("DHCPv4SessionInfo_OfferTimestampLastGet", ["last Offer was received, nanoseconds since the epoch"]),
    ("DHCPv4SessionInfo_RequestTimestampLastGet", ["last Request was sent, nanoseconds since the epoch"]),
    ("DHCPv4SessionInfo_AckTimestampLastGet", ["last Ack was received, nanoseconds since the epoch"]),
    ("DHCPv4SessionInfo_RefreshTimestampGet", ["last refresh of the counters, in nanoseconds"]),
    ("DHCPv6Protocol_Perform", ["Starts DHCPv6 with Solicit messages",
                                "returns when Solicit and Request are done", "DHCPFailed",
                                "no offer arrives in the Solicit stage", "no Reply in the Request stage"]),
    ("DHCPv6Protocol_PerformAsync", ["returns at once", "reported by a later Perform"]),
    ("DHCPv6Protocol_Release", ["returns after the release is done", "no longer uses it", "DHCP server may hand it out again",
                                "streams may still send from it"]),
    ("DHCPv6Protocol_ReleaseEnable", ["releases its address when it is destroyed", "default True",
                                      "only when it can do so at once", "already in the port's address cache",
                                      "so as not to delay the clean-up"]),
    ("DHCPv6Protocol_ReleaseIsEnabled", ["releases its address when it is destroyed"]),
    ("DHCPv6Protocol_RetransmissionPolicySet", None),
    ("DHCPv6Protocol_RetransmissionPolicyGet", None),
    ("DHCPv6Protocol_DHCPv6SessionInfoGet", ["session information with counters such as Tx and Rx"]),
    ("DHCPv6SessionInfo_TxGet", ["number of DHCP messages transmitted"]),
    ("DHCPv6SessionInfo_RxGet", ["number of DHCP messages received"]),
    ("DHCPv6SessionInfo_RefreshTimestampGet", ["last retrieved from the server", "nanoseconds since the epoch"]),
    ("DHCPv6SessionInfo_SolicitTimestampLastGet", None),
    ("DHCPv6SessionInfo_AdvertiseTimestampLastGet", None),
    ("DHCPv6SessionInfo_RequestTimestampLastGet", None),
    ("DHCPv6SessionInfo_ReplyTimestampLastGet", None),
    ("IPv4Configuration_ProtocolDhcpGet", ["Returns the DHCP protocol object.", "DHCPv4Protocol"]),
    ("IPv6Configuration_ProtocolDhcpGet", ["Returns the DHCPv6 protocol object.", "DHCPv6Protocol"]),
] + [
    ("DHCPv6Protocol_%s%s%s" % (stage, setting, op),
     [("Sets" if op == "Set" else "Returns"), "when in the %s state" % stage] + (
         ["a positive integer", "times the port resends its %s message" % stage] if setting == "MaxRetries"
         else ["in nanoseconds"]))
    for stage in STAGES for setting in ("InitialTimeout", "MaxTimeout", "MaxRetries", "MaxDuration")
    for op in ("Set", "Get")
]

# The functions above with an "added in" version; the others have none.
VERSIONS = {"DHCPv4Protocol_PerformAsync": "2.2", "DHCPv6Protocol_PerformAsync": "2.2",
            "DHCPv4Protocol_BroadcastFlagEnable": "2.11.2", "DHCPv4Protocol_BroadcastFlagIsEnabled": "2.11.2",
            "DHCPv4SessionInfo_DiscoverTimestampLastGet": "2.11.2", "DHCPv4SessionInfo_OfferTimestampLastGet": "2.11.2",
            "DHCPv4SessionInfo_RequestTimestampLastGet": "2.11.2", "DHCPv4SessionInfo_AckTimestampLastGet": "2.11.2"}

CLASSES = ("DHCPv4Protocol_", "DHCPv4SessionInfo_", "DHCPv6Protocol_", "DHCPv6SessionInfo_")


@pytest.mark.parametrize("function,fragments", TEXTS, ids=[t[0] for t in TEXTS])
def test_texts(raw, function, fragments):
    check_text(raw, function, fragments, VERSIONS.get(function))


def test_every_function_of_the_classes_is_in_the_table(raw):
    check_table_lists_every_function(raw, [f for f, _ in TEXTS], CLASSES, others=True)


@pytest.fixture
def objects(server):
    port4, port6 = server.PortCreate("trunk-1-1"), server.PortCreate("trunk-1-2")
    for port in (port4, port6):
        port.Layer2EthIISet()
    ipv4, ipv6 = port4.Layer3IPv4Set(), port6.Layer3IPv6Set()
    v4, v6 = ipv4.ProtocolDhcpGet(), ipv6.ProtocolDhcpGet()
    return {"ipv4": ipv4, "ipv6": ipv6, "v4": v4, "v6": v6,
            "v4info": v4.DHCPv4SessionInfoGet(), "v6info": v6.DHCPv6SessionInfoGet()}


# (function, its arguments (names of the objects above or values), the number of
# the wrong one, the error, the type named)
TYPES = [
    ("DHCPv4Protocol_ReleaseEnable", ["v4", 1], 2, TypeError, "bool"),
    ("DHCPv4Protocol_BroadcastFlagEnable", ["v4", None], 2, TypeError, "bool"),
    ("DHCPv4Protocol_DiscoverInitialTimeoutSet", ["v4", 2 ** 63], 2, OverflowError, "int64_t"),
    ("DHCPv4Protocol_DiscoverMaxRetriesSet", ["v4", 2 ** 31], 2, OverflowError, "int32_t"),
    ("DHCPv4Protocol_RequestInitialTimeoutSet", ["v4", 1.0], 2, TypeError, "int64_t"),
    ("DHCPv4Protocol_RequestMaxRetriesSet", ["v4", 2 ** 31], 2, OverflowError, "int"),
    ("DHCPv4Protocol_RetransmissionPolicySet", ["v4", "RfcSuggested"], 2, TypeError, "API::RetransmissionPolicy"),
    ("DHCPv4Protocol_RetransmissionPolicySet", ["v4", 2 ** 31], 2, OverflowError, "API::RetransmissionPolicy"),
    ("DHCPv4Protocol_DiscoverMaxRetriesGet", ["v6"], 1, TypeError, "API::DHCPv4Protocol const *"),
    ("DHCPv4Protocol_Perform", ["v6"], 1, TypeError, "API::DHCPv4Protocol *"),
    ("DHCPv4SessionInfo_TxGet", ["v6info"], 1, TypeError, "API::DHCPv4SessionInfo const *"),
    ("DHCPv6Protocol_ReleaseEnable", ["v6", 1], 2, TypeError, "bool"),
    ("DHCPv6Protocol_RetransmissionPolicySet", ["v6", "1"], 2, TypeError, "API::RetransmissionPolicy"),
    ("DHCPv6Protocol_SolicitMaxRetriesSet", ["v6", 2 ** 31], 2, OverflowError, "int32_t"),
    ("DHCPv6Protocol_InformMaxDurationSet", ["v6", -2 ** 63 - 1], 2, OverflowError, "int64_t"),
    ("DHCPv6Protocol_RenewInitialTimeoutGet", ["v4"], 1, TypeError, "API::DHCPv6Protocol const *"),
    ("DHCPv6Protocol_RenewInitialTimeoutSet", ["v4", 5], 1, TypeError, "API::DHCPv6Protocol *"),
    ("DHCPv6SessionInfo_ReplyTimestampLastGet", ["v4info"], 1, TypeError, "API::DHCPv6SessionInfo const *"),
    ("IPv4Configuration_ProtocolDhcpGet", ["ipv6"], 1, TypeError, "API::IPv4Configuration *"),
    ("IPv6Configuration_ProtocolDhcpGet", ["ipv4"], 1, TypeError, "API::IPv6Configuration *"),
]


@pytest.mark.parametrize("function,arguments,number,error,declared", TYPES, ids=type_row_ids(TYPES))
def test_argument_type_names(raw, objects, function, arguments, number, error, declared):
    check_argument_type(raw, objects, function, arguments, number, error, declared)
