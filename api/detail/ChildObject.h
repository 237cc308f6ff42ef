#pragma once
// The owning holder through which a parent keeps a child.
//
// Copies share ownership; when the last copy goes, destroy() finalises the
// child (so it can tell its server to drop the mirrored object) and deletes
// it. Nothing escapes that release: errors of Finalize are logged and
// swallowed. A parent makes its children with AdoptChild and keeps one
// ChildList per kind of child (ChildList.h); an object needed at most once
// lives in a single holder (a slot).
//
// Making a holder is the moment a child is known to be fully built, so it
// records the child's most-derived type in the live set; releasing it marks
// the child as being torn down before Finalize runs, so liveness look-ups
// (LiveObjects.h) stop reporting it from then on.
//
// Threads: holders belong to the thread that runs API calls.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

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
    // Owns `object`, which must be fully constructed. Should making the
    // holder fail, the object is released through destroy() at once.
    explicit ChildObject(T* object) : fObject(object, &ChildObject::destroy) {
        if constexpr (std::is_base_of<CountedInstance, T>::value) {
            if (object != nullptr)
                Detail::LiveSet::Instance().Complete(static_cast<const CountedInstance*>(object), typeid(*object));
        }
    }

    // The held object; std::runtime_error "<holder pointer type>: value not
    // set." when the holder is empty.
    T* Get() const {
        if (!fObject) throw std::runtime_error(HolderName() + ": value not set.");
        return fObject.get();
    }

    bool IsSet() const noexcept { return static_cast<bool>(fObject); }
    // Lets go of this copy; the child is released when it was the last.
    void reset() noexcept { fObject.reset(); }

    // The deleter: finalise, then delete; nothing escapes.
    static void destroy(T* object) noexcept {
        if (object == nullptr) return;
        if constexpr (std::is_base_of<CountedInstance, T>::value)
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

    // The demangled type of a pointer to this holder, as errors and log
    // lines name it ("API::ChildObject<API::Stream>*").
    static std::string HolderName() { return Demangle(typeid(ChildObject*).name()); }

private:
    std::shared_ptr<T> fObject;
};

}  // namespace API
