/*
 * Converts SequenceNumberFormat to and from its text through one shared table of value-text pairs,
 * searched by value one way and by text, ignoring case, the other.
 */
#include "api/stream/SequenceNumberFormat.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
// Both directions read these texts, so they cannot drift apart.
const std::string sequenceNumberFormat_0 = "SequenceNumber-0";
const std::string sequenceNumberFormat_0Crc = "SequenceNumber-0_CRC";

// Defined after the two strings, so they are constructed first and the c_str pointers stay valid
// for the table's lifetime.
const Detail::EnumText<SequenceNumberFormat> kSequenceNumberFormatTexts[] = {
    {SequenceNumberFormat::SequenceNumber_0, sequenceNumberFormat_0.c_str()},
    {SequenceNumberFormat::SequenceNumber_0_CRC, sequenceNumberFormat_0Crc.c_str()},
};
}  // namespace

std::string ConvertSequenceNumberFormatToString(SequenceNumberFormat format) {
    return Detail::EnumToText(kSequenceNumberFormatTexts, format);
}

SequenceNumberFormat ConvertSequenceNumberFormatFromString(const std::string& text) {
    // Example: "sequencenumber-0_crc" yields SequenceNumber_0_CRC, while "SequenceNumber-0 " with
    // a trailing space throws.
    return Detail::EnumFromTextIgnoringCase(kSequenceNumberFormatTexts, text, "SequenceNumberFormat");
}

}  // namespace API
