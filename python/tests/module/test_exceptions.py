"""The Python exception classes and the translation of C++ exceptions."""

import pytest

from childprocess import run_python

# Python class, its base, the message of the default constructor, the message
# with the information "x".
CLASSES = [
    ("TechnicalError", "LoadweaverAPIException", "Technical error", "Technical error: x"),
    ("DomainError", "LoadweaverAPIException", "Domain error", "Domain error: x"),
    ("ConfigError", "DomainError", "Config error", "Config error: x"),
    ("InitializationError", "DomainError", "Initialization error", "Initialization error: x"),
    ("InProgressError", "DomainError", "In Progress error", "In Progress error: x"),
    ("TCPConnectionResetByPeer", "DomainError", "TCP connection was reset by peer",
     "TCP connection was reset by peer. Info: x"),
    ("TCPConnectionAborted", "DomainError", "TCP connection was aborted", "TCP connection was aborted. Info: x"),
    ("LoadweaverServerUnreachable", "DomainError", "Failed to connect with the Loadweaver server",
     "Failed to connect with the Loadweaver server: x"),
    ("RendoraUnreachable", "DomainError", "Failed to connect with the Rendora",
     "Failed to connect with the Rendora: x"),
    ("LoadweaverServerIncompatible", "DomainError",
     "Loadweaver server 1.x is not compatible with 2.x client. Please update your server to 2.x.",
     "Loadweaver server 1.x is not compatible with 2.x client. Please update your server to 2.x.. Info: x"),
    ("UnsupportedFeature", "DomainError", "Feature not supported by Loadweaver server",
     "Feature not supported by Loadweaver server: x"),
    ("ResponseTimeout", "DomainError", "Timeout exceeded while waiting for client response",
     "Timeout exceeded while waiting for client response: x"),
    ("PortNumberAlreadyUsed", "ConfigError", "Port number already in use", "Port number already in use: x"),
    ("AddressResolutionFailed", "InitializationError", "Address resolution failed", "Address resolution failed: x"),
    ("DHCPFailed", "InitializationError", "DHCP failed", "DHCP failed: x"),
    ("RouterRequired", "InitializationError", "A router is required to reach (null)",
     "A router is required to reach x"),
    ("RouterSolicitationFailed", "InitializationError", "Router solicitation failed",
     "Router solicitation failed. Info: x"),
    ("TCPAlreadyConnected", "InitializationError", "TCP connection already exists",
     "TCP connection already exists. Info: x"),
    ("TCPConnectionRefused", "InitializationError", "TCP connection refused", "TCP connection refused. Info: x"),
    ("TCPConnectionTimout", "InitializationError", "TCP connection attempt timed out",
     "TCP connection attempt timed out. Info: x"),
]
NAMES = [row[0] for row in CLASSES]


@pytest.mark.parametrize("name,base,default,with_info", CLASSES)
def test_class_derives_from_its_base(lw, name, base, default, with_info):
    cls = getattr(lw, name)
    assert cls.__bases__ == (getattr(lw, base),)
    assert issubclass(cls, lw.LoadweaverAPIException)
    assert issubclass(lw.LoadweaverAPIException, Exception)


@pytest.mark.parametrize("name,base,default,with_info", CLASSES)
def test_default_constructor(lw, name, base, default, with_info):
    e = getattr(lw, name)()
    assert (e.getMessage(), e.what(), e.getPublicName(), e.getInfo()) == (default, default, name, "")
    assert str(e) == default


@pytest.mark.parametrize("name,base,default,with_info", CLASSES)
def test_constructor_with_information(lw, name, base, default, with_info):
    e = getattr(lw, name)("x")
    assert (e.getMessage(), e.getPublicName(), e.getInfo()) == (with_info, name, "x")


@pytest.mark.parametrize("name", NAMES)
def test_constructor_argument_errors(raw, name):
    overload = ("Wrong number or type of arguments for overloaded function 'new_{0}'.\n"
                "  Possible C/C++ prototypes are:\n"
                "    API::{0}::{0}()\n"
                "    API::{0}::{0}(std::string const &)\n").format(name)
    new = getattr(raw, "new_" + name)
    with pytest.raises(TypeError) as info:
        new("a", "b")
    assert str(info.value) == ("new_%s expected at most 1 arguments, got 2\nAdditional information:\n" % name) + overload
    with pytest.raises(TypeError) as info:
        new(5)
    assert str(info.value) == overload
    with pytest.raises(ValueError) as info:
        new(None)
    assert str(info.value) == "invalid null reference in method 'new_%s', argument 1 of type 'std::string const &'" % name


