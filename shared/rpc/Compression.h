#pragma once
// zlib compression of message bodies: plain zlib streams (two-byte header,
// Adler-32 trailer), no length prefix.
#include <cstddef>
#include <string>

namespace Quandrel {
namespace RPC {

// Largest body Uncompress produces; a peer's stream that inflates past it is
// refused as a data error instead of exhausting memory. A decoded tree costs
// up to about 45 bytes of memory per body byte (many empty strings), so the
// bound is kept at a small multiple of the largest uncompressed frame.
constexpr std::size_t MaxUncompressedSize = std::size_t(256) << 20;

std::string Compress(const std::string& text);
// Compresses [data, data + size) and appends the result to `out`.
void CompressAppend(const char* data, std::size_t size, std::string& out);

std::string Uncompress(const char* begin, const char* end, std::size_t limit = MaxUncompressedSize);
std::string Uncompress(const std::string& text);

}  // namespace RPC
}  // namespace Quandrel
