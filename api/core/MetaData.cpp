#include "api/core/MetaData.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace API {

MetaData::MetaData(MetaData* parent, const std::string& name)
    : fAnchor(this), fParent(parent == nullptr ? nullptr : &parent->fAnchor), fName(AttributeIntern(name)) {
    if (parent != nullptr) parent->RegisterChild(this);
}

MetaData::~MetaData() {
    if (MetaData* parent = GetMetaDataParent()) parent->UnregisterChild(this);
    AttributeRelease();
}

// The list doubles its room as std::vector does, starting at two entries
// (a block of two still takes the smallest heap chunk). Room freed at the
// front by removals is taken back when at least half the block is free
// there, so a list used as a queue neither grows nor moves often.
void MetaData::Children::PushBack(MetaData* child) {
    const std::uint32_t size = fBlock == nullptr ? 0 : fBlock->size;
    if (fBlock == nullptr || fBlock->start + size == fBlock->capacity) {
        if (fBlock != nullptr && fBlock->start >= fBlock->capacity / 2) {
            std::memmove(fBlock->Slots(), fBlock->Entries(), size * sizeof(MetaData*));
            fBlock->start = 0;
        } else {
            if (size > UINT32_MAX / 2) throw std::length_error("MetaData::Children: too many children");
            const std::uint32_t capacity = size < 2 ? 2 : size * 2;
            auto* grown = static_cast<Block*>(::operator new(sizeof(Block) + capacity * sizeof(MetaData*)));
            grown->size = size;
            grown->capacity = capacity;
            grown->start = 0;
            if (size != 0) std::memcpy(grown->Slots(), fBlock->Entries(), size * sizeof(MetaData*));
            ::operator delete(fBlock);
            fBlock = grown;
        }
    }
    fBlock->Entries()[size] = child;
    fBlock->size = size + 1;
}

MetaData::Children::~Children() { ::operator delete(fBlock); }

// RegisterChild lists a node at most once per list, so the first match from
// either end is the only one.
MetaData* const* MetaData::Children::Find(const MetaData* child) const noexcept {
    MetaData* const* front = begin();
    MetaData* const* back = end();
    while (front < back) {
        if (*front == child) return front;
        if (*--back == child) return back;
        ++front;
    }
    return end();
}

// Moves whichever side of the removed entry is shorter.
void MetaData::Children::Erase(MetaData* const* at) noexcept {
    MetaData** entries = fBlock->Entries();
    const std::size_t index = static_cast<std::size_t>(at - entries);
    const std::size_t after = fBlock->size - index - 1;
    if (index < after) {
        std::memmove(entries + 1, entries, index * sizeof(MetaData*));
        ++fBlock->start;
    } else {
        std::memmove(entries + index, entries + index + 1, after * sizeof(MetaData*));
    }
    --fBlock->size;
    if (fBlock->size == 0) fBlock->start = 0;
}

// A node listed in no child list (every node as it is constructed) cannot
// be in this one: only a node listed somewhere already needs the scan, so
// adding the N-th child of a port is not a walk over the N - 1 before it.
void MetaData::RegisterChild(MetaData* child) {
    if (child->fListings != 0 && std::find(fChildren.begin(), fChildren.end(), child) != fChildren.end())
        throw std::runtime_error("RegisterChild: object already registered.");
    fChildren.PushBack(child);
    ++child->fListings;
}

void MetaData::UnregisterChild(MetaData* child) {
    MetaData* const* found = fChildren.Find(child);
    if (found == fChildren.end()) return;
    fChildren.Erase(found);
    --child->fListings;
}

// A record's data is moved as bytes: inline data is trivially copyable, and
// held data is a pointer that only the record it was moved into deletes.
MetaData::AttributeRecord::AttributeRecord(AttributeRecord&& other) noexcept : fName(other.fName), fRead(other.fRead) {
    std::memcpy(fData, other.fData, kInline);
    other.fRead = nullptr;
}

MetaData::AttributeRecord& MetaData::AttributeRecord::operator=(AttributeRecord&& other) noexcept {
    if (this != &other) {
        this->~AttributeRecord();
        new (this) AttributeRecord(std::move(other));
    }
    return *this;
}

MetaData::AttributeRecord::~AttributeRecord() {
    if (fRead == &MetaData::AttributeReadHeld) delete Data<AttributeGetter*>();
}

const MetaData::AttributeGetter* MetaData::AttributeRecord::Held() const {
    return fRead == &MetaData::AttributeReadHeld ? Data<AttributeGetter*>() : nullptr;
}

MetaData::AttributeRecord MetaData::AttributeRecord::CopyInline() const {
    AttributeRecord copy(fName, fRead);
    std::memcpy(copy.fData, fData, kInline);
    return copy;
}

bool MetaData::AttributeRecord::SameAs(const AttributeRecord& other) const {
    return fName == other.fName && fRead == other.fRead && std::memcmp(fData, other.fData, kInline) == 0;
}

