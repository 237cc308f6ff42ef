/*
 * Answers what() with the most derived type name, or "Exception" when none.
 */
#include "rpc/Exception.h"

namespace Quandrel {
namespace RPC {

const char* Exception::what() const noexcept {
    return typeNames_.empty() ? "Exception" : typeNames_.back().c_str();
}

}  // namespace RPC
}  // namespace Quandrel
