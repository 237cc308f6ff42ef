#pragma once
// The one rule by which a device's interfaces are kept from one report to
// the next, for the network information and for every monitor sample: an
// interface is recognised by its name (compared byte for byte); a known one
// is updated in place, a new one appended, one no longer reported kept as
// it was. So the interface objects, and the handles a script holds, stay
// valid across reads.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/detail/ChildList.h"
#include "api/roamlet/NetworkInterface.h"
#include "communication/MobileDeviceTypes.h"

namespace API {
namespace Detail {

// The first interface of that name, or null.
inline NetworkInterface* InterfaceNamed(const ChildList<NetworkInterface>& interfaces, const std::string& name) {
    for (NetworkInterface* interface : interfaces.Objects())
        if (interface->NameGet() == name) return interface;
    return nullptr;
}

// `update(known)` for the interface of the record's name, else the new
// object `create()` makes is adopted and appended.
template <class Record, class Updated, class Created>
void AddOrUpdateInterface(ChildList<NetworkInterface>& interfaces, const Record& record, Updated update,
                          Created create) {
    if (NetworkInterface* known = InterfaceNamed(interfaces, record.name))
        update(*known);
    else
        interfaces.Adopt(create());
}

// The same for an extended record, whose new interfaces are children of
// `parent`.
inline void AddOrUpdateInterface(ChildList<NetworkInterface>& interfaces, AbstractObject& parent,
                                 const Quandrel::Communication::MobileDevice::InterfaceExt& record) {
    AddOrUpdateInterface(
        interfaces, record, [&](NetworkInterface& known) { known.Update(record); },
        [&] { return new NetworkInterface(parent, record); });
}

}  // namespace Detail
}  // namespace API
