#include "api/detail/ResultsRefresh.h"

#include <map>
#include <memory>

#include "api/core/AbstractRefreshableResult.h"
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
    // True when `ancestor` is a connection of this kind; the result joins it.
    bool Join(AbstractObject* ancestor, AbstractRefreshableResult* result) {
        auto* connection = dynamic_cast<Connection*>(ancestor);
        if (connection == nullptr) return false;
        groups[connection].push_back(result);
        return true;
    }

    void Send(std::vector<std::shared_ptr<AbstractAsyncResult>>& pending) const {
        for (const auto& group : groups) {
            auto sent = RefreshResults(group.first->getClient(), group.second);
            pending.insert(pending.end(), sent.begin(), sent.end());
        }
    }

    std::map<Connection*, std::vector<AbstractRefreshableResult*>> groups;
};

}  // namespace

void ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results) {
    ConnectionGroups<LoadweaverServer> servers;
    for (AbstractRefreshableResult* result : results) {
        AbstractObject* current = result;
        for (int level = 0; level < kMaxParentLevels && current != nullptr; ++level) {
            AbstractObject* parent = current->ParentGet();
            if (servers.Join(parent, result)) break;
            current = parent;
        }
    }

    std::vector<std::shared_ptr<AbstractAsyncResult>> pending;
    servers.Send(pending);
    for (auto reply = pending.rbegin(); reply != pending.rend(); ++reply) (*reply)->AcceptResults();
}

}  // namespace Detail
}  // namespace API
