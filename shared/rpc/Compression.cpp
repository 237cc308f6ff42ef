#include "rpc/Compression.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace Quandrel {
namespace RPC {

void CompressAppend(const char* data, std::size_t size, std::string& out) {
    if (size == 0) return;
    const std::size_t base = out.size();
    std::size_t room = compressBound(static_cast<uLong>(size));
    for (;;) {
        out.resize(base + room);
        uLongf length = static_cast<uLongf>(room);
        const int rc = compress2(reinterpret_cast<Bytef*>(&out[base]), &length,
                                 reinterpret_cast<const Bytef*>(data), static_cast<uLong>(size), Z_DEFAULT_COMPRESSION);
        if (rc == Z_OK) {
            out.resize(base + length);
            return;
        }
        out.resize(base);
        if (rc == Z_BUF_ERROR) {
            room *= 2;
            continue;
        }
        if (rc == Z_MEM_ERROR) throw std::runtime_error("Memory error occurred during compression.");
        if (rc == Z_STREAM_ERROR) throw std::runtime_error("Compression failed due to invalid level parameter.");
        throw std::runtime_error("Unknown error occurred during compression. Error code: " + std::to_string(rc));
    }
}

std::string Compress(const std::string& text) {
    std::string out;
    CompressAppend(text.data(), text.size(), out);
    return out;
}

// Inflates in one pass into a growing buffer (doubling from twice the input
// size), bounded by `limit`. A truncated or corrupt stream is a data error.
std::string Uncompress(const char* begin, const char* end, std::size_t limit) {
    const std::size_t size = static_cast<std::size_t>(end - begin);
    if (size == 0) return std::string();

    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw std::runtime_error("Memory error occurred during decompression.");
    struct Guard {
        z_stream& zs;
        ~Guard() { inflateEnd(&zs); }
    } guard{zs};

    std::string out;
    std::size_t room = size * 2 < 64 ? 64 : size * 2;
    if (room > limit) room = limit;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(begin));
    std::size_t inLeft = size;
    std::size_t produced = 0;
    for (;;) {
        out.resize(room);
        zs.next_out = reinterpret_cast<Bytef*>(&out[produced]);
        const std::size_t outChunk = std::min<std::size_t>(room - produced, UINT_MAX);
        zs.avail_out = static_cast<uInt>(outChunk);
        if (zs.avail_in == 0 && inLeft > 0) {
            const std::size_t inChunk = std::min<std::size_t>(inLeft, UINT_MAX);
            zs.avail_in = static_cast<uInt>(inChunk);
            inLeft -= inChunk;
        }
        const int rc = inflate(&zs, Z_NO_FLUSH);
        produced += outChunk - zs.avail_out;
        if (rc == Z_STREAM_END) {
            out.resize(produced);
            return out;
        }
        if (rc == Z_MEM_ERROR) throw std::runtime_error("Memory error occurred during decompression.");
        if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT)
            throw std::runtime_error("Data error occurred during decompression.");
        if (rc == Z_BUF_ERROR && zs.avail_out != 0 && zs.avail_in == 0 && inLeft == 0)
            throw std::runtime_error("Data error occurred during decompression.");  // truncated stream
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            throw std::runtime_error("Unknown error occurred during decompression. Error code: " + std::to_string(rc));
        if (produced == room) {
            if (room >= limit) throw std::runtime_error("Data error occurred during decompression.");
            room = room * 2 > limit ? limit : room * 2;
        }
    }
}

std::string Uncompress(const std::string& text) { return Uncompress(text.data(), text.data() + text.size()); }

}  // namespace RPC
}  // namespace Quandrel
