#pragma once
// How a sequence-number tag is written into a frame. The numbers are the
// format codes of a sequence-number packet::TagFormat.
//
// Stateless converters; any thread.
#include <string>

namespace API {

enum class SequenceNumberFormat { SequenceNumber_0 = 0, SequenceNumber_0_CRC = 1 };

// "SequenceNumber-0" or "SequenceNumber-0_CRC"; any other value raises
// InvalidEnumException<SequenceNumberFormat>.
std::string ConvertSequenceNumberFormatToString(SequenceNumberFormat format);

// One of those texts in any mixture of cases, nothing more or less; anything
// else raises PrivateExceptions::ParseEnumException
// "SequenceNumberFormat: <text>".
SequenceNumberFormat ConvertSequenceNumberFormatFromString(const std::string& text);

}  // namespace API
