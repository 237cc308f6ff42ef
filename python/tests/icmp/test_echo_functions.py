"""The echo functions as scripts read and call them: the facts, versions and
deprecations their documentation texts state, the functions that carry no
text, and the argument type names of their argument errors."""

import re

import pytest

from doctables import check_table_lists_every_function
from echosupport import FAMILIES, addressed

PREFIXES = ("ICMPProtocol_", "ICMPEchoSession_", "ICMPEchoSessionInfo_", "ICMPv6Protocol_", "ICMPv6EchoSession_",
            "ICMPv6EchoSessionInfo_")

# (function, the facts its text states, the version that added it).
TEXTS = [
    ("ICMPProtocol_SessionAdd", ["should be unique across the host", "a random value is generated",
                                 "returned at once", ":param applicationId:"], None),
    ("ICMPProtocol_SessionGet", ["handle on the client side", "session of an outside tool",
                                 "call SessionAdd with that tool's application id"], None),
    ("ICMPEchoSession_RemoteAddressSet", ["Echo requests are sent to this address",
                                          "echo replies from this address are counted",
                                          "invalid IPv4 address raises ConfigError"], "2.3.0"),
    ("ICMPEchoSession_RemoteAddressGet", ["destination"], "2.3.0"),
    ("ICMPEchoSession_DataSizeSet", ["from 0 up to the port's MDL less 42", "Ethernet header (14 bytes)",
                                     "IPv4 header (20 bytes)", "ICMP header (8 bytes)", "Default: 56",
                                     "out of range raises the server's error"], None),
    ("ICMPEchoSession_DataSizeGet", ["Default: 56"], None),
    ("ICMPEchoSession_TtlSet", ["echo requests and echo replies of this session only", "Valid from 0 to 255",
                                "Default: 255", "out of range raises the server's error"], "1.8.18"),
    ("ICMPEchoSession_TtlGet", ["Default: 255"], "1.8.18"),
    ("ICMPEchoSession_TypeOfServiceSet", ["from 0 to 255", "written unchanged into the type of service byte of the "
                                          "IP header", "only before the port is started", "server refuses"],
     "2.5.0"),
    ("ICMPEchoSession_TypeOfServiceGet", ["Default: 0"], "2.5.0"),
    ("ICMPEchoSession_IdentifierGet", ["either generated or given to ICMPProtocol.SessionAdd"], None),
    ("ICMPEchoSession_EchoRequestSend", ["without waiting for the echo reply", "destination must be set first"],
     None),
    ("ICMPEchoSession_EchoLoopStart", ["at the loop interval", "as many as the loop count",
                                       "Returns once the loop runs", "destination must be set first"], None),
    ("ICMPEchoSession_EchoLoopStop", ["Raises no error when no loop runs"], None),
    ("ICMPEchoSession_EchoLoopIntervalSet", ["in nanoseconds", "Default: one second"], None),
    ("ICMPEchoSession_EchoLoopIntervalGet", ["always in nanoseconds; it carries no unit"], None),
    ("ICMPEchoSession_EchoLoopCountSet", ["Default: without limit"], "1.8.18"),
    ("ICMPEchoSession_EchoLoopCountGet", ["number of echo requests of the loop"], "1.8.18"),
    ("ICMPEchoSession_EchoStatsClear", [".. deprecated:: 2.3.0", "Destroy the session and create a new one"],
     None),
    ("ICMPEchoSession_SessionInfoGet", [":class:`.ICMPEchoSessionInfo`"], "2.3.0"),
    ("ICMPv6Protocol_SessionAdd", ["should be unique across the host", "a random value is used",
                                   "outside tool (such as ping6)",
                                   "listed only after SessionAdd with that tool's application id"], None),
    ("ICMPv6Protocol_SessionGet", ["created through this client", "not every session the server runs"], None),
    ("ICMPv6EchoSession_RemoteAddressSet", ["echo requests are sent to this address",
                                            "echo replies come from it", "no IPv6 address raises ConfigError"],
     "2.3.0"),
    ("ICMPv6EchoSession_RemoteAddressGet", ["remote address"], "2.3.0"),
    ("ICMPv6EchoSession_DataSizeSet", ["0 to the port's MDL (LoadweaverPort.MDLGet) minus 62",
                                       "Ethernet header (14 bytes)", "IPv6 header (40 bytes)",
                                       "ICMPv6 header (8 bytes)", "Default: 56",
                                       "server rejects a value out of range"], None),
    ("ICMPv6EchoSession_DataSizeGet", ["Default: 56"], None),
    ("ICMPv6EchoSession_IdentifierGet", ["identifier of the echo requests (the application id)"], None),
    ("ICMPv6EchoSession_EchoRequestSend", ["once the server has taken the request",
                                           "without waiting for an echo reply", "Without a destination",
                                           "cannot be reached, the server reports an error"], None),
    ("ICMPv6EchoSession_EchoStatisticsClear", [".. deprecated:: 2.3.0",
                                               "Destroying the session and creating a new one is recommended"],
     None),
    ("ICMPv6EchoSession_EchoLoopIntervalSet", ["in nanoseconds", "Default: 1 s"], None),
    ("ICMPv6EchoSession_EchoLoopIntervalGet", ["always in nanoseconds"], None),
    ("ICMPv6EchoSession_EchoLoopCountSet", ["Default: infinite"], "1.8.18"),
    ("ICMPv6EchoSession_EchoLoopCountGet", ["number of echo requests of the loop"], "1.8.18"),
    ("ICMPv6EchoSession_EchoLoopStart", ["Returns once the loop runs on the server", "Without a destination",
                                         "cannot be reached, the server reports an error"], None),
    ("ICMPv6EchoSession_EchoLoopStop", ["Raises nothing when no loop runs"], None),
    ("ICMPv6EchoSession_HopLimitSet", ["The largest legal value is 255"], None),
    ("ICMPv6EchoSession_HopLimitGet", ["hop limit"], None),
    ("ICMPv6EchoSession_TrafficClassSet", ["from 0 to 255", "without further coding",
                                           "only while the port is not started", "server reports an error"],
     "2.5.0"),
    ("ICMPv6EchoSession_TrafficClassGet", ["Default: 0"], "2.5.0"),
    ("ICMPv6EchoSession_SessionInfoGet", [":class:`.ICMPv6EchoSessionInfo`"], "2.3.0"),
]

