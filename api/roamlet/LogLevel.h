#pragma once
// The log level of the app on a mobile device (its own, apart from the
// library's logging levels), with its texts.
//
// Stateless converters; any thread.
#include <iosfwd>
#include <string>

namespace API {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Critical = 4 };

// "Debug", "Info", "Warning", "Error" or "Critical"; any other value raises
// InvalidEnumException<LogLevel>.
std::string ConvertToString(LogLevel level);
// The level whose text equals `text` ignoring case (whole text, no
// trimming); PrivateExceptions::ParseEnumException with `text` unchanged
// otherwise.
LogLevel ConvertLogLevelFromString(const std::string& text);
// Writes ConvertToString of the level, and raises as it does.
std::ostream& operator<<(std::ostream& os, LogLevel level);

}  // namespace API
