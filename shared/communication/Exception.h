#pragma once
// The kinds of error a traffic server or relay server reports, one class per
// kind, and the two configuration errors the client raises itself before it
// sends a value the protocol refuses.
//
// A server reports an error as a chain of kind names, most general first,
// and a message. Each class here builds the same chain for its kind: its
// default constructor runs its base's and then appends its own name, so a
// default-built BadIPv4Address holds "DomainError", "ConfigError",
// "BadIPAddress", "BadIPv4Address" and what() answers "BadIPv4Address". The
// chain of a class is therefore the one source of an error name: the
// connections' error translation reads its keys from default-built objects.
//
// A server's error reply is never turned into one of these classes: it
// arrives as a plain Quandrel::RPC::Exception holding the server's chain, and
// the translation works on that chain. These classes are raised by the
// client itself (a ranged value below its bound, a refused configuration),
// and reach the caller unchanged unless a connection's HandleError
// translates them.
//
// Plain values: copied by value, thrown by value, carrying only the message
// and the chain of Quandrel::RPC::Exception.
#include <sstream>
#include <string>
#include <type_traits>

#include "rpc/Exception.h"

namespace Quandrel {
namespace Communication {

// Common base of the error kinds. It adds no name of its own: a default-built
// object has an empty chain and an empty message, and is never raised alone.
class Exception : public RPC::Exception {
public:
    Exception() {}
    ~Exception() override;
};

namespace Detail {
// The message of an error built from a value: the value as a default output
// stream writes it (integers in decimal, texts unchanged).
template <class T>
std::string MessageOf(const T& value) {
    std::ostringstream os;
    os << value;
    return os.str();
}
}  // namespace Detail

}  // namespace Communication
}  // namespace Quandrel

// One error kind: a class below `Base` whose default constructor appends its
// own name. `Extra` adds members, for the few kinds built from a value.
#define LW_COMMUNICATION_ERROR_CLASS(Name, Base, Extra) \
    class Name : public Base {                          \
    public:                                             \
        Name() { addTypeName(#Name); }                  \
        ~Name() override;                               \
        Extra                                           \
    };

// A constructor from one value, which becomes the message; the chain is the
// class's own, as after default construction. Errors themselves are excluded
// so that copying stays copying.
#define LW_COMMUNICATION_ERROR_FROM_VALUE(Name)                                                  \
    template <class T, class = std::enable_if_t<!std::is_base_of<::Quandrel::RPC::Exception, T>::value>> \
    explicit Name(const T& value) : Name() {                                                     \
        setMessage(::Quandrel::Communication::Detail::MessageOf(value));                         \
    }

// The error kinds, each after its base: X(class, direct base, extra members).
// Single, non-virtual inheritance throughout; the names are the servers' own
// spelling ("TCPConnectionTimout" included).
#define LW_COMMUNICATION_ERRORS(X)                                                \
    X(TechnicalError, Exception, )                                                \
    X(DomainError, Exception, )                                                   \
    X(ConfigError, DomainError, )                                                 \
    X(InitializationError, DomainError, )                                         \
    X(InProgressError, DomainError, )                                             \
    X(TCPConnectionResetByPeer, DomainError, )                                    \
    X(TCPConnectionAborted, DomainError, )                                        \
    X(AddressResolutionFailed, InitializationError, )                             \
    X(DHCPFailed, InitializationError, )                                          \
    X(PPPoEDiscoveryTimeout, InitializationError, )                               \
    X(RouterRequired, InitializationError, )                                      \
    X(RouterSolicitationFailed, InitializationError, )                            \
    X(TCPAlreadyConnected, InitializationError, )                                 \
    X(TCPConnectionRefused, InitializationError, )                                \
    X(TCPConnectionTimout, InitializationError, )                                 \
    X(ConfigAttemptedDuringRun, InProgressError, )                                \
    X(BadFilter, ConfigError, )                                                   \
    X(BadFrameLength, ConfigError, )                                              \
    X(BadIPAddress, ConfigError, )                                                \
    X(BadMACAddress, ConfigError, )                                               \
    X(DeviceAlreadyLocked, ConfigError, )                                         \
    X(DeviceNotLocked, ConfigError, )                                             \
    X(DeviceUnavailable, ConfigError, )                                           \
    X(DuplicateAddressDetected, ConfigError, )                                    \
    X(FrameSizeExceedsMDL, ConfigError, )                                         \
    X(FrameTooSmall, ConfigError, )                                               \
    X(HTTPRestartNotAllowed, ConfigError, )                                       \
    X(IncompleteConfig, ConfigError, )                                            \
    X(InvalidConfig, ConfigError, LW_COMMUNICATION_ERROR_FROM_VALUE(InvalidConfig)) \
    X(InvalidCongestionAvoider, ConfigError, )                                    \
    X(InvalidDestination, ConfigError, )                                          \
    X(InvalidPortNumber, ConfigError, )                                           \
    X(InvalidRangeBoundaries, ConfigError, )                                      \
    X(InvalidRequestSize, ConfigError, )                                          \
    X(InvalidRequestURI, ConfigError, )                                           \
    X(InvalidWindowScaleFactor, ConfigError, )                                    \
    X(MaxNumberOfDevicesLocked, ConfigError, )                                    \
    X(MaxVLANCountExceeded, ConfigError, )                                        \
    X(NotAllowed, ConfigError, )                                                  \
    X(OnlyOneFrameAllowed, ConfigError, )                                         \
    X(PPPoEServiceNameError, ConfigError, )                                       \
    X(PortNumberAlreadyUsed, ConfigError, )                                       \
    X(ProtocolInUse, ConfigError, )                                               \
    X(SessionAlreadyExists, ConfigError, )                                        \
    X(SessionUnavailable, ConfigError, )                                          \
    X(SystemError, ConfigError, )                                                 \
    X(UnknownMobileDevice, ConfigError, )                                         \
    X(UnsupportedConfig, ConfigError, LW_COMMUNICATION_ERROR_FROM_VALUE(UnsupportedConfig)) \
    X(UnsupportedOSError, ConfigError, )                                          \
    X(UnsupportedRxCounter, ConfigError, )                                        \
    X(BadIPv4Address, BadIPAddress, )                                             \
    X(BadIPv6Address, BadIPAddress, )

namespace Quandrel {
namespace Communication {

// InvalidConfig(value): a configuration value the client refuses before
// sending it (a port number or duration below 1, a ranged value below its
// bound); message: the value in decimal.
// UnsupportedConfig(value): a configuration the client cannot express
// ("Multiple Frame Field Modifiers"); message: the text.
LW_COMMUNICATION_ERRORS(LW_COMMUNICATION_ERROR_CLASS)

}  // namespace Communication
}  // namespace Quandrel
