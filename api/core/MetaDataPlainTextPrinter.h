#pragma once
// The plain-text description of a subtree:
//
//     Stream: {
//       Name: s1
//       Rate: (empty)
//       Frame: {
//       }
//     }
//
// Attributes in name order; an empty value prints "(empty)". A getter that
// fails prints "(unavailable)" for an absent counter, "(Error: <message>)" for
// an API or messaging error and "(Caught exception: <what>)" for any other
// standard exception, and the description goes on.
#include "api/core/AbstractMetaDataPrinter.h"

namespace API {

class MetaDataPlainTextPrinter : public AbstractMetaDataPrinter {
public:
    MetaDataPlainTextPrinter(const MetaData* node, std::uint32_t depth);
    void print(std::ostream& out) override;
};

}  // namespace API
