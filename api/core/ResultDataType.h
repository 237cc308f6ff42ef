#pragma once
// Whether a result sample is cumulative since the start or covers one
// sampling interval.
#include <iosfwd>

namespace API {

enum class ResultDataType { Cumulative = 0, Interval = 1 };

// "Cumulative", "Interval", or "ResultDataType(<n>)" for any other value.
std::ostream& operator<<(std::ostream& os, ResultDataType type);

}  // namespace API
