#pragma once
// The wire vocabulary of a port's VLAN tags (area "VLAN"). A tag has no
// identifier of its own: every command carries the port's identifier, and
// the indexed forms the tag's zero-based position in the port's list. The
// server keeps every tag it added until the port goes; no command removes
// one.
//
// Servers that stack tags list "VLAN.GetCount" and answer the indexed
// commands; the others take one tag per port, addressed by the plain forms,
// and have no protocol-identifier command.
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace VLAN {

struct AddVLANTag : OnObject<void> {};
// The number of tags the server holds for the port.
struct GetCount : OnObject<int> {};

struct GetIdByIndex : OnObject<int, int> {};
struct SetIdByIndex : OnObject<void, int, int> {};
struct GetPriorityByIndex : OnObject<int, int> {};
struct SetPriorityByIndex : OnObject<void, int, int> {};
struct GetDropEligibleByIndex : OnObject<bool, int> {};
struct SetDropEligibleByIndex : OnObject<void, int, bool> {};
struct GetProtocolIdByIndex : OnObject<int, int> {};
struct SetProtocolIdByIndex : OnObject<void, int, int> {};

struct GetId : OnObject<int> {};
struct SetId : OnObject<void, int> {};
struct GetPriority : OnObject<int> {};
struct SetPriority : OnObject<void, int> {};
struct GetDropEligible : OnObject<bool> {};
struct SetDropEligible : OnObject<void, bool> {};

}  // namespace VLAN
}  // namespace Communication
}  // namespace Quandrel
