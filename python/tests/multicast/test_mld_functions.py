"""The module functions of the MLD classes as scripts call them: their set,
argument and overload errors, the filter mode's byte, the source lists'
containers, None, the converters and the documentation texts; nothing is
sent when an argument is refused."""

import json
import os

import pytest

from multicastsupport import mld_host, raw_strings, sent

LIST = "std::vector< std::string,std::allocator< std::string > >"
OVERLOAD = ("Wrong number or type of arguments for overloaded function 'MLDProtocol_SessionDestroy'.\n"
            "  Possible C/C++ prototypes are:\n"
            "    API::MLDProtocol::SessionDestroy(API::MLDv1MulticastListenerSession &)\n"
            "    API::MLDProtocol::SessionDestroy(API::MLDv2MulticastListenerSession &)\n")
CLASSES = ("MLDProtocol", "MLDProtocolInfo", "MLDMulticastListenerSession", "MLDMulticastListenerSessionInfo",
           "MLDv1MulticastListenerSession", "MLDv2MulticastListenerSession", "MLDv1StartListening",
           "MLDv1StopListening", "MLDv2IPMulticastListen")


def functions(raw):
    return sorted(n for n in dir(raw) if "swig" not in n and (
        n.split("_", 1)[0] in CLASSES or (n.startswith(("new_", "delete_")) and n.split("_", 1)[1] in CLASSES)))


@pytest.fixture
def h(raw, server):
    mld = mld_host(server)
    v1, v2 = mld.SessionV1Add("ff02::1"), mld.SessionV2Add("ff02::2")
    return {"mld": mld, "v1": v1, "v2": v2, "info": v1.SessionInfoGet(), "listen": raw.new_MLDv2IPMulticastListen(v2)}


def test_46_functions_and_argument_errors_that_send_nothing(raw, emulator, h):
    assert len(functions(raw)) == 46
    emulator.journal(clear=True)
    cases = [
        (lambda: raw.MLDProtocol_SessionV1Add(h["mld"], 5), TypeError,
         "in method 'MLDProtocol_SessionV1Add', argument 2 of type 'std::string const &'"),
        (lambda: raw.MLDProtocol_SessionV1Add(h["mld"], None), ValueError,
         "invalid null reference in method 'MLDProtocol_SessionV1Add', argument 2 of type 'std::string const &'"),
        (lambda: raw.MLDProtocol_SessionV1Add(h["mld"], "ff02::1", 1), TypeError,
         "MLDProtocol_SessionV1Add expected 2 arguments, got 3"),
        (lambda: raw.MLDv1MulticastListenerSession_ListeningStart(h["v2"]), TypeError,
         "in method 'MLDv1MulticastListenerSession_ListeningStart', argument 1 of type "
         "'API::MLDv1MulticastListenerSession *'"),
        (lambda: raw.MLDv2MulticastListenerSession_MulticastListen(h["v2"], 1, ["ff02::1"]), TypeError,
         "in method 'MLDv2MulticastListenerSession_MulticastListen', argument 3 of type '%s const &'" % LIST),
        (lambda: raw.MLDv2IPMulticastListen_MulticastSourcesSet(h["listen"], ["ff02::1"]), TypeError,
         "in method 'MLDv2IPMulticastListen_MulticastSourcesSet', argument 2 of type '%s'" % LIST),
        (lambda: raw.MLDv2IPMulticastListen_MulticastSourcesSet(h["listen"], None), ValueError,
         "invalid null reference in method 'MLDv2IPMulticastListen_MulticastSourcesSet', argument 2 of type '%s'"
         % LIST),
        (lambda: raw.MLDv2IPMulticastListen_SourceFilterSet(h["listen"], "include"), TypeError,
         "in method 'MLDv2IPMulticastListen_SourceFilterSet', argument 2 of type 'API::MulticastSourceFilter'"),
        (lambda: raw.MLDv2IPMulticastListen_SourceFilterSet(h["listen"], 2 ** 40), OverflowError,
         "in method 'MLDv2IPMulticastListen_SourceFilterSet', argument 2 of type 'API::MulticastSourceFilter'"),
        (lambda: raw.new_MLDv1StartListening(None), ValueError,
         "invalid null reference in method 'new_MLDv1StartListening', argument 1 of type "
         "'API::MLDv1MulticastListenerSession &'"),
        (lambda: raw.new_MLDv2IPMulticastListen(h["v1"]), TypeError,
         "in method 'new_MLDv2IPMulticastListen', argument 1 of type 'API::MLDv2MulticastListenerSession &'"),
        (lambda: raw.MLDMulticastListenerSession_VersionGet(None), TypeError,
         "in method 'MLDMulticastListenerSession_VersionGet', argument 1 of type "
         "'API::MLDMulticastListenerSession const *'"),
        (lambda: raw.MLDProtocol_SessionDestroy(h["mld"]), TypeError, OVERLOAD),
        (lambda: raw.MLDProtocol_SessionDestroy(h["mld"], None), TypeError, OVERLOAD),
        (lambda: raw.MLDProtocol_SessionDestroy(h["mld"], h["info"]), TypeError, OVERLOAD),
        (lambda: raw.MLDProtocol_SessionDestroy(h["mld"], h["v1"], h["v2"]), TypeError,
         "MLDProtocol_SessionDestroy expected at most 2 arguments, got 3\nAdditional information:\n" + OVERLOAD),
    ]
    for call, error, text in cases:
        with pytest.raises(error) as raised:
            call()
        assert str(raised.value) == text
    assert raw.delete_MLDv1StopListening(None) is None
    assert sent(emulator, "MLD.") == []
    assert [raw.MLDMulticastListenerSession_VersionGet(h[k]) for k in ("v1", "v2")] == [1, 2]
    raw.MLDProtocol_SessionDestroy(h["mld"], h["v2"])
    assert [c for c, _ in sent(emulator, "MLD.")] == ["MLD.DestroySession"]
    with pytest.raises(ReferenceError):
        raw.MLDv2MulticastListenerSession_SourceListGet(h["v2"])


@pytest.mark.parametrize("mode,kept", [(256, 0), (257, 1), (True, 1)])
def test_a_filter_mode_keeps_its_low_8_bits(raw, emulator, h, mode, kept):
    raw.MLDv2IPMulticastListen_SourceFilterSet(h["listen"], mode)
    assert raw.MLDv2IPMulticastListen_SourceFilterGet(h["listen"]) == kept
    raw.MLDv2MulticastListenerSession_MulticastListen(h["v2"], mode, raw_strings(raw, []))
    assert raw.MLDv2MulticastListenerSession_SourceFilterModeGet(h["v2"]) == kept


def test_converters(raw, lw):
    assert [raw.ParseMLDVersion(t) for t in ("1", "2")] == [1, 2]
    assert [raw.MLDVersionToString(v) for v in (1, 2)] == ["1", "2"]
    with pytest.raises(lw.ConfigError, match="^Failed to parse enum string: Not a valid MLD version: MLDv2$"):
        raw.ParseMLDVersion("MLDv2")
    assert (raw.MLDVersion_MLDv1, raw.MLDVersion_MLDv2) == (1, 2)


def test_documentation_texts(raw):
    with open(os.path.join(os.path.dirname(__file__), "mld_docs.json")) as f:
        texts = json.load(f)
    for name in functions(raw):
        assert (getattr(raw, name).__doc__ or "") == texts.get(name, ""), name
