// Attribute-tree decoding: the bytes of one PbMessage, as a reply body or a
// request's arguments arrive.
//
// Checks: a refused message leaves the target handle as it was; an accepted
// one is a tree of non-empty handles whose nodes read only as their own kind;
// encoding the tree and decoding that again gives the same tree and the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "rpc/RecursiveAttribute.h"

using Quandrel::RPC::Deserialize;
using Quandrel::RPC::RecursiveAttribute;
using Quandrel::RPC::Serialize;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);

    const RecursiveAttribute sentinel(std::vector<std::string>{"untouched"});
    RecursiveAttribute tree = sentinel;
    try {
        Deserialize(bytes, size, tree);
    } catch (const std::runtime_error&) {
        FUZZ_CHECK(tree.node() == sentinel.node());
        return 0;
    }
    FUZZ_CHECK(!tree.empty());
    FUZZ_CHECK(tree.node() != sentinel.node());

    fuzz::Walker walker;
    tree.visit(walker);
    FUZZ_CHECK(walker.nodes >= 1);
    fuzz::CheckKindAccess(tree);

    // The string overloads decode the same way.
    const std::string input(bytes, size);
    FUZZ_CHECK(fuzz::SameTree(Deserialize(input), tree));

    const std::string encoded = Serialize(tree);
    const RecursiveAttribute again = Deserialize(encoded);
    FUZZ_CHECK(fuzz::SameTree(again, tree));
    FUZZ_CHECK(Serialize(again) == encoded);

    // Handles share nodes: a copy is the same node, a move leaves an empty one.
    RecursiveAttribute copy = tree;
    FUZZ_CHECK(copy.node() == tree.node());
    RecursiveAttribute moved = std::move(copy);
    FUZZ_CHECK(copy.empty() && moved.node() == tree.node());
    return 0;
}
