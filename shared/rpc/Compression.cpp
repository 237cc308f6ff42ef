/*
 * Compresses with zlib's one-shot compress2, and inflates with a zlib stream and output buffer
 * that Inflater keeps between calls. Uncompress builds a fresh Inflater for each call and copies
 * its output into a string. A long-lived Inflater instead resets its stream and reuses its buffer
 * for each new body. Failures in either direction become std::runtime_error, with a message for
 * each zlib code.
 */
#include "rpc/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Quandrel {
namespace RPC {

void CompressAppend(const char* data, std::size_t size, std::string& out) {
    if (size == 0) return;
    const std::size_t base = out.size();
    // compressBound is zlib's worst case for one-shot output, so the first try normally fits; on
    // Z_BUF_ERROR the room doubles and compression starts over.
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
        // Trimming back to base before a retry or a throw leaves `out` as it was on entry.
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

Inflater::Inflater(std::size_t keep) : keep_(keep) {}
Inflater::~Inflater() = default;

void Inflater::EndStream::operator()(z_stream_s* zs) const {
    inflateEnd(zs);
    delete zs;
}

void Inflater::grow(std::size_t size, std::size_t keep) {
    // new char[] leaves the bytes as they are: nothing is filled that inflate
    // is about to write.
    std::unique_ptr<char[]> bigger(new char[size]);
    if (keep > 0) std::memcpy(bigger.get(), buffer_.get(), keep);
    buffer_ = std::move(bigger);
    capacity_ = size;
}

void Inflater::release() {
    // A buffer no larger than keep_ stays for the next stream; with the default keep of 0, any
    // buffer is freed.
    if (capacity_ <= keep_) return;
    buffer_.reset();
    capacity_ = 0;
}

// Inflates in one pass into the buffer, whose allowed size starts at what it
// already holds (at least twice the input size) and doubles (stopping once at
// the size kept), bounded by `limit`. A truncated or corrupt stream is a data
// error.
std::size_t Inflater::inflate(const char* begin, const char* end, std::size_t limit) {
    const std::size_t size = static_cast<std::size_t>(end - begin);
    if (size == 0) return 0;

    if (!stream_) {
        std::unique_ptr<z_stream> zs(new z_stream{});
        if (inflateInit(zs.get()) != Z_OK) throw std::runtime_error("Memory error occurred during decompression.");
        stream_.reset(zs.release());
    } else {
        // A reused stream must be reset so that the next body is read as a fresh zlib stream,
        // header included.
        const int rc = inflateReset(stream_.get());
        if (rc != Z_OK)
            throw std::runtime_error("Unknown error occurred during decompression. Error code: " + std::to_string(rc));
    }
    z_stream& zs = *stream_;

    // zlib refuses a null output pointer even with no room, so the buffer
    // always exists, however small the allowed size.
    std::size_t room = std::max<std::size_t>(size * 2 < 64 ? 64 : size * 2, capacity_);
    if (room > limit) room = limit;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(begin));
    // Input is handed over in chunks of at most UINT_MAX because avail_in is an unsigned int;
    // inLeft counts what has not yet been given.
    zs.avail_in = 0;
    std::size_t inLeft = size;
    std::size_t produced = 0;
    for (;;) {
        if (capacity_ < room || !buffer_) grow(std::max<std::size_t>(room, 64), produced);
        zs.next_out = reinterpret_cast<Bytef*>(buffer_.get() + produced);
        const std::size_t outChunk = std::min<std::size_t>(room - produced, UINT_MAX);
        zs.avail_out = static_cast<uInt>(outChunk);
        if (zs.avail_in == 0 && inLeft > 0) {
            const std::size_t inChunk = std::min<std::size_t>(inLeft, UINT_MAX);
            zs.avail_in = static_cast<uInt>(inChunk);
            inLeft -= inChunk;
        }
        const int rc = ::inflate(&zs, Z_NO_FLUSH);
        produced += outChunk - zs.avail_out;
        if (rc == Z_STREAM_END) return produced;
        if (rc == Z_MEM_ERROR) throw std::runtime_error("Memory error occurred during decompression.");
        if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT)
            throw std::runtime_error("Data error occurred during decompression.");
        // Z_BUF_ERROR with output room left and no input left means the stream stopped before its
        // end.
        if (rc == Z_BUF_ERROR && zs.avail_out != 0 && zs.avail_in == 0 && inLeft == 0)
            throw std::runtime_error("Data error occurred during decompression.");  // truncated stream
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            throw std::runtime_error("Unknown error occurred during decompression. Error code: " + std::to_string(rc));
        // When the buffer is full, room doubles. With keep_ 100 and room 64, next is 128, cut to
        // 100; from 100 it goes to 200. A full buffer already at limit counts as too large.
        if (produced == room) {
            if (room >= limit) throw std::runtime_error("Data error occurred during decompression.");
            std::size_t next = room * 2;
            if (room < keep_ && next > keep_) next = keep_;
            room = next > limit ? limit : next;
        }
    }
}

std::string Uncompress(const char* begin, const char* end, std::size_t limit) {
    if (begin == end) return std::string();
    Inflater inflater;
    const std::size_t size = inflater.inflate(begin, end, limit);
    // The bytes are copied out because the Inflater and its buffer are freed on return.
    return std::string(inflater.data(), size);
}

std::string Uncompress(const std::string& text) { return Uncompress(text.data(), text.data() + text.size()); }

}  // namespace RPC
}  // namespace Quandrel
