/*
 * Parses and checks the address texts of layer 3 configurations, using two patterns compiled once
 * and the Quandrel address validators. ReadIPv4AddressSetting tries the slash pattern first and
 * turns its prefix into a netmask with IPv4NetmaskFromPrefix; otherwise it falls back to
 * RequireIPv4Address. SplitIPv6Prefix only splits a text, and validity is left to
 * IsValidIPv6Address, which the require and combined tests reuse.
 */
#include "api/port/Layer3AddressForms.h"

#include <stdexcept>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/core/RegexHelper.h"
#include "communication/IPv4Address.h"
#include "communication/IPv6Address.h"

namespace API {
namespace Detail {

namespace {

// One octet from 0 to 255 with no leading zero: 0-9, 10-99, 100-199, 200-249 or 250-255.
#define LW_OCTET "([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])"
// Groups: the four octets, then the prefix length.
const RegexHelper sIPv4WithNetMaskRegex("^" LW_OCTET "\\." LW_OCTET "\\." LW_OCTET "\\." LW_OCTET
                                        "/([0-9]|[0-1][0-9]|2[0-9]|3[0-2])$",
                                        RegexHelper::kExtendedIgnoringCase);
#undef LW_OCTET

// Groups: the address part, then the prefix length.
const RegexHelper sIPv6WithNetMaskRegex("^([0-9a-fA-F:]*)/([0-9]{1,2})$", RegexHelper::kExtendedIgnoringCase);

}  // namespace

std::string IPv4NetmaskFromPrefix(int prefixLength) {
    if (prefixLength < 0 || prefixLength > 32)
        throw std::out_of_range("IPv4 prefix length outside 0 to 32: " + std::to_string(prefixLength));
    // Shifting a 32-bit value by 32 is undefined, so /0 is written out.
    const std::uint32_t bits = prefixLength == 0 ? 0 : ~std::uint32_t(0) << (32 - prefixLength);
    // The most significant byte comes first, so bits 31 to 24 become the first octet of the text.
    const Quandrel::IPv4Address::Bytes bytes = {
        static_cast<unsigned char>(bits >> 24), static_cast<unsigned char>(bits >> 16),
        static_cast<unsigned char>(bits >> 8), static_cast<unsigned char>(bits)};
    return Quandrel::IPv4Address(bytes).toString();
}

IPv4AddressSetting ReadIPv4AddressSetting(const std::string& text) {
    const std::vector<std::string> parts = sIPv4WithNetMaskRegex.getMatches(text, 16);
    if (parts.size() == 6)
        return {parts[1] + "." + parts[2] + "." + parts[3] + "." + parts[4],
                IPv4NetmaskFromPrefix(std::stoi(parts[5]))};
    RequireIPv4Address(text);
    return {text, std::nullopt};
}

void RequireIPv4Address(const std::string& text) {
    if (!Quandrel::IPv4Address::IsValidAddress(text)) throw PrivateExceptions::BadIPAddress(text);
}

// Three strings (the whole match plus two groups) mark a split: "2001:db8::1/48" gives
// {"2001:db8::1", 48}, while "2001:db8::1" stays whole with 64.
IPv6AddressAndPrefix SplitIPv6Prefix(const std::string& text) {
    const std::vector<std::string> parts = sIPv6WithNetMaskRegex.getMatches(text, 3);
    if (parts.size() == 3) return {parts[1], std::stoi(parts[2])};
    return {text, 64};
}

bool IsValidIPv6Address(const std::string& text) {
    try {
        return Quandrel::IPv6Address::IsValidAddress(text);
    } catch (const Quandrel::IPv6Address::ParseError&) {
        return false;
    }
}

void RequireIPv6Address(const std::string& text) {
    if (!IsValidIPv6Address(text)) throw PrivateExceptions::BadIPAddress(text);
}

bool IsValidLayer3Address(const std::string& text) {
    return Quandrel::IPv4Address::IsValidAddress(text) || IsValidIPv6Address(text);
}

}  // namespace Detail
}  // namespace API