std::string MetaData::AttributeReadHeld(const MetaData&, const AttributeRecord& attribute) {
    return (*attribute.Data<AttributeGetter*>())();
}

namespace {
// Names are few (the attribute and type names the classes use) and never
// released; so are the shared attribute tables, which this lock also
// guards. The lock is held across fork(), so that a child never inherits
// it taken by a thread it does not have.
std::mutex& NamesMutex() {
    static std::mutex* const mutex = [] {
        auto* created = new std::mutex;
        pthread_atfork([] { NamesMutex().lock(); }, [] { NamesMutex().unlock(); }, [] { NamesMutex().unlock(); });
        return created;
    }();
    return *mutex;
}

// Orders attribute records against a name, for the binary searches.
const auto kNameAfter = [](const auto& record, const std::string& name) { return record.Name() < name; };
}  // namespace

const std::string* MetaData::AttributeIntern(const std::string& name) {
    static auto* const names = new std::unordered_set<std::string>;
    // A thread asks for the same few names over and over (every node of a
    // type registers the same ones, and a download makes thousands of
    // nodes): it keeps the copies it was given and takes the lock only for
    // a name new to it. The copies are never released, so the pointers stay
    // good (in a forked child too, which inherits both).
    thread_local std::unordered_map<std::string, const std::string*> known;
    const auto found = known.find(name);
    if (found != known.end()) return found->second;
    const std::string* interned;
    {
        std::lock_guard<std::mutex> lock(NamesMutex());
        interned = &*names->insert(name).first;
    }
    known.emplace(name, interned);
    return interned;
}

// A shared table and the tables one more record leads to from it. Tables
// are built under the names lock and never changed or released afterwards,
// so nodes read their records without a lock.
struct MetaData::AttributeTable {
    std::vector<AttributeRecord> records;
    std::vector<std::pair<AttributeRecord, const AttributeTable*>> next;  // under the names lock
};

// A node's own table: one heap block, this header and then the records.
// It grows one record at a time: most nodes have a handful of attributes,
// registered once, and spare room would be most of it.
struct MetaData::AttributeOwnTable {
    alignas(AttributeRecord) std::uint32_t size;
    std::uint32_t capacity;

    AttributeRecord* Records() { return reinterpret_cast<AttributeRecord*>(this + 1); }

    // An empty table with room for `capacity` records.
    static AttributeOwnTable* Create(std::uint32_t capacity) {
        auto* table = static_cast<AttributeOwnTable*>(
            ::operator new(sizeof(AttributeOwnTable) + capacity * sizeof(AttributeRecord)));
        table->size = 0;
        table->capacity = capacity;
        return table;
    }
    static void Release(AttributeOwnTable* table) noexcept {
        for (std::uint32_t i = 0; i < table->size; ++i) table->Records()[i].~AttributeRecord();
        ::operator delete(table);
    }

    // Inserts in name order, replacing one of that name; `table` may be
    // replaced by a larger one.
    static void Insert(AttributeOwnTable*& table, AttributeRecord attribute) {
        AttributeRecord* records = table->Records();
        const std::uint32_t size = table->size;
        AttributeRecord* at = std::lower_bound(records, records + size, attribute.Name(), kNameAfter);
        if (at != records + size && at->Name() == attribute.Name()) {
            *at = std::move(attribute);
            return;
        }
        const std::uint32_t index = static_cast<std::uint32_t>(at - records);
        if (size == table->capacity) {
            if (size == UINT32_MAX) throw std::length_error("MetaData: too many attributes");
            AttributeOwnTable* grown = Create(size + 1);
            AttributeRecord* to = grown->Records();
            for (std::uint32_t i = 0; i < index; ++i) new (to + i) AttributeRecord(std::move(records[i]));
            new (to + index) AttributeRecord(std::move(attribute));
            for (std::uint32_t i = index; i < size; ++i) new (to + i + 1) AttributeRecord(std::move(records[i]));
            grown->size = size + 1;
            Release(table);
            table = grown;
            return;
        }
        if (index == size) {
            new (records + size) AttributeRecord(std::move(attribute));
        } else {
            new (records + size) AttributeRecord(std::move(records[size - 1]));
            std::move_backward(at, records + size - 1, records + size);
            *at = std::move(attribute);
        }
        table->size = size + 1;
    }

    void Erase(const std::string& name) noexcept {
        AttributeRecord* records = Records();
        AttributeRecord* at = std::lower_bound(records, records + size, name, kNameAfter);
        if (at == records + size || at->Name() != name) return;
        std::move(at + 1, records + size, at);
        records[size - 1].~AttributeRecord();
        --size;
    }
};

void MetaData::AttributeRelease() noexcept {
    if (AttributeOwnTable* own = AttributeOwned()) AttributeOwnTable::Release(own);
    fTable = 0;
}

