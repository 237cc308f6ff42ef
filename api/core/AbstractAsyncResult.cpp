/*
 * Gives the async-result interface its out-of-line, empty virtual destructor.
 */
#include "api/core/AbstractAsyncResult.h"

namespace API {

AbstractAsyncResult::~AbstractAsyncResult() = default;

}  // namespace API