STATISTICS = [
    ("TxEchoRequestsGet", "Returns the ICMP Echo requests which were transmitted for the session."),
    ("TxEchoRepliesGet", "Returns the ICMP Echo replies which were transmitted for the session."),
    ("RxEchoRequestsGet", "Returns the ICMP Echo requests which were received for the session."),
    ("RxEchoRepliesGet", "Returns the ICMP Echo replies which were received for the session."),
    ("RefreshTimestampGet", "Gets the timestamp on the server of when the session info was refreshed."),
]

WITHOUT_TEXT = ["ICMPProtocol_SessionDestroy", "ICMPProtocol_PortGet", "ICMPProtocol_ServerGet",
                "ICMPEchoSession_GetICMPProtocol", "ICMPv6Protocol_SessionDestroy", "ICMPv6Protocol_PortGet",
                "ICMPv6EchoSession_GetICMPv6Protocol", "IPv4Configuration_ProtocolIcmpGet",
                "IPv6Configuration_ProtocolIcmpGet"]


def flat(text):
    return " ".join(text.split())


@pytest.mark.parametrize("function,facts,version", TEXTS, ids=[t[0] for t in TEXTS])
def test_texts_state_their_facts_and_version(raw, function, facts, version):
    text = getattr(raw, function).__doc__
    assert text and text.startswith("\n\n")
    for fact in facts:
        assert fact in flat(text)
    assert re.findall(r"\.\. versionadded:: (\S+)", text) == ([version] if version else [])
    assert "added in version" not in text.lower()


