/*
 * Parses MAC address text into the six-byte value and prints it back as colon-separated lower-case
 * pairs; FromString turns a failed assign into ParseError, and toString goes through the stream
 * operator.
 */
#include "communication/MACAddress.h"

#include <cstdio>
#include <ostream>
#include <sstream>

#include "communication/IPAddress.h"

namespace Quandrel {

bool MACAddress::assign(std::string text) {
    // Over-long text is refused before it reaches sscanf.
    if (text.size() > IPAddress::MaxTextLength) return false;
    unsigned n[6] = {0, 0, 0, 0, 0, 0};
    Bytes parsed{};
    // Each %*[-.:] skips a separator run without counting it, so count is the number of hex
    // numbers read: "0011.2233.4455" gives 3.
    const int count = std::sscanf(text.c_str(), "%x%*[-.:]%x%*[-.:]%x%*[-.:]%x%*[-.:]%x%*[-.:]%x", &n[0], &n[1], &n[2],
                                  &n[3], &n[4], &n[5]);
    if (count == 6) {
        for (std::size_t i = 0; i < 6; ++i) parsed[i] = static_cast<unsigned char>(n[i] & 0xff);
    } else if (count == 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            parsed[2 * i] = static_cast<unsigned char>((n[i] >> 8) & 0xff);
            parsed[2 * i + 1] = static_cast<unsigned char>(n[i] & 0xff);
        }
    } else if (count == 1) {
        // Separator-free text such as "001122334455" yields count 1, so it is rescanned in
        // two-digit fields to give six bytes.
        if (std::sscanf(text.c_str(), "%2x%2x%2x%2x%2x%2x", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]) != 6)
            return false;
        for (std::size_t i = 0; i < 6; ++i) parsed[i] = static_cast<unsigned char>(n[i]);
    } else {
        return false;
    }
    bytes_ = parsed;
    return true;
}

MACAddress MACAddress::FromString(const std::string& text) {
    MACAddress address;
    if (!address.assign(text)) throw ParseError(text);
    return address;
}

std::string MACAddress::toString() const {
    std::ostringstream os;
    os << *this;
    return os.str();
}

std::ostream& operator<<(std::ostream& os, const MACAddress& address) {
    static const char digits[] = "0123456789abcdef";
    const MACAddress::Bytes& b = address.bytes();
    // 18 chars hold six pairs plus five colons, which is 17.
    char text[6 * 3];
    std::size_t n = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i > 0) text[n++] = ':';
        text[n++] = digits[b[i] >> 4];
        text[n++] = digits[b[i] & 0xf];
    }
    return os << std::string(text, n) << std::dec;
}

}  // namespace Quandrel
