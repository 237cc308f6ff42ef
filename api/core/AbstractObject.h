#pragma once
// Base of every API object. Each object mirrors one object on a server (or is
// the root) and is a node of the description tree below its parent. Its
// lifecycle: constructed with its parent, Initialize()d by whoever creates it
// (then listed in a ChildObject holder of the parent), Finalize()d by that
// holder's release and deleted. Objects are resources: not copyable, owned by
// their parent, handed out as borrowed pointers.
//
// Threads: API objects are used by the thread that runs API calls.
#include <string>

#include "api/core/CountedInstance.h"
#include "api/core/MetaData.h"
#include "api/core/WithBackReference.h"

namespace API {

enum class DescriptionFormat { PlainText = 0 };

class AbstractObject : public MetaData, public WithBackReference, public CountedInstance {
public:
    // `parent` is null only for the root.
    AbstractObject(AbstractObject* parent, const std::string& typeName);
    AbstractObject(AbstractObject& parent, const std::string& typeName);
    virtual ~AbstractObject();
    AbstractObject(const AbstractObject&) = delete;
    AbstractObject& operator=(const AbstractObject&) = delete;

    // Every concrete class overrides both and runs these last; they do
    // nothing and return true.
    virtual bool Initialize() = 0;
    virtual bool Finalize() = 0;
    // Fetches the object's own latest server data; nothing by default.
    virtual void RefreshImpl();

    // RefreshImpl() of this object, then Refresh() of each child in order.
    // The first error ends the walk and reaches the caller.
    void Refresh();
    // The parent, or null for the root.
    AbstractObject* ParentGet();
    const AbstractObject* ParentGet() const;
    // Refreshes the subtree, then describes it as indented plain text.
    std::string DescriptionGet(DescriptionFormat format = DescriptionFormat::PlainText);
};

}  // namespace API