@pytest.mark.parametrize("info", ["ICMPEchoSessionInfo", "ICMPv6EchoSessionInfo"])
@pytest.mark.parametrize("getter,summary", STATISTICS, ids=[s[0] for s in STATISTICS])
def test_statistics_texts_open_with_their_summary_and_state_no_version(raw, info, getter, summary):
    text = getattr(raw, "%s_%s" % (info, getter)).__doc__
    assert text.startswith("\n\n%s\n" % summary)
    assert "version" not in text


def test_the_icmp_session_add_text_holds_its_description_once_per_form(raw):
    assert flat(raw.ICMPProtocol_SessionAdd.__doc__).count("should be unique across the host") == 2
    assert flat(raw.ICMPv6Protocol_SessionAdd.__doc__).count("should be unique across the host") == 1


def test_every_function_has_its_text_but_those_without(raw):
    described = [t[0] for t in TEXTS] + ["%s_%s" % (info, s[0]) for s in STATISTICS
                                         for info in ("ICMPEchoSessionInfo", "ICMPv6EchoSessionInfo")]
    check_table_lists_every_function(raw, described + [n for n in WITHOUT_TEXT if n.startswith(PREFIXES)], PREFIXES)
    assert [n for n in WITHOUT_TEXT if getattr(raw, n).__doc__ is not None] == []


@pytest.fixture
def handles(server):
    out = {}
    for family in FAMILIES:
        port = addressed(server, family, "trunk-1-1" if family.layer3 == "IPv4" else "trunk-1-2", family.first)
        out[family.name] = (family.protocol(port), family.protocol(port).SessionAdd())
    return out


def overload(cls):
    return ("Wrong number or type of arguments for overloaded function '%s_SessionAdd'.\n"
            "  Possible C/C++ prototypes are:\n"
            "    API::%s::SessionAdd()\n"
            "    API::%s::SessionAdd(int32_t)\n" % (cls, cls, cls))


# (function, arguments: "protocol"/"session" stand for the family's handles,
# the error raised, its text).
ARGUMENTS = [
    ("ICMPEchoSession_DataSizeSet", ["session", "56"], TypeError, "argument 2 of type 'int32_t'"),
    ("ICMPEchoSession_DataSizeSet", ["session", 2 ** 31], OverflowError, "argument 2 of type 'int32_t'"),
    ("ICMPEchoSession_TtlSet", ["session", 1.5], TypeError, "argument 2 of type 'int32_t'"),
    ("ICMPEchoSession_TtlSet", ["session", -2 ** 31 - 1], OverflowError, "argument 2 of type 'int32_t'"),
    ("ICMPEchoSession_TypeOfServiceSet", ["session", None], TypeError, "argument 2 of type 'int32_t'"),
    ("ICMPEchoSession_TypeOfServiceSet", ["protocol", 0], TypeError,
     "argument 1 of type 'API::ICMPEchoSession const *'"),
    ("ICMPEchoSession_EchoLoopIntervalSet", ["session", "1s"], TypeError, "argument 2 of type 'int64_t'"),
    ("ICMPEchoSession_EchoLoopIntervalSet", ["session", 2 ** 63], OverflowError, "argument 2 of type 'int64_t'"),
    ("ICMPEchoSession_EchoLoopCountSet", ["session", 2 ** 63], OverflowError, "argument 2 of type 'int64_t'"),
    ("ICMPEchoSession_RemoteAddressSet", ["session", 5], TypeError, "argument 2 of type 'std::string const &'"),
    ("ICMPEchoSession_RemoteAddressSet", ["session", None], ValueError,
     "argument 2 of type 'std::string const &'"),
    ("ICMPEchoSession_DataSizeGet", ["protocol"], TypeError, "argument 1 of type 'API::ICMPEchoSession const *'"),
    ("ICMPEchoSession_EchoRequestSend", ["protocol"], TypeError, "argument 1 of type 'API::ICMPEchoSession *'"),
    ("ICMPEchoSessionInfo_TxEchoRequestsGet", ["session"], TypeError,
     "argument 1 of type 'API::ICMPEchoSessionInfo const *'"),
    ("ICMPProtocol_SessionDestroy", ["protocol", None], ValueError, "argument 2 of type 'API::ICMPEchoSession &'"),
    ("ICMPProtocol_SessionGet", ["session"], TypeError, "argument 1 of type 'API::ICMPProtocol const *'"),
    ("ICMPv6EchoSession_DataSizeSet", ["protocol", 56], TypeError, "argument 1 of type 'API::ICMPv6EchoSession *'"),
    ("ICMPv6EchoSession_DataSizeSet", ["session", "56"], TypeError, "argument 2 of type 'int32_t'"),
    ("ICMPv6EchoSession_HopLimitSet", ["session", 2 ** 31], OverflowError, "argument 2 of type 'int32_t'"),
    ("ICMPv6EchoSession_TrafficClassSet", ["session", 0.0], TypeError, "argument 2 of type 'int32_t'"),
    ("ICMPv6EchoSession_EchoLoopIntervalSet", ["session", "1s"], TypeError, "argument 2 of type 'int64_t'"),
    ("ICMPv6EchoSession_EchoLoopCountSet", ["session", -2 ** 63 - 1], OverflowError,
     "argument 2 of type 'int64_t'"),
    ("ICMPv6EchoSession_RemoteAddressSet", ["session", b"2001:db8::1"], TypeError,
     "argument 2 of type 'std::string const &'"),
    ("ICMPv6EchoSessionInfo_RxEchoRepliesGet", ["session"], TypeError,
     "argument 1 of type 'API::ICMPv6EchoSessionInfo const *'"),
    ("ICMPv6Protocol_SessionDestroy", ["protocol", None], ValueError,
     "argument 2 of type 'API::ICMPv6EchoSession &'"),
    ("ICMPv6Protocol_SessionGet", ["session"], TypeError, "argument 1 of type 'API::ICMPv6Protocol const *'"),
]


