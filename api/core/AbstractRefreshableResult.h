#pragma once
// The base of every result object: snapshots of current counters, histories
// of samples, runtime status, capture results, protocol statistics.
//
// A result mirrors read-only data that a server computes. It is refreshed on
// its own (Refresh, one request of its read command) or together with others
// (the root's ResultsRefresh, one batched request per connection and result
// class). Each result class binds itself to its read command through
// RefreshableResultImpl (api/detail/RefreshableResultImpl.h).
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"

namespace API {

class AbstractRefreshableResult : public AbstractObject {
public:
    AbstractRefreshableResult(AbstractObject* parent, const std::string& typeName);
    AbstractRefreshableResult(AbstractObject& parent, const std::string& typeName);
    ~AbstractRefreshableResult() override;

    bool Initialize() override = 0;
    bool Finalize() override = 0;
};

}  // namespace API
