// Frames and compression, checked against hand-built header bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "FakeServer.h"
#include "HexBytes.h"
#include "LogCapture.h"
#include "rpc/Compression.h"
#include "rpc/Message.h"

using namespace Quandrel::RPC;
using MessageProtocol::Message;
using Quandrel::Logging::ERROR;

namespace {

// Fills the string eight bytes at a time from a seeded 64-bit generator, so one seed always gives
// the same bytes. The extra eight bytes let the last memcpy write a whole word when n is not a
// multiple of 8 before the resize trims it; for n = 5, bytes 0..7 land in a 13-byte string that is
// then cut to 5. Such bytes do not shrink under zlib, so callers use them for bodies that must
// stay plain.
std::string randomBytes(std::size_t n, unsigned seed = 1) {
    std::mt19937_64 gen(seed);
    std::string s(n + 8, '\0');
    for (std::size_t i = 0; i < n; i += 8) {
        const std::uint64_t v = gen();
        std::memcpy(&s[i], &v, 8);
    }
    s.resize(n);
    return s;
}

TEST(Frame, HeaderLayout) {
    std::string frame(12, '\0');
    frame += "hello";
    // FromReservedFrame fills in the 12 bytes reserved at the front: version 1, flags 0, options
    // 0, the big-endian id 7, and the total length 12 + 5 = 17, shown as 11 in hex.
    Message m = Message::FromReservedFrame(frame, 7);
    EXPECT_EQ(golden::Hex(m.data().substr(0, 12)), "01 00 00 00 00 00 00 07 00 00 00 11");
    EXPECT_EQ(m.data().substr(12), "hello");

    // A bare header still counts itself, so the total is 12 (0C); the id's bytes appear most
    // significant first.
    Message empty = Message::FromReservedFrame(std::string(12, '\0'), 0xA1B2C3D4u);
    EXPECT_EQ(golden::Hex(empty.data()), "01 00 00 00 A1 B2 C3 D4 00 00 00 0C");
}

TEST(Frame, IdentifiersComeFromOneCounter) {
    Message a{std::string("x")};
    Message b{std::string("y")};
    // Two messages built one after the other on this thread take consecutive ids.
    EXPECT_EQ(b.id(), a.id() + 1);
}

TEST(Frame, CompressionOnlyAboveThresholdAndWhenSmaller) {
    struct Case {
        const char* name;
        std::string body;
        bool compressed;
    } cases[] = {
        {"9999 zeros stay plain", std::string(9999, '\0'), false},
        {"10000 zeros are compressed", std::string(10000, '\0'), true},
        {"20000 random bytes stay plain", randomBytes(20000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message m{c.body};
        // Byte 1 is the flag byte and 1 marks a zlib body. 9999 zeros stay plain and 10000 are
        // compressed, so the threshold sits between them; 20000 random bytes pass the threshold
        // but stay plain because the compressed form would not be smaller.
        EXPECT_EQ(static_cast<int>(m.data()[1]), c.compressed ? 1 : 0);
        const std::string wire = m.data().substr(12);
        // The total length counts the bytes actually sent, which means the compressed size when
        // the body is compressed.
        EXPECT_EQ(m.header().totalLength, wire.size() + 12);
        if (c.compressed) {
            // Inflate with zlib directly: the body is a plain zlib stream.
            uLongf n = c.body.size();
            std::string out(n, '\0');
            ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(&out[0]), &n, reinterpret_cast<const Bytef*>(wire.data()),
                                 wire.size()),
                      Z_OK);
            EXPECT_EQ(out, c.body);
            EXPECT_LT(wire.size(), c.body.size());
        } else {
            EXPECT_EQ(wire, c.body);
        }
    }
}

TEST(Frame, SendLimitAppliesAfterCompression) {
    // Compressible bodies far above the limit are fine once compressed.
    Message big{std::string(Message::MaxBodyLength + 1000, 'a')};
    // A body of repeated bytes far above MaxBodyLength is still accepted, because the limit is
    // checked on the compressed size.
    EXPECT_EQ(big.data()[1], 1);
    // An incompressible body one byte over the limit is refused.
    try {
        // Random bytes stay uncompressed, so the checked size is MaxBodyLength + 1; the expected
        // message gives that as 104857589, which makes MaxBodyLength 104857588.
        Message tooLong{randomBytes(Message::MaxBodyLength + 1)};
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Message is too long: 104857589");
    }
}

// A total of 104857600 is the 104857588-byte body limit plus the 12-byte header; one byte more is
// refused. Each refusal logs its own reason, except a total shorter than a header, for which no
// message is checked.
TEST(Frame, ReceivedHeaderChecks) {
    LogCapture log;
    struct Case {
        const char* name;
        std::string header;
        bool accepted;
        const char* logged;
    } cases[] = {
        {"largest total", fake::Header(1, 0, 0, 1, 104857600), true, nullptr},
        {"one over", fake::Header(1, 0, 0, 1, 104857601), false,
         "RPC Error: Message exceeds maximum allowed length 104857601/104857588"},
        {"version 2", fake::Header(2, 0, 0, 1, 12), false, "RPC Error: unsupported version: 2"},
        {"options", fake::Header(1, 0, 0x0100, 1, 12), false, "RPC Error: Unsupported Message options detected."},
        {"shorter than a header", fake::Header(1, 0, 0, 1, 11), false, nullptr},
        {"flags 0x02 ignored", fake::Header(1, 2, 0, 1, 12), true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message m;
        // The cases set raw header bytes directly, so decode_header is tested without any socket.
        m.data() = c.header;
        EXPECT_EQ(m.decode_header(), c.accepted);
        if (c.accepted) {
            // Data starts as just the 12 header bytes, so equality here shows that an accepted
            // header resizes the buffer to the full frame, ready for the body to be read into it.
            EXPECT_EQ(m.data().size(), m.header().totalLength);
        }
        if (c.logged) {
            EXPECT_TRUE(log.contains(ERROR, c.logged));
        }
    }
}

TEST(Compression, RoundTripsAndErrors) {
    // Empty input maps to empty output both ways rather than to a zlib stream of an empty text.
    EXPECT_EQ(Compress(""), "");
    EXPECT_EQ(Uncompress(""), "");
    for (const std::string& text : {std::string("abc"), std::string(100000, 'z'), randomBytes(5000)}) {
        EXPECT_EQ(Uncompress(Compress(text)), text);
    }
    const std::string packed = Compress(std::string(50000, 'q'));
    struct Case {
        const char* name;
        std::string input;
    } bad[] = {
        {"garbage", "not a zlib stream"},
        {"truncated", packed.substr(0, packed.size() / 2)},
        {"bad checksum", packed.substr(0, packed.size() - 1) + char(packed.back() ^ 1)},
    };
    // Garbage, a cut-off stream and a bad checksum all produce the same single error text.
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        try {
            Uncompress(c.input);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Data error occurred during decompression.");
        }
    }
}

TEST(Compression, InflationIsBounded) {
    // A small stream that inflates past the bound is refused as a data error
    // instead of growing the buffer without limit; at the bound it passes.
    const std::string zeros(4 << 20, '\0');
    const std::string packed = Compress(zeros);
    // The third argument caps the inflated size. Exactly 4 << 20 = 4194304 bytes passes, and one
    // byte less is refused as a data error.
    EXPECT_EQ(Uncompress(packed.data(), packed.data() + packed.size(), zeros.size()).size(), zeros.size());
    try {
        Uncompress(packed.data(), packed.data() + packed.size(), zeros.size() - 1);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Data error occurred during decompression.");
    }
}

TEST(Compression, ReusedInflaterKeepsTheBoundAndTheErrors) {
    // One inflater through large, small, corrupt and bounded streams: what
    // an earlier stream left in its buffer and state changes no result.
    const std::string zeros(4 << 20, '\0');
    const std::string big = Compress(zeros);
    const std::string text = randomBytes(5000, 7);
    const std::string small = Compress(text);
    const std::string truncated = big.substr(0, big.size() / 2);
    Inflater inflater;
    auto inflated = [&](const std::string& in, std::size_t limit) {
        const std::size_t n = inflater.inflate(in.data(), in.data() + in.size(), limit);
        return std::string(inflater.data(), n);
    };
    auto refusal = [&](const std::string& in, std::size_t limit) -> std::string {
        try {
            inflater.inflate(in.data(), in.data() + in.size(), limit);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "accepted";
    };
    const std::string dataError = "Data error occurred during decompression.";
    EXPECT_EQ(inflated(big, MaxUncompressedSize), zeros);
    // After the big stream the inflater's buffer holds at least 4 MiB, and the later calls run
    // with that buffer still in place.
    EXPECT_GE(inflater.capacity(), zeros.size());
    EXPECT_EQ(inflated(small, MaxUncompressedSize), text);
    // The buffer holds 4 MiB now, yet the limit still counts, to the byte.
    EXPECT_EQ(refusal(small, text.size() - 1), dataError);
    EXPECT_EQ(inflated(small, text.size()), text);
    EXPECT_EQ(refusal(big, zeros.size() - 1), dataError);
    EXPECT_EQ(refusal(truncated, MaxUncompressedSize), dataError);
    EXPECT_EQ(refusal("not a zlib stream", MaxUncompressedSize), dataError);
    // A stream refused half-way leaves nothing behind for the next one.
    EXPECT_EQ(inflated(small, MaxUncompressedSize), text);
    // An empty range inflates to zero bytes without throwing.
    EXPECT_EQ(inflater.inflate(nullptr, nullptr), 0u);

    // The capacity had grown past what the inflater keeps, so release frees it completely; the
    // next big stream must grow the buffer again from nothing.
    inflater.release();  // keeps nothing
    EXPECT_EQ(inflater.capacity(), 0u);
    EXPECT_EQ(inflated(big, MaxUncompressedSize), zeros);
}

TEST(Compression, InflaterKeepsABufferThatABodyOfTheSizeKeptFits) {
    // Growth stops at the size kept before doubling past it: a body of up to
    // that size stays in a buffer that release() leaves alone, one larger is
    // freed after use.
    const std::size_t keep = (3 << 20) + 12345;
    Inflater inflater(keep);
    for (std::size_t size : {keep - 100, keep, std::size_t(100000)}) {
        SCOPED_TRACE(size);
        const std::string body(size, 'k');
        const std::string packed = Compress(body);
        ASSERT_EQ(inflater.inflate(packed.data(), packed.data() + packed.size()), size);
        EXPECT_EQ(std::string(inflater.data(), size), body);
        inflater.release();
        // After each release the buffer still fits the body just inflated, yet never exceeds keep;
        // both keep - 100 and keep itself stay.
        EXPECT_GE(inflater.capacity(), size);
        EXPECT_LE(inflater.capacity(), keep);
    }
    const std::string packed = Compress(std::string(keep + 1, 'k'));
    EXPECT_EQ(inflater.inflate(packed.data(), packed.data() + packed.size()), keep + 1);
    inflater.release();
    // One byte over keep forces growth beyond it, and release then drops the whole buffer.
    EXPECT_EQ(inflater.capacity(), 0u);
}

// Feeds `stream` to a reader in reads of at most `chunk` bytes and collects
// the frames' bodies; `refused` tells whether the reader refused one.
std::vector<std::string> readFrames(MessageProtocol::FrameReader& reader, const std::string& stream,
                                    std::size_t chunk, bool& refused) {
    using MessageProtocol::FrameReader;
    std::vector<std::string> bodies;
    refused = false;
    for (std::size_t at = 0; at < stream.size() && !refused;) {
        // The reader hands out its own writable space and its size; received then commits only the
        // n bytes copied in.
        std::size_t room;
        char* space = reader.space(room);
        // Each read takes the smallest of the reader's room, the chunk and what is left of the
        // stream, so one frame can be split over many reads.
        const std::size_t n = std::min({room, chunk, stream.size() - at});
        std::memcpy(space, stream.data() + at, n);
        reader.received(n);
        at += n;
        std::uint32_t id;
        std::string body;
        // Every frame that is already complete is drained before the next read; NeedMore ends the
        // drain and Refused ends the whole feed.
        for (;;) {
            const FrameReader::Next next = reader.next(id, body);
            if (next == FrameReader::NeedMore) break;
            if (next == FrameReader::Refused) {
                refused = true;
                break;
            }
            bodies.push_back(body);
        }
    }
    return bodies;
}

TEST(FrameReader, BodiesComeOutWholeWhileTheInflateBufferIsReused) {
    // Compressed bodies of falling and rising sizes, one above the size whose
    // buffer the reader keeps, plain bodies between them: each arrives as it
    // was sent, however the reads cut the stream.
    std::string huge(MessageProtocol::FrameReader::KeptInflateBuffer + 4096, 'h');
    // The marker near the start lets a misplaced or stale byte from the reused buffer show up as a
    // mismatch.
    huge.replace(1000, 8, "middle--");
    const std::vector<std::string> bodies = {
        std::string(3 << 20, 'a') + randomBytes(3000, 2),
        randomBytes(20000, 3) + std::string(20000, 'b'),
        "plain",
        huge,
        std::string(12000, 'c'),
        std::string(3 << 20, 'd'),
    };
    std::string stream;
    for (const auto& body : bodies) stream += Message(body).data();
    // A chunk of 1 << 30 lets each read fill all the room the reader offers, while 777 splits
    // headers and bodies across reads.
    for (std::size_t chunk : {std::size_t(1) << 30, std::size_t(777)}) {
        SCOPED_TRACE(chunk);
        MessageProtocol::FrameReader reader;
        bool refused;
        const auto received = readFrames(reader, stream, chunk, refused);
        EXPECT_FALSE(refused);
        ASSERT_EQ(received.size(), bodies.size());
        // EXPECT_TRUE on == reports a mismatch without printing bodies that are megabytes long, as
        // EXPECT_EQ would.
        for (std::size_t i = 0; i < bodies.size(); ++i) EXPECT_TRUE(received[i] == bodies[i]) << "frame " << i;
    }
}

TEST(FrameReader, CorruptBodyAfterGoodOnesIsRefusedAndLogged) {
    LogCapture log;
    const std::string good = Message(std::string(50000, 'g')).data();
    std::string corrupt = good;
    corrupt.back() ^= 1;  // the checksum
    MessageProtocol::FrameReader reader;
    bool refused;
    // The corrupt third frame is refused after two good ones; the fourth frame is never read,
    // because readFrames stops at the first refusal.
    const auto received = readFrames(reader, good + good + corrupt + good, std::size_t(1) << 30, refused);
    EXPECT_TRUE(refused);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_TRUE(log.contains(Quandrel::Logging::CRITICAL,
                             "RPC Error: Message decompression failed. Reason: Data error occurred during decompression."));
}

}  // namespace