def test_base_class_made_without_names(lw):
    e = lw.LoadweaverAPIException()
    assert (e.what(), e.getMessage(), e.getPublicName(), e.getInfo()) == ("localhost", "localhost", "", "")


@pytest.mark.parametrize("make,calls,message,public", [
    (lambda lw: lw.LoadweaverAPIException(), [("setInfo", "x")], ". Info: x", ""),
    (lambda lw: lw.LoadweaverAPIException(), [("setServer", "host")], "", ""),
    (lambda lw: lw.DomainError("x"), [("setServer", "host")], "Domain error: x", "DomainError"),
    (lambda lw: lw.ConfigError("80"), [("setPrivateName", "PortNumberAlreadyUsed")],
     "Port number already in use: 80", "ConfigError"),
    (lambda lw: lw.DomainError("x"), [("setPublicName", "ConfigError")], "Config error: x", "ConfigError"),
    (lambda lw: lw.DomainError("x"), [("setPrivateName", "NoSuchRow")], "NoSuchRow. Info: x", "DomainError"),
    (lambda lw: lw.DomainError(), [("setInfo", "y")], "Domain error: y", "DomainError"),
    (lambda lw: lw.RouterRequired("a"), [("setInfo", "")], "A router is required to reach (null)",
     "RouterRequired"),
])
def test_setters_recompute_the_message(lw, make, calls, message, public):
    e = make(lw)
    cls = type(e)
    for setter, value in calls:
        assert getattr(e, setter)(value) is None
    assert (e.getMessage(), e.getPublicName()) == (message, public)
    assert type(e) is cls


@pytest.mark.parametrize("info,message", [
    ("", "Domain error"),
    ("%s", "Domain error: %s"),
])
def test_information_edge_cases(lw, info, message):
    assert lw.DomainError(info).getMessage() == message


def test_information_with_nul_is_whole_except_in_what(lw):
    e = lw.DomainError("a\0b")
    assert e.getMessage() == "Domain error: a\0b"
    assert e.getInfo() == "a\0b"
    assert e.what() == "Domain error: a"


@pytest.mark.parametrize("function,args,error,text", [
    ("LoadweaverAPIException_what", (5,), TypeError,
     "in method 'LoadweaverAPIException_what', argument 1 of type 'API::Exception const *'"),
    ("LoadweaverAPIException_getMessage", ("x",), TypeError,
     "in method 'LoadweaverAPIException_getMessage', argument 1 of type 'API::Exception const *'"),
    ("LoadweaverAPIException_getPublicName", (1.0,), TypeError,
     "in method 'LoadweaverAPIException_getPublicName', argument 1 of type 'API::Exception const *'"),
    ("LoadweaverAPIException_getInfo", (None,), TypeError,
     "in method 'LoadweaverAPIException_getInfo', argument 1 of type 'API::Exception const *'"),
    ("LoadweaverAPIException_setInfo", (5, "x"), TypeError,
     "in method 'LoadweaverAPIException_setInfo', argument 1 of type 'API::Exception *'"),
    ("LoadweaverAPIException_setServer", ("E", 5), TypeError,
     "in method 'LoadweaverAPIException_setServer', argument 2 of type 'std::string const &'"),
    ("LoadweaverAPIException_setPrivateName", ("E", None), ValueError,
     "invalid null reference in method 'LoadweaverAPIException_setPrivateName', argument 2 of type "
     "'std::string const &'"),
    ("LoadweaverAPIException_setPublicName", ("E", "x", "y"), TypeError,
     "LoadweaverAPIException_setPublicName expected 2 arguments, got 3"),
    ("LoadweaverAPIException_setInfo", ("E",), TypeError,
     "LoadweaverAPIException_setInfo expected 2 arguments, got 1"),
    ("delete_ConfigError", ("DomainError",), TypeError,
     "in method 'delete_ConfigError', argument 1 of type 'API::ConfigError *'"),
    ("delete_LoadweaverAPIException", (5,), TypeError,
     "in method 'delete_LoadweaverAPIException', argument 1 of type 'API::Exception *'"),
])
def test_exception_function_argument_errors(lw, raw, function, args, error, text):
    # "E" and "DomainError" stand for instances made here.
    made = {"E": lw.DomainError("x"), "DomainError": lw.DomainError()}
    args = tuple(made.get(a, a) if isinstance(a, str) and a in made else a for a in args)
    with pytest.raises(error) as info:
        getattr(raw, function)(*args)
    assert str(info.value) == text


