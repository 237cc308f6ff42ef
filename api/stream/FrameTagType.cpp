/*
 * Converts FrameTagType to and from its text through one table of value-text pairs, which
 * EnumToText searches by value and EnumFromTextIgnoringCase by text.
 */
#include "api/stream/FrameTagType.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
// Both directions read these texts, so they cannot drift apart.
const std::string tagType_TimeStamp = "TimeStamp";
const std::string tagType_SequenceNumber = "SequenceNumber";

// Defined after the two strings, so within this file they are constructed first and the c_str
// pointers the table holds stay valid for as long as the table.
const Detail::EnumText<FrameTagType> kFrameTagTypeTexts[] = {
    {FrameTagType::TimeStamp, tagType_TimeStamp.c_str()},
    {FrameTagType::SequenceNumber, tagType_SequenceNumber.c_str()},
};
}  // namespace

std::string ConvertFrameTagTypeToString(FrameTagType type) { return Detail::EnumToText(kFrameTagTypeTexts, type); }

FrameTagType ConvertFrameTagTypeFromString(const std::string& text) {
    return Detail::EnumFromTextIgnoringCase(kFrameTagTypeTexts, text, "FrameTagType");
}

}  // namespace API
