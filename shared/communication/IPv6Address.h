#pragma once
// An IPv6 address: 16 bytes in network order (the first group's high byte
// first). Printed as eight groups of four lower-case hexadecimal digits,
// never compressed; carried on the wire as that text. A value; any thread.
#include <array>
#include <exception>
#include <iosfwd>
#include <string>

#include "communication/IPAddress.h"

namespace Quandrel {

class IPv6Address {
public:
    class ParseError : public virtual std::exception {
    public:
        explicit ParseError(std::string text) : text_(std::move(text)) {}
        const char* what() const noexcept override { return "IPv6Address.ParseError"; }
        const std::string& getText() const { return text_; }

    private:
        std::string text_;
    };

    typedef std::array<unsigned char, 16> Bytes;

    IPv6Address() : bytes_() {}  // all zero
    explicit IPv6Address(const Bytes& bytes) : bytes_(bytes) {}

    // Accepts eight full groups, a form compressed with "::" (a single
    // leading or trailing colon stands for it, and ":::" counts as "::"),
    // and either with a dotted IPv4 tail (numbers without leading zeros).
    // Groups have 1 to 4 hexadecimal digits of either case. A compressed
    // form may write at most seven groups (five with a dotted tail). No
    // blanks, zone or prefix length.
    //
    // The value is cleared first, so a refused text leaves it all zero.
    // Throws ParseError for the empty text; false for any other refusal.
    bool assign(const std::string& text);

    // Throws ParseError holding the text when it is not an address.
    static IPv6Address FromString(const std::string& text);
    // Throws ParseError for the empty text, as assign does.
    static bool IsValidAddress(const std::string& text);

    const Bytes& bytes() const { return bytes_; }
    std::string toString() const;
    IPAddress toIPAddress() const;

private:
    Bytes bytes_;
};

inline bool operator==(const IPv6Address& a, const IPv6Address& b) { return a.bytes() == b.bytes(); }
inline bool operator!=(const IPv6Address& a, const IPv6Address& b) { return !(a == b); }
// Eight groups of four lower-case hexadecimal digits joined by ":"; leaves
// the stream in decimal.
std::ostream& operator<<(std::ostream& os, const IPv6Address& address);

}  // namespace Quandrel
