#pragma once
// A MAC address: 6 bytes in transmission order, printed as six lower-case
// hexadecimal pairs joined by ":". A value; any thread.
#include <array>
#include <exception>
#include <iosfwd>
#include <string>

namespace Quandrel {

class MACAddress {
public:
    class ParseError : public virtual std::exception {
    public:
        explicit ParseError(std::string text) : text_(std::move(text)) {}
        const char* what() const noexcept override { return "MACAddress.ParseError"; }
        const std::string& getText() const { return text_; }

    private:
        std::string text_;
    };

    typedef std::array<unsigned char, 6> Bytes;

    MACAddress() : bytes_() {}
    explicit MACAddress(const Bytes& bytes) : bytes_(bytes) {}

    // Hexadecimal numbers separated by runs of '-', '.' and ':' in any mix:
    // six numbers give a byte each (their low 8 bits), three numbers a pair
    // of bytes each (their low 16 bits, high byte first, as 0011.2233.4455),
    // and one run of digits is read as six pairs (001122334455). Text after
    // the last number used is ignored. False for any other text, and then
    // the value keeps its bytes.
    bool assign(std::string text);

    // Throws ParseError holding the text when it is not an address.
    static MACAddress FromString(const std::string& text);

    const Bytes& bytes() const { return bytes_; }
    std::string toString() const;

private:
    Bytes bytes_;
};

inline bool operator==(const MACAddress& a, const MACAddress& b) { return a.bytes() == b.bytes(); }
inline bool operator!=(const MACAddress& a, const MACAddress& b) { return !(a == b); }
// Leaves the stream in decimal.
std::ostream& operator<<(std::ostream& os, const MACAddress& address);

}  // namespace Quandrel
