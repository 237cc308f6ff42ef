#include "rpc/Message.h"

#include <stdexcept>

#include "rpc/Compression.h"
#include "rpc/Logging.h"

namespace Quandrel {
namespace RPC {
namespace MessageProtocol {

std::atomic<std::uint32_t> Message::counter_{0};

namespace {
void put32(char* p, std::uint32_t v) {
    p[0] = static_cast<char>(v >> 24);
    p[1] = static_cast<char>(v >> 16);
    p[2] = static_cast<char>(v >> 8);
    p[3] = static_cast<char>(v);
}
std::uint32_t get32(const char* p) {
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
    if (bodySize > Message::CompressionThreshold) {
        std::string compressed(Message::HeaderSize, '\0');
        CompressAppend(frame.data() + Message::HeaderSize, bodySize, compressed);
        if (compressed.size() < frame.size()) {
            frame.swap(compressed);
            flags = Message::FlagCompressed;
        }
    }
    const std::size_t chosen = frame.size() - Message::HeaderSize;
    if (chosen > Message::MaxBodyLength) throw std::runtime_error("Message is too long: " + std::to_string(chosen));
    Message::Header h;
    h.version = Message::Version;
    h.flags = flags;
    h.id = nextId();
    h.totalLength = static_cast<std::uint32_t>(frame.size());
    Message::EncodeHeader(&frame[0], h);
}
}  // namespace

Message::Message(std::string body) {
    data_.reserve(HeaderSize + body.size());
    data_.assign(HeaderSize, '\0');
    data_.append(body);
    body.clear();
    finishFrame(data_, &Message::get_unique_id);
}

Message Message::FromReservedFrame(std::string frame, std::uint32_t id) {
    if (frame.size() < HeaderSize) frame.insert(0, HeaderSize - frame.size(), '\0');
    finishFrame(frame, [id] { return id; });
    Message m;
    m.data_.swap(frame);
    return m;
}

Message Message::FromReservedFrame(std::string frame) {
    if (frame.size() < HeaderSize) frame.insert(0, HeaderSize - frame.size(), '\0');
    finishFrame(frame, &Message::get_unique_id);
    Message m;
    m.data_.swap(frame);
    return m;
}

void Message::EncodeHeader(char* p, const Header& h) {
    p[0] = static_cast<char>(h.version);
    p[1] = static_cast<char>(h.flags);
    p[2] = static_cast<char>(h.options >> 8);
    p[3] = static_cast<char>(h.options);
    put32(p + 4, h.id);
    put32(p + 8, h.totalLength);
}

bool Message::DecodeHeader(const char* p, Header& h) {
    h.version = static_cast<std::uint8_t>(p[0]);
    h.flags = static_cast<std::uint8_t>(p[1]);
    h.options = static_cast<std::uint16_t>((static_cast<unsigned char>(p[2]) << 8) | static_cast<unsigned char>(p[3]));
    h.id = get32(p + 4);
    h.totalLength = get32(p + 8);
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
    data_.resize(h.totalLength);
    return true;
}

Message::Header Message::header() const {
    Header h;
    h.version = static_cast<std::uint8_t>(data_[0]);
    h.flags = static_cast<std::uint8_t>(data_[1]);
    h.options = static_cast<std::uint16_t>((static_cast<unsigned char>(data_[2]) << 8) | static_cast<unsigned char>(data_[3]));
    h.id = get32(data_.data() + 4);
    h.totalLength = get32(data_.data() + 8);
    return h;
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quandrel
