#pragma once
// What a frame tag carries: a time stamp or a sequence number. The numbers
// are those of packet::TagType on the wire.
//
// Stateless converters; any thread.
#include <string>

namespace API {

enum class FrameTagType { TimeStamp = 0, SequenceNumber = 1 };

// "TimeStamp" or "SequenceNumber"; any other value raises
// InvalidEnumException<FrameTagType>.
std::string ConvertFrameTagTypeToString(FrameTagType type);

// One of those texts in any mixture of cases, nothing more or less; anything
// else raises PrivateExceptions::ParseEnumException "FrameTagType: <text>".
FrameTagType ConvertFrameTagTypeFromString(const std::string& text);

}  // namespace API
