#pragma once
// The batched refresh of result objects spread over any number of
// connections: the root's ResultsRefresh, and the ResultsRefreshAll of a
// server connection.
//
// Each result joins the group of the first traffic-server or relay-server
// connection among its ancestors (at most 10 levels up); one found nowhere,
// or a null entry, is skipped. The relays' groups are sent after the
// servers'. Within a connection the results are grouped by class. Every
// group's request is sent before the first reply is awaited, and the replies
// are applied in the reverse order of sending. The first error, while
// sending or while applying, ends the refresh and reaches the caller;
// replies not applied by then are dropped.
//
// Threads: the thread that runs API calls.
#include <vector>

namespace API {

class AbstractRefreshableResult;

namespace Detail {

void ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results);

}  // namespace Detail
}  // namespace API
