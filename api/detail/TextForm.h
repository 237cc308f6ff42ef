#pragma once
// The text of a value as a default-formatted output stream writes it: texts
// unchanged, integers in decimal, bool as 1 or 0, doubles as %g with six
// digits, enumerations and value types through their own stream printer, and
// enumerations without one as their number. A null C string is empty text,
// and a list is its elements joined by ", ".
//
// Used for the information of errors built from a value and for the
// description attributes.
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace API {
namespace Detail {

template <class T, class = void>
struct IsStreamable : std::false_type {};
template <class T>
struct IsStreamable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type {};

inline std::string ToText(const std::string& text) { return text; }
inline std::string ToText(const char* text) { return text == nullptr ? std::string() : std::string(text); }
inline std::string ToText(char* text) { return ToText(static_cast<const char*>(text)); }

template <class T>
std::string ToText(const std::vector<T>& list);

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_enum<T>::value && !IsStreamable<T>::value) {
        using Underlying = std::underlying_type_t<T>;
        using Wide = std::conditional_t<std::is_signed<Underlying>::value, long long, unsigned long long>;
        return std::to_string(static_cast<Wide>(value));
    } else {
        std::ostringstream os;
        os << value;
        return os.str();
    }
}

template <class T>
std::string ToText(const std::vector<T>& list) {
    std::string text;
    bool first = true;
    for (const T& element : list) {
        if (!first) text += ", ";
        first = false;
        text += ToText(element);
    }
    return text;
}

}  // namespace Detail
}  // namespace API
