#pragma once
// A node of the description tree that mirrors the ownership tree: its type
// name, its parent, its children in order of construction and a name-ordered
// table of read-only attributes, each a function that gives the attribute's
// current value as text.
//
// Every API object is a node, and hundreds of thousands of them may be alive
// at once, so an attribute costs one small record in the node's table: its
// name is shared by every node that uses it, a member getter (with or
// without a small converter) is applied to the node it is read on instead
// of being bound to it in a closure, and a small trivially copyable callable
// (a lambda capturing `this`) is kept inside the record. Only other
// callables go to the heap, as a std::function.
//
// Records that read the node itself (member getters, with or without a
// converter) do not even need a table per node: every node that registers
// the same such records in the same order shares one immutable table, built
// once per process and never released. A node leaves the shared table for a
// copy of its own the first time its registrations diverge from it (another
// callable, a removal); later changes go to that copy. The node keeps one
// pointer for either table, and its child list is one pointer too (to a
// block that holds the list's length and room with the entries).
//
// The tree owns nothing (ownership runs through ChildObject holders). A node
// joins its parent's child list when it is constructed and leaves it when it
// is destroyed. A node's parent link is an observer pointer: should a parent
// go first, the links of the nodes still naming it become null instead of
// dangling.
//
// Threads: used only by the thread that runs API calls; only the process-wide
// names and shared tables are locked.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "api/detail/Adaptor.h"
#include "api/detail/Proxy.h"

namespace API {

class MetaData {
public:
    typedef std::function<std::string()> AttributeGetter;
    typedef std::map<std::string, AttributeGetter> AttributeGetters;

    // A node's children in order, read in place: a reference to the list
    // sees children added or removed after it was taken, as a reference to
    // a std::vector would. Empty, it owns no memory. Removing a child moves
    // the shorter side of the list, so a list emptied from either end (the
    // order teardowns take) costs linear time, not quadratic.
    class Children {
    public:
        Children() noexcept = default;
        ~Children();
        Children(const Children&) = delete;
        Children& operator=(const Children&) = delete;

        std::size_t size() const noexcept { return fBlock == nullptr ? 0 : fBlock->size; }
        bool empty() const noexcept { return size() == 0; }
        MetaData* operator[](std::size_t index) const noexcept { return data()[index]; }
        MetaData* const* data() const noexcept { return fBlock == nullptr ? nullptr : fBlock->Entries(); }
        MetaData* const* begin() const noexcept { return data(); }
        MetaData* const* end() const noexcept { return fBlock == nullptr ? nullptr : fBlock->Entries() + fBlock->size; }

    private:
        friend class MetaData;
        // The header of the one heap block: `capacity` slots follow it, the
        // entries taking `size` of them from slot `start` on.
        struct alignas(MetaData*) Block {
            std::uint32_t size;
            std::uint32_t capacity;
            std::uint32_t start;
            MetaData** Slots() noexcept { return reinterpret_cast<MetaData**>(this + 1); }
            MetaData** Entries() noexcept { return Slots() + start; }
        };
        void PushBack(MetaData* child);
        // The entry equal to `child`, looked for from both ends at once, or
        // end().
        MetaData* const* Find(const MetaData* child) const noexcept;
        void Erase(MetaData* const* at) noexcept;

        Block* fBlock = nullptr;
    };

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
        AttributePutInline(name, AttributeMemberData<R, C>{getter}, &AttributeReadMember<R, C>, true);
    }

    // The same, with the value turned into text by `converter`.
    template <class R, class C, class Converter>
    void RegisterAttribute(const std::string& name, R (C::*getter)() const, Converter converter) {
        if constexpr (AttributeFitsInline<AttributeConvertedData<R, C, Converter>>()) {
            AttributePutInline(name, AttributeConvertedData<R, C, Converter>{getter, converter},
                               &AttributeReadConverted<R, C, Converter>,
                               std::is_function<std::remove_pointer_t<Converter>>::value);
        } else {
            MetaData* self = this;
            RegisterAttributeImpl(name, Detail::MakeAdaptor([self, getter, converter]() {
                                      return converter((dynamic_cast<const C&>(*self).*getter)());
                                  }));
        }
    }

