#pragma once
// The identity of one object on a server: a signed 64-bit integer or a byte
// string, chosen by the server and sent back in the same form. Copies share
// one immutable implementation object, so ids cross threads without locks.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "rpc/Pack.h"

namespace Quandrel {
namespace RPC {

class RemoteId {
public:
    class ImplBase {
    public:
        virtual ~ImplBase() = default;
        virtual std::string toString() const = 0;
        virtual bool less_than(const ImplBase& other) const = 0;
        virtual bool equal_to(const ImplBase& other) const = 0;
        virtual void unpack(const RecursiveAttribute& node) = 0;
        virtual RecursiveAttribute pack() const = 0;
        virtual RecursiveAttribute pack_many(const std::vector<RemoteId>& ids) const = 0;
        virtual bool isInt64() const = 0;
    };
    template <class T>
    class Impl;

    // Readers used for replies that carry one id or a list of ids.
    struct UnpackVisitor;
    struct UnpackVisitor_Multi;

    RemoteId() = default;  // empty: holds no value
    RemoteId(long long value);
    RemoteId(int value) : RemoteId(static_cast<long long>(value)) {}
    RemoteId(std::string value);
    RemoteId(const char* value) : RemoteId(std::string(value)) {}

    bool isInt64() const { return impl_ && impl_->isInt64(); }
    bool isString() const { return impl_ && !impl_->isInt64(); }
    bool empty() const { return !impl_; }
    long long asInt64() const;    // std::bad_cast unless an integer id
    std::string asString() const;  // std::bad_cast unless a string id
    std::string toString() const;  // "RemoteId()" when empty

    RecursiveAttribute pack() const;
    static RecursiveAttribute packMany(const std::vector<RemoteId>& ids);
    // Reads one id from an INT64 or STRING node; other kinds leave it as is.
    void unpack(const RecursiveAttribute& node);
    // Appends the ids of an INT64 or STRING array; other kinds append nothing.
    static void unpackMany(const RecursiveAttribute& node, std::vector<RemoteId>& out);

    friend bool operator<(const RemoteId& a, const RemoteId& b);
    friend bool operator==(const RemoteId& a, const RemoteId& b);
    friend bool operator!=(const RemoteId& a, const RemoteId& b) { return !(a == b); }

private:
    explicit RemoteId(std::shared_ptr<const ImplBase> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const ImplBase> impl_;
};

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
