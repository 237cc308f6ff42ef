// Frame decoding as the client's reader does it: the input is the byte
// stream read from a connection. Frames are taken off its front while a whole
// header is there: a header that is refused ends the connection; a frame not
// yet complete waits for more bytes (here: the input ends). Each complete
// frame's body is inflated when flag bit 0 is set, bounded by the library's
// default limit, and decoded as an attribute tree.
//
// Checks: an accepted header holds only values the reader allows; the
// read-buffer form (decode_header) agrees with DecodeHeader; the inflate
// bound holds exactly; a decoded body, framed again for sending, comes back
// unchanged; the connection's own FrameReader, fed the same bytes in reads
// of an input-chosen size, keeping its buffers from frame to frame, gives
// the same frames and refuses where this walk stops the connection.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "rpc/Compression.h"
#include "rpc/Message.h"
#include "rpc/RecursiveAttribute.h"

using Quandrel::RPC::Deserialize;
using Quandrel::RPC::MaxUncompressedSize;
using Quandrel::RPC::RecursiveAttribute;
using Quandrel::RPC::Uncompress;
using Quandrel::RPC::MessageProtocol::FrameReader;
using Quandrel::RPC::MessageProtocol::Message;

namespace {

bool SameHeader(const Message::Header& a, const Message::Header& b) {
    return a.version == b.version && a.flags == b.flags && a.options == b.options && a.id == b.id &&
           a.totalLength == b.totalLength;
}

// The inflate bound is exact: a stream that inflates to N bytes passes a
// limit of N and is refused under a limit of N - 1.
void CheckBound(const char* begin, const char* end, const std::string& body) {
    if (body.empty() || body.size() > (std::size_t(1) << 20)) return;
    FUZZ_CHECK(Uncompress(begin, end, body.size()) == body);
    bool refused = false;
    try {
        Uncompress(begin, end, body.size() - 1);
    } catch (const std::runtime_error&) {
        refused = true;
    }
    FUZZ_CHECK(refused);
}

// The body as a caller would receive it; false when the connection would be
// dropped (a body that does not inflate).
bool ReceiveBody(const char* frame, const Message::Header& h, std::string& body) {
    const char* begin = frame + Message::HeaderSize;
    const char* end = frame + h.totalLength;
    if (h.flags & Message::FlagCompressed) {
        try {
            body = Uncompress(begin, end);
        } catch (const std::runtime_error&) {
            return false;
        }
        FUZZ_CHECK(body.size() <= MaxUncompressedSize);
        CheckBound(begin, end, body);
    } else {
        body.assign(begin, end);
    }
    return true;
}

// Sending side of the same body: framing and (for large bodies) compression
// must give back exactly these bytes.
void CheckReframe(const std::string& body, std::uint32_t id) {
    if (body.size() > (std::size_t(1) << 20)) return;  // keeps one input's cost small
    const Message out = Message::FromReservedFrame(std::string(Message::HeaderSize, '\0') + body, id);
    Message::Header h;
    FUZZ_CHECK(Message::DecodeHeader(out.data().data(), h));
    FUZZ_CHECK(h.id == id && h.totalLength == out.data().size());
    FUZZ_CHECK((h.flags & ~Message::FlagCompressed) == 0);
    std::string back;
    FUZZ_CHECK(ReceiveBody(out.data().data(), h, back));
    FUZZ_CHECK(back == body);
}

using Frames = std::vector<std::pair<std::uint32_t, std::string>>;

// The frames a FrameReader takes off the first `size` bytes of `stream`,
// received in reads of at most `chunk` bytes; `refused` when it refuses one.
Frames ReaderFrames(const char* stream, std::size_t size, std::size_t chunk, bool& refused) {
    FrameReader reader;
    Frames frames;
    refused = false;
    for (std::size_t at = 0; at < size;) {
        std::size_t room;
        char* space = reader.space(room);
        std::size_t n = size - at;
        if (n > chunk) n = chunk;
        if (n > room) n = room;
        std::memcpy(space, stream + at, n);
        reader.received(n);
        at += n;
        std::uint32_t id;
        std::string body;
        for (;;) {
            const FrameReader::Next next = reader.next(id, body);
            if (next == FrameReader::NeedMore) break;
            if (next == FrameReader::Refused) {
                refused = true;
                return frames;
            }
            frames.emplace_back(id, body);
        }
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* stream = reinterpret_cast<const char*>(data);
    std::size_t pos = 0;
    // What this walk saw: the frames, how many bytes it took to see them (or
    // to stop), and whether it stopped the connection.
    Frames expected;
    std::size_t seen = 0;
    bool stopped = false;
    auto compareReader = [&] {
        bool refused;
        const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 97 * (1 + data[size - 1]);
        FUZZ_CHECK(ReaderFrames(stream, seen, chunk, refused) == expected);
        FUZZ_CHECK(refused == stopped);
        return 0;
    };
    while (size - pos >= Message::HeaderSize) {
        const char* frame = stream + pos;
        Message::Header h;
        if (!Message::DecodeHeader(frame, h)) {
            seen = pos + Message::HeaderSize;
            stopped = true;
            return compareReader();
        }
        FUZZ_CHECK(h.version == Message::Version && h.options == 0);
        FUZZ_CHECK(h.totalLength >= Message::HeaderSize && h.totalLength <= Message::MaxTotalLength);
        if (size - pos < h.totalLength) return compareReader();  // the rest is still on its way

        // The read-buffer form of the same header.
        Message buffered;
        buffered.data().assign(frame, h.totalLength);
        FUZZ_CHECK(buffered.decode_header());
        FUZZ_CHECK(buffered.data().size() == h.totalLength);
        FUZZ_CHECK(SameHeader(buffered.header(), h));
        FUZZ_CHECK(buffered.bodySize() == h.totalLength - Message::HeaderSize);

        std::string body;
        if (!ReceiveBody(frame, h, body)) {
            seen = pos + h.totalLength;
            stopped = true;
            return compareReader();
        }
        expected.emplace_back(h.id, body);

        RecursiveAttribute tree;
        try {
            Deserialize(body, tree);
            fuzz::Walker walker;
            tree.visit(walker);
        } catch (const std::runtime_error&) {
            // The waiting caller gets the error; the connection goes on.
        }
        CheckReframe(body, h.id);
        pos += h.totalLength;
        seen = pos;
    }
    return compareReader();
}
