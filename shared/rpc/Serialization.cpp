// Tree <-> PbMessage. Requests are composed and replies decomposed on the
// calling threads; the I/O thread only moves bytes.
#include <google/protobuf/arena.h>
#include <google/protobuf/stubs/common.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "PbMessage.pb.h"
#include "rpc/RecursiveAttribute.h"

namespace Quandrel {
namespace RPC {

namespace {

// Shuts the protobuf library down at process exit, after every static that
// was made later (function-local statics included) is gone.
class Cleanup {
public:
    Cleanup() { GOOGLE_PROTOBUF_VERIFY_VERSION; }
    ~Cleanup() { google::protobuf::ShutdownProtobufLibrary(); }
};
Cleanup sCleanup;

template <class T, class Field>
RecursiveAttribute fromField(const Field& f) {
    return RecursiveAttribute(std::vector<T>(f.begin(), f.end()));
}

// Takes the message apart: the tree is built from it, and its byte strings
// move into the tree instead of being copied (a reply of captured frames or
// dump parts is mostly bytes). The message is left with empty strings.
RecursiveAttribute DecomposePbMessage(PbMessage& m) {
    switch (m.type()) {
        case PbMessage::LIST: {
            std::vector<RecursiveAttribute> children;
            children.reserve(m.list_size());
            for (auto& child : *m.mutable_list()) children.push_back(DecomposePbMessage(child));
            return RecursiveAttribute(std::move(children));
        }
        case PbMessage::INT32:
            return fromField<int>(m.int32value());
        case PbMessage::INT64:
            return fromField<long long>(m.int64value());
        case PbMessage::DOUBLE:
            return fromField<double>(m.doublevalue());
        case PbMessage::STRING: {
            auto& strings = *m.mutable_stringvalue();
            return RecursiveAttribute(std::vector<std::string>(std::make_move_iterator(strings.begin()),
                                                               std::make_move_iterator(strings.end())));
        }
    }
    throw std::logic_error("Invalid PbMessage type.");
}

// The nodes of one message tree live in an arena and go in one release: a
// batch reply has tens of thousands of nodes, and allocating and freeing
// each on the heap cost more than everything else in its decoding.
google::protobuf::ArenaOptions TreeArena() {
    google::protobuf::ArenaOptions options;
    options.start_block_size = 4096;
    options.max_block_size = 1 << 20;
    return options;
}

// The wire form of a tree written straight from its nodes, byte for byte
// what PbMessage's serializer gives for the same tree (fields in number
// order: the type, then the one payload field of that kind, packed where the
// schema packs; an empty payload is left out). A batch reply is tens of
// thousands of nodes: building the message tree first cost as much again as
// writing it.
class Writer {
public:
    // The body sizes of `tree` and its descendants, in pre-order, each
    // integer array's followed by the size of its packed elements.
    void measure(const RecursiveAttribute& tree) {
        sizes_.clear();
        size(tree);
    }
    void write(const RecursiveAttribute& tree, std::string& out) {
        out.resize(sizes_.front());
        p_ = &out[0];
        next_ = 0;
        emit(tree);
    }

private:
    // Seven bits per byte: ceil(significant bits / 7), at least one byte,
    // which for 1 to 64 bits is (bits * 9 + 64) / 64.
    static std::size_t varintSize(std::uint64_t v) {
        const unsigned bits = 64u - static_cast<unsigned>(__builtin_clzll(v | 1));
        return (bits * 9u + 64u) >> 6;
    }
    void varint(std::uint64_t v) { p_ = varint(p_, v); }
    // On a local pointer: a write through p_ itself could alias p_, which
    // would then be reloaded after every byte of a long array.
    static char* varint(char* p, std::uint64_t v) {
        while (v >= 0x80) {
            *p++ = static_cast<char>((v & 0x7F) | 0x80);
            v >>= 7;
        }
        *p++ = static_cast<char>(v);
        return p;
    }
    // int32 elements travel sign-extended to 64 bits, as protobuf writes them.
    static std::uint64_t wire(int v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(v)); }
    static std::uint64_t wire(long long v) { return static_cast<std::uint64_t>(v); }

