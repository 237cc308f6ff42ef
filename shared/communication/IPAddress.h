#pragma once
// An IP address of either version, made from user text.
//
// The text is tried as IPv6 first, then as IPv4 (see IPv6Address and
// IPv4Address for the forms each accepts). A value; any thread.
#include <array>
#include <cstddef>
#include <exception>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace Quandrel {

class IPAddress {
public:
    // No accepted address text is longer than this; longer texts are refused
    // by every address parser before they are looked at.
    static constexpr std::size_t MaxTextLength = 64;

    class ParseError : public virtual std::exception {
    public:
        explicit ParseError(std::string text) : text_(std::move(text)) {}
        const char* what() const noexcept override { return "IPAddress.ParseError"; }
        const std::string& getText() const { return text_; }

    private:
        std::string text_;
    };

    class IncompatibleVersions : public std::runtime_error {
    public:
        IncompatibleVersions() : std::runtime_error("IncompatibleVersions") {}
    };

    typedef std::array<unsigned char, 16> Bytes;

    // Throws ParseError holding the text when it is neither an IPv6 nor an
    // IPv4 address, and IPv6Address::ParseError for the empty text.
    explicit IPAddress(const std::string& text);
    static IPAddress FromString(const std::string& text) { return IPAddress(text); }

    // The first 16 (IPv6) or 4 (IPv4) bytes of `bytes` are the address; the
    // bytes after an IPv4 address are held as zero.
    IPAddress(bool ipv6, const Bytes& bytes);

    bool isIPv6() const { return ipv6_; }
    std::size_t length() const { return length_; }
    const Bytes& bytes() const { return bytes_; }

    std::string toString() const;

private:
    bool ipv6_;
    unsigned char length_;
    Bytes bytes_;
};

bool operator==(const IPAddress& a, const IPAddress& b);
inline bool operator!=(const IPAddress& a, const IPAddress& b) { return !(a == b); }
// Writes the text of the held version.
std::ostream& operator<<(std::ostream& os, const IPAddress& address);

}  // namespace Quandrel
