/*
 * Gives the MLD listener session's counters their bodies. The object macro ties the class to the
 * MLDSessionCounters family and to its session parent. Each counter macro below defines one getter
 * that reads from the last reading. Initialize publishes those seven getters under their counter
 * names.
 */
#include "api/multicast/MLDMulticastListenerSessionInfo.h"

#include "api/multicast/MLDMulticastListenerSession.h"
#include "api/multicast/CounterForwarders.h"
#include "api/multicast/MldFamily.h"

namespace API {

LW_MULTICAST_COUNTER_OBJECT(MLDMulticastListenerSessionInfo, MLDSessionCounters, MLDMulticastListenerSession,
                            GetMLDMulticastListenerSession)

bool MLDMulticastListenerSessionInfo::Initialize() {
    // Seven rows, one for each counter macro below. The table is built once on the first call and
    // shared by every instance.
    static const Detail::CounterAttribute<MLDMulticastListenerSessionInfo> kRows[] = {
        {"Rx", &MLDMulticastListenerSessionInfo::RxGet},
        {"RxListenerQueries", &MLDMulticastListenerSessionInfo::RxListenerQueriesGet},
        {"RxVersion1ListenerReports", &MLDMulticastListenerSessionInfo::RxVersion1ListenerReportsGet},
        {"Tx", &MLDMulticastListenerSessionInfo::TxGet},
        {"TxVersion1ListenerReports", &MLDMulticastListenerSessionInfo::TxVersion1ListenerReportsGet},
        {"TxVersion1ListenerDones", &MLDMulticastListenerSessionInfo::TxVersion1ListenerDonesGet},
        {"TxVersion2ListenerReports", &MLDMulticastListenerSessionInfo::TxVersion2ListenerReportsGet},
    };
    // Registration happens only when the base initialisation succeeds. A false result is passed
    // back with no attributes added.
    const bool initialized = AbstractObject::Initialize();
    if (initialized) Detail::RegisterCounterAttributes(*this, kRows);
    return initialized;
}

// Each line defines one getter named after its counter plus Get. A counter missing from the last
// reading raises when read, not when refreshed.
LW_MULTICAST_COUNTER(MLDMulticastListenerSessionInfo, Rx)
LW_MULTICAST_COUNTER(MLDMulticastListenerSessionInfo, RxListenerQueries)
LW_MULTICAST_COUNTER(MLDMulticastListenerSessionInfo, RxVersion1ListenerReports)
LW_MULTICAST_COUNTER(MLDMulticastListenerSessionInfo, Tx)
LW_MULTICAST_COUNTER(MLDMulticastListenerSessionInfo, TxVersion1ListenerReports)
LW_MULTICAST_COUNTER(MLDMulticastListenerSessionInfo, TxVersion1ListenerDones)
LW_MULTICAST_COUNTER(MLDMulticastListenerSessionInfo, TxVersion2ListenerReports)

}  // namespace API
