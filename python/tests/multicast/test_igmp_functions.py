"""The module functions of the IGMP classes as scripts call them: their
set, argument and overload errors, the filter mode's byte and the source
list's container, handles of removed objects and None, the converters, and
the documentation texts; nothing is sent when an argument is refused."""

import json
import os

import pytest

from multicastsupport import host, raw_strings, sent

LIST_TYPE = "std::vector< std::string,std::allocator< std::string > > const &"
OVERLOAD = ("Wrong number or type of arguments for overloaded function 'IGMPProtocol_SessionDestroy'.\n"
            "  Possible C/C++ prototypes are:\n"
            "    API::IGMPProtocol::SessionDestroy(API::IGMPv1MemberSession &)\n"
            "    API::IGMPProtocol::SessionDestroy(API::IGMPv2MemberSession &)\n"
            "    API::IGMPProtocol::SessionDestroy(API::IGMPv3MemberSession &)\n")
CLASSES = ("IGMPProtocol", "IGMPProtocolInfo", "IGMPMemberSession", "IGMPMemberSessionInfo", "IGMPv1MemberSession",
           "IGMPv2MemberSession", "IGMPv3MemberSession")


@pytest.fixture
def handles(raw, igmp):
    v1, v2, v3 = igmp.SessionV1Add("235.0.0.1"), igmp.SessionV2Add("235.0.0.2"), igmp.SessionV3Add("235.0.0.3")
    return {"protocol": igmp, "v1": v1, "v2": v2, "v3": v3, "info": v1.SessionInfoGet(),
            "pinfo": igmp.ProtocolInfoGet()}


def test_44_functions_and_which_handles_each_class_takes(raw, handles):
    names = [n for n in dir(raw) if n.split("_", 1)[0] in CLASSES and "swig" not in n]
    assert len(names) == 44
    h = handles
    # Every session version reaches the base's functions; v1 and v2 are unrelated.
    assert [raw.IGMPMemberSession_VersionGet(h[k]) for k in ("v1", "v2", "v3")] == [1, 2, 3]
    for function, handle, expected in (("IGMPv1MemberSession_Join", "v3", "API::IGMPv1MemberSession *"),
                                       ("IGMPv1MemberSession_Leave", "v2", "API::IGMPv1MemberSession *"),
                                       ("IGMPv2MemberSession_Join", "v1", "API::IGMPv2MemberSession *"),
                                       ("IGMPv3MemberSession_SourceListGet", "v1", "API::IGMPv3MemberSession const *"),
                                       ("IGMPProtocolInfo_RxGet", "info", "API::IGMPProtocolInfo const *"),
                                       ("IGMPMemberSessionInfo_TxGet", "pinfo",
                                        "API::IGMPMemberSessionInfo const *")):
        with pytest.raises(TypeError) as error:
            getattr(raw, function)(h[handle])
        assert str(error.value) == "in method '%s', argument 1 of type '%s'" % (function, expected)


def test_argument_errors_send_nothing(raw, emulator, handles):
    h = handles
    emulator.journal(clear=True)
    cases = [
        (lambda: raw.IGMPProtocol_SessionV2Add(h["protocol"], 5), TypeError,
         "in method 'IGMPProtocol_SessionV2Add', argument 2 of type 'std::string const &'"),
        (lambda: raw.IGMPProtocol_SessionV2Add(h["protocol"], None), ValueError,
         "invalid null reference in method 'IGMPProtocol_SessionV2Add', argument 2 of type 'std::string const &'"),
        (lambda: raw.IGMPProtocol_SessionV1Add(h["protocol"]), TypeError,
         "IGMPProtocol_SessionV1Add expected 2 arguments, got 1"),
        (lambda: raw.IGMPProtocol_ProtocolInfoDestroy(h["protocol"], None), ValueError,
         "invalid null reference in method 'IGMPProtocol_ProtocolInfoDestroy', argument 2 of type "
         "'API::IGMPProtocolInfo &'"),
        (lambda: raw.IGMPMemberSession_SessionInfoDestroy(h["v1"], h["pinfo"]), TypeError,
         "in method 'IGMPMemberSession_SessionInfoDestroy', argument 2 of type 'API::IGMPMemberSessionInfo &'"),
        (lambda: raw.IGMPv3MemberSession_MulticastListen(h["v3"], 0, ["1.1.1.1"]), TypeError,
         "in method 'IGMPv3MemberSession_MulticastListen', argument 3 of type '%s'" % LIST_TYPE),
        (lambda: raw.IGMPv3MemberSession_MulticastListen(h["v3"], 0, ("1.1.1.1",)), TypeError,
         "in method 'IGMPv3MemberSession_MulticastListen', argument 3 of type '%s'" % LIST_TYPE),
        (lambda: raw.IGMPv3MemberSession_MulticastListen(h["v3"], 0, None), ValueError,
         "invalid null reference in method 'IGMPv3MemberSession_MulticastListen', argument 3 of type '%s'"
         % LIST_TYPE),
        (lambda: raw.IGMPv3MemberSession_MulticastListen(h["v3"], "exclude", ["bad"]), TypeError,
         "in method 'IGMPv3MemberSession_MulticastListen', argument 2 of type 'API::MulticastSourceFilter'"),
        (lambda: raw.IGMPv3MemberSession_MulticastListen(h["v3"], 2 ** 40, raw_strings(raw, [])), OverflowError,
         "in method 'IGMPv3MemberSession_MulticastListen', argument 2 of type 'API::MulticastSourceFilter'"),
        (lambda: raw.IGMPv1MemberSession_Join(None), TypeError,
         "in method 'IGMPv1MemberSession_Join', argument 1 of type 'API::IGMPv1MemberSession *'"),
    ]
    for call, error, text in cases:
        with pytest.raises(error) as raised:
            call()
        assert str(raised.value) == text
    assert sent(emulator) == []


