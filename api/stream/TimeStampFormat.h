#pragma once
// How a time-stamp tag is written into a frame. The numbers are the format
// codes of a time-stamp packet::TagFormat.
//
// Stateless converters; any thread.
#include <string>

namespace API {

enum class TimeStampFormat { Microseconds = 0, Microseconds_CRC = 1, TenNanoseconds = 2 };

// "TimeStamp-Microseconds", "TimeStamp-Microseconds_CRC" or
// "TimeStamp-10Nanoseconds"; any other value raises
// InvalidEnumException<TimeStampFormat>.
std::string ConvertTimeStampFormatToString(TimeStampFormat format);

// One of those texts in any mixture of cases, nothing more or less; anything
// else raises PrivateExceptions::ParseEnumException "TimeStampFormat: <text>".
TimeStampFormat ConvertTimeStampFormatFromString(const std::string& text);

}  // namespace API
