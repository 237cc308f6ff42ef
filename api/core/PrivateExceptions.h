/*
 * Declares the client's private error classes from one X-macro list, so each class's name, direct
 * base and message format sit together in a single row. The list is expanded once here, inside
 * API::PrivateExceptions, and each row becomes a class built by LW_EXCEPTION_CLASS from
 * Exception.h. That expansion does not read the format column. Code that catches these types names
 * them through this namespace; for example, the plain-text printer shows a getter that throws
 * CounterUnavailable as "(unavailable)". To add an error, add a row, and place a row whose base is
 * itself private below that base's row.
 */
#pragma once
// Finer errors than the twenty public classes of Exception.h. Each reports the
// public name of its nearest public base (so Python raises it as that class)
// but keeps its own class name as code, which selects its own message format.
//
// The servers' error types map onto these classes by name (the connection's
// error translation); the client raises some of them itself.
//
// Written once, in LW_API_PRIVATE_ERRORS: X(class, direct base, message
// format), each after its base; a base outside the list is a public class of
// Exception.h.
#include "api/core/Exception.h"

// Each row is X(name, base, format). Row order matters: a row becomes a class deriving from its
// base, and C++ needs the base complete at that point. That is why BadIPv4Address and
// BadIPv6Address sit below BadIPAddress; moving them above it would fail to compile. A handler for
// a public base such as ConfigError also catches every row that derives from it, directly or
// through BadIPAddress. Formats hold at most one %s, and rows such as ConfigAttemptedDuringRun and
// ScheduleNotPrepared hold none. Names must be distinct, since each becomes a class in one
// namespace.
#define LW_API_PRIVATE_ERRORS(X)                                                                                    \
    X(NotImplemented, TechnicalError,             "Not implemented: %s")                                            \
    X(BadCastException, TechnicalError,           "BadCastException: %s")                                           \
    X(CounterUnavailable, DomainError,            "The counter %s is unavailable")                                  \
    X(ConfigAttemptedDuringRun, InProgressError,  "Config attempted during run")                                    \
    X(PPPoEDiscoveryTimeout, InitializationError, "PPPoE discovery timed out")                                      \
    X(OutOfRange, ConfigError,                    "Value outside of allowed range: %s")                             \
    X(UnsupportedConfig, ConfigError,             "Unsupported config: %s")                                         \
    X(Layer2NotSet, ConfigError,                  "Layer 2 not set: %s")                                            \
    X(Layer2EthIINotSet, ConfigError,             "Layer 2 set, but is not EthII")                                  \
    X(Layer2AlreadySet, ConfigError,              "Layer 2 already set: %s")                                        \
    X(Layer3NotSet, ConfigError,                  "Layer 3 not set: %s")                                            \
    X(Layer3AlreadySet, ConfigError,              "Layer 3 already set: %s")                                        \
    X(BadIPAddress, ConfigError,                  "Bad IP address: %s")                                             \
    X(BadMACAddress, ConfigError,                 "Bad MAC address: %s")                                            \
    X(IncompleteConfig, ConfigError,              "Incomplete config: %s")                                          \
    X(InvalidConfig, ConfigError,                 "Invalid config: %s")                                             \
    X(NotAllowed, ConfigError,                    "Not allowed: %s")                                                \
    X(ProtocolInUse, ConfigError,                 "Not allowed: Protocol %s is in use")                             \
    X(SessionAlreadyExists, ConfigError,          "Session already exists")                                         \
    X(HTTPRestartNotAllowed, ConfigError,         "HTTP restart is not allowed")                                    \
    X(DuplicateAddressDetected, ConfigError,      "Duplicate address detected: %s")                                 \
    X(SessionUnavailable, ConfigError,            "Session is not available: %s")                                   \
    X(InvalidWindowScaleFactor, ConfigError,      "Invalid TCP receive window scale factor: %s")                    \
    X(InvalidRequestSize, ConfigError,            "Invalid request size. Minimum request size is %s.")              \
    X(InvalidRequestURI, ConfigError,             "Invalid request URI: %s")                                        \
    X(InvalidPortNumber, ConfigError,             "Invalid port number %s")                                         \
    X(InvalidCongestionAvoider, ConfigError,      "Invalid TCP congestion avoidance algorithm: %s")                 \
    X(InvalidRangeBoundaries, ConfigError,        "Invalid range boundaries.")                                      \
    X(BadFilter, ConfigError,                     "Bad filter: %s")                                                 \
    X(UnsupportedRxCounter, ConfigError,          "Unsupported RX Counter: %s")                                     \
    X(FrameSizeExceedsMDL, ConfigError,           "Frame size exceeds MDL of %s")                                   \
    X(FrameTooSmall, ConfigError,                 "Frame too small: %s")                                            \
    X(BadFrameLength, ConfigError,                "Bad frame length: %s")                                           \
    X(InvalidDestination, ConfigError,            "Invalid destination: %s")                                        \
    X(MaxVLANCountExceeded, ConfigError,          "Too many VLAN tags. Maximum allowed number of VLAN tags is %s.") \
    X(PPPoEServiceNameError, ConfigError,         "PPPoE service name error: %s")                                   \
    X(UnknownMobileDevice, ConfigError,           "No mobile device known by the identifier %s")                    \
    X(OnlyOneFrameAllowed, ConfigError,           "Only one frame per stream is supported on a mobile device")      \
    X(DeviceAlreadyLocked, ConfigError,           "Mobile device already locked by %s")                             \
    X(DeviceNotLocked, ConfigError,               "Mobile device not locked")                                       \
    X(DeviceUnavailable, ConfigError,             "Mobile Device is unavailable, check if it is registered")        \
    X(MaxNumberOfDevicesLocked, ConfigError,      "Maximum number of devices locked already")                       \
    X(UnsupportedOSError, ConfigError,            "Unsupported OS on device: %s")                                   \
    X(SystemError, ConfigError,                   "System error: %s")                                               \
    X(UnknownLoadweaverInterface, ConfigError,    "Loadweaver interface not found: %s")                             \
    X(InvalidArgumentException, ConfigError,      "Invalid argument: %s")                                           \
    X(InvalidActionForState, ConfigError,         "Invalid action for state: %s")                                   \
    X(NullPointerException, ConfigError,          "NullPointerException: %s")                                       \
    X(ParseEnumException, ConfigError,            "Failed to parse enum string: %s")                                \
    X(ScheduleNotPrepared, ConfigError,           "You must prepare the ScheduleGroup before trying to start it")   \
    X(BadIPv4Address, BadIPAddress,               "Bad IPv4 address: %s")                                           \
    X(BadIPv6Address, BadIPAddress,               "Bad IPv6 address: %s")

// Adapts a row to LW_EXCEPTION_CLASS by dropping Format and passing setPrivateName as the third
// argument. The format column still stays in the list for any other macro handed to
// LW_API_PRIVATE_ERRORS. Because Format is dropped here, changing a row's message text leaves the
// class declarations this header produces unchanged.
#define LW_API_PRIVATE_ERROR_CLASS(Name, Base, Format) LW_EXCEPTION_CLASS(Name, Base, setPrivateName)

namespace API {
namespace PrivateExceptions {
// Expands all 52 rows in list order inside API::PrivateExceptions. Each class is therefore named
// as PrivateExceptions::CounterUnavailable and the like. It cannot clash with a public class of
// the same name declared directly in API.
LW_API_PRIVATE_ERRORS(LW_API_PRIVATE_ERROR_CLASS)
}  // namespace PrivateExceptions
}  // namespace API
