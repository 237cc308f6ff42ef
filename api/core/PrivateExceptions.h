#pragma once
// Finer errors than the twenty public classes of Exception.h. Each reports the
// public name of its nearest public base (so Python raises it as that class)
// but keeps its own class name as code, which selects its own message format.
//
// The servers' error types map onto these classes by name (the connection's
// error translation); the client raises some of them itself.
#include "api/core/Exception.h"

namespace API {
namespace PrivateExceptions {

// Reported as TechnicalError.

class NotImplemented : public ::API::TechnicalError {
    LW_EXCEPTION_CONSTRUCTORS(NotImplemented, ::API::TechnicalError, setPrivateName)
};

class BadCastException : public ::API::TechnicalError {
    LW_EXCEPTION_CONSTRUCTORS(BadCastException, ::API::TechnicalError, setPrivateName)
};

// Reported as DomainError.

class CounterUnavailable : public ::API::DomainError {
    LW_EXCEPTION_CONSTRUCTORS(CounterUnavailable, ::API::DomainError, setPrivateName)
};

// Reported as InProgressError.

class ConfigAttemptedDuringRun : public ::API::InProgressError {
    LW_EXCEPTION_CONSTRUCTORS(ConfigAttemptedDuringRun, ::API::InProgressError, setPrivateName)
};

// Reported as InitializationError.

class PPPoEDiscoveryTimeout : public ::API::InitializationError {
    LW_EXCEPTION_CONSTRUCTORS(PPPoEDiscoveryTimeout, ::API::InitializationError, setPrivateName)
};

// Reported as ConfigError.

class OutOfRange : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(OutOfRange, ::API::ConfigError, setPrivateName)
};

class UnsupportedConfig : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(UnsupportedConfig, ::API::ConfigError, setPrivateName)
};

class Layer2NotSet : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(Layer2NotSet, ::API::ConfigError, setPrivateName)
};

class Layer2EthIINotSet : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(Layer2EthIINotSet, ::API::ConfigError, setPrivateName)
};

class Layer2AlreadySet : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(Layer2AlreadySet, ::API::ConfigError, setPrivateName)
};

class Layer3NotSet : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(Layer3NotSet, ::API::ConfigError, setPrivateName)
};

class Layer3AlreadySet : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(Layer3AlreadySet, ::API::ConfigError, setPrivateName)
};

class BadIPAddress : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(BadIPAddress, ::API::ConfigError, setPrivateName)
};

class BadMACAddress : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(BadMACAddress, ::API::ConfigError, setPrivateName)
};

class IncompleteConfig : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(IncompleteConfig, ::API::ConfigError, setPrivateName)
};

class InvalidConfig : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidConfig, ::API::ConfigError, setPrivateName)
};

class NotAllowed : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(NotAllowed, ::API::ConfigError, setPrivateName)
};

class ProtocolInUse : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(ProtocolInUse, ::API::ConfigError, setPrivateName)
};

class SessionAlreadyExists : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(SessionAlreadyExists, ::API::ConfigError, setPrivateName)
};

class HTTPRestartNotAllowed : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(HTTPRestartNotAllowed, ::API::ConfigError, setPrivateName)
};

class DuplicateAddressDetected : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(DuplicateAddressDetected, ::API::ConfigError, setPrivateName)
};

class SessionUnavailable : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(SessionUnavailable, ::API::ConfigError, setPrivateName)
};

class InvalidWindowScaleFactor : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidWindowScaleFactor, ::API::ConfigError, setPrivateName)
};

class InvalidRequestSize : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidRequestSize, ::API::ConfigError, setPrivateName)
};

class InvalidRequestURI : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidRequestURI, ::API::ConfigError, setPrivateName)
};

class InvalidPortNumber : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidPortNumber, ::API::ConfigError, setPrivateName)
};

class InvalidCongestionAvoider : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidCongestionAvoider, ::API::ConfigError, setPrivateName)
};

class InvalidRangeBoundaries : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidRangeBoundaries, ::API::ConfigError, setPrivateName)
};

class BadFilter : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(BadFilter, ::API::ConfigError, setPrivateName)
};

class UnsupportedRxCounter : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(UnsupportedRxCounter, ::API::ConfigError, setPrivateName)
};

class FrameSizeExceedsMDL : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(FrameSizeExceedsMDL, ::API::ConfigError, setPrivateName)
};

class FrameTooSmall : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(FrameTooSmall, ::API::ConfigError, setPrivateName)
};

class BadFrameLength : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(BadFrameLength, ::API::ConfigError, setPrivateName)
};

class InvalidDestination : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidDestination, ::API::ConfigError, setPrivateName)
};

class MaxVLANCountExceeded : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(MaxVLANCountExceeded, ::API::ConfigError, setPrivateName)
};

class PPPoEServiceNameError : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(PPPoEServiceNameError, ::API::ConfigError, setPrivateName)
};

class UnknownMobileDevice : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(UnknownMobileDevice, ::API::ConfigError, setPrivateName)
};

class OnlyOneFrameAllowed : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(OnlyOneFrameAllowed, ::API::ConfigError, setPrivateName)
};

class DeviceAlreadyLocked : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(DeviceAlreadyLocked, ::API::ConfigError, setPrivateName)
};

class DeviceNotLocked : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(DeviceNotLocked, ::API::ConfigError, setPrivateName)
};

class DeviceUnavailable : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(DeviceUnavailable, ::API::ConfigError, setPrivateName)
};

class MaxNumberOfDevicesLocked : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(MaxNumberOfDevicesLocked, ::API::ConfigError, setPrivateName)
};

class UnsupportedOSError : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(UnsupportedOSError, ::API::ConfigError, setPrivateName)
};

class SystemError : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(SystemError, ::API::ConfigError, setPrivateName)
};

class UnknownLoadweaverInterface : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(UnknownLoadweaverInterface, ::API::ConfigError, setPrivateName)
};

class InvalidArgumentException : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidArgumentException, ::API::ConfigError, setPrivateName)
};

class InvalidActionForState : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(InvalidActionForState, ::API::ConfigError, setPrivateName)
};

class NullPointerException : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(NullPointerException, ::API::ConfigError, setPrivateName)
};

class ParseEnumException : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(ParseEnumException, ::API::ConfigError, setPrivateName)
};

class ScheduleNotPrepared : public ::API::ConfigError {
    LW_EXCEPTION_CONSTRUCTORS(ScheduleNotPrepared, ::API::ConfigError, setPrivateName)
};

// Reported as ConfigError.

class BadIPv4Address : public BadIPAddress {
    LW_EXCEPTION_CONSTRUCTORS(BadIPv4Address, BadIPAddress, setPrivateName)
};

class BadIPv6Address : public BadIPAddress {
    LW_EXCEPTION_CONSTRUCTORS(BadIPv6Address, BadIPAddress, setPrivateName)
};

}  // namespace PrivateExceptions
}  // namespace API
