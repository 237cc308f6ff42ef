/*
 * Gives the abstract stream interface its empty, out-of-line virtual destructor.
 */
#include "api/stream/AbstractStream.h"

namespace API {

AbstractStream::~AbstractStream() {}

}  // namespace API
