#pragma once
// The value tree in which every request argument and every reply travels.
//
// A RecursiveAttribute is a handle to an immutable, reference-counted node.
// A node is a typed array: INT32, INT64, DOUBLE, STRING (byte strings) or
// LIST (child handles). There is no scalar node: a single value is an array
// of one element. Nodes never change after construction, so one node may be
// shared by any number of trees and threads; only the count is atomic.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Quandrel {
namespace RPC {

class RecursiveAttribute {
public:
    // Node kinds; the numbers are those of the wire schema's type field.
    enum Kind { LIST = 1, INT32 = 2, INT64 = 3, DOUBLE = 4, STRING = 5 };

    // Reader of one node: exactly one operation is called, with the node's
    // own elements (no copy). Lives on the caller's stack for one apply().
    class VisitorWrapper {
    public:
        virtual void apply(const std::vector<int>& elements) = 0;
        virtual void apply(const std::vector<long long>& elements) = 0;
        virtual void apply(const std::vector<double>& elements) = 0;
        virtual void apply(const std::vector<std::string>& elements) = 0;
        virtual void apply(const std::vector<RecursiveAttribute>& children) = 0;

    protected:
        ~VisitorWrapper() = default;
    };

    // Forwards to a plain visitor object V that has operator() (or visit) for
    // each of the five element vectors.
    template <class V>
    class GenericVisitorWrapper final : public VisitorWrapper {
    public:
        explicit GenericVisitorWrapper(V& v) : v_(v) {}
        void apply(const std::vector<int>& e) override { v_(e); }
        void apply(const std::vector<long long>& e) override { v_(e); }
        void apply(const std::vector<double>& e) override { v_(e); }
        void apply(const std::vector<std::string>& e) override { v_(e); }
        void apply(const std::vector<RecursiveAttribute>& e) override { v_(e); }

    private:
        V& v_;
    };

    class ImplBase {
    public:
        explicit ImplBase(Kind k) : kind_(k) {}
        virtual ~ImplBase() = default;
        virtual void destroy() const { delete this; }
        virtual void apply(VisitorWrapper& w) const = 0;

        Kind kind() const { return kind_; }
        void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
        // True when this call released the last reference.
        bool release() const { return count_.fetch_sub(1, std::memory_order_acq_rel) == 1; }

    private:
        mutable std::atomic<std::int32_t> count_{1};
        Kind kind_;
    };

    template <class T>
    class Impl;

    // The default node: an INT32 array with no elements.
    RecursiveAttribute();
    RecursiveAttribute(std::vector<int> elements);
    RecursiveAttribute(std::vector<long long> elements);
    RecursiveAttribute(std::vector<double> elements);
    RecursiveAttribute(std::vector<std::string> elements);
    RecursiveAttribute(std::vector<RecursiveAttribute> children);

    RecursiveAttribute(const RecursiveAttribute& other) noexcept : node_(other.node_) {
        if (node_) node_->retain();
    }
    RecursiveAttribute(RecursiveAttribute&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
    RecursiveAttribute& operator=(const RecursiveAttribute& other) noexcept {
        RecursiveAttribute(other).swap(*this);
        return *this;
    }
    RecursiveAttribute& operator=(RecursiveAttribute&& other) noexcept {
        RecursiveAttribute(std::move(other)).swap(*this);
        return *this;
    }
    ~RecursiveAttribute() { reset(); }

    void swap(RecursiveAttribute& other) noexcept {
        const ImplBase* t = node_;
        node_ = other.node_;
        other.node_ = t;
    }

    // A handle is empty only after it was moved from (or an empty handle was
    // copied into it).
    bool empty() const { return node_ == nullptr; }

    // The node's kind; throws "Tried to read from empty RecursiveAttribute."
    // for an empty handle.
    Kind kind() const;

    // Hands the node's elements to the visitor.
    void apply(VisitorWrapper& w) const;

    template <class V>
    void visit(V& v) const {
        GenericVisitorWrapper<V> w(v);
        apply(w);
    }

    // The node's elements when it is of the kind holding T (int, long long,
    // double, std::string, RecursiveAttribute). An empty handle throws
    // std::runtime_error, another kind std::bad_cast.
    template <class T>
    const std::vector<T>& elements() const;

    // Identity of the node (for tests of sharing).
    const void* node() const { return node_; }

private:
    void reset() noexcept {
        if (node_ && node_->release()) node_->destroy();
        node_ = nullptr;
    }
    [[noreturn]] static void throwEmpty();
    [[noreturn]] static void throwKind();

    const ImplBase* node_;
};

template <class T>
struct NodeKindOf;
template <> struct NodeKindOf<int> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::INT32; };
template <> struct NodeKindOf<long long> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::INT64; };
template <> struct NodeKindOf<double> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::DOUBLE; };
template <> struct NodeKindOf<std::string> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::STRING; };
template <> struct NodeKindOf<RecursiveAttribute> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::LIST; };

template <class T>
class RecursiveAttribute::Impl final : public RecursiveAttribute::ImplBase {
public:
    explicit Impl(std::vector<T>&& v) : ImplBase(NodeKindOf<T>::value), elements_(std::move(v)) {}
    void apply(VisitorWrapper& w) const override { w.apply(elements_); }
    const std::vector<T>& elements() const { return elements_; }

private:
    const std::vector<T> elements_;
};

template <class T>
const std::vector<T>& RecursiveAttribute::elements() const {
    if (!node_) throwEmpty();
    if (node_->kind() != NodeKindOf<T>::value) throwKind();
    return static_cast<const Impl<T>*>(node_)->elements();
}

// Tree <-> bytes of one PbMessage.
std::string Serialize(const RecursiveAttribute& tree);
void Serialize(const RecursiveAttribute& tree, std::string& out);
// Throws std::runtime_error "Failed to deserialize message." and leaves
// `out` untouched when the bytes are not one valid message.
void Deserialize(const std::string& bytes, RecursiveAttribute& out);
void Deserialize(const char* data, std::size_t size, RecursiveAttribute& out);
RecursiveAttribute Deserialize(const std::string& bytes);

}  // namespace RPC
}  // namespace Quandrel
