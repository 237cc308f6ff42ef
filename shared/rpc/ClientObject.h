#pragma once
// How a server-backed API object knows its connection and its identity on
// the server.
//
// Every API class that mirrors a server object derives from ClientObject of
// itself: it is given the messaging client of its connection (not owned: the
// connection object owns it and outlives every object below it) and the
// remote identifier the server chose for it, and both stay fixed for the
// object's life. Classes that must answer only one of the two questions
// derive from ClientGetter or RemoteIdGetter, virtually.
//
// Threads: both fields never change, so any thread may read them.
#include "rpc/Client.h"
#include "rpc/RemoteId.h"

namespace Quandrel {
namespace RPC {

class ClientGetter {
public:
    virtual ~ClientGetter() = default;
    virtual const Client& getClient() const = 0;
};

class RemoteIdGetter {
public:
    virtual ~RemoteIdGetter() = default;
    virtual const RemoteId& getRemoteId() const = 0;
};

class AbstractClientObject : public virtual ClientGetter, public virtual RemoteIdGetter {
public:
    AbstractClientObject(const Client& client, RemoteId id) : client_(client), id_(std::move(id)) {}
    ~AbstractClientObject() override = default;
    AbstractClientObject(const AbstractClientObject&) = delete;
    AbstractClientObject& operator=(const AbstractClientObject&) = delete;

    const Client& getClient() const override { return client_; }
    const RemoteId& getRemoteId() const override { return id_; }

private:
    const Client& client_;
    RemoteId id_;
};

// One instance per server-backed API class T, so that each class has a base
// of its own (an object that is two kinds of server object at once keeps the
// two apart).
template <class T>
class ClientObject : public AbstractClientObject {
public:
    ClientObject(const Client& client, RemoteId id) : AbstractClientObject(client, std::move(id)) {}
};

}  // namespace RPC
}  // namespace Quandrel
