#pragma once
// Command types and their wire names.
//
// Every server operation is an empty type below Quandrel::Communication that
// declares `argument_type` (a std::tuple, first member the target object's
// RemoteId for commands on an existing object) and `result_type`. Its wire
// name is its qualified name below Quandrel::Communication with "::"
// replaced by ".": Communication::Stream::SetNumberOfFrames travels as
// "Stream.SetNumberOfFrames".
#include <string>
#include <typeinfo>

namespace Quandrel {
namespace RPC {

// Result codes of a reply: LIST[INT32 code, payload]. Any other code is an
// error of its own.
enum ResultCode { RESULT_SUCCESS = 100, RESULT_EXCEPTION = 101 };

// Selects an overload or a trait by type without making a value of it.
template <class T>
struct Identity {};

// The readable name of a mangled type name; the input unchanged when it
// cannot be demangled.
std::string Demangle(const char* mangled);
template <class T>
std::string DemangledName() {
    return Demangle(typeid(T).name());
}

// Replaces every occurrence of `from` in `text`, left to right, in place.
void Replace(std::string& text, const std::string& from, const std::string& to);

// The wire name rule applied to a demangled type name.
std::string WireNameOf(std::string demangled);

// The wire name of a command type. Wrappers (batched reads) specialise it.
template <class Cmd>
struct WireName {
    static const std::string& get() {
        static const std::string name = WireNameOf(DemangledName<Cmd>());
        return name;
    }
};

namespace Detail {
// The command handshake: which commands does the server offer?
struct GetCommands {};
inline const std::string& GetTypeName(Identity<GetCommands>) {
    static const std::string name = "RPC.Server.GetCommands";
    return name;
}
}  // namespace Detail

}  // namespace RPC

namespace Communication {
template <class Cmd>
const std::string& GetTypeName(RPC::Identity<Cmd>) {
    return RPC::WireName<Cmd>::get();
}
}  // namespace Communication

}  // namespace Quandrel
