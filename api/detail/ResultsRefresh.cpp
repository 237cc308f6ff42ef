#include "api/detail/ResultsRefresh.h"

#include <map>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "api/core/AbstractRefreshableResult.h"
#include "api/relay/Rendora.h"
#include "api/server/LoadweaverServer.h"
#include "api/detail/RefreshRegistry.h"

namespace API {
namespace Detail {

namespace {

// How far up the tree a result's connection is looked for.
constexpr int kMaxParentLevels = 10;

// The results of each connection of one kind, ordered by the connection
// object's address. A relay-server connection kind joins as a second
// instance, visited after the traffic servers.
template <class Connection>
struct ConnectionGroups {
    void Send(std::vector<std::shared_ptr<AbstractAsyncResult>>& pending) const {
        for (const auto& group : groups) {
            auto sent = RefreshResults(group.first->getClient(), group.second);
            pending.insert(pending.end(), sent.begin(), sent.end());
        }
    }

    std::map<Connection*, std::vector<AbstractRefreshableResult*>> groups;
};

// The connection a result at some distance below an ancestor joins depends
// only on that ancestor and that distance: the search from there is the same
// for every result. Remembering it spares the walk (and its casts) up the
// shared part of the tree for every further result of a port or stream.
struct AncestorKey {
    AbstractObject* ancestor;
    int distance;
    bool operator==(const AncestorKey& other) const {
        return ancestor == other.ancestor && distance == other.distance;
    }
};
struct AncestorKeyHash {
    std::size_t operator()(const AncestorKey& key) const {
        return std::hash<const void*>()(key.ancestor) * 31u + static_cast<std::size_t>(key.distance);
    }
};

// The connection a result joins: a traffic server or a relay server.
struct Connection {
    LoadweaverServer* server = nullptr;
    Rendora* relay = nullptr;
};

// Whether an object is a connection depends only on its dynamic type, and a
// failed cross-cast searches the whole class tree: the answer is remembered
// per type, so that the sessions between a result and its port are each
// asked once, not once per result. A type seen through another type_info
// object (another shared object) is only asked again.
class ConnectionKinds {
public:
    Connection Of(AbstractObject& object) {
        const std::type_info* type = &typeid(object);
        for (const Kind& kind : fKinds)
            if (kind.type == type) return kind.connection ? Cast(object) : Connection();
        const Connection connection = Cast(object);
        fKinds.push_back({type, connection.server != nullptr || connection.relay != nullptr});
        return connection;
    }

private:
    static Connection Cast(AbstractObject& object) {
        Connection connection;
        if ((connection.server = dynamic_cast<LoadweaverServer*>(&object)) == nullptr)
            connection.relay = dynamic_cast<Rendora*>(&object);
        return connection;
    }

    struct Kind {
        const std::type_info* type;
        bool connection;
    };
    std::vector<Kind> fKinds;
};

}  // namespace

void ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results) {
    ConnectionGroups<LoadweaverServer> servers;
    ConnectionGroups<Rendora> relays;
    std::unordered_map<AncestorKey, Connection, AncestorKeyHash> found;
    std::vector<AncestorKey> path;
    ConnectionKinds kinds;
    for (AbstractRefreshableResult* result : results) {
        if (result == nullptr) continue;
        path.clear();
        Connection connection;
        AbstractObject* current = result;
        for (int level = 0; level < kMaxParentLevels && current != nullptr; ++level) {
            AbstractObject* parent = current->ParentGet();
            if (parent == nullptr) break;
            const AncestorKey key{parent, level + 1};
            const auto known = found.find(key);
            if (known != found.end()) {
                connection = known->second;
                break;
            }
            path.push_back(key);
            connection = kinds.Of(*parent);
            if (connection.server != nullptr || connection.relay != nullptr) break;
            current = parent;
        }
        for (const AncestorKey& key : path) found.emplace(key, connection);
        if (connection.server != nullptr) servers.groups[connection.server].push_back(result);
        if (connection.relay != nullptr) relays.groups[connection.relay].push_back(result);
    }

    std::vector<std::shared_ptr<AbstractAsyncResult>> pending;
    servers.Send(pending);
    relays.Send(pending);
    for (auto reply = pending.rbegin(); reply != pending.rend(); ++reply) (*reply)->AcceptResults();
}

}  // namespace Detail
}  // namespace API
