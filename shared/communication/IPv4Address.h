#pragma once
// An IPv4 address: 4 bytes in network order (the first dotted number is the
// first byte). Printed as dotted decimal; carried on the wire as that text.
// A value; any thread.
#include <array>
#include <exception>
#include <iosfwd>
#include <string>

#include "communication/IPAddress.h"

namespace Quandrel {

class IPv4Address {
public:
    class ParseError : public virtual std::exception {
    public:
        explicit ParseError(std::string text) : text_(std::move(text)) {}
        const char* what() const noexcept override { return "IPv4Address.ParseError"; }
        const std::string& getText() const { return text_; }

    private:
        std::string text_;
    };

    typedef std::array<unsigned char, 4> Bytes;

    IPv4Address() : bytes_() {}  // 0.0.0.0
    explicit IPv4Address(const Bytes& bytes) : bytes_(bytes) {}

    // Four decimal numbers 0 to 255 separated by runs of dots, each number
    // optionally preceded by blanks and a sign, leading zeros read as
    // decimal; nothing may follow the last number. False for any other text,
    // and then the value keeps its bytes.
    bool assign(const std::string& text);

    // Throws ParseError holding the text when it is not an address.
    static IPv4Address FromString(const std::string& text);
    static bool IsValidAddress(const std::string& text);

    const Bytes& bytes() const { return bytes_; }
    std::string toString() const;
    IPAddress toIPAddress() const;

private:
    Bytes bytes_;
};

inline bool operator==(const IPv4Address& a, const IPv4Address& b) { return a.bytes() == b.bytes(); }
inline bool operator!=(const IPv4Address& a, const IPv4Address& b) { return !(a == b); }
// Dotted decimal; leaves the stream in decimal.
std::ostream& operator<<(std::ostream& os, const IPv4Address& address);

}  // namespace Quandrel
