#pragma once
// Errors that mirror a server's error classes, and the configuration error
// the client raises itself before sending a value the protocol refuses.
//
// A server's error reaches the client as a Quandrel::RPC::Exception holding
// the server's type names; the owning connection translates it into an API
// error. The classes here carry the same two fields (message, type names,
// most general first) and add nothing else.
#include <string>

#include "rpc/Exception.h"

namespace Quandrel {
namespace Communication {

// Common base of the mirrored server error classes; empty message and name
// list until a subclass fills them.
class Exception : public RPC::Exception {
public:
    Exception() {}
};

// A configuration value that the client refuses before sending it. Message:
// the value in decimal; type names "DomainError", "ConfigError",
// "InvalidConfig".
class InvalidConfig : public Exception {
public:
    explicit InvalidConfig(long long value);
};

}  // namespace Communication
}  // namespace Quandrel
