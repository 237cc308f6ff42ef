/*
 * Builds and prints an IP address of either version through IPv6Address and IPv4Address. Text is
 * parsed as IPv6 first and then as IPv4, and printing rebuilds the held version's type. The bytes
 * after an IPv4 address stay zero from the value-initialised array.
 */
#include "communication/IPAddress.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "communication/IPv4Address.h"
#include "communication/IPv6Address.h"

namespace Quandrel {

IPAddress::IPAddress(bool ipv6, const Bytes& bytes)
    : ipv6_(ipv6), length_(static_cast<unsigned char>(ipv6 ? 16 : 4)), bytes_() {
    std::copy(bytes.begin(), bytes.begin() + length_, bytes_.begin());
}

IPAddress::IPAddress(const std::string& text) : ipv6_(false), length_(4), bytes_() {
    // An empty text makes assign throw IPv6Address::ParseError, so the IPv4 parse is never
    // reached.
    IPv6Address v6;
    if (v6.assign(text)) {
        *this = v6.toIPAddress();
        return;
    }
    IPv4Address v4;
    if (v4.assign(text)) {
        *this = v4.toIPAddress();
        return;
    }
    throw ParseError(text);
}

std::string IPAddress::toString() const {
    std::ostringstream os;
    os << *this;
    return os.str();
}

bool operator==(const IPAddress& a, const IPAddress& b) {
    // All 16 bytes are compared, which works for IPv4 because its unused bytes are always zero.
    return a.isIPv6() == b.isIPv6() && a.bytes() == b.bytes();
}

std::ostream& operator<<(std::ostream& os, const IPAddress& address) {
    if (address.isIPv6()) {
        IPv6Address::Bytes b;
        std::copy(address.bytes().begin(), address.bytes().end(), b.begin());
        return os << IPv6Address(b);
    }
    IPv4Address::Bytes b;
    std::copy(address.bytes().begin(), address.bytes().begin() + 4, b.begin());
    return os << IPv4Address(b);
}

}  // namespace Quandrel
