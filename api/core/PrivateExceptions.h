#pragma once
// Finer errors than the twenty public classes of Exception.h. Each reports the
// public name of its nearest public base (so Python raises it as that class)
// but keeps its own class name as code, which selects its own message format.
//
// The servers' error types map onto these classes by name (the connection's
// error translation); the client raises some of them itself.
//
// Written once, in LW_API_PRIVATE_ERRORS: X(class, direct base), each after
// its base; a base outside the list is a public class of Exception.h.
#include "api/core/Exception.h"

#define LW_API_PRIVATE_ERRORS(X)                  \
    X(NotImplemented, TechnicalError)             \
    X(BadCastException, TechnicalError)           \
    X(CounterUnavailable, DomainError)            \
    X(ConfigAttemptedDuringRun, InProgressError)  \
    X(PPPoEDiscoveryTimeout, InitializationError) \
    X(OutOfRange, ConfigError)                    \
    X(UnsupportedConfig, ConfigError)             \
    X(Layer2NotSet, ConfigError)                  \
    X(Layer2EthIINotSet, ConfigError)             \
    X(Layer2AlreadySet, ConfigError)              \
    X(Layer3NotSet, ConfigError)                  \
    X(Layer3AlreadySet, ConfigError)              \
    X(BadIPAddress, ConfigError)                  \
    X(BadMACAddress, ConfigError)                 \
    X(IncompleteConfig, ConfigError)              \
    X(InvalidConfig, ConfigError)                 \
    X(NotAllowed, ConfigError)                    \
    X(ProtocolInUse, ConfigError)                 \
    X(SessionAlreadyExists, ConfigError)          \
    X(HTTPRestartNotAllowed, ConfigError)         \
    X(DuplicateAddressDetected, ConfigError)      \
    X(SessionUnavailable, ConfigError)            \
    X(InvalidWindowScaleFactor, ConfigError)      \
    X(InvalidRequestSize, ConfigError)            \
    X(InvalidRequestURI, ConfigError)             \
    X(InvalidPortNumber, ConfigError)             \
    X(InvalidCongestionAvoider, ConfigError)      \
    X(InvalidRangeBoundaries, ConfigError)        \
    X(BadFilter, ConfigError)                     \
    X(UnsupportedRxCounter, ConfigError)          \
    X(FrameSizeExceedsMDL, ConfigError)           \
    X(FrameTooSmall, ConfigError)                 \
    X(BadFrameLength, ConfigError)                \
    X(InvalidDestination, ConfigError)            \
    X(MaxVLANCountExceeded, ConfigError)          \
    X(PPPoEServiceNameError, ConfigError)         \
    X(UnknownMobileDevice, ConfigError)           \
    X(OnlyOneFrameAllowed, ConfigError)           \
    X(DeviceAlreadyLocked, ConfigError)           \
    X(DeviceNotLocked, ConfigError)               \
    X(DeviceUnavailable, ConfigError)             \
    X(MaxNumberOfDevicesLocked, ConfigError)      \
    X(UnsupportedOSError, ConfigError)            \
    X(SystemError, ConfigError)                   \
    X(UnknownLoadweaverInterface, ConfigError)    \
    X(InvalidArgumentException, ConfigError)      \
    X(InvalidActionForState, ConfigError)         \
    X(NullPointerException, ConfigError)          \
    X(ParseEnumException, ConfigError)            \
    X(ScheduleNotPrepared, ConfigError)           \
    X(BadIPv4Address, BadIPAddress)               \
    X(BadIPv6Address, BadIPAddress)

#define LW_API_PRIVATE_ERROR_CLASS(Name, Base)                \
    class Name : public Base {                                \
        LW_EXCEPTION_CONSTRUCTORS(Name, Base, setPrivateName) \
    };

namespace API {
namespace PrivateExceptions {
LW_API_PRIVATE_ERRORS(LW_API_PRIVATE_ERROR_CLASS)
}  // namespace PrivateExceptions
}  // namespace API
