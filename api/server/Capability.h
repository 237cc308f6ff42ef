#pragma once
// One capability of a port or a Roamlet, as a script reads it: its name,
// description, the server version that introduced it, and its value.
//
// A capability mirrors one record of its owner's capability list (the reply
// of "Port.CapabilitiesGet" or "MobileDevice.CapabilitiesGet", completed with
// the owner's defaults). It refers to that record without copying it: the
// owner keeps the list, unchanged, for as long as the capability exists. The
// owner creates one capability per record, runs its Initialize, holds it in a
// ChildObject<Capability> and releases it when it is torn down; scripts get
// borrowed pointers.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace Quandrel {
namespace Communication {
template <class T>
class Capability;
}  // namespace Communication
}  // namespace Quandrel

namespace API {

class CapabilityValue;

class Capability : public AbstractObject, public proxy::Proxiable<Capability> {
public:
    // Object type name "Capability". Each makes the value object from the
    // record's value and runs its Initialize.
    Capability(AbstractObject* parent, const ::Quandrel::Communication::Capability<bool>& record);
    Capability(AbstractObject* parent, const ::Quandrel::Communication::Capability<long long>& record);
    Capability(AbstractObject* parent, const ::Quandrel::Communication::Capability<std::string>& record);
    ~Capability() override;

    // The table's name of the record's type ("UNKNOWN" for a type the table
    // does not list).
    std::string NameGet() const;
    // The record's description: the server's for a record it sent.
    std::string CapabilityDescriptionGet() const;
    std::string VersionAddedGet() const;
    // The value object; owned by the capability.
    CapabilityValue* ValueGet() const;

    // Registers the attributes "Name", "Description" and "Version Added".
    bool Initialize() override;
    // Releases the value object and the reference to the record; from then
    // on every getter raises std::runtime_error "Capability: the capability
    // has been finalized.".
    bool Finalize() override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
