#include "api/core/ErrorMessages.h"

#include "api/core/Utilities.h"

namespace API {

const char OptionalArg[] = ": %s";

namespace {

const char kArgument[] = "%s";

std::map<std::string, std::string> GenerateErrorMessages() {
    // Each key is the class name of the error it formats (Exception.h,
    // PrivateExceptions.h); a format holds at most one "%s".
    static const char* const kEntries[][2] = {
        {"TechnicalError", "Technical error: %s"},
        {"DomainError", "Domain error: %s"},
        {"ConfigError", "Config error: %s"},
        {"InitializationError", "Initialization error: %s"},
        {"InProgressError", "In Progress error: %s"},
        {"AddressResolutionFailed", "Address resolution failed: %s"},
        {"DHCPFailed", "DHCP failed: %s"},
        {"RouterRequired", "A router is required to reach %s"},
        {"RouterSolicitationFailed", "Router solicitation failed"},
        {"TCPAlreadyConnected", "TCP connection already exists"},
        {"TCPConnectionRefused", "TCP connection refused"},
        {"TCPConnectionTimout", "TCP connection attempt timed out"},
        {"TCPConnectionResetByPeer", "TCP connection was reset by peer"},
        {"TCPConnectionAborted", "TCP connection was aborted"},
        {"PortNumberAlreadyUsed", "Port number already in use: %s"},
        {"BadIPAddress", "Bad IP address: %s"},
        {"BadIPv4Address", "Bad IPv4 address: %s"},
        {"BadIPv6Address", "Bad IPv6 address: %s"},
        {"BadMACAddress", "Bad MAC address: %s"},
        {"IncompleteConfig", "Incomplete config: %s"},
        {"InvalidConfig", "Invalid config: %s"},
        {"UnsupportedConfig", "Unsupported config: %s"},
        {"NotAllowed", "Not allowed: %s"},
        {"ProtocolInUse", "Not allowed: Protocol %s is in use"},
        {"SessionAlreadyExists", "Session already exists"},
        {"ConfigAttemptedDuringRun", "Config attempted during run"},
        {"HTTPRestartNotAllowed", "HTTP restart is not allowed"},
        {"DuplicateAddressDetected", "Duplicate address detected: %s"},
        {"SessionUnavailable", "Session is not available: %s"},
        {"InvalidWindowScaleFactor", "Invalid TCP receive window scale factor: %s"},
        {"InvalidRequestSize", "Invalid request size. Minimum request size is %s."},
        {"InvalidRequestURI", "Invalid request URI: %s"},
        {"InvalidPortNumber", "Invalid port number %s"},
        {"InvalidCongestionAvoider", "Invalid TCP congestion avoidance algorithm: %s"},
        {"InvalidRangeBoundaries", "Invalid range boundaries."},
        {"BadFilter", "Bad filter: %s"},
        {"UnsupportedRxCounter", "Unsupported RX Counter: %s"},
        {"FrameSizeExceedsMDL", "Frame size exceeds MDL of %s"},
        {"FrameTooSmall", "Frame too small: %s"},
        {"BadFrameLength", "Bad frame length: %s"},
        {"InvalidDestination", "Invalid destination: %s"},
        {"MaxVLANCountExceeded", "Too many VLAN tags. Maximum allowed number of VLAN tags is %s."},
        {"PPPoEDiscoveryTimeout", "PPPoE discovery timed out"},
        {"PPPoEServiceNameError", "PPPoE service name error: %s"},
        {"UnknownMobileDevice", "No mobile device known by the identifier %s"},
        {"OnlyOneFrameAllowed", "Only one frame per stream is supported on a mobile device"},
        {"DeviceAlreadyLocked", "Mobile device already locked by %s"},
        {"DeviceNotLocked", "Mobile device not locked"},
        {"DeviceUnavailable", "Mobile Device is unavailable, check if it is registered"},
        {"MaxNumberOfDevicesLocked", "Maximum number of devices locked already"},
        {"UnsupportedOSError", "Unsupported OS on device: %s"},
        {"SystemError", "System error: %s"},
        {"LoadweaverServerUnreachable", "Failed to connect with the Loadweaver server: %s"},
        {"RendoraUnreachable", "Failed to connect with the Rendora: %s"},
        {"LoadweaverServerIncompatible", "Loadweaver server 1.x is not compatible with 2.x client. Please update your server to 2.x."},
        {"UnsupportedFeature", "Feature not supported by Loadweaver server: %s"},
        {"ResponseTimeout", "Timeout exceeded while waiting for client response: %s"},
        {"NotImplemented", "Not implemented: %s"},
        {"BadCastException", "BadCastException: %s"},
        {"UnknownLoadweaverInterface", "Loadweaver interface not found: %s"},
        {"Layer2NotSet", "Layer 2 not set: %s"},
        {"Layer2EthIINotSet", "Layer 2 set, but is not EthII"},
        {"Layer2AlreadySet", "Layer 2 already set: %s"},
        {"Layer3NotSet", "Layer 3 not set: %s"},
        {"Layer3AlreadySet", "Layer 3 already set: %s"},
        {"InvalidArgumentException", "Invalid argument: %s"},
        {"InvalidActionForState", "Invalid action for state: %s"},
        {"NullPointerException", "NullPointerException: %s"},
        {"OutOfRange", "Value outside of allowed range: %s"},
        {"ParseEnumException", "Failed to parse enum string: %s"},
        {"CounterUnavailable", "The counter %s is unavailable"},
        {"Unrefreshable", "This object cannot be refreshed"},
        {"ScheduleNotPrepared", "You must prepare the ScheduleGroup before trying to start it"},
        {"ScheduleNotRunning", "ScheduleGroup is not scheduled at the moment and can't thus be stopped"},
        {"ScheduleAlreadyRunning", "ScheduleGroup is already running, can't add a scheduleObject"},
    };
    std::map<std::string, std::string> messages;
    for (const auto& entry : kEntries) messages.emplace(entry[0], entry[1]);
    return messages;
}

}  // namespace

const std::map<std::string, std::string>& GetAllErrorMessages() {
    static const std::map<std::string, std::string> fErrorMessages = GenerateErrorMessages();
    return fErrorMessages;
}

std::string GetErrorMessage(const std::string& key) {
    const auto& messages = GetAllErrorMessages();
    const auto found = messages.find(key);
    return found == messages.end() ? key : found->second;
}

std::string GetErrorMessage(const std::string& key, const std::string& info) {
    std::string message = GetErrorMessage(key);
    if (info.empty()) {
        SearchAndReplace(message, OptionalArg, "");
        SearchAndReplace(message, kArgument, "(null)");
        return message;
    }
    if (ErrorMessageHasArgument(message)) {
        SearchAndReplace(message, kArgument, info);
        return message;
    }
    return message + ". Info: " + info;
}

bool ErrorMessageHasArgument(const std::string& format) { return format.find(kArgument) != std::string::npos; }

}  // namespace API
