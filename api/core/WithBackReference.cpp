/*
 * Holds one optional observer target per object and notifies it from the destructor.
 */
#include "api/core/WithBackReference.h"

namespace API {

WithBackReference::AbstractBackReference::~AbstractBackReference() = default;

void WithBackReference::AbstractBackReference::OnDestroy(WithBackReference*) {}

WithBackReference::WithBackReference() = default;

WithBackReference::~WithBackReference() {
    // This runs in the base destructor, so the derived parts of the object are already destroyed
    // when the target hears of it. The target is told while it is still attached.
    if (AbstractBackReference* target = fBackReference.get()) target->OnDestroy(this);
    fBackReference.reset();
}

void WithBackReference::SetBackReference(AbstractBackReference* target) { fBackReference.reset(target); }

bool WithBackReference::HasBackReference() const { return static_cast<bool>(fBackReference); }

WithBackReference::AbstractBackReference& WithBackReference::GetAbstractBackReference() {
    return fBackReference.subject();
}

const WithBackReference::AbstractBackReference& WithBackReference::GetAbstractBackReference() const {
    return fBackReference.subject();
}

}  // namespace API
