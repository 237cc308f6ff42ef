#pragma once
// The API's error classes: API::Exception and the twenty public classes a
// script can tell apart (the Python module raises each under its own name).
// Finer errors live in PrivateExceptions.h.
//
// The public classes are written once, in LW_API_PUBLIC_ERRORS; the class
// definitions below, their message formats (ErrorMessages.cpp), the Python
// module's classes and its translation of a C++ error into the Python class
// (python/translate.swg) are expanded from it.
//
// An error carries a public name (the public class it is reported as), a code
// (its own class name, the key of the error-message table), the server that
// raised it and an additional information text. Its message is recomputed
// from code and information by every setter, so the server name is never part
// of it. Errors are plain values, copied member by member.
//
// Construction runs down the class chain: each public level calls
// setPublicName with its own name, each private level setPrivateName; so a
// class ends with the public name of its nearest public class and its own
// name as code.
#include <string>
#include <type_traits>

#include "api/core/RemoteException.h"
#include "api/detail/TextForm.h"

namespace API {

namespace Detail {
// Values an error can be built from: anything with a text form, but never
// another error, so that copying an error always copies it.
template <class T>
using EnableIfInfo = std::enable_if_t<!std::is_base_of<RemoteException, T>::value>;
}  // namespace Detail

class Exception : public RemoteException {
public:
    // Server "localhost", no code and no information: the message reads
    // "localhost" until a setter runs.
    Exception();
    // The value's text form becomes the information; message
    // "localhost<TAB><information>" until a setter runs. (SWIG cannot parse
    // an unnamed template parameter with a default; Python never builds an
    // Exception from a value.)
#ifndef SWIG
    template <class T, class = Detail::EnableIfInfo<T>>
    explicit Exception(const T& value) : RemoteException("localhost", "", Detail::ToText(value)) {}
#endif
    Exception(const Exception& other) = default;
    Exception& operator=(const Exception& other) = default;

    void setServer(const std::string& server);
    // Sets the public name and the code alike.
    void setPublicName(const std::string& name);
    void setPrivateName(const std::string& name);
    void setInfo(const std::string& info);
    // message = GetErrorMessage(code, information).
    void updateMessage();

    std::string getMessage() const;
    std::string getPublicName() const;
    std::string getInfo() const;

    const char* what() const noexcept override;

protected:
    std::string fPublicName;
};

}  // namespace API

// The two constructors every class below API::Exception has; `Setter` is
// setPublicName for a public class and setPrivateName for a private one.
// SWIG cannot parse the template one and reads it as taking a text, which is
// how Python builds these errors.
#ifdef SWIG
#define LW_EXCEPTION_CONSTRUCTORS(Name, Base, Setter) \
public:                                               \
    Name();                                           \
    explicit Name(const std::string& info);
#else
#define LW_EXCEPTION_CONSTRUCTORS(Name, Base, Setter)                                     \
public:                                                                                   \
    Name() : Base() { Setter(#Name); }                                                    \
    template <class T, class = ::API::Detail::EnableIfInfo<T>>                            \
    explicit Name(const T& value) : Base(value) {                                         \
        Setter(#Name);                                                                    \
    }
#endif

// A class below API::Exception with those two constructors.
#define LW_EXCEPTION_CLASS(Name, Base, Setter)        \
    class Name : public Base {                        \
        LW_EXCEPTION_CONSTRUCTORS(Name, Base, Setter) \
    };

// The public classes, each after its base: X(class, direct base, message
// format). Single, non-virtual inheritance; the names are the scripts' own
// spelling: "TCPConnectionTimout" included, and a reset or aborted connection
// is a domain error, not an initialisation one.
#define LW_API_PUBLIC_ERRORS(X)                                                                                                                    \
    X(TechnicalError, Exception,                     "Technical error: %s")                                                                        \
    X(DomainError, Exception,                        "Domain error: %s")                                                                           \
    X(ConfigError, DomainError,                      "Config error: %s")                                                                           \
    X(InitializationError, DomainError,              "Initialization error: %s")                                                                   \
    X(InProgressError, DomainError,                  "In Progress error: %s")                                                                      \
    X(UnsupportedFeature, DomainError,               "Feature not supported by Loadweaver server: %s")                                             \
    X(ResponseTimeout, DomainError,                  "Timeout exceeded while waiting for client response: %s")                                     \
    X(LoadweaverServerUnreachable, DomainError,      "Failed to connect with the Loadweaver server: %s")                                           \
    X(LoadweaverServerIncompatible, DomainError,     "Loadweaver server 1.x is not compatible with 2.x client. Please update your server to 2.x.") \
    X(RendoraUnreachable, DomainError,               "Failed to connect with the Rendora: %s")                                                     \
    X(TCPConnectionResetByPeer, DomainError,         "TCP connection was reset by peer")                                                           \
    X(TCPConnectionAborted, DomainError,             "TCP connection was aborted")                                                                 \
    X(PortNumberAlreadyUsed, ConfigError,            "Port number already in use: %s")                                                             \
    X(AddressResolutionFailed, InitializationError,  "Address resolution failed: %s")                                                              \
    X(DHCPFailed, InitializationError,               "DHCP failed: %s")                                                                            \
    X(RouterRequired, InitializationError,           "A router is required to reach %s")                                                           \
    X(RouterSolicitationFailed, InitializationError, "Router solicitation failed")                                                                 \
    X(TCPAlreadyConnected, InitializationError,      "TCP connection already exists")                                                              \
    X(TCPConnectionRefused, InitializationError,     "TCP connection refused")                                                                     \
    X(TCPConnectionTimout, InitializationError,      "TCP connection attempt timed out")

// One public class: its name is its public name and its code.
#define LW_API_PUBLIC_ERROR_CLASS(Name, Base, Format) LW_EXCEPTION_CLASS(Name, Base, setPublicName)

namespace API {
LW_API_PUBLIC_ERRORS(LW_API_PUBLIC_ERROR_CLASS)
}  // namespace API
