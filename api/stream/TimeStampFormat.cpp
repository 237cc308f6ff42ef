/*
 * Maps TimeStampFormat values to their text names and back through one table of value and text
 * pairs. Both converters search that table through the EnumTexts helpers.
 */
#include "api/stream/TimeStampFormat.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
// Both directions read these texts, so they cannot drift apart.
const std::string timeStampFormat_Us = "TimeStamp-Microseconds";
const std::string timeStampFormat_UsCrc = "TimeStamp-Microseconds_CRC";
const std::string timeStampFormat_10Ns = "TimeStamp-10Nanoseconds";

// The table holds c_str pointers into the three string constants above. Those strings are defined
// earlier in this unit, so they are constructed before the table, and they live as long as it
// does.
const Detail::EnumText<TimeStampFormat> kTimeStampFormatTexts[] = {
    {TimeStampFormat::Microseconds, timeStampFormat_Us.c_str()},
    {TimeStampFormat::Microseconds_CRC, timeStampFormat_UsCrc.c_str()},
    {TimeStampFormat::TenNanoseconds, timeStampFormat_10Ns.c_str()},
};
}  // namespace

std::string ConvertTimeStampFormatToString(TimeStampFormat format) { return Detail::EnumToText(kTimeStampFormatTexts, format); }

TimeStampFormat ConvertTimeStampFormatFromString(const std::string& text) {
    // Matching ignores case. The third argument is the prefix that appears in the
    // ParseEnumException information.
    return Detail::EnumFromTextIgnoringCase(kTimeStampFormatTexts, text, "TimeStampFormat");
}

}  // namespace API
