#pragma once
// Reading a reply body straight into its result, for the result types whose
// decoding through an attribute tree is most of what a refresh costs (tens
// of thousands of nodes built, read once and freed, or arrays of tens of
// thousands of elements copied from message to node to record).
//
// A result type T opts in with a specialisation of DirectReply<T> that
// derives from std::true_type and has
//
//     static bool read(const char* data, std::size_t size, T& out);
//
// usually by deriving from DirectReplyOf<T>, which reads the payload by the
// node rules of DirectRead below; the batched read of such a T, a
// std::vector<T>, is then read directly too (at the end).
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
#include <cstring>
#include <tuple>
#include <type_traits>
#include <vector>

#include "rpc/Command.h"
#include "rpc/Pack.h"
#include "rpc/RecursiveAttribute.h"

namespace Quandrel {
namespace RPC {

template <class T, class Enable = void>
struct DirectReply : std::false_type {};

// A cursor over the bytes of one node of the attribute tree, in the form
// the writer sends: key 1 with the kind, then the payload field of the kind
// (LIST: key 2 per child; INT32 key 3 and INT64 key 4, packed and left out
// when empty; STRING key 6 per string). Every reader returns false for bytes not in that form; a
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

    // The elements of an INT64 node after its type field, replacing what
    // `out` held; the node must end there. The elements are counted before
    // they are read, so a large array is sized once and written in place.
    bool int64Array(std::vector<long long>& out) {
        out.clear();
        if (p_ == end_) return true;  // no elements
        if (*p_ != 0x22) return false;
        ++p_;
        std::uint64_t length;
        if (!varint(length) || length == 0 || length != static_cast<std::uint64_t>(end_ - p_)) return false;
        out.reserve(terminators(p_, end_));
        while (p_ != end_) {
            // Most counts take one or two bytes.
            const auto first = static_cast<unsigned char>(p_[0]);
            if (first < 0x80) {
                out.push_back(first);
                ++p_;
                continue;
            }
            if (end_ - p_ >= 2 && static_cast<unsigned char>(p_[1]) < 0x80) {
                out.push_back((first & 0x7F) | static_cast<long long>(p_[1]) << 7);
                p_ += 2;
                continue;
            }
            std::uint64_t v;
            if (!varint(v)) return false;
            out.push_back(static_cast<long long>(v));
        }
        return true;
    }

    // The one element of a STRING node after its type field: where its
    // bytes are, without copying them; the node must end there.
    bool string(const char*& data, std::size_t& size) {
        if (p_ == end_ || *p_ != 0x32) return false;
        ++p_;
        std::uint64_t length;
        if (!varint(length) || length > static_cast<std::uint64_t>(end_ - p_)) return false;
        data = p_;
        size = static_cast<std::size_t>(length);
        p_ += length;
        return p_ == end_;
    }

