#pragma once
// A root object with its registry of servers, and helpers shared by the
// server-connection tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/testing/TestObjects.h"
#include "api/testing/TrafficServer.h"
#include "api/server/LoadweaverServer.h"
#include "api/detail/ServerRegistry.h"

namespace Connected {

constexpr int64_t kTimeout = 10000000000LL;

// Stands in for the root: a parent for the servers and the registry the
// root keeps them in. The registry goes first, so the servers are finalised
// while the root still exists.
struct Root {
    explicit Root(API::Detail::ServerRegistry::Probe probe = [](const std::string&) { return false; })
        : node(nullptr, "Loadweaver"), servers(std::move(probe)) {}
    ~Root() { servers.ServerRemoveAll(); }

    API::LoadweaverServer* add(const TrafficServer::Server& peer, const std::string& host = "127.0.0.1") {
        return servers.ServerAdd(node, host, peer.port(), kTimeout);
    }

    TestObjects::Node node;
    API::Detail::ServerRegistry servers;
};

// Calls `f` and gives the API error it raised; fails the test when it
// raised none or another kind.
template <class E, class F>
E Raised(F f) {
    try {
        f();
    } catch (const E& e) {
        return e;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected " << API::Demangle(typeid(e).name()) << ": " << e.what();
        throw;
    }
    ADD_FAILURE() << "nothing raised";
    throw std::logic_error("nothing raised");
}

}  // namespace Connected
