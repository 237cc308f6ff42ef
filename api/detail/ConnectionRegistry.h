#pragma once
// The root's list of one kind of connection (traffic servers, relay
// servers): adding one (connect, initialise, list), listing, removing.
//
// Connection is the connection class, constructed from (root, host, port,
// time-out); AddErrors is the policy that turns the messaging client's
// connection errors into the API error of that kind of connection:
//
//     template <class Make> Connection* operator()(Make make, const std::string& host) const;
//
// runs make() and translates what it raises. A connection that fails is
// finalised and deleted before the error leaves, and the list is unchanged.
// Connections are released in the order they were added.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "api/detail/ChildList.h"

namespace API {

class AbstractObject;

namespace Detail {

template <class Connection, class AddErrors>
class ConnectionRegistry {
public:
    explicit ConnectionRegistry(AddErrors errors = AddErrors()) : fErrors(std::move(errors)) {}
    ConnectionRegistry(const ConnectionRegistry&) = delete;
    ConnectionRegistry& operator=(const ConnectionRegistry&) = delete;

    // Connects to host:port below `root`, initialises and lists it.
    Connection* Add(AbstractObject& root, const std::string& host, int port, int64_t timeout) {
        return fErrors([&] { return fConnections.Create(root, host, port, timeout); }, host);
    }
    // In the order added.
    std::vector<Connection*> Get() const { return fConnections.Objects(); }
    // Finalises and deletes that connection before returning; one not
    // listed is ignored.
    void Remove(Connection& connection) { fConnections.Release(connection); }
    void RemoveAll() { fConnections.ReleaseAll(); }
    int Count() const { return static_cast<int>(fConnections.size()); }

private:
    AddErrors fErrors;
    // Releases the connections still listed, first to last, when the
    // registry goes.
    ChildList<Connection> fConnections;
};

}  // namespace Detail
}  // namespace API
