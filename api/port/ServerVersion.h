#pragma once
// A traffic server's version text ("2.21.0") read as the three numbers that
// the port's capability defaults compare against.
//
// Stateless; any thread.
#include <stdexcept>
#include <string>

namespace API {
namespace Detail {

struct ServerVersion {
    int major = 2;
    int minor = 0;
    int patch = 0;

    // Compares major, then minor, then patch.
    bool AtLeast(int major, int minor, int patch) const;
};

// A version text with fewer than two dots; what() is "Unknown version
// format".
class UnknownVersionFormat : public std::logic_error {
public:
    UnknownVersionFormat() : std::logic_error("Unknown version format") {}
};

// Splits the text at its first two dots and reads the three parts, each as a
// whole, as signed decimal integers: major, minor, then patch (so "2.1.0.1"
// has the patch "0.1"). Fewer than two dots raise UnknownVersionFormat; a
// part that is empty or not wholly an int raises std::invalid_argument
// naming the part and the text ("2.21.0-rc1").
ServerVersion ParseServerVersion(const std::string& text);

// The version the capability defaults use: ParseServerVersion, except that
// a text with fewer than two dots is logged at WARNING ("LoadweaverPort:
// Unable to parse server version string '<text>': Unknown version format")
// and read as 2.0.0. A part that is not an integer still raises.
ServerVersion CapabilityServerVersion(const std::string& text);

}  // namespace Detail
}  // namespace API