def test_failed_setter_leaves_the_instance_unchanged(lw):
    e = lw.DomainError("x")
    with pytest.raises(TypeError):
        e.setInfo(5)
    assert e.getMessage() == "Domain error: x"


def test_readers_accept_every_class_below(lw, raw):
    assert raw.LoadweaverAPIException_what(lw.PortNumberAlreadyUsed("1")) == "Port number already in use: 1"


def test_delete_of_none_does_nothing(raw):
    assert raw.delete_DomainError(None) is None


def test_delete_runs_the_real_destructor_once(lw, raw):
    e = lw.ConfigError("x")
    assert raw.delete_DomainError(e) is None
    assert not e.this.own()
    with pytest.raises(ReferenceError):
        e.getMessage()
    del e  # the released wrapped object does not delete again


def test_instances_can_be_raised_and_caught_by_base(lw):
    with pytest.raises(lw.DomainError) as info:
        raise lw.PortNumberAlreadyUsed("80")
    assert info.value.getMessage() == "Port number already in use: 80"


# ---- Translation of C++ exceptions ---------------------------------------

# Every private error class, by the public class Python raises it as (the
# nearest public base; BadIPv4Address and BadIPv6Address are two levels below).
PRIVATE_BY_PUBLIC = {
    "TechnicalError": "NotImplemented BadCastException",
    "DomainError": "CounterUnavailable",
    "InProgressError": "ConfigAttemptedDuringRun",
    "InitializationError": "PPPoEDiscoveryTimeout",
    "ConfigError": """OutOfRange UnsupportedConfig Layer2NotSet Layer2EthIINotSet Layer2AlreadySet
        Layer3NotSet Layer3AlreadySet BadIPAddress BadMACAddress IncompleteConfig InvalidConfig
        NotAllowed ProtocolInUse SessionAlreadyExists HTTPRestartNotAllowed DuplicateAddressDetected
        SessionUnavailable InvalidWindowScaleFactor InvalidRequestSize InvalidRequestURI
        InvalidPortNumber InvalidCongestionAvoider InvalidRangeBoundaries BadFilter
        UnsupportedRxCounter FrameSizeExceedsMDL FrameTooSmall BadFrameLength InvalidDestination
        MaxVLANCountExceeded PPPoEServiceNameError UnknownMobileDevice OnlyOneFrameAllowed
        DeviceAlreadyLocked DeviceNotLocked DeviceUnavailable MaxNumberOfDevicesLocked
        UnsupportedOSError SystemError UnknownLoadweaverInterface InvalidArgumentException
        InvalidActionForState NullPointerException ParseEnumException ScheduleNotPrepared
        BadIPv4Address BadIPv6Address""",
}
PRIVATE = [(name, public) for public, names in PRIVATE_BY_PUBLIC.items() for name in names.split()]


# C++ class thrown -> Python class raised (the class of the copy).
TRANSLATED = [(name, name) for name in NAMES] + PRIVATE


@pytest.mark.parametrize("thrown,raised", TRANSLATED)
def test_api_exception_is_raised_as_its_nearest_listed_class(lw, lwtest, thrown, raised):
    with pytest.raises(lw.LoadweaverAPIException) as info:
        lwtest.Throw(thrown, "x")
    e = info.value
    assert type(e) is getattr(lw, raised)
    assert e.getInfo() == "x"
    assert e.this.own()