    std::size_t size(const RecursiveAttribute& tree) {
        if (tree.empty()) throw std::logic_error("Cannot serialize an empty RecursiveAttribute.");
        const std::size_t slot = sizes_.size();
        sizes_.push_back(0);
        std::size_t total = 2;  // the type: key and a one-byte value
        switch (tree.kind()) {
            case RecursiveAttribute::LIST:
                for (const auto& child : tree.elements<RecursiveAttribute>()) {
                    const std::size_t n = size(child);
                    total += 1 + varintSize(n) + n;
                }
                break;
            case RecursiveAttribute::INT32:
                total += packedSize(tree.elements<int>());
                break;
            case RecursiveAttribute::INT64:
                total += packedSize(tree.elements<long long>());
                break;
            case RecursiveAttribute::DOUBLE: {
                const std::size_t n = tree.elements<double>().size() * 8;
                if (n != 0) total += 1 + varintSize(n) + n;
                break;
            }
            case RecursiveAttribute::STRING:
                for (const auto& text : tree.elements<std::string>()) total += 1 + varintSize(text.size()) + text.size();
                break;
        }
        sizes_[slot] = total;
        return total;
    }
    template <class T>
    static std::size_t payloadSize(const std::vector<T>& elements) {
        std::size_t n = 0;
        for (T v : elements) n += varintSize(wire(v));
        return n;
    }
    // The field of a packed array; its payload size is kept after the
    // node's own size, so that the writing pass does not measure it again.
    template <class T>
    std::size_t packedSize(const std::vector<T>& elements) {
        const std::size_t n = payloadSize(elements);
        sizes_.push_back(n);
        return n == 0 ? 0 : 1 + varintSize(n) + n;
    }
    template <class T>
    void packed(char key, const std::vector<T>& elements) {
        const std::size_t n = sizes_[next_++];
        if (n == 0) return;
        *p_++ = key;
        varint(n);
        char* p = p_;
        for (T v : elements) p = varint(p, wire(v));
        p_ = p;
    }

    void emit(const RecursiveAttribute& tree) {
        ++next_;
        *p_++ = 0x08;
        *p_++ = static_cast<char>(tree.kind());
        switch (tree.kind()) {
            case RecursiveAttribute::LIST:
                for (const auto& child : tree.elements<RecursiveAttribute>()) {
                    *p_++ = 0x12;
                    varint(sizes_[next_]);
                    emit(child);
                }
                break;
            case RecursiveAttribute::INT32:
                packed(0x1A, tree.elements<int>());
                break;
            case RecursiveAttribute::INT64:
                packed(0x22, tree.elements<long long>());
                break;
            case RecursiveAttribute::DOUBLE: {
                const auto& elements = tree.elements<double>();
                if (elements.empty()) break;
                *p_++ = 0x2A;
                varint(elements.size() * 8);
                for (double v : elements) {
                    std::uint64_t bits;
                    std::memcpy(&bits, &v, 8);
                    for (int i = 0; i < 8; ++i) *p_++ = static_cast<char>(bits >> (8 * i));
                }
                break;
            }
            case RecursiveAttribute::STRING:
                for (const auto& text : tree.elements<std::string>()) {
                    *p_++ = 0x32;
                    varint(text.size());
                    std::memcpy(p_, text.data(), text.size());
                    p_ += text.size();
                }
                break;
        }
    }

    std::vector<std::size_t> sizes_;
    std::size_t next_ = 0;
    char* p_ = nullptr;
};

// The wire form read straight into tree nodes, for the form this protocol's
// encoders write (the Writer above, protobuf's serializer): each message is
// its type first, then only the payload field of that kind, an integer or
// double array as one packed field. A reply of thousands of captured frames
// or samples then builds no message tree, and each byte string is copied
// once, from the frame into its node. Any other form (unknown or foreign
// fields, unpacked or split arrays, another field order, a type that is not
// one byte, nesting deeper than kMaxDepth, malformed or truncated bytes) is
// not read here: the protobuf parser then reads the whole message and
// decides, so what is accepted, and as what, stays protobuf's.
class Reader {
public:
    // False, with `out` untouched, when the bytes are not in that form.
    static bool Read(const char* data, std::size_t size, RecursiveAttribute& out) {
        const auto* p = reinterpret_cast<const unsigned char*>(data);
        RecursiveAttribute tree;
        if (!message(p, p + size, 0, tree)) return false;
        out = std::move(tree);
        return true;
    }

private:
    using Byte = unsigned char;
    // Well inside protobuf's own nesting limit.
    static constexpr int kMaxDepth = 32;

    // At most ten bytes, the tenth 0 or 1, as an encoder writes 64 bits.
    static bool varint(const Byte*& p, const Byte* end, std::uint64_t& value) {
        value = 0;
        for (unsigned shift = 0; shift < 70; shift += 7) {
            if (p == end) return false;
            const Byte b = *p++;
            if (shift == 63 && b > 1) return false;
            value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return true;
        }
        return false;
    }
    // A length-delimited field's bytes: [p, fieldEnd).
    static bool delimited(const Byte*& p, const Byte* end, const Byte*& fieldEnd) {
        std::uint64_t n = 0;
        if (!varint(p, end, n) || n > static_cast<std::uint64_t>(end - p)) return false;
        fieldEnd = p + n;
        return true;
    }

