#include "api/core/MetaData.h"

#include <algorithm>
#include <stdexcept>

namespace API {

MetaData::MetaData(MetaData* parent, const std::string& name)
    : fAnchor(this), fParent(parent == nullptr ? nullptr : &parent->fAnchor), fName(name) {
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

void MetaData::RegisterAttributeImpl(const std::string& name, const AttributeGetter& getter) {
    fAttributes[name] = getter;
}

void MetaData::UnregisterAttribute(const std::string& name) { fAttributes.erase(name); }

const std::string& MetaData::GetMetaDataName() const { return fName; }
MetaData* MetaData::GetMetaDataParent() { return fParent ? fParent.get()->node : nullptr; }
const MetaData* MetaData::GetMetaDataParent() const { return fParent ? fParent.get()->node : nullptr; }
const std::vector<MetaData*>& MetaData::GetMetaDataChildren() const { return fChildren; }
const MetaData::AttributeGetters& MetaData::GetAttributeGetters() const { return fAttributes; }

}  // namespace API