    // An attribute given by any function without arguments.
    template <class F>
    void RegisterAttribute(const std::string& name, F callable) {
        using A = decltype(Detail::MakeAdaptor(std::move(callable)));
        if constexpr (AttributeFitsInline<A>())
            AttributePutInline(name, Detail::MakeAdaptor(std::move(callable)), &AttributeReadCallable<A>);
        else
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
    const Children& GetMetaDataChildren() const;
    // The table as functions by name; each reads this node when called, so
    // the node must outlive them.
    AttributeGetters GetAttributeGetters() const;

private:
    // One attribute: its shared name, its reader and the reader's data (in
    // the record, or a std::function on the heap for AttributeReadHeld).
    class AttributeRecord {
    public:
        static constexpr std::size_t kInline = 24;
        using Read = std::string (*)(const MetaData&, const AttributeRecord&);

        // The data bytes start zeroed, so that two records with equal data
        // compare equal byte for byte.
        AttributeRecord(const std::string* name, Read read) : fName(name), fRead(read), fData() {}
        AttributeRecord(AttributeRecord&& other) noexcept;
        AttributeRecord& operator=(AttributeRecord&& other) noexcept;
        ~AttributeRecord();
        AttributeRecord(const AttributeRecord&) = delete;
        AttributeRecord& operator=(const AttributeRecord&) = delete;

        const std::string& Name() const { return *fName; }
        std::string Text(const MetaData& node) const { return fRead(node, *this); }
        template <class T>
        const T& Data() const {
            return *std::launder(reinterpret_cast<const T*>(fData));
        }
        void* Storage() { return fData; }
        // The std::function of a record read by AttributeReadHeld, else null.
        const AttributeGetter* Held() const;
        // A record with the same reader and data; not for held ones.
        AttributeRecord CopyInline() const;
        // The same name, reader and data bytes.
        bool SameAs(const AttributeRecord& other) const;

    private:
        const std::string* fName;
        Read fRead;
        alignas(8) unsigned char fData[kInline];
    };

    template <class R, class C>
    struct AttributeMemberData {
        R (C::*getter)() const;
    };
    template <class R, class C, class Converter>
    struct AttributeConvertedData {
        R (C::*getter)() const;
        Converter converter;
    };

    template <class T>
    static constexpr bool AttributeFitsInline() {
        return sizeof(T) <= AttributeRecord::kInline && alignof(T) <= 8 && std::is_trivially_copyable<T>::value;
    }
    template <class R, class C>
    static std::string AttributeReadMember(const MetaData& node, const AttributeRecord& attribute) {
        const AttributeMemberData<R, C>& m = attribute.Data<AttributeMemberData<R, C>>();
        return Detail::MakeAdaptor([&]() -> R { return (dynamic_cast<const C&>(node).*m.getter)(); })();
    }
    template <class R, class C, class Converter>
    static std::string AttributeReadConverted(const MetaData& node, const AttributeRecord& attribute) {
        const AttributeConvertedData<R, C, Converter>& c = attribute.Data<AttributeConvertedData<R, C, Converter>>();
        return Detail::MakeAdaptor([&]() { return c.converter((dynamic_cast<const C&>(node).*c.getter)()); })();
    }
    template <class A>
    static std::string AttributeReadCallable(const MetaData&, const AttributeRecord& attribute) {
        return attribute.Data<A>()();
    }
    static std::string AttributeReadHeld(const MetaData&, const AttributeRecord& attribute);

    // Data that reads the node itself and whose bytes say all it is (no
    // padding) can go in a shared table. Only data made of member and plain
    // function pointers is offered: those are few, so the tables are too.
    template <class T>
    static constexpr bool AttributeShareable() {
        return std::has_unique_object_representations<T>::value;
    }
    template <class T>
    void AttributePutInline(const std::string& name, const T& data, AttributeRecord::Read read) {
        static_assert(AttributeFitsInline<T>(), "kept inside the record");
        AttributeRecord attribute(AttributeIntern(name), read);
        new (attribute.Storage()) T(data);
        AttributePut(std::move(attribute));
    }
    template <class T>
    void AttributePutInline(const std::string& name, const T& data, AttributeRecord::Read read, bool readsNode) {
        static_assert(AttributeFitsInline<T>(), "kept inside the record");
        AttributeRecord attribute(AttributeIntern(name), read);
        new (attribute.Storage()) T(data);
        if (readsNode && AttributeShareable<T>())
            AttributePutShared(std::move(attribute));
        else
            AttributePut(std::move(attribute));
    }
    // The one copy of a name, shared by every node (thread-safe).
    static const std::string* AttributeIntern(const std::string& name);
    // Inserts in name order, replacing one of that name.
    void AttributePut(AttributeRecord attribute);
    // The same for a record that reads only the node: while the node uses a
    // shared table (or has no attribute yet) it moves to the shared table
    // with the record added, else the record goes to its own table.
    void AttributePutShared(AttributeRecord attribute);
    // Gives the node its own copy, with room for `room` more records, of
    // the shared table it uses, if any.
    void AttributeOwn(std::uint32_t room);

    struct AttributeTable;
    struct AttributeOwnTable;
    // The records in use, in name order: the shared table's, else the
    // node's own (none without a table).
    struct AttributeSpan {
        const AttributeRecord* first;
        const AttributeRecord* last;
        const AttributeRecord* begin() const { return first; }
        const AttributeRecord* end() const { return last; }
    };
    AttributeSpan AttributeRecords() const;
    const AttributeTable* AttributeShared() const;
    AttributeOwnTable* AttributeOwned() const;
    // Frees the node's own table, if any, and leaves it with none.
    void AttributeRelease() noexcept;

    // What the parent links of other nodes watch: when this node goes, the
    // links of the nodes naming it as parent become null.
    struct Anchor : proxy::Proxiable<Anchor> {
        explicit Anchor(MetaData* owner) : node(owner) {}
        MetaData* node;
    };

    Anchor fAnchor;
    proxy::Proxy<Anchor> fParent;
    Children fChildren;
    // In how many child lists this node is (normally its parent's only).
    std::uint32_t fListings = 0;
    const std::string* fName;  // shared by every node of the type
    // The attribute table: null without one, else an AttributeTable shared
    // by the nodes that registered the same records, or (with the lowest
    // bit set) this node's own AttributeOwnTable. Records are ordered by
    // name, as std::string orders.
    std::uintptr_t fTable = 0;
};

}  // namespace API
