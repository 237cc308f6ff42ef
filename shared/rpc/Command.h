#pragma once
// Command types and their wire names.
//
// Every server operation is an empty struct below Quandrel::Communication,
// declared in one line from one of the two bases below:
//
//     struct GetVersion : Command<std::string> {};          // on the server
//     struct SetSpeed : OnObject<void, long long> {};       // on one object
//
// which give it `argument_type` (a std::tuple) and `result_type`. Its wire
// name is the derived struct's qualified name below Quandrel::Communication
// with "::" replaced by ".": Communication::Stream::SetNumberOfFrames travels
// as "Stream.SetNumberOfFrames". The bases carry no name of their own.
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "rpc/RemoteId.h"

namespace Quandrel {
namespace RPC {

// Result codes of a reply: LIST[INT32 code, payload]. Any other code is an
// error of its own.
enum ResultCode { RESULT_SUCCESS = 100, RESULT_EXCEPTION = 101 };

// A command replying with R (void: an empty reply) to the arguments A...
template <class R, class... A>
struct Command {
    using argument_type = std::tuple<A...>;
    using result_type = R;
};

// A command on an existing object: its first argument is the identifier of
// the object on the server, the rest are A...
template <class R, class... A>
struct OnObject : Command<R, RemoteId, A...> {};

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
//
// Names are made on first use and never destroyed: the root is torn down at
// process exit, and its children send their destroy commands then. A name
// first used after the root was made would otherwise be destroyed before
// that teardown reads it.
template <class Cmd>
struct WireName {
    static const std::string& get() {
        static const std::string* const name = new std::string(WireNameOf(DemangledName<Cmd>()));
        return *name;
    }
};

// A base sent as it is would travel under its template's name.
template <class T>
struct AlwaysFalse : std::false_type {};
template <class R, class... A>
struct WireName<Command<R, A...>> {
    static_assert(AlwaysFalse<R>::value, "send a struct derived from Command, which gives the wire name");
};
template <class R, class... A>
struct WireName<OnObject<R, A...>> {
    static_assert(AlwaysFalse<R>::value, "send a struct derived from OnObject, which gives the wire name");
};

namespace Detail {
// The command handshake: which commands does the server offer?
struct GetCommands {};
inline const std::string& GetTypeName(Identity<GetCommands>) {
    static const std::string* const name = new std::string("RPC.Server.GetCommands");  // never destroyed, as above
    return *name;
}
}  // namespace Detail

}  // namespace RPC

namespace Communication {
// The command tables below this namespace name the bases without prefix.
using RPC::Command;
using RPC::OnObject;

template <class Cmd>
const std::string& GetTypeName(RPC::Identity<Cmd>) {
    return RPC::WireName<Cmd>::get();
}
}  // namespace Communication

}  // namespace Quandrel
