#pragma once
// The settings of a server object that the object also keeps: a setter
// sends its command and, once the server accepted the value, stores it in
// the object's local copy, from which the getter answers without asking.
// A refused or failed request leaves the copy as it was.
//
//     Detail::SendThenKeep<Cmd>(owner, impl.localPort, port);
//
// A class with many such settings writes them as one table of macro lines
// (command, type, copy), each expanding to its setter and getter.
//
// Threads: that of the owner; nothing is locked.
#include <utility>

#include "api/detail/SendTo.h"
#include "rpc/ClientObject.h"

namespace API {
namespace Detail {

// Sends Cmd with `value` on the owner's connection and identifier; keeps
// `value` in `copy` after the reply, never before.
template <class Cmd, class Copy, class Value>
void SendThenKeep(const Quandrel::RPC::AbstractClientObject& owner, Copy& copy, const Value& value) {
    SendTo<Cmd>(owner, value);
    copy = value;
}

// Sends Cmd with `value`; nothing is kept (secrets, pads, write-only
// settings).
template <class Cmd, class Value>
void SendOnly(const Quandrel::RPC::AbstractClientObject& owner, const Value& value) {
    SendTo<Cmd>(owner, value);
}

}  // namespace Detail
}  // namespace API
