#include "api/port/EthernetEncoding.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<EthernetEncoding> kTexts[] = {
    {EthernetEncoding::SNAP, "SNAP"},
    {EthernetEncoding::DIX, "DIX"},
};
}  // namespace

std::string ConvertEthernetEncodingToString(EthernetEncoding encoding) { return Detail::EnumToText(kTexts, encoding); }

EthernetEncoding ParseEthernetEncoding(std::string text) {
    return Detail::EnumFromTextIgnoringCase(kTexts, text, "EthernetEncoding");
}

}  // namespace API
