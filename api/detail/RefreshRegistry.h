#pragma once
// The process-wide table from result class to the function that refreshes a
// group of its objects over one connection, and the sending half of a
// batched refresh.
//
// Every result class registers its function when one of its objects is
// constructed (RefreshableResultImpl does it), so the table holds an entry
// for every class that has objects; entries are never removed.
//
// Threads: written by result constructors and read by refreshes, both on the
// thread that runs API calls; no lock.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "api/core/AbstractAsyncResult.h"

namespace Quandrel {
namespace RPC {
class Client;
}  // namespace RPC
}  // namespace Quandrel

namespace API {

class AbstractRefreshableResult;

namespace Detail {

// Sends the refresh of a group of objects of one class; gives the pending
// reply.
using RefreshFunction = std::shared_ptr<AbstractAsyncResult> (*)(const Quandrel::RPC::Client&,
                                                                 const std::vector<AbstractRefreshableResult*>&);

extern std::unordered_map<std::type_index, RefreshFunction> gRefreshFunctions;

// Inserts, or replaces the entry of `type`.
void RegisterRefreshFunction(std::type_index type, RefreshFunction function);

// Groups `results` by their dynamic class (input order kept within a class),
// sends one refresh per class over `client` and gives the pending replies in
// the order sent. A class without an entry raises std::runtime_error.
std::vector<std::shared_ptr<AbstractAsyncResult>> RefreshResults(
    const Quandrel::RPC::Client& client, const std::vector<AbstractRefreshableResult*>& results);

// The pending reply of a group that was refreshed object by object while
// sending: nothing is left to apply.
class AsyncNoResult : public AbstractAsyncResult {
public:
    void AcceptResults() override;
};

}  // namespace Detail
}  // namespace API
