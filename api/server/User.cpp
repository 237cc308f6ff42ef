/*
 * Holds one user-report entry: its name, exposed as the "Name" attribute, and its port-creation
 * interface, which is also its description parent.
 */
#include "api/server/User.h"

#include "api/server/LoadweaverInterface.h"

namespace API {

User::User(LoadweaverInterface* interface, const std::string& name)
    : AbstractObject(interface, "User"), fName(name), fInterface(interface) {}

User::~User() = default;

bool User::Initialize() {
    RegisterAttribute("Name", &User::NameGet);
    return AbstractObject::Initialize();
}

bool User::Finalize() { return AbstractObject::Finalize(); }

const std::string& User::NameGet() const { return fName; }

LoadweaverInterface* User::InterfaceGet() const { return fInterface; }

}  // namespace API