const MetaData::AttributeTable* MetaData::AttributeShared() const {
    return (fTable & 1u) == 0 ? reinterpret_cast<const AttributeTable*>(fTable) : nullptr;
}

MetaData::AttributeOwnTable* MetaData::AttributeOwned() const {
    return (fTable & 1u) != 0 ? reinterpret_cast<AttributeOwnTable*>(fTable & ~std::uintptr_t(1)) : nullptr;
}

void MetaData::AttributePutShared(AttributeRecord attribute) {
    if (AttributeOwnTable* own = AttributeOwned()) {
        if (own->size != 0) {
            AttributeOwnTable::Insert(own, std::move(attribute));
            fTable = reinterpret_cast<std::uintptr_t>(own) | 1u;
            return;
        }
        // Every attribute was removed: the node starts afresh.
        AttributeRelease();
    }
    static auto* const empty = new AttributeTable;
    AttributeTable* from = const_cast<AttributeTable*>(fTable == 0 ? empty : AttributeShared());
    std::lock_guard<std::mutex> lock(NamesMutex());
    for (const auto& step : from->next) {
        if (step.first.SameAs(attribute)) {
            fTable = reinterpret_cast<std::uintptr_t>(step.second);
            return;
        }
    }
    auto* to = new AttributeTable;
    to->records.reserve(from->records.size() + 1);
    for (const AttributeRecord& record : from->records) to->records.push_back(record.CopyInline());
    const auto at = std::lower_bound(to->records.begin(), to->records.end(), attribute.Name(), kNameAfter);
    if (at != to->records.end() && at->Name() == attribute.Name())
        *at = attribute.CopyInline();
    else
        to->records.insert(at, attribute.CopyInline());
    from->next.emplace_back(std::move(attribute), to);
    fTable = reinterpret_cast<std::uintptr_t>(to);
}

void MetaData::AttributeOwn(std::uint32_t room) {
    const AttributeTable* shared = AttributeShared();
    if (shared == nullptr) return;
    const std::uint32_t count = static_cast<std::uint32_t>(shared->records.size());
    AttributeOwnTable* own = AttributeOwnTable::Create(count + room);
    for (std::uint32_t i = 0; i < count; ++i) {
        new (own->Records() + i) AttributeRecord(shared->records[i].CopyInline());
        own->size = i + 1;
    }
    fTable = reinterpret_cast<std::uintptr_t>(own) | 1u;
}

MetaData::AttributeSpan MetaData::AttributeRecords() const {
    if (AttributeOwnTable* own = AttributeOwned()) return {own->Records(), own->Records() + own->size};
    if (const AttributeTable* shared = AttributeShared())
        return {shared->records.data(), shared->records.data() + shared->records.size()};
    return {nullptr, nullptr};
}

void MetaData::AttributePut(AttributeRecord attribute) {
    if (fTable == 0) fTable = reinterpret_cast<std::uintptr_t>(AttributeOwnTable::Create(1)) | 1u;
    AttributeOwn(1);
    AttributeOwnTable* own = AttributeOwned();
    AttributeOwnTable::Insert(own, std::move(attribute));
    fTable = reinterpret_cast<std::uintptr_t>(own) | 1u;
}

void MetaData::RegisterAttributeImpl(const std::string& name, const AttributeGetter& getter) {
    AttributeRecord attribute(AttributeIntern(name), &MetaData::AttributeReadHeld);
    new (attribute.Storage()) AttributeGetter*(new AttributeGetter(getter));
    AttributePut(std::move(attribute));
}

// A name the node does not have leaves its table as it is.
void MetaData::UnregisterAttribute(const std::string& name) {
    const AttributeSpan records = AttributeRecords();
    const AttributeRecord* at = std::lower_bound(records.begin(), records.end(), name, kNameAfter);
    if (at == records.end() || at->Name() != name) return;
    AttributeOwn(0);
    AttributeOwned()->Erase(name);
}

MetaData::AttributeGetters MetaData::GetAttributeGetters() const {
    AttributeGetters getters;
    // Each function keeps its own copy of the record: it stays valid when
    // attributes are added or removed later, as a copied getter always did.
    for (const AttributeRecord& attribute : AttributeRecords()) {
        if (const AttributeGetter* held = attribute.Held()) {
            getters.emplace_hint(getters.end(), attribute.Name(), *held);
        } else {
            auto copy = std::make_shared<const AttributeRecord>(attribute.CopyInline());
            getters.emplace_hint(getters.end(), attribute.Name(), [this, copy] { return copy->Text(*this); });
        }
    }
    return getters;
}

const std::string& MetaData::GetMetaDataName() const { return *fName; }
MetaData* MetaData::GetMetaDataParent() { return fParent ? fParent.get()->node : nullptr; }
const MetaData* MetaData::GetMetaDataParent() const { return fParent ? fParent.get()->node : nullptr; }
const MetaData::Children& MetaData::GetMetaDataChildren() const { return fChildren; }

}  // namespace API
