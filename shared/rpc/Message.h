#pragma once
// One frame of the messaging protocol: a 12-byte header and a body.
//
//   offset 0  version (1)
//          1  flags (bit 0: body is zlib-compressed)
//          2  options (16 bit, must be 0)
//          4  message identifier (32 bit)
//          8  total length, header included (32 bit)
//         12  body
//
// All multi-byte fields are big-endian. Header and body share one buffer so
// that a frame leaves with a single write.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "rpc/Compression.h"

namespace Quandrel {
namespace RPC {
namespace MessageProtocol {

class Message {
public:
    static constexpr std::size_t HeaderSize = 12;
    static constexpr std::uint8_t Version = 1;
    static constexpr std::uint8_t FlagCompressed = 0x01;
    // Bodies up to this size are never offered to compression.
    static constexpr std::size_t CompressionThreshold = 9999;
    static constexpr std::uint32_t MaxTotalLength = 100u * 1024u * 1024u;
    static constexpr std::size_t MaxBodyLength = MaxTotalLength - HeaderSize;

    struct Header {
        std::uint8_t version = 0;
        std::uint8_t flags = 0;
        std::uint16_t options = 0;
        std::uint32_t id = 0;
        std::uint32_t totalLength = 0;
    };

    // An empty frame buffer of header size (the read buffer's start state).
    Message() : data_(HeaderSize, '\0') {}

    // Builds the frame for `body` with the next process-wide identifier:
    // bodies above the threshold are compressed when that saves a byte;
    // throws std::runtime_error "Message is too long: N" past the limit.
    explicit Message(std::string body);

    // Same, for a body that was written behind HeaderSize bytes of room at the
    // front of `frame` (saves copying a large body once more), stamped with
    // `id` (a reply carries its request's identifier).
    static Message FromReservedFrame(std::string frame, std::uint32_t id);
    // Same, taking the next process-wide identifier after the size check.
    static Message FromReservedFrame(std::string frame);

    // Checks the first 12 bytes and, when they describe a frame we accept,
    // resizes the buffer to the total length. Logs and returns false for a bad
    // version, non-zero options, a total length above the maximum or below the
    // header size.
    bool decode_header();

    // Reads the header fields at `p` (HeaderSize bytes) without checking them.
    static Header ParseHeader(const char* p);
    // Parses and checks a header at `p`, logging as decode_header does.
    static bool DecodeHeader(const char* p, Header& out);
    static void EncodeHeader(char* p, const Header& h);

    // The next message identifier: one process-wide counter, starting at 0
    // and wrapping at 2^32.
    static std::uint32_t get_unique_id() { return counter_.fetch_add(1, std::memory_order_relaxed); }

    Header header() const { return ParseHeader(data_.data()); }
    std::uint32_t id() const { return header().id; }
    std::string& data() { return data_; }
    const std::string& data() const { return data_; }
    const char* body() const { return data_.data() + HeaderSize; }
    std::size_t bodySize() const { return data_.size() - HeaderSize; }

private:
    struct Finished {};
    Message(Finished, std::string frame) : data_(std::move(frame)) {}

    static std::atomic<std::uint32_t> counter_;
    std::string data_;
};

// Cuts a received byte stream into frames. One buffer, reused for every
// frame: bytes [pos_, len_) are received and not yet handled; a read may
// bring several frames, and the buffer grows to the largest frame seen.
// Compressed bodies are inflated into a second buffer, also kept from frame
// to frame, that is given back once it has held a body above
// KeptInflateBuffer bytes. Used by both ends of a connection, on the thread
// that reads.
class FrameReader {
public:
    // Where the next read may write `size` bytes: room for at least a
    // header, and for the whole of a frame whose header has arrived.
    char* space(std::size_t& size);
    void received(std::size_t n) { len_ += n; }

    // Largest inflate buffer kept after a frame: room for the large replies
    // of everyday use (a batch of a hundred latency distributions of 10,000
    // buckets each is a few megabytes), small enough that a connection does
    // not keep a rare huge body's memory.
    static constexpr std::size_t KeptInflateBuffer = std::size_t(16) << 20;

    enum Next { Frame, NeedMore, Refused };
    // The next complete frame's identifier and body (inflated when its flag
    // says so). Refused, logged, when a header fails the checks or a body
    // does not inflate: the connection must end then.
    Next next(std::uint32_t& id, std::string& body);

private:
    std::string buffer_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    Inflater inflater_{KeptInflateBuffer};
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quandrel
