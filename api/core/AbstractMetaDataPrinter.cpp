/*
 * Stores the node and depth for a concrete printer and builds the indentation prefix it prints
 * with.
 */
#include "api/core/AbstractMetaDataPrinter.h"

namespace API {

AbstractMetaDataPrinter::AbstractMetaDataPrinter(const MetaData* node, std::uint32_t depth)
    : fNode(node), fDepth(depth), fIndentUnit("  ") {
    // The unit is appended once per level, so depth 3 gives six blanks and depth 0 an empty
    // prefix.
    for (std::uint32_t i = 0; i < depth; ++i) fIndent += fIndentUnit;
}

AbstractMetaDataPrinter::~AbstractMetaDataPrinter() = default;

}  // namespace API
