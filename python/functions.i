/* Free functions: the root shortcut, type names, time units and the text
 * converters of the API's enumerations, in the order of the module's
 * function table. Each area adds its converters here as its enumerations
 * land. */

#ifndef LW_FUNCTIONS_I
#define LW_FUNCTIONS_I

%{
#include "api/Loadweaver.h"
#include "api/TimeUnit.h"
#include "api/Utilities.h"

/* The root, as Loadweaver_InstanceGet returns it. */
static API::Loadweaver* LW() { return API::Loadweaver::InstanceGet(); }
%}

namespace API {
std::string Demangle(const char* name);
std::string ConvertTimeUnitToString(TimeUnit unit);
TimeUnit ParseTimeUnitFromString(const std::string& text);
int64_t ToNanoseconds(TimeUnit unit);
}
API::Loadweaver* LW();

#endif
