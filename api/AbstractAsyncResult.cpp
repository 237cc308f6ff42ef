/*
 * Defines AbstractAsyncResult's defaulted destructor out of line, in this translation unit.
 */
#include "api/AbstractAsyncResult.h"

namespace API {

AbstractAsyncResult::~AbstractAsyncResult() = default;

}  // namespace API
