/*
 * Forwards both constructor forms of the result base to AbstractObject and adds no state; the
 * destructor is empty and out of line.
 */
#include "api/core/AbstractRefreshableResult.h"

namespace API {

AbstractRefreshableResult::AbstractRefreshableResult(AbstractObject* parent, const std::string& typeName)
    : AbstractObject(parent, typeName) {}

AbstractRefreshableResult::AbstractRefreshableResult(AbstractObject& parent, const std::string& typeName)
    : AbstractObject(parent, typeName) {}

AbstractRefreshableResult::~AbstractRefreshableResult() = default;

}  // namespace API
