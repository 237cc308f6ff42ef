/*
 * Writes a server status as its name, or its number when invalid.
 */
#include "api/http/HTTPMultiServerStatus.h"

#include <ostream>

namespace API {

std::ostream& operator<<(std::ostream& os, HTTPMultiServerStatus status) {
    switch (status) {
        case HTTPMultiServerStatus::Stopped:
            return os << "Stopped";
        case HTTPMultiServerStatus::Started:
            return os << "Started";
    }
    // Reached by a value matching no case; it prints instead of raising.
    return os << "(Invalid: " << static_cast<int>(status) << ")";
}

}  // namespace API
