#pragma once
// Small API objects for the object-model tests: a node that counts its
// lifecycle calls and can be told to fail.
#include <functional>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/ChildList.h"
#include "api/detail/Proxy.h"

namespace TestObjects {

class Node : public API::AbstractObject, public proxy::Proxiable<Node> {
public:
    Node(API::AbstractObject* parent, const std::string& name, std::vector<std::string>* journal = nullptr)
        : API::AbstractObject(parent, name), journal_(journal) {}
    ~Node() override { Note("~" + GetMetaDataName()); }

    bool Initialize() override {
        Note("Initialize " + GetMetaDataName());
        if (failInitialize) throw std::runtime_error("cannot initialize");
        return API::AbstractObject::Initialize();
    }
    bool Finalize() override {
        Note("Finalize " + GetMetaDataName());
        // A parent releases its children in list order.
        children.ReleaseAll();
        if (onFinalize) onFinalize();
        return API::AbstractObject::Finalize();
    }
    void RefreshImpl() override {
        Note("Refresh " + GetMetaDataName());
        if (onRefresh) onRefresh();
    }

    // Creates, initialises and lists a child the way every parent does.
    Node* AddChild(const std::string& name) {
        return children.Create(this, name, journal_);
    }

    int64_t Number() const { return number; }

    std::function<void()> onFinalize;
    std::function<void()> onRefresh;
    bool failInitialize = false;
    int64_t number = 0;
    API::ChildList<Node> children;

private:
    void Note(const std::string& entry) {
        if (journal_ != nullptr) journal_->push_back(entry);
    }
    std::vector<std::string>* journal_;
};

// A different class, for type checks.
class Leaf : public API::AbstractObject, public proxy::Proxiable<Leaf> {
public:
    explicit Leaf(API::AbstractObject* parent) : API::AbstractObject(parent, "Leaf") {}
    bool Initialize() override { return API::AbstractObject::Initialize(); }
    bool Finalize() override { return API::AbstractObject::Finalize(); }
    std::string Kind() const { return "leaf"; }
};

}  // namespace TestObjects
