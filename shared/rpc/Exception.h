#pragma once
// Errors of the messaging library, and of the servers it talks to.
//
// An Exception carries a message and the list of its type names, most
// general first, most derived last; what() answers the last name. Each
// subclass's constructor appends its own name after those of its bases.
// A server's error (result code 101) arrives as a plain Exception holding the
// server's names; a connection's exception mapper translates it.
#include <exception>
#include <string>
#include <vector>

#include "rpc/Pack.h"

namespace Quandrel {
namespace RPC {

class Exception : public virtual std::exception {
public:
    Exception() = default;
    Exception(std::string message, std::vector<std::string> typeNames)
        : message_(std::move(message)), typeNames_(std::move(typeNames)) {}

    // The most derived type name; "Exception" when a server sent no names.
    const char* what() const noexcept override;

    const std::string& getMessage() const { return message_; }
    const std::vector<std::string>& getTypeNames() const { return typeNames_; }

protected:
    void addTypeName(const char* name) { typeNames_.emplace_back(name); }
    void setMessage(std::string message) { message_ = std::move(message); }

private:
    std::string message_;
    std::vector<std::string> typeNames_;
};

// A command missing from the server's handshake list; message: its wire name.
class UnknownCommand : public Exception {
public:
    explicit UnknownCommand(const std::string& command) {
        setMessage(command);
        addTypeName("UnknownCommand");
    }
};

// The 101 payload: LIST[STRING type names, STRING message].
template <>
struct Codec<Exception> {
    static void unpack(const RecursiveAttribute& n, Exception& out) {
        const auto& children = n.elements<RecursiveAttribute>();
        std::vector<std::string> names;
        Unpack(children.at(0), names);
        std::string message;
        Unpack(children.at(1), message);
        out = Exception(std::move(message), std::move(names));
    }
    static RecursiveAttribute pack(const Exception& e) {
        return Pack(std::make_tuple(e.getTypeNames(), e.getMessage()));
    }
};

}  // namespace RPC
}  // namespace Quandrel
