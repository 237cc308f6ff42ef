/*
 * Reads a server's version text as three ints and compares versions. ParseServerVersion finds the
 * first two dots and passes each piece to ReadPart, which accepts only a whole signed decimal int.
 * CapabilityServerVersion catches only UnknownVersionFormat, logs it and falls back to the
 * struct's default 2.0.0; the std::invalid_argument from ReadPart still propagates.
 */
#include "api/port/ServerVersion.h"

#include <charconv>
#include <tuple>

#include "rpc/Logging.h"

namespace API {
namespace Detail {

namespace {

int ReadPart(const std::string& part, const std::string& text) {
    // A leading '+' is a sign like '-'; from_chars takes only the latter.
    const std::size_t start = part.size() > 1 && part[0] == '+' && part[1] != '-' ? 1 : 0;
    int value = 0;
    const char* end = part.data() + part.size();
    const std::from_chars_result read = std::from_chars(part.data() + start, end, value);
    // Every character must be consumed: "0-rc1" reads 0 but stops at '-', so it throws. An
    // out-of-range value sets ec and also throws.
    if (read.ec != std::errc() || read.ptr != end)
        throw std::invalid_argument("Server version '" + text + "': the part '" + part + "' is not an integer");
    return value;
}

}  // namespace

bool ServerVersion::AtLeast(int wantedMajor, int wantedMinor, int wantedPatch) const {
    // std::tie compares in order, so 2.17.99 against 2.18.0 is settled by minor 17 < 18 and the
    // patch is never looked at.
    return std::tie(major, minor, patch) >= std::tie(wantedMajor, wantedMinor, wantedPatch);
}

ServerVersion ParseServerVersion(const std::string& text) {
    const std::size_t first = text.find('.');
    if (first == std::string::npos) throw UnknownVersionFormat();
    const std::size_t second = text.find('.', first + 1);
    if (second == std::string::npos) throw UnknownVersionFormat();
    ServerVersion version;
    version.major = ReadPart(text.substr(0, first), text);
    // second - first - 1 is the length between the two dots; "2..0" gives an empty minor, which
    // ReadPart refuses.
    version.minor = ReadPart(text.substr(first + 1, second - first - 1), text);
    version.patch = ReadPart(text.substr(second + 1), text);
    return version;
}

ServerVersion CapabilityServerVersion(const std::string& text) {
    try {
        return ParseServerVersion(text);
    } catch (const UnknownVersionFormat& e) {
        QLOG(Quandrel::Logging::WARNING) << "LoadweaverPort: Unable to parse server version string '" << text
                                         << "': " << e.what();
        return ServerVersion();
    }
}

}  // namespace Detail
}  // namespace API
