/*
 * Builds outgoing protocol frames and cuts incoming byte streams back into them. A body sits
 * behind HeaderSize bytes of room and may be compressed by finishFrame. Only then is it stamped
 * with the header that EncodeHeader writes big-endian. Incoming bytes go into FrameReader's
 * buffer: space() says where the next read lands, and next() checks each header with DecodeHeader
 * and returns one body at a time, inflated when the compressed flag is set. Identifiers come from
 * one atomic counter shared by every thread.
 */
#include "rpc/Message.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "rpc/Compression.h"
#include "rpc/Logging.h"

namespace Quandrel {
namespace RPC {
namespace MessageProtocol {

std::atomic<std::uint32_t> Message::counter_{0};

namespace {
// Writes v most significant byte first, the order of every multi-byte header field.
void put32(char* p, std::uint32_t v) {
    p[0] = static_cast<char>(v >> 24);
    p[1] = static_cast<char>(v >> 16);
    p[2] = static_cast<char>(v >> 8);
    p[3] = static_cast<char>(v);
}
std::uint32_t get32(const char* p) {
    // Reads the bytes as unsigned so that a byte of 0x80 or above is not sign-extended into the
    // upper bits.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (std::uint32_t(u[0]) << 24) | (std::uint32_t(u[1]) << 16) | (std::uint32_t(u[2]) << 8) | u[3];
}

// Turns a buffer holding HeaderSize bytes of room followed by the body into
// the finished frame, compressing the body when that pays.
// The identifier is taken only once the frame is known to be sendable.
template <class IdSource>
void finishFrame(std::string& frame, IdSource nextId) {
    const std::size_t bodySize = frame.size() - Message::HeaderSize;
    std::uint8_t flags = 0;
    // The test is strictly above the threshold: a 9999-byte body is never compressed, while a
    // 10000-byte one is tried.
    if (bodySize > Message::CompressionThreshold) {
        std::string compressed(Message::HeaderSize, '\0');
        CompressAppend(frame.data() + Message::HeaderSize, bodySize, compressed);
        // Both sizes include the 12-byte header, so the compressed form is kept only when its body
        // is smaller. For example, 20000 bytes deflating to 3000 give a 3012-byte frame with the
        // flag set.
        if (compressed.size() < frame.size()) {
            frame.swap(compressed);
            flags = Message::FlagCompressed;
        }
    }
    const std::size_t chosen = frame.size() - Message::HeaderSize;
    // The limit applies to the body actually sent, so a large body that compresses to under the
    // limit is accepted.
    if (chosen > Message::MaxBodyLength) throw std::runtime_error("Message is too long: " + std::to_string(chosen));
    Message::Header h;
    h.version = Message::Version;
    h.flags = flags;
    // The identifier is drawn after the size check, so a refused frame consumes none.
    h.id = nextId();
    h.totalLength = static_cast<std::uint32_t>(frame.size());
    Message::EncodeHeader(&frame[0], h);
}
}  // namespace

namespace {
// A buffer of header room and body, padded to at least a header, made into a
// finished frame.
template <class IdSource>
std::string finishedFrame(std::string frame, IdSource nextId) {
    // Keeps frame.size() - HeaderSize in finishFrame from wrapping around. For example, a 5-byte
    // buffer gains 7 zero bytes in front.
    if (frame.size() < Message::HeaderSize) frame.insert(0, Message::HeaderSize - frame.size(), '\0');
    finishFrame(frame, nextId);
    return frame;
}
}  // namespace

Message::Message(std::string body) {
    std::string frame;
    frame.reserve(HeaderSize + body.size());
    frame.assign(HeaderSize, '\0');
    frame.append(body);
    body.clear();
    // The body is copied once behind zeroed header room, and finishFrame then overwrites those 12
    // bytes.
    data_ = finishedFrame(std::move(frame), &Message::get_unique_id);
}

Message Message::FromReservedFrame(std::string frame, std::uint32_t id) {
    // The lambda hands out the caller's identifier, leaving the process-wide counter untouched.
    return Message(Finished(), finishedFrame(std::move(frame), [id] { return id; }));
}

Message Message::FromReservedFrame(std::string frame) {
    return Message(Finished(), finishedFrame(std::move(frame), &Message::get_unique_id));
}

void Message::EncodeHeader(char* p, const Header& h) {
    p[0] = static_cast<char>(h.version);
    p[1] = static_cast<char>(h.flags);
    p[2] = static_cast<char>(h.options >> 8);
    p[3] = static_cast<char>(h.options);
    put32(p + 4, h.id);
    put32(p + 8, h.totalLength);
}

Message::Header Message::ParseHeader(const char* p) {
    Header h;
    h.version = static_cast<std::uint8_t>(p[0]);
    h.flags = static_cast<std::uint8_t>(p[1]);
    // Options are two bytes, high byte first, each widened as unsigned to avoid sign extension.
    h.options = static_cast<std::uint16_t>((static_cast<unsigned char>(p[2]) << 8) | static_cast<unsigned char>(p[3]));
    h.id = get32(p + 4);
    h.totalLength = get32(p + 8);
    return h;
}

bool Message::DecodeHeader(const char* p, Header& h) {
    h = ParseHeader(p);
    // The checks run in this order and stop at the first failure, so each bad header is logged
    // once.
    if (h.version != Version) {
        QLOG(Logging::ERROR) << "RPC Error: unsupported version: " << static_cast<unsigned>(h.version);
        return false;
    }
    if (h.options != 0) {
        QLOG(Logging::ERROR) << "RPC Error: Unsupported Message options detected.";
        return false;
    }
    if (h.totalLength > MaxTotalLength) {
        QLOG(Logging::ERROR) << "RPC Error: Message exceeds maximum allowed length " << h.totalLength << "/"
                             << MaxBodyLength;
        return false;
    }
    // Without this check, a length under 12 would make the body size computed in next() wrap
    // around.
    if (h.totalLength < HeaderSize) {
        QLOG(Logging::ERROR) << "RPC Error: Message length " << h.totalLength << " is shorter than its header";
        return false;
    }
    return true;
}

bool Message::decode_header() {
    if (data_.size() < HeaderSize) return false;
    Header h;
    if (!DecodeHeader(data_.data(), h)) return false;
    // Sizes the buffer to the announced total so that the rest of the frame can be read into it.
    data_.resize(h.totalLength);
    return true;
}

namespace {
// The smallest size of the read buffer; half of it is also the free room below which space()
// compacts.
constexpr std::size_t InitialReadBuffer = 64 * 1024;
}  // namespace

char* FrameReader::space(std::size_t& size) {
    std::size_t need = Message::HeaderSize;
    // Once a whole header is buffered, the room is sized for its full frame rather than just the
    // header.
    if (len_ - pos_ >= Message::HeaderSize) need = std::max<std::size_t>(need, Message::ParseHeader(&buffer_[pos_]).totalLength);
    // Compacts only when consumed bytes can be reclaimed and too little room is left past pos_.
    // For example, with a buffer of 65536, pos_ 60000, len_ 62000 and a frame of 10000: 5536 free
    // is under 32768, so 2000 bytes move to the front and pos_ becomes 0.
    if (pos_ > 0 && buffer_.size() - pos_ < std::max(need, InitialReadBuffer / 2)) {
        std::memmove(&buffer_[0], buffer_.data() + pos_, len_ - pos_);
        len_ -= pos_;
        pos_ = 0;
    }
    // Continuing that example, wanted is 65536, so the buffer does not grow and the read may write
    // 63536 bytes.
    const std::size_t wanted = std::max(pos_ + need, InitialReadBuffer);
    if (buffer_.size() < wanted) buffer_.resize(wanted);
    size = buffer_.size() - len_;
    return &buffer_[len_];
}

FrameReader::Next FrameReader::next(std::uint32_t& id, std::string& body) {
    if (len_ - pos_ < Message::HeaderSize) {
        // With everything handled, the buffer restarts at its front, so later reads need no
        // memmove.
        if (pos_ == len_) pos_ = len_ = 0;
        return NeedMore;
    }
    Message::Header h;
    // A refusal leaves pos_ unchanged.
    if (!Message::DecodeHeader(&buffer_[pos_], h)) return Refused;  // logged there
    if (len_ - pos_ < h.totalLength) return NeedMore;               // the rest is on its way
    const char* data = buffer_.data() + pos_ + Message::HeaderSize;
    const std::size_t size = h.totalLength - Message::HeaderSize;
    if (h.flags & Message::FlagCompressed) {
        try {
            const std::size_t inflated = inflater_.inflate(data, data + size);
            // The body leaves for the thread that decodes it: one copy, of
            // exactly its size, instead of the doublings of a fresh buffer.
            if (inflated == 0)
                body.clear();
            else
                body.assign(inflater_.data(), inflated);
            // Released after every frame, on success and on failure alike, so the inflate buffer
            // is kept or given back according to KeptInflateBuffer.
            inflater_.release();
        } catch (const std::exception& e) {
            inflater_.release();
            QLOG(Logging::CRITICAL) << "RPC Error: Message decompression failed. Reason: " << e.what();
            return Refused;
        }
    } else {
        body.assign(data, size);
    }
    id = h.id;
    // Advances past exactly one frame; further frames already buffered are returned by later
    // calls.
    pos_ += h.totalLength;
    return Frame;
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quandrel
