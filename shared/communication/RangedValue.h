#pragma once
// A value that a command accepts only within [Min, Max]: a port number, a
// count. Making one out of range raises InvalidConfig carrying the value,
// and packing one checks the bound again, so no value outside the range
// can reach the wire through this type.
//
//     struct SetPort : OnObject<void, RangedValue<int, 1, 2147483647>> {};
//
// A plain value: copied, any thread.
#include "communication/Exception.h"
#include "rpc/Pack.h"

namespace Quandrel {
namespace Communication {

template <class T, T Min, T Max>
class RangedValue {
public:
    static_assert(Min <= Max, "an empty range");
    using value_type = T;
    static constexpr T kMinimum = Min;
    static constexpr T kMaximum = Max;

    // The least value (for decoding on the serving side).
    RangedValue() : fValue(Min) {}
    // InvalidConfig(value) outside the range.
    explicit RangedValue(T value) : fValue(Checked(value)) {}

    T get() const noexcept { return fValue; }

    static T Checked(T value) {
        if (value < Min || value > Max) throw InvalidConfig(value);
        return value;
    }

private:
    T fValue;
};

}  // namespace Communication

namespace RPC {

// Travels as the plain value; packing repeats the range check.
template <class T, T Min, T Max>
struct Codec<Communication::RangedValue<T, Min, Max>, void> {
    static RecursiveAttribute pack(const Communication::RangedValue<T, Min, Max>& v) {
        return Codec<T>::pack(Communication::RangedValue<T, Min, Max>::Checked(v.get()));
    }
    static void unpack(const RecursiveAttribute& n, Communication::RangedValue<T, Min, Max>& out) {
        T value{};
        Codec<T>::unpack(n, value);
        out = Communication::RangedValue<T, Min, Max>(value);
    }
};

}  // namespace RPC
}  // namespace Quandrel
