#pragma once
// The address texts that a port's layer 3 configurations take apart or check
// before they send anything: the IPv4 slash form ("10.1.1.2/24", address and
// netmask in one text), the IPv6 prefix suffix ("2001:db8::1/48"), and the
// validity tests behind their BadIPAddress errors.
//
// Nothing here normalises a text: what goes to the server is the caller's
// text, or the part of it that a pattern captured.
//
// Stateless (the compiled patterns are built when the library loads and only
// read afterwards); any thread.
#include <cstdint>
#include <optional>
#include <string>

namespace API {
namespace Detail {

// The dotted-decimal netmask of a prefix length: its `prefixLength` most
// significant bits set, 0 giving 0.0.0.0 and 32 giving 255.255.255.255.
// A length outside 0 to 32 raises std::out_of_range.
std::string IPv4NetmaskFromPrefix(int prefixLength);

// What setting an IPv4 address text sends: the address for "IPv4.SetIP"
// and, for a text in slash form, the netmask for "IPv4.SetNetmask".
struct IPv4AddressSetting {
    std::string address;
    std::optional<std::string> netmask;  // empty for a plain address
};

// Slash form: four octets 0 to 255 without leading zeros, single dots, a
// slash and a prefix length of one digit or two from 00 to 32; the address
// is the text before the slash. Any other text must be an address as
// Quandrel::IPv4Address::IsValidAddress reads it (blanks, signs and leading
// zeros pass there) and is kept unchanged. Everything else raises
// PrivateExceptions::BadIPAddress carrying the whole text: "10.1.1.2/33",
// "10.1.1.2/024", "010.1.1.2/24" among them.
IPv4AddressSetting ReadIPv4AddressSetting(const std::string& text);

// Raises PrivateExceptions::BadIPAddress carrying the text unless
// Quandrel::IPv4Address::IsValidAddress accepts it.
void RequireIPv4Address(const std::string& text);

// An IPv6 address text split from its prefix length.
struct IPv6AddressAndPrefix {
    std::string address;
    std::int32_t prefixLength;
};

// Splits "<hex digits and colons>/<one or two digits>" at the slash ("07"
// reads as 7); the address part is not checked and may be empty. Any other
// text (a three-digit length, a dotted IPv4 tail, no suffix) is kept whole
// with the prefix length 64. Never raises.
IPv6AddressAndPrefix SplitIPv6Prefix(const std::string& text);

// Quandrel::IPv6Address::IsValidAddress, except that the empty text, which
// that function refuses by throwing, is simply not valid. Never raises.
bool IsValidIPv6Address(const std::string& text);

// Raises PrivateExceptions::BadIPAddress carrying the text unless
// IsValidIPv6Address accepts it (so also for "" and for a prefix suffix).
void RequireIPv6Address(const std::string& text);

// An IPv4 address, or else (tested only then) an IPv6 address. Never raises.
bool IsValidLayer3Address(const std::string& text);

}  // namespace Detail
}  // namespace API
