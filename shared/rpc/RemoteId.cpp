#include "rpc/RemoteId.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <new>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Quandrel {
namespace RPC {

// One allocation per distinct string id: this header, then the bytes. The
// bytes never change after construction; only the count does, atomically.
struct RemoteId::Text {
    mutable std::atomic<std::size_t> refs;
    std::size_t size;

    std::string_view view() const { return {reinterpret_cast<const char*>(this + 1), size}; }
};

void RemoteId::retain(const Text* text) noexcept {
    // A new reference is made from one already held: no ordering needed.
    text->refs.fetch_add(1, std::memory_order_relaxed);
}

void RemoteId::release(const Text* text) noexcept {
    // The last owner must see every other owner's reads finished before it
    // frees the block.
    if (text->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    text->~Text();
    ::operator delete(const_cast<Text*>(text));
}

RemoteId RemoteId::ofBytes(const char* p, std::size_t n) {
    void* raw = ::operator new(sizeof(Text) + n);
    Text* text = new (raw) Text{{1}, n};
    if (n) std::memcpy(static_cast<char*>(raw) + sizeof(Text), p, n);
    RemoteId id;
    id.kind_ = Kind::String;
    id.value_.text = text;
    return id;
}

RemoteId::RemoteId(std::string value) : RemoteId(ofBytes(value.data(), value.size())) {}

long long RemoteId::asInt64() const {
    if (!isInt64()) throw std::bad_cast();
    return value_.number;
}

std::string RemoteId::asString() const {
    if (!isString()) throw std::bad_cast();
    return std::string(value_.text->view());
}

std::string RemoteId::toString() const {
    switch (kind_) {
        case Kind::Int64:
            return std::to_string(value_.number);
        case Kind::String:
            return std::string(value_.text->view());
        case Kind::Empty:
            break;
    }
    return "RemoteId()";
}

RecursiveAttribute RemoteId::pack() const {
    if (isInt64()) return RecursiveAttribute(std::vector<long long>{value_.number});
    if (isString()) return RecursiveAttribute(std::vector<std::string>{asString()});
    throw std::bad_cast();
}

namespace {
// The values `read` takes from each id, as one array; `read` throws
// std::bad_cast at an id of another kind, which refuses the whole list.
template <class Read>
RecursiveAttribute gather(const std::vector<RemoteId>& ids, Read read) {
    std::vector<std::decay_t<std::invoke_result_t<Read, const RemoteId&>>> values;
    values.reserve(ids.size());
    for (const auto& id : ids) values.push_back(std::invoke(read, id));
    return RecursiveAttribute(std::move(values));
}
}  // namespace

// A list of ids is packed as one array of the first id's kind; an id of
// another kind, or an empty one, anywhere in the list refuses the whole.
RecursiveAttribute RemoteId::packMany(const std::vector<RemoteId>& ids) {
    if (ids.empty()) return RecursiveAttribute();
    if (ids.front().isInt64()) return gather(ids, &RemoteId::asInt64);
    if (ids.front().isString()) return gather(ids, &RemoteId::asString);
    throw std::bad_cast();
}

struct RemoteId::UnpackVisitor {
    RemoteId& target;
    void operator()(const std::vector<long long>& e) { target = RemoteId(e.at(0)); }
    void operator()(const std::vector<std::string>& e) {
        const std::string& s = e.at(0);
        target = ofBytes(s.data(), s.size());
    }
    template <class Other>
    void operator()(const Other&) {}
};

struct RemoteId::UnpackVisitor_Multi {
    std::vector<RemoteId>& target;
    void operator()(const std::vector<long long>& e) {
        target.reserve(target.size() + e.size());
        for (long long v : e) target.emplace_back(v);
    }
    void operator()(const std::vector<std::string>& e) {
        target.reserve(target.size() + e.size());
        for (const auto& v : e) target.push_back(ofBytes(v.data(), v.size()));
    }
    template <class Other>
    void operator()(const Other&) {}
};

void RemoteId::unpack(const RecursiveAttribute& node) {
    UnpackVisitor v{*this};
    node.visit(v);
}

void RemoteId::unpackMany(const RecursiveAttribute& node, std::vector<RemoteId>& out) {
    UnpackVisitor_Multi v{out};
    node.visit(v);
}

bool operator<(const RemoteId& a, const RemoteId& b) {
    using Kind = RemoteId::Kind;
    if (a.kind_ != b.kind_) {
        // Empty before everything; a string before every integer.
        if (a.kind_ == Kind::Empty) return true;
        if (b.kind_ == Kind::Empty) return false;
        return a.kind_ == Kind::String;
    }
    switch (a.kind_) {
        case Kind::Int64:
            return a.value_.number < b.value_.number;
        case Kind::String:
            // char_traits<char> orders bytes as unsigned char.
            return a.value_.text != b.value_.text && a.value_.text->view() < b.value_.text->view();
        case Kind::Empty:
            break;
    }
    return false;
}

bool operator==(const RemoteId& a, const RemoteId& b) {
    using Kind = RemoteId::Kind;
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case Kind::Int64:
            return a.value_.number == b.value_.number;
        case Kind::String:
            return a.value_.text == b.value_.text || a.value_.text->view() == b.value_.text->view();
        case Kind::Empty:
            break;
    }
    return true;
}

std::ostream& operator<<(std::ostream& os, const RemoteId& id) { return os << id.toString(); }

}  // namespace RPC
}  // namespace Quandrel
