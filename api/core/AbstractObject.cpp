/*
 * Implements the shared behaviour of API objects: the parent link through MetaData, the recursive
 * refresh walk and the plain-text description. Refresh runs the object's own RefreshImpl before
 * descending into its children, and DescriptionGet refreshes first so that the printed subtree
 * shows current data.
 */
#include "api/core/AbstractObject.h"

#include <sstream>
#include <typeinfo>

#include "api/core/MetaDataPlainTextPrinter.h"

namespace API {

AbstractObject::AbstractObject(AbstractObject* parent, const std::string& typeName) : MetaData(parent, typeName) {}

AbstractObject::AbstractObject(AbstractObject& parent, const std::string& typeName)
    : MetaData(&parent, typeName) {}

AbstractObject::~AbstractObject() = default;

bool AbstractObject::Initialize() { return true; }
bool AbstractObject::Finalize() { return true; }
void AbstractObject::RefreshImpl() {}

void AbstractObject::Refresh() {
    RefreshImpl();
    // By index: a refresh may add children to this list.
    const Children& children = GetMetaDataChildren();
    // Each child must be an AbstractObject: a reference dynamic_cast throws std::bad_cast for any
    // other node and ends the walk.
    for (std::size_t i = 0; i < children.size(); ++i) dynamic_cast<AbstractObject&>(*children[i]).Refresh();
}

// Null for the root, and also when the parent node is not an AbstractObject.
AbstractObject* AbstractObject::ParentGet() { return dynamic_cast<AbstractObject*>(GetMetaDataParent()); }

const AbstractObject* AbstractObject::ParentGet() const {
    return dynamic_cast<const AbstractObject*>(GetMetaDataParent());
}

std::string AbstractObject::DescriptionGet(DescriptionFormat) {
    // An error from the refresh propagates, so no partial text is ever returned.
    Refresh();
    std::ostringstream text;
    MetaDataPlainTextPrinter(this, 0).print(text);
    return text.str();
}

}  // namespace API
