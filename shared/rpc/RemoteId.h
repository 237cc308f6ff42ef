#pragma once
// The identity of one object on a server: a signed 64-bit integer or a byte
// string, chosen by the server and sent back in the same form.
//
// A RemoteId is a 16-byte tagged value. An integer id lives inline and costs
// no allocation; a string id points at one immutable text block whose
// reference count is atomic, so copies share the block and ids cross
// threads without locks. One RemoteId object is, like a std::string, not to
// be written by one thread while another reads it.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "rpc/Pack.h"

namespace Quandrel {
namespace RPC {

class RemoteId {
public:
    // Readers used for replies that carry one id or a list of ids.
    struct UnpackVisitor;
    struct UnpackVisitor_Multi;

    RemoteId() noexcept : kind_(Kind::Empty) { value_.number = 0; }  // empty: holds no value
    RemoteId(long long value) noexcept : kind_(Kind::Int64) { value_.number = value; }
    RemoteId(int value) noexcept : RemoteId(static_cast<long long>(value)) {}
    RemoteId(std::string value);
    RemoteId(const char* value) : RemoteId(std::string(value)) {}

    RemoteId(const RemoteId& other) noexcept : value_(other.value_), kind_(other.kind_) {
        if (kind_ == Kind::String) retain(value_.text);
    }
    RemoteId(RemoteId&& other) noexcept : value_(other.value_), kind_(other.kind_) {
        other.kind_ = Kind::Empty;
        other.value_.number = 0;
    }
    // Both assignments hold for self-assignment: the copy takes its
    // reference before the old value lets go of its own.
    RemoteId& operator=(const RemoteId& other) noexcept {
        RemoteId copy(other);
        swap(copy);
        return *this;
    }
    RemoteId& operator=(RemoteId&& other) noexcept {
        RemoteId taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~RemoteId() {
        if (kind_ == Kind::String) release(value_.text);
    }
    void swap(RemoteId& other) noexcept {
        const Value v = value_;
        const Kind k = kind_;
        value_ = other.value_;
        kind_ = other.kind_;
        other.value_ = v;
        other.kind_ = k;
    }

    bool isInt64() const noexcept { return kind_ == Kind::Int64; }
    bool isString() const noexcept { return kind_ == Kind::String; }
    bool empty() const noexcept { return kind_ == Kind::Empty; }
    long long asInt64() const;    // std::bad_cast unless an integer id
    std::string asString() const;  // std::bad_cast unless a string id
    std::string toString() const;  // "RemoteId()" when empty

    RecursiveAttribute pack() const;
    static RecursiveAttribute packMany(const std::vector<RemoteId>& ids);
    // Reads one id from an INT64 or STRING node; other kinds leave it as is.
    void unpack(const RecursiveAttribute& node);
    // Appends the ids of an INT64 or STRING array; other kinds append nothing.
    static void unpackMany(const RecursiveAttribute& node, std::vector<RemoteId>& out);

    // Empty sorts first, then every string id (bytes compared unsigned),
    // then every integer id.
    friend bool operator<(const RemoteId& a, const RemoteId& b);
    friend bool operator==(const RemoteId& a, const RemoteId& b);
    friend bool operator!=(const RemoteId& a, const RemoteId& b) { return !(a == b); }

private:
    // The shared bytes of a string id: a count and the text in one block.
    struct Text;
    static void retain(const Text* text) noexcept;
    static void release(const Text* text) noexcept;
    // A string id holding a copy of n bytes at p.
    static RemoteId ofBytes(const char* p, std::size_t n);

    enum class Kind : unsigned char { Empty, Int64, String };
    union Value {
        long long number;
        const Text* text;
    };
    Value value_;
    Kind kind_;
};

static_assert(sizeof(RemoteId) == 16, "a RemoteId is one word of value and one of tag");

inline void swap(RemoteId& a, RemoteId& b) noexcept { a.swap(b); }

std::ostream& operator<<(std::ostream& os, const RemoteId& id);

template <>
struct Codec<RemoteId> {
    static RecursiveAttribute pack(const RemoteId& id) { return id.pack(); }
    static void unpack(const RecursiveAttribute& n, RemoteId& out) { out.unpack(n); }
};

template <>
struct Codec<std::vector<RemoteId>> {
    static RecursiveAttribute pack(const std::vector<RemoteId>& ids) { return RemoteId::packMany(ids); }
    static void unpack(const RecursiveAttribute& n, std::vector<RemoteId>& out) { RemoteId::unpackMany(n, out); }
};

}  // namespace RPC
}  // namespace Quandrel
