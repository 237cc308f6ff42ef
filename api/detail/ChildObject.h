#pragma once
// The owning holder through which a parent keeps a child.
//
// A holder is the child's one owner (it moves, it is not copied); when it
// goes or is reset, destroy() finalises the child (so it can tell its
// server to drop the mirrored object) and deletes it; nothing escapes that
// release: errors of Finalize are logged and swallowed. Children are API
// objects, released through their AbstractObject part, so a holder is one
// pointer, allocates nothing (a parent may hold a hundred thousand
// children), and a parent may declare and drop holders of a type it only
// declares; reading the child (Get) needs the type whole. A parent makes its children with AdoptChild and keeps one
// ChildList per kind of child (ChildList.h); an object needed at most once
// lives in a single holder (a slot).
//
// Making a holder is the moment a child is known to be fully built, so it
// records the child's most-derived type in the live set; releasing it marks
// the child as being torn down before Finalize runs, so liveness look-ups
// (LiveObjects.h) stop reporting it from then on.
//
// Threads: holders belong to the thread that runs API calls.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/CountedInstance.h"
#include "api/core/Utilities.h"
#include "api/detail/LiveSet.h"
#include "rpc/Logging.h"

namespace API {

template <class T>
class ChildObject {
public:
    // An empty holder.
    ChildObject() = default;
    // Owns `object`, which must be fully constructed.
    explicit ChildObject(T* object) noexcept : fObject(object) {
        static_assert(std::is_base_of<AbstractObject, T>::value, "a child is an API object");
        if (object != nullptr)
            Detail::LiveSet::Instance().Complete(static_cast<const CountedInstance*>(object), typeid(*object));
    }
    ChildObject(ChildObject&& other) noexcept : fObject(other.fObject) { other.fObject = nullptr; }
    // Takes over the other holder's child, then releases the one this
    // holder had (so while that goes, this holder already shows its
    // successor).
    ChildObject& operator=(ChildObject&& other) noexcept {
        if (this != &other) {
            AbstractObject* previous = fObject;
            fObject = other.fObject;
            other.fObject = nullptr;
            Release(previous);
        }
        return *this;
    }
    ChildObject(const ChildObject&) = delete;
    ChildObject& operator=(const ChildObject&) = delete;
    ~ChildObject() { reset(); }

    // The held object; std::runtime_error "<holder pointer type>: value not
    // set." when the holder is empty.
    T* Get() const {
        if (fObject == nullptr) throw std::runtime_error(HolderName() + ": value not set.");
        return static_cast<T*>(fObject);
    }

    bool IsSet() const noexcept { return fObject != nullptr; }
    // Empties the holder first, then releases the child it held.
    void reset() noexcept {
        AbstractObject* previous = fObject;
        fObject = nullptr;
        Release(previous);
    }

    // The release of a child: finalise, then delete; nothing escapes.
    static void destroy(T* object) noexcept { Release(object); }

    // The demangled type of a pointer to this holder, as errors and log
    // lines name it ("API::ChildObject<API::Stream>*").
    static std::string HolderName() { return Demangle(typeid(ChildObject*).name()); }

private:
    static void Release(AbstractObject* object) noexcept {
        if (object == nullptr) return;
        Detail::LiveSet::Instance().Retire(static_cast<const CountedInstance*>(object));
        try {
            QLOG(Quandrel::Logging::TRACE) << "Finalizing " << HolderName();
            object->Finalize();
        } catch (const std::exception& e) {
            try {
                QLOG(Quandrel::Logging::WARNING) << HolderName() << ": Caught " << Demangle(typeid(e).name()) << "("
                                                 << e.what() << ") during finalize";
            } catch (...) {
            }
        } catch (...) {
            try {
                QLOG(Quandrel::Logging::ERROR) << HolderName() << ": Caught unknown exception during finalize.";
            } catch (...) {
            }
        }
        delete object;
    }

    AbstractObject* fObject = nullptr;
};

}  // namespace API
