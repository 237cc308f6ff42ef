#pragma once
// The four time units scripts may name, with their texts and lengths.
#include <cstdint>
#include <string>

namespace API {

enum class TimeUnit { Seconds = 0, Milliseconds = 1, Microseconds = 2, Nanoseconds = 3 };

// "s", "ms", "us", "ns"; any other value raises InvalidEnumException<TimeUnit>.
std::string ConvertTimeUnitToString(TimeUnit unit);

// Exact, case-sensitive match of those texts; anything else raises
// PrivateExceptions::ParseEnumException.
TimeUnit ParseTimeUnitFromString(const std::string& text);

// Nanoseconds in one unit; any other value raises InvalidEnumException<TimeUnit>.
int64_t ToNanoseconds(TimeUnit unit);

}  // namespace API
