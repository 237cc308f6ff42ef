/*
 * Maps EthernetEncoding to and from its text through one shared table, so a new enumerator needs a
 * row here for both directions.
 */
#include "api/port/EthernetEncoding.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<EthernetEncoding> kEthernetEncodingTexts[] = {
    {EthernetEncoding::SNAP, "SNAP"},
    {EthernetEncoding::DIX, "DIX"},
};
}  // namespace

std::string ConvertEthernetEncodingToString(EthernetEncoding encoding) { return Detail::EnumToText(kEthernetEncodingTexts, encoding); }

EthernetEncoding ParseEthernetEncoding(std::string text) {
    return Detail::EnumFromTextIgnoringCase(kEthernetEncodingTexts, text, "EthernetEncoding");
}

}  // namespace API
