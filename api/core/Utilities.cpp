/*
 * Implements the helpers with plain loops and the reentrant POSIX look-ups gethostname, getlogin_r
 * and getpwuid_r. The byte-string parser reuses IsSpace and SearchAndReplace to normalise its
 * input, validates all of it, and only then allocates.
 */
#include "api/core/Utilities.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "rpc/Command.h"
#include "rpc/Logging.h"

namespace API {

namespace {
const char kUnknownHost[] = "<UNKNOWN_HOST>";
const char kUnknownUser[] = "<UNKNOWN_USER>";
const char kHexDigits[] = "0123456789abcdef";

// Reports a failed system look-up on the log and, whatever the log level, on
// standard error, so that a wrong client identity can be explained.
void ReportLookupFailure(Quandrel::Logging::LogLevel level, const std::string& text) {
    QLOG(level) << text;
    std::cerr << text << std::endl;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Assumes IsHexDigit already held; any other character gives a meaningless value.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}
}  // namespace

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string Demangle(const char* name) {
    if (name == nullptr) throw std::logic_error("Demangle: null type name");
    return Quandrel::RPC::Demangle(name);
}

std::string StringToLower(const std::string& text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

void SearchAndReplace(std::string& text, const std::string& search, const std::string& replacement) {
    // Without this guard the loop would not end: an empty search is found at every position, and
    // with an empty replacement the position would never advance.
    if (search.empty()) return;
    for (std::string::size_type pos = text.find(search); pos != std::string::npos;
         pos = text.find(search, pos + replacement.size())) {
        text.replace(pos, search.size(), replacement);
    }
}

std::string GetHostName() {
    // Large enough for any host name the system may hold.
    std::vector<char> buffer(1048576, '\0');
    if (::gethostname(buffer.data(), buffer.size()) == 0) {
        // gethostname need not terminate a truncated name, so the last byte is forced to zero.
        buffer.back() = '\0';
        return std::string(buffer.data());
    }
    const int code = errno;
    ReportLookupFailure(Quandrel::Logging::ERROR, "::gethostname failed with error code=" + std::to_string(code) +
                                                      " error message=" + std::strerror(code));
    return kUnknownHost;
}

std::string GetCurrentUserName() {
    char login[128] = {};
    // Passing 127 for a 128-byte buffer keeps a terminating zero; getlogin_r returns its error
    // number instead of setting errno.
    const int loginError = ::getlogin_r(login, 127);
    if (loginError == 0) return std::string(login);

    QLOG(Quandrel::Logging::INFO) << "::getlogin_r(): Could not get the username: " << std::strerror(loginError)
                                  << ", fall-back to '::getpwuid()'";

    std::vector<char> buffer(16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    const int pwError = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
    // found stays null both when the call fails and when the user has no entry. In the second case
    // pwError is zero, so the login error is reported.
    if (found != nullptr) return std::string(found->pw_name);

    const int code = pwError != 0 ? pwError : loginError;
    ReportLookupFailure(Quandrel::Logging::ERROR, std::string("Could not get the username: ") + std::strerror(code));
    return kUnknownUser;
}

std::string IdentifyUser() {
    std::string user = GetCurrentUserName();
    return user + "@" + GetHostName();
}

std::string ToHexString(unsigned char byte) {
    // High nibble, then low nibble: 0xA7 gives "a7".
    return std::string{kHexDigits[byte >> 4], kHexDigits[byte & 0x0f]};
}

std::string ToHexString(const unsigned char* bytes, std::uint32_t count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        text.push_back(kHexDigits[bytes[i] >> 4]);
        text.push_back(kHexDigits[bytes[i] & 0x0f]);
    }
    return text;
}

std::string ToHexString(const std::vector<unsigned char>& bytes) {
    return ToHexString(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

std::uint32_t ConvertStringToByteString(const std::string& text, unsigned char** out) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) digits.push_back(c);
    // Blanks go first, so "0x01 0x02" becomes "0x010x02" and then "0102".
    SearchAndReplace(digits, "0x", "");

    // Both checks run before any allocation, which is why *out is untouched on error.
    if (digits.size() % 2 != 0)
        throw ByteStringError<std::invalid_argument>("Byte string length is not an even number: " + text);
    for (char c : digits)
        if (!IsHexDigit(c))
            throw ByteStringError<std::out_of_range>("Byte string contains non-hexadecimal characters: " + text);

    if (digits.empty()) {
        *out = new unsigned char[2]();
        return 0;
    }
    // Two digits per byte: "0A0b" gives count 2 and the bytes 0x0A and 0x0B.
    const std::size_t count = digits.size() / 2;
    unsigned char* bytes = new unsigned char[count];
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(HexValue(digits[2 * i]) * 16 + HexValue(digits[2 * i + 1]));
    *out = bytes;
    return static_cast<std::uint32_t>(count);
}

}  // namespace API
