/*
 * Formats a protocol identifier as "0x" followed by its unsigned 32-bit value in lower-case
 * hexadecimal, padded to at least four digits.
 */
#include "api/port/TagProtocolIdText.h"

#include <iomanip>
#include <sstream>

namespace API {
namespace Detail {

std::string TagProtocolIdText(std::int32_t protocolId) {
    std::ostringstream os;
    os << "0x" << std::hex << std::setfill('0') << std::setw(4) << static_cast<std::uint32_t>(protocolId);
    return os.str();
}

}  // namespace Detail
}  // namespace API
