#pragma once
// The text forms of an API enumeration: one table of (value, text) rows per
// enumeration, in ascending value order, and the two converters every
// enumeration of this kind offers.
//
// Stateless; any thread.
#include <cstddef>
#include <string>

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/Utilities.h"

namespace API {
namespace Detail {

template <class E>
struct EnumText {
    E value;
    const char* text;
};

// The row's text; a value without a row raises InvalidEnumException<E>.
template <class E, std::size_t N>
std::string EnumToText(const EnumText<E> (&table)[N], E value) {
    for (const EnumText<E>& row : table)
        if (row.value == value) return row.text;
    throw InvalidEnumException<E>(value);
}

// The first row whose text equals `text` when both are lower-cased, as whole
// texts: no trimming, no abbreviation, no number. Anything else is handed,
// as given, to `refuse`, which raises the enumeration's own parse error.
template <class E, std::size_t N, class Refuse>
E EnumFromTextOr(const EnumText<E> (&table)[N], const std::string& text, Refuse refuse) {
    const std::string lowered = StringToLower(text);
    for (const EnumText<E>& row : table)
        if (StringToLower(row.text) == lowered) return row.value;
    refuse(text);
    throw PrivateExceptions::ParseEnumException(text);  // a refusal that returned
}

// The same, refusing with PrivateExceptions::ParseEnumException
// "<enumName>: <text as given>".
template <class E, std::size_t N>
E EnumFromTextIgnoringCase(const EnumText<E> (&table)[N], const std::string& text, const char* enumName) {
    return EnumFromTextOr(table, text, [enumName](const std::string& given) {
        throw PrivateExceptions::ParseEnumException(std::string(enumName) + ": " + given);
    });
}

// The same, the information being the text alone.
template <class E, std::size_t N>
E EnumFromTextIgnoringCase(const EnumText<E> (&table)[N], const std::string& text) {
    return EnumFromTextOr(table, text,
                          [](const std::string& given) { throw PrivateExceptions::ParseEnumException(given); });
}

// The row whose text equals `text` byte for byte (no case folding, no
// trimming); anything else raises PrivateExceptions::ParseEnumException
// whose information is `refusal` followed by the text as given.
template <class E, std::size_t N>
E EnumFromExactText(const EnumText<E> (&table)[N], const std::string& text, const char* refusal) {
    for (const EnumText<E>& row : table)
        if (text == row.text) return row.value;
    throw PrivateExceptions::ParseEnumException(std::string(refusal) + text);
}

}  // namespace Detail
}  // namespace API
