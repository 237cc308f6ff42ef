#pragma once
// Helpers shared by the fuzz targets: a hard check that survives NDEBUG, and
// structural comparison and walking of attribute trees.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "rpc/RecursiveAttribute.h"

#define FUZZ_CHECK(cond)                                                               \
    do {                                                                               \
        if (!(cond)) {                                                                 \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

namespace fuzz {

using Quandrel::RPC::RecursiveAttribute;

// Same kind and same elements; doubles compare by bit pattern so that NaNs
// and signed zeros count as what they are on the wire.
inline bool SameTree(const RecursiveAttribute& a, const RecursiveAttribute& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case RecursiveAttribute::INT32:
            return a.elements<int>() == b.elements<int>();
        case RecursiveAttribute::INT64:
            return a.elements<long long>() == b.elements<long long>();
        case RecursiveAttribute::DOUBLE: {
            const auto& x = a.elements<double>();
            const auto& y = b.elements<double>();
            return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0);
        }
        case RecursiveAttribute::STRING:
            return a.elements<std::string>() == b.elements<std::string>();
        case RecursiveAttribute::LIST: {
            const auto& x = a.elements<RecursiveAttribute>();
            const auto& y = b.elements<RecursiveAttribute>();
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i)
                if (!SameTree(x[i], y[i])) return false;
            return true;
        }
    }
    return false;
}

// Visits every node through the visitor interface and checks that each node
// hands out its elements only under its own kind.
struct Walker {
    std::size_t nodes = 0;
    std::size_t leaves = 0;

    void operator()(const std::vector<int>& e) { leaf(e.size()); }
    void operator()(const std::vector<long long>& e) { leaf(e.size()); }
    void operator()(const std::vector<double>& e) { leaf(e.size()); }
    void operator()(const std::vector<std::string>& e) { leaf(e.size()); }
    void operator()(const std::vector<RecursiveAttribute>& children) {
        ++nodes;
        for (const auto& child : children) {
            FUZZ_CHECK(!child.empty());
            child.visit(*this);
        }
    }

private:
    void leaf(std::size_t n) {
        ++nodes;
        leaves += n;
    }
};

template <class T>
bool ReadsAs(const RecursiveAttribute& node) {
    try {
        (void)node.elements<T>();
        return true;
    } catch (const std::bad_cast&) {
        return false;
    }
}

inline void CheckKindAccess(const RecursiveAttribute& node) {
    const int readable = ReadsAs<int>(node) + ReadsAs<long long>(node) + ReadsAs<double>(node) +
                         ReadsAs<std::string>(node) + ReadsAs<RecursiveAttribute>(node);
    FUZZ_CHECK(readable == 1);
    if (node.kind() == RecursiveAttribute::LIST)
        for (const auto& child : node.elements<RecursiveAttribute>()) CheckKindAccess(child);
}

}  // namespace fuzz
