/*
 * Holds the name and UUID a relay reported for one user, both fixed at construction. Initialize
 * exposes only the name as an attribute before the base initializes; Finalize adds nothing to the
 * base.
 */
#include "api/relay/UserMobile.h"

#include "api/relay/Rendora.h"

namespace API {

UserMobile::UserMobile(Rendora* parent, const std::string& uuid, const std::string& name)
    : AbstractObject(parent, "UserMobile"), fName(name), fUUID(uuid) {}

UserMobile::~UserMobile() = default;

bool UserMobile::Initialize() {
    RegisterAttribute("Name", &UserMobile::NameGet);
    return AbstractObject::Initialize();
}

bool UserMobile::Finalize() { return AbstractObject::Finalize(); }

const std::string& UserMobile::NameGet() const { return fName; }

const std::string& UserMobile::UUIDGet() const { return fUUID; }

}  // namespace API
