#include "api/core/MetaData.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_set>

namespace API {

MetaData::MetaData(MetaData* parent, const std::string& name)
    : fAnchor(this), fParent(parent == nullptr ? nullptr : &parent->fAnchor), fName(AttributeIntern(name)) {
    if (parent != nullptr) parent->RegisterChild(this);
}

MetaData::~MetaData() {
    if (MetaData* parent = GetMetaDataParent()) parent->UnregisterChild(this);
}

// A node listed in no child list (every node as it is constructed) cannot
// be in this one: only a node listed somewhere already needs the scan, so
// adding the N-th child of a port is not a walk over the N - 1 before it.
void MetaData::RegisterChild(MetaData* child) {
    if (child->fListings != 0 && std::find(fChildren.begin(), fChildren.end(), child) != fChildren.end())
        throw std::runtime_error("RegisterChild: object already registered.");
    fChildren.push_back(child);
    ++child->fListings;
}

void MetaData::UnregisterChild(MetaData* child) {
    const auto found = std::find(fChildren.begin(), fChildren.end(), child);
    if (found == fChildren.end()) return;
    fChildren.erase(found);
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
}  // namespace

const std::string* MetaData::AttributeIntern(const std::string& name) {
    static auto* const names = new std::unordered_set<std::string>;
    std::lock_guard<std::mutex> lock(NamesMutex());
    return &*names->insert(name).first;
}

// A shared table and the tables one more record leads to from it. Tables
// are built under the names lock and never changed or released afterwards,
// so nodes read their records without a lock.
struct MetaData::AttributeTable {
    std::vector<AttributeRecord> records;
    std::vector<std::pair<AttributeRecord, const AttributeTable*>> next;  // under the names lock
};

void MetaData::AttributePutShared(AttributeRecord attribute) {
    if (fShared == nullptr && !fAttributes.empty()) {
        AttributeInsert(fAttributes, std::move(attribute));
        return;
    }
    static auto* const empty = new AttributeTable;
    AttributeTable* from = const_cast<AttributeTable*>(fShared == nullptr ? empty : fShared);
    std::lock_guard<std::mutex> lock(NamesMutex());
    for (const auto& step : from->next) {
        if (step.first.SameAs(attribute)) {
            fShared = step.second;
            return;
        }
    }
    auto* to = new AttributeTable;
    to->records.reserve(from->records.size() + 1);
    for (const AttributeRecord& record : from->records) to->records.push_back(record.CopyInline());
    AttributeInsert(to->records, attribute.CopyInline());
    from->next.emplace_back(std::move(attribute), to);
    fShared = to;
}

void MetaData::AttributeOwn() {
    if (fShared == nullptr) return;
    fAttributes.reserve(fShared->records.size());
    for (const AttributeRecord& record : fShared->records) fAttributes.push_back(record.CopyInline());
    fShared = nullptr;
}

const std::vector<MetaData::AttributeRecord>& MetaData::AttributeRecords() const {
    return fShared != nullptr ? fShared->records : fAttributes;
}

void MetaData::AttributePut(AttributeRecord attribute) {
    AttributeOwn();
    AttributeInsert(fAttributes, std::move(attribute));
}

// The table grows one record at a time: most nodes have a handful of
// attributes, registered once, and spare capacity would be most of it.
void MetaData::AttributeInsert(std::vector<AttributeRecord>& records, AttributeRecord attribute) {
    const auto at = std::lower_bound(records.begin(), records.end(), attribute.Name(),
                                     [](const AttributeRecord& a, const std::string& name) { return a.Name() < name; });
    if (at != records.end() && at->Name() == attribute.Name()) {
        *at = std::move(attribute);
        return;
    }
    const std::size_t index = static_cast<std::size_t>(at - records.begin());
    if (records.size() == records.capacity()) records.reserve(records.size() + 1);
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(index), std::move(attribute));
}

void MetaData::RegisterAttributeImpl(const std::string& name, const AttributeGetter& getter) {
    AttributeRecord attribute(AttributeIntern(name), &MetaData::AttributeReadHeld);
    new (attribute.Storage()) AttributeGetter*(new AttributeGetter(getter));
    AttributePut(std::move(attribute));
}

void MetaData::UnregisterAttribute(const std::string& name) {
    AttributeOwn();
    const auto at = std::lower_bound(fAttributes.begin(), fAttributes.end(), name,
                                     [](const AttributeRecord& a, const std::string& n) { return a.Name() < n; });
    if (at != fAttributes.end() && at->Name() == name) fAttributes.erase(at);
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
const std::vector<MetaData*>& MetaData::GetMetaDataChildren() const { return fChildren; }

}  // namespace API
