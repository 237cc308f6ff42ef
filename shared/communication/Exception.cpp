#include "communication/Exception.h"

namespace Quandrel {
namespace Communication {

InvalidConfig::InvalidConfig(long long value) {
    setMessage(std::to_string(value));
    addTypeName("DomainError");
    addTypeName("ConfigError");
    addTypeName("InvalidConfig");
}

}  // namespace Communication
}  // namespace Quandrel
