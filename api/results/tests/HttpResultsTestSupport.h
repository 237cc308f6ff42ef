#pragma once
// What the tests of the HTTP and multi-session results share: counter maps
// written as (id, value) pairs, the text an operation raises, and one
// attribute of a description.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "api/core/AbstractObject.h"

namespace HttpResultsTest {

using Pairs = std::vector<std::pair<int, long long>>;

template <class Map>
Map MapOf(const Pairs& pairs) {
    Map m;
    for (const auto& p : pairs) {
        m.keys.push_back(static_cast<typename Map::key_type>(p.first));
        m.values.push_back(p.second);
    }
    return m;
}

// What `call` raises, as its what(); "(nothing raised)" when it returns.
template <class F>
std::string Raised(F call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing raised)";
}

// The text of the attribute `name` in the description; "(missing)" when
// it has none.
inline std::string Attribute(API::AbstractObject& o, const std::string& name) {
    const std::string text = o.DescriptionGet();
    const std::string key = "  " + name + ": ";
    const auto at = text.find(key);
    if (at == std::string::npos) return "(missing)";
    const auto start = at + key.size();
    return text.substr(start, text.find('\n', start) - start);
}

}  // namespace HttpResultsTest
