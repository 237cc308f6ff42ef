/*
 * Converts frame contents between text and bytes through ConvertStringToByteString and
 * ToHexString, turning the conversion's two error kinds into the API's own exceptions.
 */
#include "api/stream/FrameBytes.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "api/core/PrivateExceptions.h"
#include "api/core/Utilities.h"

namespace API {
namespace Detail {

std::vector<unsigned char> FrameBytesFromText(const std::string& text) {
    unsigned char* raw = nullptr;
    std::uint32_t count = 0;
    try {
        count = ConvertStringToByteString(text, &raw);
    } catch (const ByteStringError<std::invalid_argument>& e) {
        throw PrivateExceptions::InvalidArgumentException(e.Message());
    } catch (const ByteStringError<std::out_of_range>& e) {
        throw PrivateExceptions::OutOfRange(e.Message());
    }
    // Owning the converted buffer frees it once it is copied into the vector, even when that copy
    // throws.
    const std::unique_ptr<unsigned char[]> owned(raw);
    return std::vector<unsigned char>(owned.get(), owned.get() + count);
}

std::string FrameBytesToText(const std::vector<unsigned char>& bytes) { return ToHexString(bytes); }

}  // namespace Detail
}  // namespace API
