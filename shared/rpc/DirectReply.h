#pragma once
// Reading a reply body straight into its result, for the few result types
// whose decoding through an attribute tree is most of what a batched refresh
// costs (tens of thousands of nodes built, read once and freed).
//
// A result type T opts in with a specialisation of DirectReply<T> that
// derives from std::true_type and has
//
//     static bool read(const char* data, std::size_t size, T& out);
//
// It reads only the form the writer side sends for a successful reply (see
// WireCursor): a LIST of the code 100 and the payload, each node's type
// first, then its one payload field, packed, and no other field. On anything
// else (an error reply, another code, another order or encoding, an extra
// element or member, a value the tree way refuses) it returns false with
// `out` in an unspecified state, and the caller decodes the body the tree
// way, which gives the error or the value for it. So for every body the
// result, or the error raised, is the one of the tree way; the direct reader
// only spares the tree for the replies that need none.
//
// Stateless; any thread.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "rpc/Command.h"
#include "rpc/RecursiveAttribute.h"

namespace Quandrel {
namespace RPC {

template <class T, class Enable = void>
struct DirectReply : std::false_type {};

// A cursor over the bytes of one node of the attribute tree, in the form
// the writer sends: key 1 with the kind, then the payload field of the kind
// (LIST: key 2 per child; INT32 key 3 and INT64 key 4, packed and left out
// when empty). Every reader returns false for bytes not in that form; a
// node read whole leaves the cursor at its end.
class WireCursor {
public:
    WireCursor(const char* begin, const char* end) : p_(begin), end_(end) {}

    bool atEnd() const { return p_ == end_; }

    // The type field, which must name `kind`.
    bool kind(RecursiveAttribute::Kind expected) {
        if (end_ - p_ < 2 || p_[0] != 0x08 || p_[1] != static_cast<char>(expected)) return false;
        p_ += 2;
        return true;
    }

    // The next child of a LIST node: a cursor over its bytes.
    bool child(WireCursor& out) {
        if (p_ == end_ || *p_ != 0x12) return false;
        ++p_;
        std::uint64_t length;
        if (!varint(length) || length > static_cast<std::uint64_t>(end_ - p_)) return false;
        out = WireCursor(p_, p_ + length);
        p_ += length;
        return true;
    }

    // The elements of an INT32 (INT64) node after its type field, passed to
    // `each` as the tree way keeps them; the node must end there.
    template <class Each>
    bool int32s(Each each) {
        return packed(0x1A, [&each](std::uint64_t v) {
            return each(static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v))));
        });
    }
    template <class Each>
    bool int64s(Each each) {
        return packed(0x22, [&each](std::uint64_t v) { return each(static_cast<long long>(v)); });
    }

    // A whole node of one INT32 (INT64) element.
    bool int32(int& out) {
        int n = 0;
        return kind(RecursiveAttribute::INT32) && int32s([&](int v) {
                   out = v;
                   return ++n == 1;
               }) &&
               n == 1;
    }
    bool int64(long long& out) {
        int n = 0;
        return kind(RecursiveAttribute::INT64) && int64s([&](long long v) {
                   out = v;
                   return ++n == 1;
               }) &&
               n == 1;
    }

    // The payload of a successful reply: LIST [INT32 [100], payload]; gives
    // a cursor over the payload node.
    static bool successPayload(const char* data, std::size_t size, WireCursor& payload) {
        if (size > static_cast<std::size_t>(INT32_MAX)) return false;
        WireCursor reply(data, data + size);
        WireCursor code(nullptr, nullptr);
        int value = 0;
        return reply.kind(RecursiveAttribute::LIST) && reply.child(code) && code.int32(value) && code.atEnd() &&
               value == RESULT_SUCCESS && reply.child(payload) && reply.atEnd();
    }

private:
    // At most ten bytes, the tenth 0 or 1, as the writer sends 64 bits.
    bool varint(std::uint64_t& out) {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 70; shift += 7) {
            if (p_ == end_) return false;
            const auto byte = static_cast<unsigned char>(*p_++);
            if (shift == 63 && byte > 1) return false;
            v |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) {
                out = v;
                return true;
            }
        }
        return false;
    }

    template <class Each>
    bool packed(char key, Each each) {
        if (p_ == end_) return true;  // no elements
        if (*p_ != key) return false;
        ++p_;
        std::uint64_t length;
        if (!varint(length) || length == 0 || length > static_cast<std::uint64_t>(end_ - p_)) return false;
        WireCursor elements(p_, p_ + length);
        p_ += length;
        while (!elements.atEnd()) {
            std::uint64_t v;
            if (!elements.varint(v) || !each(v)) return false;
        }
        return p_ == end_;
    }

    const char* p_;
    const char* end_;
};

}  // namespace RPC
}  // namespace Quandrel
