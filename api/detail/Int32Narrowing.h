#pragma once
// Signed 64-bit values that must travel where only signed 32-bit ones fit
// (a stream-level setting handed on to every frame's own setting): the one
// place where such a value is narrowed.
//
// A value outside the signed 32-bit range is refused, never cut to its low
// 32 bits: the server would otherwise apply a value the script never gave.
//
// Threads: any.
#include <cstdint>
#include <limits>
#include <string>

#include "api/core/PrivateExceptions.h"

namespace API {
namespace Detail {

// `value` as int32_t; PrivateExceptions::OutOfRange with the information
// "<what> <value> does not fit in 32 bits" otherwise, before the caller
// stores or sends anything.
inline std::int32_t NarrowToInt32(long long value, const std::string& what) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw PrivateExceptions::OutOfRange(what + " " + std::to_string(value) + " does not fit in 32 bits");
    return static_cast<std::int32_t>(value);
}

}  // namespace Detail
}  // namespace API
