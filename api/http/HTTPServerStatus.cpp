#include "api/http/HTTPServerStatus.h"

#include <ostream>

namespace API {

std::ostream& operator<<(std::ostream& os, HTTPServerStatus status) {
    switch (status) {
        case HTTPServerStatus::Running:
            return os << "Running";
        case HTTPServerStatus::Stopped:
            return os << "Stopped";
        case HTTPServerStatus::Error:
            return os << "Error";
        case HTTPServerStatus::Unknown:
            return os << "Unknown";
    }
    return os << "(Invalid: " << static_cast<int>(status) << ")";
}

HTTPServerStatus Detail::HTTPServerStatusOf(int code) noexcept {
    switch (code) {
        case 110:
            return HTTPServerStatus::Stopped;
        case 900:
            return HTTPServerStatus::Error;
        case 100:
            return HTTPServerStatus::Running;
        default:
            return HTTPServerStatus::Unknown;
    }
}

}  // namespace API