@pytest.mark.parametrize("thrown,message", [
    ("ParseEnumException", "Failed to parse enum string: x"),
    ("UnknownLoadweaverInterface", "Loadweaver interface not found: x"),
    ("CounterUnavailable", "The counter x is unavailable"),
])
def test_copy_keeps_every_field_of_the_thrown_error(lw, lwtest, thrown, message):
    with pytest.raises(lw.LoadweaverAPIException) as info:
        lwtest.Throw(thrown, "x")
    e = info.value
    assert e.getMessage() == message
    e.setInfo("y")  # still the thrown class's own message row
    assert e.getMessage() == message.replace("x", "y")


def test_subclass_is_caught_by_every_base(lw, lwtest):
    for base in (lw.PortNumberAlreadyUsed, lw.ConfigError, lw.DomainError, lw.LoadweaverAPIException, Exception):
        with pytest.raises(base):
            lwtest.Throw("PortNumberAlreadyUsed", "80")


@pytest.mark.parametrize("name", ["TCPConnectionResetByPeer", "TCPConnectionAborted"])
def test_reset_and_abort_are_domain_errors_not_initialization_errors(lw, lwtest, name):
    with pytest.raises(lw.DomainError) as info:
        lwtest.Throw(name, "")
    assert not isinstance(info.value, lw.InitializationError)
    assert isinstance(lw.TCPConnectionTimout(), lw.InitializationError)


@pytest.mark.parametrize("thrown,text", [
    ("Exception", "API::Exception: . Info: x"),
    ("RemoteException", "RemoteException: host\tCode\tx"),
    ("InvalidEnumException", "API::InvalidEnumException<API::TimeUnit>: localhost\tInvalidEnumException\t"
                             "API::TimeUnit: 7"),
    ("UnknownCommand", "Quandrel::RPC::UnknownCommand: UnknownCommand"),
    ("BadResultCode", "Quandrel::RPC::Client::BadResultCode: BadResultCode"),
    ("runtime_error", "std::runtime_error: x"),
    ("out_of_range", "std::out_of_range: x"),
    ("bad_alloc", "std::bad_alloc: std::bad_alloc"),
    ("LocalError", "(anonymous namespace)::LocalError: local"),
    ("int", "C++ anonymous exception"),
])
def test_other_exceptions_become_runtime_error(lwtest, thrown, text):
    with pytest.raises(RuntimeError) as info:
        lwtest.Throw(thrown, "x")
    assert type(info.value) is RuntimeError
    assert str(info.value) == text


def test_two_failures_raise_distinct_values(lw, lwtest):
    caught = []
    for _ in range(2):
        try:
            lwtest.Throw("ConfigError", "x")
        except lw.ConfigError as e:
            caught.append(e)
    assert caught[0] is not caught[1]
    assert caught[0].this != caught[1].this  # two copies


def test_translated_error_replaces_a_pending_one(lw, raw):
    with pytest.raises(lw.ConfigError):
        raw.ParseTimeUnitFromString("no unit")


def test_raised_instance_skips_the_initialiser():
    proc = run_python(
        """
        import loadweaver, _loadweaver
        class Watched(loadweaver.ConfigError):
            def __init__(self, *args):
                raise AssertionError("initialiser ran")
        _loadweaver.ConfigError_swigregister(Watched)
        try:
            _loadweaver.ParseTimeUnitFromString("x")
        except Watched as e:
            print(type(e).__name__, e.getPublicName())
        """
    )
    assert proc.stdout.split() == ["Watched", "ConfigError"]


def test_without_class_layer_api_errors_are_runtime_errors_holding_the_copy():
    proc = run_python(
        """
        import _loadweaver
        try:
            _loadweaver.ParseTimeUnitFromString("x")
        except RuntimeError as e:
            value = e.args[0]
            print(type(value).__name__, _loadweaver.LoadweaverAPIException_getPublicName(value))
        """
    )
    assert proc.stdout.splitlines()[0].split() == ["SwigPyObject", "ConfigError"]


def test_modules_of_the_same_kind_share_one_type_table(lw, lwtest):
    # The support module was imported after the class layer; the errors it
    # raises are instances of the class layer's classes, so both modules
    # resolved their records to the same shared ones.
    with pytest.raises(lw.RouterRequired):
        lwtest.Throw("RouterRequired", "x")
