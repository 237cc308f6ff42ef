#pragma once
// Liveness look-ups for code that keeps plain pointers to API objects it does
// not own (the Python layer: a script may keep an object after the library
// removed it).
//
// When such code receives a pointer from the API (the object is alive and
// fully built at that moment) it takes a Handle with Track(); before each use
// it asks IsLiveAs<X>(handle). The answer comes from the live set alone and
// never reads the object: a handle names an address and a serial number that
// is never reused, so an object that was destroyed, or whose address now holds
// another object, is reported dead; an object whose teardown has begun (its
// holder is finalising it) is reported dead as well.
//
// All functions are thread-safe; a look-up costs one lock and one hash look-up in
// the live set.
#include <cstdint>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "api/core/CountedInstance.h"

namespace API {

class LiveObjects {
public:
    struct Handle {
        const CountedInstance* address = nullptr;
        std::uint64_t serial = 0;  // 0: no live object
    };

    // Takes a handle on a live, fully built object and records its
    // most-derived type. Null, or an object that is not (or no longer)
    // recorded as alive, gives a handle that is never live.
    template <class X>
    static Handle Track(const X* object) {
        static_assert(std::is_polymorphic<X>::value, "API objects are polymorphic");
        if (object == nullptr) return Handle();
        const CountedInstance* counted;
        if constexpr (std::is_base_of<CountedInstance, X>::value)
            counted = static_cast<const CountedInstance*>(object);
        else
            counted = dynamic_cast<const CountedInstance*>(object);
        return Track(counted, typeid(*object));
    }
    static Handle Track(const CountedInstance* object, const std::type_info& mostDerived);

    // The object the handle was taken on is alive and not being torn down.
    static bool IsLive(const Handle& handle);
    // ... and it is of class `cls` (its most-derived type or a public base).
    static bool IsLiveAs(const Handle& handle, const std::type_info& cls);
    template <class X>
    static bool IsLiveAs(const Handle& handle) {
        return IsLiveAs(handle, typeid(X));
    }

    // The most-derived type of the handle's object while it is alive; null
    // otherwise.
    static const std::type_info* TypeOf(const Handle& handle);
    // The serial of the object at that address now; 0 when none is alive.
    static std::uint64_t SerialOf(const CountedInstance* object);
    // Number of API objects alive (teardowns in progress included).
    static std::size_t Count();
};

}  // namespace API
