/* Capabilities of ports and Roamlets and their values. Python reaches them
 * only through their owners' capability operations, borrowed; it never
 * creates either class. */

#ifndef LW_CAPABILITIES_I
#define LW_CAPABILITIES_I

%{
#include "api/server/Capability.h"
#include "api/server/CapabilityValue.h"
%}

%include "docs/server/capabilities_docs.i"

/* delete_Capability is the class layer's destructor entry; since Python owns
 * no capability, it only drops Python's claim. */
LW_API_CLASS_DELETE(Capability)

LW_API_CLASS(CapabilityValue)
/* Installed with the other constants (constants.i). */
%ignore API::CapabilityValue::Type::BOOLEAN;
%ignore API::CapabilityValue::Type::INTEGER;
%ignore API::CapabilityValue::Type::STRING;
/* The stream operator is a free function (functions.i). */
%ignore API::operator<<(std::ostream&, CapabilityValue::Type);

%include "api/server/Capability.h"
%include "api/server/CapabilityValue.h"

#endif
