#include "rpc/RemoteId.h"

#include <cstring>
#include <ostream>
#include <typeinfo>

namespace Quandrel {
namespace RPC {

template <class T>
class RemoteId::Impl final : public RemoteId::ImplBase {
public:
    explicit Impl(T v) : value(std::move(v)) {}

    std::string toString() const override {
        if constexpr (std::is_same<T, long long>::value)
            return std::to_string(value);
        else
            return value;
    }
    bool isInt64() const override { return std::is_same<T, long long>::value; }
    // Every string id sorts before every integer id.
    bool less_than(const ImplBase& other) const override {
        if (other.isInt64() != isInt64()) return !isInt64();
        const T& o = static_cast<const Impl<T>&>(other).value;
        if constexpr (std::is_same<T, long long>::value) {
            return value < o;
        } else {
            // std::string compares through char_traits<char>, which orders
            // bytes as unsigned char.
            return value < o;
        }
    }
    bool equal_to(const ImplBase& other) const override {
        return other.isInt64() == isInt64() && static_cast<const Impl<T>&>(other).value == value;
    }
    void unpack(const RecursiveAttribute& node) override { Unpack(node, value); }
    RecursiveAttribute pack() const override { return RecursiveAttribute(std::vector<T>{value}); }
    RecursiveAttribute pack_many(const std::vector<RemoteId>& ids) const override {
        std::vector<T> values;
        values.reserve(ids.size());
        for (const auto& id : ids) {
            if (!id.impl_ || id.impl_->isInt64() != isInt64()) throw std::bad_cast();
            values.push_back(static_cast<const Impl<T>&>(*id.impl_).value);
        }
        return RecursiveAttribute(std::move(values));
    }

    T value;
};

RemoteId::RemoteId(long long value) : impl_(std::make_shared<Impl<long long>>(value)) {}
RemoteId::RemoteId(std::string value) : impl_(std::make_shared<Impl<std::string>>(std::move(value))) {}

long long RemoteId::asInt64() const {
    if (!isInt64()) throw std::bad_cast();
    return static_cast<const Impl<long long>&>(*impl_).value;
}

std::string RemoteId::asString() const {
    if (!isString()) throw std::bad_cast();
    return static_cast<const Impl<std::string>&>(*impl_).value;
}

std::string RemoteId::toString() const { return impl_ ? impl_->toString() : "RemoteId()"; }

RecursiveAttribute RemoteId::pack() const {
    if (!impl_) throw std::bad_cast();
    return impl_->pack();
}

RecursiveAttribute RemoteId::packMany(const std::vector<RemoteId>& ids) {
    if (ids.empty()) return RecursiveAttribute();
    if (!ids.front().impl_) throw std::bad_cast();
    return ids.front().impl_->pack_many(ids);
}

struct RemoteId::UnpackVisitor {
    RemoteId& target;
    void operator()(const std::vector<long long>& e) { target = RemoteId(e.at(0)); }
    void operator()(const std::vector<std::string>& e) { target = RemoteId(e.at(0)); }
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
        for (const auto& v : e) target.emplace_back(v);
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
    if (!a.impl_) return static_cast<bool>(b.impl_);
    if (!b.impl_) return false;
    return a.impl_->less_than(*b.impl_);
}

bool operator==(const RemoteId& a, const RemoteId& b) {
    if (!a.impl_ || !b.impl_) return !a.impl_ && !b.impl_;
    return a.impl_->equal_to(*b.impl_);
}

std::ostream& operator<<(std::ostream& os, const RemoteId& id) { return os << id.toString(); }

}  // namespace RPC
}  // namespace Quandrel
