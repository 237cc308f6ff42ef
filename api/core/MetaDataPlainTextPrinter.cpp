#include "api/core/MetaDataPlainTextPrinter.h"

#include <ostream>

#include "api/core/ErrorMessages.h"
#include "api/core/MetaData.h"
#include "api/core/PrivateExceptions.h"
#include "rpc/Exception.h"

namespace API {

namespace {
// The value text of one attribute, or the text that stands for its failure.
// Errors of other kinds than std::exception are not caught.
std::string AttributeText(const MetaData::AttributeGetter& getter) {
    try {
        std::string value = getter();
        return value.empty() ? "(empty)" : value;
    } catch (const PrivateExceptions::CounterUnavailable&) {
        return "(unavailable)";
    } catch (const Exception& e) {
        return "(Error: " + GetErrorMessage(e.GetCode(), e.GetAdditionalInfo()) + ")";
    } catch (const Quandrel::RPC::Exception& e) {
        // Also the classes that mirror a server's error types.
        const auto& names = e.getTypeNames();
        return "(Error: " + GetErrorMessage(names.empty() ? std::string() : names.back(), e.getMessage()) + ")";
    } catch (const std::exception& e) {
        return std::string("(Caught exception: ") + e.what() + ")";
    }
}
}  // namespace

MetaDataPlainTextPrinter::MetaDataPlainTextPrinter(const MetaData* node, std::uint32_t depth)
    : AbstractMetaDataPrinter(node, depth) {}

void MetaDataPlainTextPrinter::print(std::ostream& out) {
    out << fIndent << fNode->GetMetaDataName() << ": {\n";
    for (const auto& attribute : fNode->GetAttributeGetters()) {
        out << fIndent << fIndentUnit << attribute.first << ": ";
        out << AttributeText(attribute.second) << "\n";
    }
    const MetaData::Children& children = fNode->GetMetaDataChildren();
    for (std::size_t i = 0; i < children.size(); ++i) MetaDataPlainTextPrinter(children[i], fDepth + 1).print(out);
    out << fIndent << "}\n";
}

}  // namespace API
