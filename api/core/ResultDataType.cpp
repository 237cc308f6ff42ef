/*
 * Prints a ResultDataType by name; a value outside both enumerators prints as its number, for
 * example "ResultDataType(7)".
 */
#include "api/core/ResultDataType.h"

#include <ostream>

namespace API {

std::ostream& operator<<(std::ostream& os, ResultDataType type) {
    switch (type) {
        case ResultDataType::Cumulative: return os << "Cumulative";
        case ResultDataType::Interval: return os << "Interval";
    }
    return os << "ResultDataType(" << static_cast<int>(type) << ")";
}

}  // namespace API
