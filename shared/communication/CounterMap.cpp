#include "communication/CounterMap.h"

namespace Quandrel {
namespace RPC {
namespace Detail {

// Out of line so that every instantiation of the counter-map reader shares
// one copy of the text.
void ThrowCounterArraysMismatch() {
    throw std::runtime_error("Deserialization failed for counter map: number of keys != number of values.");
}

}  // namespace Detail
}  // namespace RPC
}  // namespace Quandrel
