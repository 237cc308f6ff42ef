#include "communication/IPv4Address.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace Quandrel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one number as a "%d" conversion does (blanks, an optional sign,
// decimal digits) and answers whether it lies in 0..255. A number too large
// for an int is out of range here, whatever the width of long on the build
// machine: the digits are not accumulated past 256.
bool ReadByte(const std::string& text, std::size_t& pos, unsigned char& out) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    if (pos >= text.size() || !IsDigit(text[pos])) return false;
    unsigned value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (value <= 255) value = value * 10 + static_cast<unsigned>(text[pos] - '0');
    }
    if (value > 255 || (negative && value != 0)) return false;
    out = static_cast<unsigned char>(value);
    return true;
}

}  // namespace

bool IPv4Address::assign(const std::string& text) {
    if (text.size() > IPAddress::MaxTextLength) return false;
    Bytes parsed{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (i > 0) {
            // A run of one or more dots separates two numbers.
            if (pos >= text.size() || text[pos] != '.') return false;
            while (pos < text.size() && text[pos] == '.') ++pos;
        }
        if (!ReadByte(text, pos, parsed[i])) return false;
    }
    if (pos != text.size()) return false;
    bytes_ = parsed;
    return true;
}

IPv4Address IPv4Address::FromString(const std::string& text) {
    IPv4Address address;
    if (!address.assign(text)) throw ParseError(text);
    return address;
}

bool IPv4Address::IsValidAddress(const std::string& text) {
    IPv4Address scratch;
    return scratch.assign(text);
}

std::string IPv4Address::toString() const {
    std::ostringstream os;
    os << *this;
    return os.str();
}

IPAddress IPv4Address::toIPAddress() const {
    IPAddress::Bytes bytes{};
    std::copy(bytes_.begin(), bytes_.end(), bytes.begin());
    return IPAddress(false, bytes);
}

std::ostream& operator<<(std::ostream& os, const IPv4Address& address) {
    const IPv4Address::Bytes& b = address.bytes();
    std::string text;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i > 0) text += '.';
        text += std::to_string(unsigned(b[i]));
    }
    return os << std::dec << text;
}

}  // namespace Quandrel
