#pragma once
// Fixed notation with two decimals, rounded as printf's %.2f rounds, in the
// classic locale whatever locale the process runs in. The text forms of the
// value types use it.
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

namespace API {
namespace Detail {

inline std::string Fixed2(double value) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << std::fixed << std::setprecision(2) << value;
    return os.str();
}

}  // namespace Detail
}  // namespace API
