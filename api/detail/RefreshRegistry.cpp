#include "api/detail/RefreshRegistry.h"

#include <stdexcept>
#include <typeinfo>

#include "api/core/AbstractRefreshableResult.h"
#include "api/core/Utilities.h"

namespace API {
namespace Detail {

std::unordered_map<std::type_index, RefreshFunction> gRefreshFunctions;

void RegisterRefreshFunction(std::type_index type, RefreshFunction function) { gRefreshFunctions[type] = function; }

std::vector<std::shared_ptr<AbstractAsyncResult>> RefreshResults(
    const Quandrel::RPC::Client& client, const std::vector<AbstractRefreshableResult*>& results) {
    std::unordered_map<std::type_index, std::vector<AbstractRefreshableResult*>> byClass;
    for (AbstractRefreshableResult* result : results) byClass[std::type_index(typeid(*result))].push_back(result);

    std::vector<std::shared_ptr<AbstractAsyncResult>> pending;
    for (const auto& group : byClass) {
        auto entry = gRefreshFunctions.find(group.first);
        if (entry == gRefreshFunctions.end() || entry->second == nullptr)
            throw std::runtime_error("No refresh function registered for " + Demangle(group.first.name()));
        pending.push_back(entry->second(client, group.second));
    }
    return pending;
}

void AsyncNoResult::AcceptResults() {}

}  // namespace Detail
}  // namespace API
