#pragma once
// The MLD version of a listener session: the protocol's own version numbers
// (no 0), one byte. Texts "1", "2".
//
// Stateless converters; any thread.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace API {

enum class MLDVersion : std::uint8_t { MLDv1 = 1, MLDv2 = 2 };

// "1" or "2"; any other value raises InvalidEnumException<MLDVersion>.
std::string MLDVersionToString(MLDVersion version);
// Exactly "1" or "2" (nothing trimmed); anything else raises
// PrivateExceptions::ParseEnumException "Not a valid MLD version: <text>".
MLDVersion ParseMLDVersion(const std::string& text);
// The text of MLDVersionToString; an unnamed value writes nothing and raises.
std::ostream& operator<<(std::ostream& os, MLDVersion version);

}  // namespace API
