#pragma once
// An optional observer pointer from an API object back to an object that
// wants to hear of its destruction. Nothing in the library sets one, so the
// back reference stays null unless a user of the C++ API sets it.
#include "api/detail/Proxy.h"

namespace API {

class WithBackReference {
public:
    // The target of a back reference; told before the referring object goes.
    class AbstractBackReference : public proxy::Proxiable<AbstractBackReference> {
    public:
        virtual ~AbstractBackReference() = 0;
        virtual void OnDestroy(WithBackReference* object);
    };

    WithBackReference();
    // Calls the target's OnDestroy(this) first, then detaches.
    virtual ~WithBackReference();

    // The same target changes nothing; null detaches.
    void SetBackReference(AbstractBackReference* target);
    bool HasBackReference() const;
    // std::logic_error "Proxy Subject is null." without a target.
    AbstractBackReference& GetAbstractBackReference();
    const AbstractBackReference& GetAbstractBackReference() const;

private:
    proxy::Proxy<AbstractBackReference> fBackReference;
};

}  // namespace API
