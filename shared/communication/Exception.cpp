#include "communication/Exception.h"

namespace Quandrel {
namespace Communication {

// The destructors anchor each class's virtual table in this one file.
Exception::~Exception() = default;

#define LW_COMMUNICATION_ERROR_DESTRUCTOR(Name, Base, Extra) Name::~Name() = default;
LW_COMMUNICATION_ERRORS(LW_COMMUNICATION_ERROR_DESTRUCTOR)
#undef LW_COMMUNICATION_ERROR_DESTRUCTOR

}  // namespace Communication
}  // namespace Quandrel