    // The number of children left in a LIST node after its type field, or
    // false when what is left is not a run of children.
    bool countChildren(std::size_t& count) const {
        WireCursor counting = *this;
        WireCursor child(nullptr, nullptr);
        for (count = 0; !counting.atEnd(); ++count)
            if (!counting.child(child)) return false;
        return true;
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
    // The bytes below 0x80 in [p, end): the number of varints that end
    // there, eight bytes at a time.
    static std::size_t terminators(const char* p, const char* end) {
        std::size_t count = 0;
        for (; end - p >= 8; p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            // One bit per byte at or above 0x80, summed into the top byte.
            const std::uint64_t high = (word >> 7) & 0x0101010101010101ULL;
            count += 8 - static_cast<std::size_t>((high * 0x0101010101010101ULL) >> 56);
        }
        for (; p != end; ++p) count += static_cast<unsigned char>(*p) < 0x80;
        return count;
    }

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

// One node read straight from its bytes into T, by the rule with which
// Codec<T> (Pack.h) reads the same node from the tree, for the shapes that
// have a rule here (DirectRead<T>::value). `read` takes a cursor over the
// whole node and returns false for a node not in the writer's form or one
// the tree way reads by another rule (an extra element or member); what it
// wrote into `out` is then unspecified. Reading replaces what `out` held.
template <class T, class Enable = void>
struct DirectRead : std::false_type {};

// A scalar: a node of exactly one element.
template <>
struct DirectRead<long long> : std::true_type {
    static bool read(WireCursor& node, long long& out) { return node.int64(out); }
};

// An array of 64-bit integers: the INT64 node.
template <>
struct DirectRead<std::vector<long long>> : std::true_type {
    static bool read(WireCursor& node, std::vector<long long>& out) {
        return node.kind(RecursiveAttribute::INT64) && node.int64Array(out);
    }
};

// A byte list: the STRING node of one string holding all bytes.
template <>
struct DirectRead<std::vector<unsigned char>> : std::true_type {
    static bool read(WireCursor& node, std::vector<unsigned char>& out) {
        const char* data = nullptr;
        std::size_t size = 0;
        if (!node.kind(RecursiveAttribute::STRING) || !node.string(data, size)) return false;
        const auto* bytes = reinterpret_cast<const unsigned char*>(data);
        out.assign(bytes, bytes + size);
        return true;
    }
};

namespace Detail {

template <class Tuple>
struct AllDirect;
template <class... M>
struct AllDirect<std::tuple<M...>> : std::conjunction<DirectRead<std::decay_t<M>>...> {};

template <class R, class = void>
struct DirectRecord : std::false_type {};
template <class R>
struct DirectRecord<R, std::enable_if_t<HasTie<R>::value>>
    : AllDirect<decltype(std::declval<R&>().tie())> {};

// The next child of a LIST node, read as M.
template <class M>
bool ReadDirectChild(WireCursor& list, M& member) {
    WireCursor child(nullptr, nullptr);
    return list.child(child) && DirectRead<M>::read(child, member);
}

}  // namespace Detail

// A record (tie()) whose every member has a rule: a LIST of exactly its
// members, read first to last.
template <class R>
struct DirectRead<R, std::enable_if_t<Detail::DirectRecord<R>::value>> : std::true_type {
    static bool read(WireCursor& node, R& out) {
        if (!node.kind(RecursiveAttribute::LIST)) return false;
        auto refs = out.tie();
        return std::apply([&node](auto&... member) { return (Detail::ReadDirectChild(node, member) && ...); },
                          refs) &&
               node.atEnd();
    }
};

// A list of such values (records, maps): a LIST with one child per
// element. The children are counted first, so the elements are made in
// place once.
template <class T>
struct DirectRead<std::vector<T>, std::enable_if_t<!IsArrayElement<T>::value && DirectRead<T>::value>>
    : std::true_type {
    static bool read(WireCursor& node, std::vector<T>& out) {
        std::size_t count = 0;
        if (!node.kind(RecursiveAttribute::LIST) || !node.countChildren(count)) return false;
        out.clear();
        out.resize(count);
        for (T& element : out)
            if (!Detail::ReadDirectChild(node, element)) return false;
        return true;
    }
};

// The reply reader of a result type whose payload has a DirectRead rule.
template <class T>
struct DirectReplyOf : std::true_type {
    static_assert(DirectRead<T>::value, "the payload needs a direct rule");
    static bool read(const char* data, std::size_t size, T& out) {
        WireCursor payload(nullptr, nullptr);
        return WireCursor::successPayload(data, size, payload) && DirectRead<T>::read(payload, out);
    }
};

// The batched read ("<Area>.<Read>/Batch") of a result type that is read
// directly by its node rule: a LIST of such values, read by the list rule.
// A type that reads its reply some other way opts its batched read in
// itself.
template <class T>
struct DirectReply<std::vector<T>, std::enable_if_t<DirectReply<T>::value && DirectRead<T>::value>>
    : DirectReplyOf<std::vector<T>> {};

}  // namespace RPC
}  // namespace Quandrel