    // How many fields `key` of length-delimited bytes follow in [p, end), up
    // to the first other or malformed field: room to reserve, nothing more.
    static std::size_t count(const Byte* p, const Byte* end, Byte key) {
        std::size_t n = 0;
        const Byte* fieldEnd = nullptr;
        while (p != end && *p++ == key && delimited(p, end, fieldEnd)) {
            ++n;
            p = fieldEnd;
        }
        return n;
    }

    static bool message(const Byte* p, const Byte* end, int depth, RecursiveAttribute& out) {
        if (depth > kMaxDepth || end - p < 2 || p[0] != 0x08) return false;
        const Byte type = p[1];
        p += 2;
        switch (type) {
            case RecursiveAttribute::LIST: {
                std::vector<RecursiveAttribute> children;
                children.reserve(count(p, end, 0x12));
                while (p != end) {
                    const Byte* childEnd = nullptr;
                    if (*p++ != 0x12 || !delimited(p, end, childEnd)) return false;
                    children.emplace_back();
                    if (!message(p, childEnd, depth + 1, children.back())) return false;
                    p = childEnd;
                }
                out = RecursiveAttribute(std::move(children));
                return true;
            }
            case RecursiveAttribute::INT32:
                return varints<int>(p, end, 0x1A, out);
            case RecursiveAttribute::INT64:
                return varints<long long>(p, end, 0x22, out);
            case RecursiveAttribute::DOUBLE:
                return doubles(p, end, out);
            case RecursiveAttribute::STRING: {
                std::vector<std::string> texts;
                texts.reserve(count(p, end, 0x32));
                while (p != end) {
                    const Byte* textEnd = nullptr;
                    if (*p++ != 0x32 || !delimited(p, end, textEnd)) return false;
                    texts.emplace_back(reinterpret_cast<const char*>(p), static_cast<std::size_t>(textEnd - p));
                    p = textEnd;
                }
                out = RecursiveAttribute(std::move(texts));
                return true;
            }
            default:
                return false;
        }
    }

    // The one packed field `key` of the rest of the message, if any; each
    // element cut to T as protobuf does.
    template <class T>
    static bool varints(const Byte* p, const Byte* end, Byte key, RecursiveAttribute& out) {
        std::vector<T> values;
        if (p != end) {
            const Byte* fieldEnd = nullptr;
            if (*p++ != key || !delimited(p, end, fieldEnd) || fieldEnd != end) return false;
            std::size_t count = 0;
            for (const Byte* b = p; b != end; ++b) count += (*b & 0x80) == 0;
            values.reserve(count);
            while (p != end) {
                std::uint64_t v = 0;
                if (!varint(p, end, v)) return false;
                values.push_back(static_cast<T>(v));
            }
        }
        out = RecursiveAttribute(std::move(values));
        return true;
    }

    static bool doubles(const Byte* p, const Byte* end, RecursiveAttribute& out) {
        std::vector<double> values;
        if (p != end) {
#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
            return false;  // the wire's order is little-endian: protobuf turns it
#endif
            const Byte* fieldEnd = nullptr;
            if (*p++ != 0x2A || !delimited(p, end, fieldEnd) || fieldEnd != end || (end - p) % 8 != 0) return false;
            values.resize(static_cast<std::size_t>(end - p) / 8);
            if (!values.empty()) std::memcpy(values.data(), p, values.size() * 8);
        }
        out = RecursiveAttribute(std::move(values));
        return true;
    }
};

}  // namespace

void Serialize(const RecursiveAttribute& tree, std::string& out) {
    if (tree.empty()) throw std::logic_error("Cannot serialize an empty RecursiveAttribute.");
    Writer writer;
    writer.measure(tree);
    writer.write(tree, out);
}

std::string Serialize(const RecursiveAttribute& tree) {
    std::string out;
    Serialize(tree, out);
    return out;
}

void Deserialize(const char* data, std::size_t size, RecursiveAttribute& out) {
    if (size <= static_cast<std::size_t>(INT32_MAX) && Reader::Read(data, size, out)) return;
    google::protobuf::Arena arena(TreeArena());
    PbMessage& m = *google::protobuf::Arena::CreateMessage<PbMessage>(&arena);
    // The partial parse plus the explicit check of required fields is what a
    // full parse does, without protobuf writing a diagnostic to stderr for
    // every malformed message a peer sends.
    if (size > static_cast<std::size_t>(INT32_MAX) || !m.ParsePartialFromArray(data, static_cast<int>(size)) ||
        !m.IsInitialized())
        throw std::runtime_error("Failed to deserialize message.");
    out = DecomposePbMessage(m);
}

void Deserialize(const std::string& bytes, RecursiveAttribute& out) { Deserialize(bytes.data(), bytes.size(), out); }

RecursiveAttribute Deserialize(const std::string& bytes) {
    RecursiveAttribute out;
    Deserialize(bytes, out);
    return out;
}

}  // namespace RPC
}  // namespace Quandrel