@pytest.mark.parametrize("mode,wire", [(256, 0), (257, 1), (True, 1)])
def test_a_filter_mode_keeps_its_low_8_bits(raw, emulator, handles, mode, wire):
    emulator.journal(clear=True)
    raw.IGMPv3MemberSession_MulticastListen(handles["v3"], mode, raw_strings(raw, ["1.1.1.1"]))
    assert sent(emulator)[0][1][1:] == [wire, ["1.1.1.1"]]
    assert raw.IGMPv3MemberSession_SourceFilterModeGet(handles["v3"]) == wire


def test_session_destroy_tries_each_version_and_refuses_anything_else(raw, lw, emulator, server, handles):
    h = handles
    other = host(server, "trunk-1-2", "198.51.100.3")
    emulator.journal(clear=True)
    for argument in (None, h["info"], other, 5):
        with pytest.raises(TypeError) as error:
            raw.IGMPProtocol_SessionDestroy(h["protocol"], argument)
        assert str(error.value) == OVERLOAD
    with pytest.raises(TypeError) as error:
        raw.IGMPProtocol_SessionDestroy(h["protocol"], h["v1"], h["v2"])
    assert str(error.value) == ("IGMPProtocol_SessionDestroy expected at most 2 arguments, got 3\n"
                                "Additional information:\n" + OVERLOAD)
    with pytest.raises(TypeError):
        raw.IGMPProtocol_SessionDestroy(None, h["v3"])
    assert sent(emulator) == []
    raw.IGMPProtocol_SessionDestroy(h["protocol"], h["v3"])
    assert [c for c, _ in sent(emulator)] == ["IGMP.DestroySession"]


def test_handles_of_removed_objects_raise_reference_error_and_send_nothing(raw, emulator, server, handles):
    h = handles
    raw.IGMPMemberSession_SessionInfoDestroy(h["v1"], h["info"])
    raw.IGMPProtocol_SessionDestroy(h["protocol"], h["v2"])
    emulator.journal(clear=True)
    for call in (lambda: raw.IGMPMemberSessionInfo_RxGet(h["info"]), lambda: raw.IGMPv2MemberSession_Join(h["v2"]),
                 lambda: raw.IGMPMemberSession_VersionGet(h["v2"]),
                 lambda: raw.IGMPProtocol_SessionDestroy(h["protocol"], h["v2"])):
        with pytest.raises(ReferenceError):
            call()
    assert sent(emulator) == []
    root_handles = (h["protocol"], h["pinfo"], h["v3"])
    raw.Loadweaver_ServerRemoveAll(raw.Loadweaver_InstanceGet())
    for handle, function in zip(root_handles, ("IGMPProtocol_ProtocolInfoGet", "IGMPProtocolInfo_TxGet",
                                               "IGMPv3MemberSession_SourceListGet")):
        with pytest.raises(ReferenceError):
            getattr(raw, function)(handle)


def test_source_list_results_are_new_containers(raw, handles):
    v3 = handles["v3"]
    raw.IGMPv3MemberSession_MulticastListen(v3, 1, raw_strings(raw, ["1.1.1.1"]))
    first = raw.IGMPv3MemberSession_SourceListGet(v3)
    raw.StringList_append(first, "2.2.2.2")
    assert list(raw.IGMPv3MemberSession_SourceListGet(v3)) == ["1.1.1.1"]


def test_converters(raw, lw):
    assert [raw.ParseIGMPVersion(t) for t in ("1", "2", "3")] == [1, 2, 3]
    assert [raw.IGMPVersionToString(v) for v in (1, 2, 3)] == ["1", "2", "3"]
    assert [raw.ParseMulticastFilter(t) for t in ("EXCLUDE", "Include")] == [0, 1]
    assert [raw.MulticastFilterToString(v) for v in (0, 1)] == ["exclude", "include"]
    with pytest.raises(lw.ConfigError, match="^Failed to parse enum string: Not a valid IGMP version: v2$"):
        raw.ParseIGMPVersion("v2")
    with pytest.raises(lw.ConfigError, match="^Failed to parse enum string: Not a valid Multicast filter: INCLUDES$"):
        raw.ParseMulticastFilter("INCLUDES")
    with pytest.raises(RuntimeError, match="API::IGMPVersion: 4"):
        raw.IGMPVersionToString(4)


def test_documentation_texts(raw):
    with open(os.path.join(os.path.dirname(__file__), "igmp_docs.json")) as f:
        texts = json.load(f)
    for name in (n for n in dir(raw) if n.split("_", 1)[0] in CLASSES and "swig" not in n):
        assert (getattr(raw, name).__doc__ or "") == texts.get(name, ""), name


@pytest.mark.parametrize("function,configuration,opening", [
    ("IPv4Configuration_ProtocolIgmpGet", "API::IPv4Configuration *", "Returns the IGMP protocol."),
    ("IPv6Configuration_ProtocolMldGet", "API::IPv6Configuration *", None),
])
def test_the_protocol_getters_of_the_configurations(raw, function, configuration, opening):
    text = getattr(raw, function).__doc__
    assert (text.lstrip("\n").startswith(opening + "\n")) if opening else text is None
    with pytest.raises(TypeError) as error:
        getattr(raw, function)(5)
    assert str(error.value) == "in method '%s', argument 1 of type '%s'" % (function, configuration)
