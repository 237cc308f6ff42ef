#pragma once
// One user of a shared relay server as the relay reports it: a client
// connection (a script or a graphical client) that has created Roamlets
// there, under the UUID the relay gave that connection.
//
// A read-only snapshot, no relay object: the relay connection's UsersGet
// builds a fresh set on every call, deleting the previous one. The relay
// connection owns the users; each is its description child.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/Proxy.h"

namespace API {

class Rendora;

class UserMobile : public AbstractObject, public proxy::Proxiable<UserMobile> {
public:
    UserMobile(Rendora* parent, const std::string& uuid, const std::string& name);
    ~UserMobile() override;

    // Registers "Name" (the UUID is no attribute).
    bool Initialize() override;
    bool Finalize() override;

    const std::string& NameGet() const;
    const std::string& UUIDGet() const;

private:
    std::string fName;
    std::string fUUID;
};

}  // namespace API
