#pragma once
// One entry of a traffic server's user report: the identity of one client
// connection that has ports on one port-creation interface. For clients of
// this library the identity is "user@host"; other clients may send other
// texts, kept unchanged.
//
// A read-only snapshot, no server object: the server connection's UsersGet
// builds a fresh set on every call, deleting the previous one. The server
// connection owns the users; each appears in the description tree below its
// port-creation interface.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/Proxy.h"

namespace API {

class LoadweaverInterface;

class User : public AbstractObject, public proxy::Proxiable<User> {
public:
    // With a null interface the user has no description parent.
    User(LoadweaverInterface* interface, const std::string& name);
    ~User() override;

    bool Initialize() override;
    bool Finalize() override;

    const std::string& NameGet() const;
    LoadweaverInterface* InterfaceGet() const;

private:
    std::string fName;
    LoadweaverInterface* fInterface;
};

}  // namespace API
