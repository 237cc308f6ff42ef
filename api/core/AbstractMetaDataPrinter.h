#pragma once
// Prints one node of the description tree (and its subtree) at a depth; the
// indentation is two blanks per level.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace API {

class MetaData;

class AbstractMetaDataPrinter {
public:
    AbstractMetaDataPrinter(const MetaData* node, std::uint32_t depth);
    virtual ~AbstractMetaDataPrinter();
    virtual void print(std::ostream& out) = 0;

protected:
    const MetaData* fNode;
    std::uint32_t fDepth;
    std::string fIndentUnit;
    std::string fIndent;
};

}  // namespace API
