#pragma once
// The packing rule of ordered maps (std::map).
//
// A map travels as LIST[keys, values]: the keys packed as one vector of the
// key type, the values as one vector of the value type, key i belonging to
// value i. Servers send maps in replies; the packing side exists for the
// serving end of the protocol and for tests.
//
// Reading does not clear the target: a key of the reply takes the reply's
// value (of two equal keys the later wins) and other entries stay. Unequal
// key and value counts are refused before anything is written.
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "rpc/Pack.h"

namespace Quandrel {
namespace RPC {

template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>, void> {
    static RecursiveAttribute pack(const std::map<K, V, C, A>& m) {
        std::vector<K> keys;
        std::vector<V> values;
        keys.reserve(m.size());
        values.reserve(m.size());
        for (const auto& entry : m) {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
        std::vector<RecursiveAttribute> children;
        children.reserve(2);
        children.push_back(Pack(std::move(keys)));
        children.push_back(Pack(std::move(values)));
        return RecursiveAttribute(std::move(children));
    }

    static void unpack(const RecursiveAttribute& n, std::map<K, V, C, A>& out) {
        std::tuple<std::vector<K>, std::vector<V>> arrays;
        Unpack(n, arrays);
        const std::vector<K>& keys = std::get<0>(arrays);
        const std::vector<V>& values = std::get<1>(arrays);
        if (keys.size() != values.size())
            throw std::runtime_error("Deserialization failed for std::map: number of keys != number of values.");
        for (std::size_t i = 0; i < keys.size(); ++i) out[keys[i]] = values[i];
    }
};

}  // namespace RPC
}  // namespace Quandrel
