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
    // Results of one class mostly come in runs: the group of the previous
    // result is tried first (by the type's address: equal addresses are
    // equal types), sparing the hashing of the type's name for each result.
    const std::type_info* lastType = nullptr;
    std::vector<AbstractRefreshableResult*>* group = nullptr;
    for (AbstractRefreshableResult* result : results) {
        const std::type_info& type = typeid(*result);
        if (&type != lastType) {
            group = &byClass[std::type_index(type)];
            lastType = &type;
        }
        group->push_back(result);
    }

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
