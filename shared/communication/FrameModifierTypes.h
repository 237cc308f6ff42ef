#pragma once
// The wire vocabulary of a frame's field modifiers (area "FrameModifier"):
// a server object of its own per modifier, made under the frame, which
// rewrites one field of every frame sent (a counter or a random value).
//
// Every command but the two creates carries the modifier's identifier first;
// both kinds share the reads, writes and the destroy, and the server tells
// them apart by that identifier. Offset and length travel as INT32, the
// values as INT64.
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace FrameModifier {

// Create a modifier on the frame whose identifier they are sent on; reply
// with the new modifier's identifier.
struct AddIncrementalFieldModifier : OnObject<RPC::RemoteId> {};
struct AddRandomFieldModifier : OnObject<RPC::RemoteId> {};

// Destroys the modifier; sent without waiting for the reply.
struct DestroyFieldModifier : OnObject<void> {};

// The field: bytes from the start of the frame, length in bytes.
struct GetFieldModifierOffset : OnObject<int> {};
struct SetFieldModifierOffset : OnObject<void, int> {};
struct GetFieldModifierLength : OnObject<int> {};
struct SetFieldModifierLength : OnObject<void, int> {};

// The values written into it; the initial value and the step are the
// incremental kind's only.
struct GetFieldModifierInitialValue : OnObject<long long> {};
struct SetFieldModifierInitialValue : OnObject<void, long long> {};
struct GetFieldModifierMinimumValue : OnObject<long long> {};
struct SetFieldModifierMinimumValue : OnObject<void, long long> {};
struct GetFieldModifierMaximumValue : OnObject<long long> {};
struct SetFieldModifierMaximumValue : OnObject<void, long long> {};
struct GetFieldModifierValueStep : OnObject<long long> {};
struct SetFieldModifierValueStep : OnObject<void, long long> {};

}  // namespace FrameModifier
}  // namespace Communication
}  // namespace Quandrel
