#pragma once
// Integer type names the Python module shows in its argument errors ("in
// method 'LoadweaverPort_MDLSet', argument 2 of type 'u_int32'"): an
// operation that takes an unsigned 32-bit value declares its parameter with
// this name, so the interface description carries it as written.
//
// Global, not in API::, so that the text carries no namespace.
#include <cstdint>

typedef std::uint32_t u_int32;

// Signed 64-bit counts and durations ("argument 2 of type 'int64'").
typedef long long int64;
