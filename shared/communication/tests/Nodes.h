#pragma once
// Hand-built attribute trees for reply tests: the expected wire shapes are
// written out here, never produced by the packing code under test.
#include <string>
#include <vector>

#include "rpc/RecursiveAttribute.h"

namespace nodes {

using Quandrel::RPC::RecursiveAttribute;

inline RecursiveAttribute I32(std::vector<int> v) { return RecursiveAttribute(std::move(v)); }
inline RecursiveAttribute I64(std::vector<long long> v) { return RecursiveAttribute(std::move(v)); }
inline RecursiveAttribute Str(std::vector<std::string> v) { return RecursiveAttribute(std::move(v)); }
inline RecursiveAttribute List(std::vector<RecursiveAttribute> v) { return RecursiveAttribute(std::move(v)); }

// Structural text of a tree, e.g. LIST[INT32[1,2],STRING["a"]], for
// comparing packed trees against expected shapes.
inline std::string Show(const RecursiveAttribute& n) {
    struct V {
        std::string out;
        void operator()(const std::vector<int>& e) {
            out += "INT32[";
            for (std::size_t i = 0; i < e.size(); ++i) out += (i ? "," : "") + std::to_string(e[i]);
            out += "]";
        }
        void operator()(const std::vector<long long>& e) {
            out += "INT64[";
            for (std::size_t i = 0; i < e.size(); ++i) out += (i ? "," : "") + std::to_string(e[i]);
            out += "]";
        }
        void operator()(const std::vector<double>& e) { out += "DOUBLE[" + std::to_string(e.size()) + "]"; }
        void operator()(const std::vector<std::string>& e) {
            out += "STRING[";
            for (std::size_t i = 0; i < e.size(); ++i) out += (i ? ",\"" : "\"") + e[i] + "\"";
            out += "]";
        }
        void operator()(const std::vector<RecursiveAttribute>& e) {
            out += "LIST[";
            for (std::size_t i = 0; i < e.size(); ++i) out += (i ? "," : "") + Show(e[i]);
            out += "]";
        }
    } v;
    n.visit(v);
    return v.out;
}

}  // namespace nodes
