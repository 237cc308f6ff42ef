#pragma once
// A node of the description tree that mirrors the ownership tree: its type
// name, its parent, its children in order of construction and a name-ordered
// table of read-only attributes, each a function that gives the attribute's
// current value as text.
//
// The tree owns nothing (ownership runs through ChildObject holders). A node
// joins its parent's child list when it is constructed and leaves it when it
// is destroyed. A node's parent link is an observer pointer: should a parent
// go first, the links of the nodes still naming it become null instead of
// dangling.
//
// Threads: used only by the thread that runs API calls; nothing is locked.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "api/detail/Adaptor.h"
#include "api/detail/Proxy.h"

namespace API {

class MetaData {
public:
    typedef std::function<std::string()> AttributeGetter;
    typedef std::map<std::string, AttributeGetter> AttributeGetters;

    // With a parent, the node is appended to the parent's child list.
    MetaData(MetaData* parent, const std::string& name);
    // Leaves the parent's child list; the children are not touched.
    virtual ~MetaData();
    MetaData(const MetaData&) = delete;
    MetaData& operator=(const MetaData&) = delete;

    // Appends; a node already listed raises std::runtime_error
    // "RegisterChild: object already registered.".
    void RegisterChild(MetaData* child);
    // Removes the first entry equal to `child`; absent nodes are ignored and
    // the child keeps its parent link.
    void UnregisterChild(MetaData* child);

    // Stores the getter under the name, replacing one of that name.
    void RegisterAttributeImpl(const std::string& name, const AttributeGetter& getter);
    void UnregisterAttribute(const std::string& name);

    // An attribute read through a const getter of class C of this node; a
    // node that is not a C raises std::bad_cast when the attribute is read.
    template <class R, class C>
    void RegisterAttribute(const std::string& name, R (C::*getter)() const) {
        MetaData* self = this;
        RegisterAttributeImpl(name, Detail::MakeAdaptor([self, getter]() -> R {
                                  return (dynamic_cast<const C&>(*self).*getter)();
                              }));
    }

    // The same, with the value turned into text by `converter`.
    template <class R, class C, class Converter>
    void RegisterAttribute(const std::string& name, R (C::*getter)() const, Converter converter) {
        MetaData* self = this;
        RegisterAttributeImpl(name, Detail::MakeAdaptor([self, getter, converter]() {
                                  return converter((dynamic_cast<const C&>(*self).*getter)());
                              }));
    }

    // An attribute given by any function without arguments.
    template <class F>
    void RegisterAttribute(const std::string& name, F callable) {
        RegisterAttributeImpl(name, Detail::MakeAdaptor(std::move(callable)));
    }

    // Collects, depth first in child order, the descendants of class T; a
    // descendant that is a T (and that `accept` takes) is collected and not
    // descended into, every other one is searched.
    template <class T>
    void GetChildrenByType(std::vector<T*>& out) const {
        GetChildrenByType(out, [](const T*) { return true; });
    }
    template <class T, class Predicate>
    void GetChildrenByType(std::vector<T*>& out, Predicate accept) const {
        for (std::size_t i = 0; i < fChildren.size(); ++i) {
            MetaData* child = fChildren[i];
            if (T* match = dynamic_cast<T*>(child)) {
                if (accept(match)) out.push_back(match);
            } else {
                child->GetChildrenByType(out, accept);
            }
        }
    }

    const std::string& GetMetaDataName() const;
    // The parent, or null for the root (and once the parent is gone).
    MetaData* GetMetaDataParent();
    const MetaData* GetMetaDataParent() const;
    const std::vector<MetaData*>& GetMetaDataChildren() const;
    const AttributeGetters& GetAttributeGetters() const;

private:
    // What the parent links of other nodes watch: when this node goes, the
    // links of the nodes naming it as parent become null.
    struct Anchor : proxy::Proxiable<Anchor> {
        explicit Anchor(MetaData* owner) : node(owner) {}
        MetaData* node;
    };

    Anchor fAnchor;
    // In how many child lists this node is (normally its parent's only).
    unsigned fListings = 0;
    proxy::Proxy<Anchor> fParent;
    std::vector<MetaData*> fChildren;
    std::string fName;
    AttributeGetters fAttributes;
};

}  // namespace API
