#pragma once
// The frame contents' text form, both ways: what a script writes
// ("00 01 02", "0x00 0x01", "000102", either case) and what it reads back
// (two lower-case digits per byte, no separator).
//
// Threads: any.
#include <string>
#include <vector>

namespace API {
namespace Detail {

// Blanks and tabs are dropped (nothing else counts as blank), then every
// lower-case "0x"; what is left must be pairs of hexadecimal digits.
// PrivateExceptions::InvalidArgumentException for an odd number of digits,
// PrivateExceptions::OutOfRange for any other character, each with the
// conversion's text (which quotes the text as given). An empty text gives no
// bytes.
std::vector<unsigned char> FrameBytesFromText(const std::string& text);

std::string FrameBytesToText(const std::vector<unsigned char>& bytes);

}  // namespace Detail
}  // namespace API
