#pragma once
// A single slot of a parent (a frame's size modifier, a stream's size and
// timing modifiers): one child at most, which a new one replaces.
//
// The new child is constructed and initialised first, then stored, and only
// then is the previous one released (finalised and deleted): a failure on
// the way leaves the previous child in place, and while the previous child
// goes, the slot already shows its successor.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <utility>

#include "api/detail/ChildList.h"

namespace API {
namespace Detail {

// Constructs a T from `args` (which may send the new child's commands),
// adopts it (Initialize) and puts it in `slot`, then releases the child the
// slot held before. The answer is borrowed.
template <class T, class Base, class... Args>
T* ReplaceChild(ChildObject<Base>& slot, Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    ChildObject<Base> fresh = AdoptChild<Base>(object);
    ChildObject<Base> previous = std::move(slot);
    slot = std::move(fresh);
    previous.reset();
    return object;
}

// Empties `slot`, releasing its child; nothing when it is empty.
template <class Base>
void ReleaseChild(ChildObject<Base>& slot) noexcept {
    ChildObject<Base> previous = std::move(slot);
    slot = ChildObject<Base>();
    previous.reset();
}

}  // namespace Detail
}  // namespace API
