/*
 * Builds protocol message bytes by hand and reads them back, one nesting level at a time. `varint`
 * and `field` give the two wire encodings. Each node builder (`List`, `Int32`, `Int64`, `String`)
 * starts with its kind as field 1 and then adds its fields, so nodes nest by passing their bytes
 * as `List` children. `Reply`, `Success` and `Error` compose reply bodies from those builders.
 * `Read` parses one message into a `Node`, leaving nested messages as raw bytes for further `Read`
 * calls.
 */
#pragma once
// A hand-written encoder and reader for the protocol's message bytes, so that
// tests check the library against the wire format itself and not against its
// own codec. Only what the tests need: the five node kinds, varints and
// length-delimited fields.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace hand {

// Writes seven bits per byte, low group first, with the high bit set on every byte but the last.
// For example, 300 gives 0xAC 0x02: the low bits 0x2C get the high bit added, and 300 >> 7 = 2
// ends it.
inline std::string varint(std::uint64_t v) {
    std::string out;
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
    return out;
}

inline std::string field(int number, const std::string& bytes) {
    // The key is the field number shifted left by three, ORed with wire type 2 (length-delimited),
    // so field 2 gets key 0x12. Then come the length as a varint and the raw bytes.
    return varint(static_cast<std::uint64_t>(number) << 3 | 2) + varint(bytes.size()) + bytes;
}

// 0x08 is the key of field 1 with wire type 0, so every node opens with its kind as a plain
// varint.
inline std::string type(int t) { return std::string("\x08", 1) + varint(static_cast<std::uint64_t>(t)); }

inline std::string List(const std::vector<std::string>& children) {
    std::string out = type(1);
    for (const auto& c : children) out += field(2, c);
    return out;
}
inline std::string Int32(const std::vector<int>& values) {
    std::string packed;
    // Widening to int64 before the unsigned cast makes a negative int encode as its 64-bit two's
    // complement, so -1 takes ten bytes, the same as an Int64 of -1.
    for (int v : values) packed += varint(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    // All values go packed into one length-delimited field 3, and an empty list leaves that field
    // out entirely.
    return type(2) + (values.empty() ? std::string() : field(3, packed));
}
inline std::string Int64(const std::vector<long long>& values) {
    std::string packed;
    for (long long v : values) packed += varint(static_cast<std::uint64_t>(v));
    return type(3) + (values.empty() ? std::string() : field(4, packed));
}
inline std::string String(const std::vector<std::string>& values) {
    std::string out = type(5);
    for (const auto& v : values) out += field(6, v);
    return out;
}

// A reply body: LIST[INT32[code], payload].
inline std::string Reply(int code, const std::string& payload) { return List({Int32({code}), payload}); }
// Code 100 marks success and code 101 an error. An error payload is a list of two string nodes:
// the type names, then the one message.
inline std::string Success(const std::string& payload = List({})) { return Reply(100, payload); }
inline std::string Error(const std::vector<std::string>& names, const std::string& message) {
    return Reply(101, List({String(names), String({message})}));
}

// Minimal reader: the type and the raw fields of one message.
struct Node {
    int type = 0;
    std::vector<std::string> children;  // raw bytes of nested messages
    std::vector<std::string> strings;
    std::vector<std::int64_t> integers;
};

// Advances `pos` past the varint it reads. It throws when the bytes end before a byte with the
// high bit clear.
inline std::uint64_t readVarint(const std::string& b, std::size_t& pos) {
    std::uint64_t v = 0;
    for (int shift = 0; pos < b.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(b[pos++]);
        v |= std::uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return v;
    }
    throw std::runtime_error("truncated varint");
}

inline Node Read(const std::string& b) {
    Node n;
    std::size_t pos = 0;
    while (pos < b.size()) {
        const std::uint64_t key = readVarint(b, pos);
        const int number = static_cast<int>(key >> 3);
        // Wire type 0 is a plain varint: field 1 sets the kind and any other field number is
        // appended to `integers`. Every other wire type is read as length-delimited.
        if ((key & 7) == 0) {
            const std::uint64_t v = readVarint(b, pos);
            if (number == 1) n.type = static_cast<int>(v);
            else n.integers.push_back(static_cast<std::int64_t>(v));
            continue;
        }
        const std::size_t length = readVarint(b, pos);
        // `substr` stops at the end of `b` when the length runs past it. `pos` then passes
        // `b.size()` and the loop ends.
        std::string bytes = b.substr(pos, length);
        pos += length;
        if (number == 2) n.children.push_back(bytes);
        else if (number == 6) n.strings.push_back(bytes);
        else if (number == 3 || number == 4)
            for (std::size_t p = 0; p < bytes.size();) n.integers.push_back(static_cast<std::int64_t>(readVarint(bytes, p)));
    }
    return n;
}

}  // namespace hand