@pytest.mark.parametrize("function,arguments,error,text", ARGUMENTS,
                         ids=["%s-%s" % (a[0], a[3].split(" of type ")[0]) for a in ARGUMENTS])
def test_argument_errors_name_the_declared_types(raw, emulator, handles, function, arguments, error, text):
    protocol, session = handles["ICMPv6" if function.startswith("ICMPv6") else "ICMP"]
    values = [{"protocol": protocol, "session": session}.get(a, a) if isinstance(a, str) else a for a in arguments]
    emulator.journal(clear=True)
    with pytest.raises(error) as raised:
        getattr(raw, function)(*values)
    prefix = "invalid null reference " if error is ValueError else ""
    assert str(raised.value) == "%sin method '%s', %s" % (prefix, function, text)
    assert [r.command for r in emulator.journal() if r.command and r.command.startswith("ICMPv")] == []


@pytest.mark.parametrize("cls", ["ICMPProtocol", "ICMPv6Protocol"])
@pytest.mark.parametrize("identifier", ["4711", 2 ** 31, -2 ** 31 - 1, None])
def test_session_add_takes_an_identifier_of_32_bits_or_names_both_forms(raw, handles, cls, identifier):
    protocol = handles["ICMPv6" if cls.startswith("ICMPv6") else "ICMP"][0]
    with pytest.raises(TypeError) as raised:
        getattr(raw, cls + "_SessionAdd")(protocol, identifier)
    assert str(raised.value) == overload(cls)


@pytest.mark.parametrize("function,expected", [("IPv4Configuration_ProtocolIcmpGet", "API::IPv4Configuration *"),
                                               ("IPv6Configuration_ProtocolIcmpGet", "API::IPv6Configuration *")])
def test_the_protocol_getters_take_their_configuration(raw, handles, function, expected):
    with pytest.raises(TypeError) as raised:
        getattr(raw, function)(handles["ICMP"][1])
    assert str(raised.value) == "in method '%s', argument 1 of type '%s'" % (function, expected)
