#pragma once
// The text form of a VLAN tag's protocol identifier (TPID), as the tag's
// description shows it.
//
// Stateless; any thread.
#include <cstdint>
#include <string>

namespace API {
namespace Detail {

// "0x" and the value's bits as an unsigned 32-bit number in lower-case
// hexadecimal, zero-filled to at least four digits: 33024 gives "0x8100",
// 5 gives "0x0005", -1 gives "0xffffffff".
std::string TagProtocolIdText(std::int32_t protocolId);

}  // namespace Detail
}  // namespace API
