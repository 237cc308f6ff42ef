#pragma once
// Small text and host helpers shared by the API classes: the client identity
// sent to servers, hexadecimal text to bytes and back (frame contents),
// lower-casing for the case-insensitive enumeration parsers, search and
// replace for message building, and readable type names for error and log
// texts.
//
// All functions are reentrant; GetHostName and GetCurrentUserName also write
// to the logging facade and to standard error when the system look-up fails.
#include <cstdint>
#include <string>
#include <vector>

namespace API {

// True for the blank and the horizontal tab only.
bool IsSpace(char c);

// The readable form of a run-time type name (typeid(...).name()); a name that
// is not a mangled name comes back unchanged. A null pointer raises
// std::logic_error.
std::string Demangle(const char* name);

// A copy with A to Z mapped to a to z; every other byte is kept, whatever
// locale the process runs in.
std::string StringToLower(const std::string& text);

// Replaces every occurrence of `search`, left to right; text inserted by a
// replacement is never searched again. An empty `search` changes nothing.
void SearchAndReplace(std::string& text, const std::string& search, const std::string& replacement);

// The host name; "<UNKNOWN_HOST>" when the system cannot tell.
std::string GetHostName();
// The login name, else the name of the effective user; "<UNKNOWN_USER>".
std::string GetCurrentUserName();
// user@host: how this client names itself to the servers.
std::string IdentifyUser();

// Two lowercase hexadecimal digits per byte, no separator.
std::string ToHexString(unsigned char byte);
std::string ToHexString(const unsigned char* bytes, std::uint32_t count);
std::string ToHexString(const std::vector<unsigned char>& bytes);

// Parses hexadecimal text such as "0x01 0x02" or "0A0b" (blanks, tabs and
// lowercase "0x" prefixes are ignored). Stores a new array in *out, which the
// caller frees with delete[], and returns the byte count (a text without
// digits stores a two-byte array and returns 0). Raises std::invalid_argument
// for an odd number of digits and std::out_of_range for a non-hexadecimal
// character, each as a ByteStringError; *out is untouched then.
std::uint32_t ConvertStringToByteString(const std::string& text, unsigned char** out);

// The errors ConvertStringToByteString raises. The message quotes the text
// as given, and what() stops at the first NUL in it: Message() holds every
// byte.
template <class Base>
class ByteStringError : public Base {
public:
    explicit ByteStringError(const std::string& message) : Base(message), fMessage(message) {}
    const std::string& Message() const noexcept { return fMessage; }

private:
    std::string fMessage;
};

}  // namespace API
