/*
 * Gives the abstract capture a constructor that hands the parent and type name to Rx, and a
 * defaulted destructor.
 */
#include "api/capture/Capture.h"

namespace API {

Capture::Capture(AbstractObject& parent, const std::string& typeName) : Rx(parent, typeName) {}

Capture::~Capture() = default;

}  // namespace API
