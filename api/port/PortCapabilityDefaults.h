#pragma once
// The capabilities a port assumes where its server's list leaves them out:
// derived from the server's version, whether its series is one of the
// appliance series (hardware model lines) and the type of the port's
// physical interface.
//
// The appliance series set is process-wide and empty by default, so every
// server follows the rule for other series until a C++ program names its
// series; the Python module never sets it. Setting and reading it may happen
// on any thread; the defaults themselves are stateless.
#include <functional>
#include <set>
#include <string>

#include "api/port/ServerVersion.h"
#include "api/server/PhysicalInterfaceType.h"

namespace Quandrel {
namespace Communication {
class CapabilityList;
}  // namespace Communication
}  // namespace Quandrel

namespace API {

// Replaces the appliance series set; a server's series text is compared with
// each entry exactly (case-sensitive, whole text).
void ApplianceSeriesSet(std::set<std::string> series);
std::set<std::string> ApplianceSeriesGet();

namespace Detail {

bool IsApplianceSeries(const std::string& series);

// The default of capability 3 ("Vlan.Stacking"): 1 below version 2.3;
// otherwise 4 outside the appliance series, and on an appliance the
// interface's type decides: trunk 2, nontrunk 3, usb 0, any other 4.
// `interfaceType` is asked only in that last case.
long long DefaultVlanStacking(const ServerVersion& version, bool applianceSeries,
                              const std::function<PhysicalInterfaceType()>& interfaceType);

// Appends each default, in the order booleans 1, 2, integer 3, booleans 100,
// 101, 102, 104, 103, 110, 111, 130, 150, 160, to the list of its kind
// where that list has no record of the same id (a record of that id in a
// list of another kind does not count). Each added record takes its
// description from the capability table. 103 is true outside the appliance
// series; 104 from 2.20, 130 from 2.9 and 150 from 2.17.99 on; the rest true.
void AddCapabilityDefaults(Quandrel::Communication::CapabilityList& list, const ServerVersion& version,
                           bool applianceSeries, long long vlanStacking);

}  // namespace Detail
}  // namespace API
