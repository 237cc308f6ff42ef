/*
 * Implements the protocol-wide counter object on the `MLDProtocolCounters` traits, owned by an
 * `MLDProtocol`. Each getter reads one counter id from the last reading. `Initialize` exposes
 * every counter as a description attribute.
 */
#include "api/multicast/MLDProtocolInfo.h"

#include "api/multicast/MLDProtocol.h"
#include "api/multicast/CounterForwarders.h"
#include "api/multicast/MldFamily.h"

namespace API {

LW_MULTICAST_COUNTER_OBJECT(MLDProtocolInfo, MLDProtocolCounters, MLDProtocol, GetMLDProtocol)

bool MLDProtocolInfo::Initialize() {
    // Built once, on the first `Initialize`. Its 13 rows follow "Refresh timestamp", which gives
    // 14 attributes in this order.
    static const Detail::CounterAttribute<MLDProtocolInfo> kRows[] = {
        {"Rx", &MLDProtocolInfo::RxGet},
        {"RxListenerQueries", &MLDProtocolInfo::RxListenerQueriesGet},
        {"RxListenerReports", &MLDProtocolInfo::RxListenerReportsGet},
        {"RxVersion1ListenerQueries", &MLDProtocolInfo::RxVersion1ListenerQueriesGet},
        {"RxVersion1ListenerReports", &MLDProtocolInfo::RxVersion1ListenerReportsGet},
        {"RxVersion1ListenerDones", &MLDProtocolInfo::RxVersion1ListenerDonesGet},
        {"RxVersion2ListenerQueries", &MLDProtocolInfo::RxVersion2ListenerQueriesGet},
        {"RxVersion2ListenerReports", &MLDProtocolInfo::RxVersion2ListenerReportsGet},
        {"Tx", &MLDProtocolInfo::TxGet},
        {"TxListenerReports", &MLDProtocolInfo::TxListenerReportsGet},
        {"TxVersion1ListenerReports", &MLDProtocolInfo::TxVersion1ListenerReportsGet},
        {"TxVersion1ListenerDones", &MLDProtocolInfo::TxVersion1ListenerDonesGet},
        {"TxVersion2ListenerReports", &MLDProtocolInfo::TxVersion2ListenerReportsGet},
    };
    // Attributes are registered only if the base `Initialize` succeeds; a false result leaves none
    // registered.
    const bool initialized = AbstractObject::Initialize();
    if (initialized) Detail::RegisterCounterAttributes(*this, kRows);
    return initialized;
}

// A counter missing from the last reading raises `std::runtime_error` from its getter, not zero.
LW_MULTICAST_COUNTER(MLDProtocolInfo, Rx)
LW_MULTICAST_COUNTER(MLDProtocolInfo, RxListenerQueries)
LW_MULTICAST_COUNTER(MLDProtocolInfo, RxListenerReports)
LW_MULTICAST_COUNTER(MLDProtocolInfo, RxVersion1ListenerQueries)
LW_MULTICAST_COUNTER(MLDProtocolInfo, RxVersion1ListenerReports)
LW_MULTICAST_COUNTER(MLDProtocolInfo, RxVersion1ListenerDones)
LW_MULTICAST_COUNTER(MLDProtocolInfo, RxVersion2ListenerQueries)
LW_MULTICAST_COUNTER(MLDProtocolInfo, RxVersion2ListenerReports)
LW_MULTICAST_COUNTER(MLDProtocolInfo, Tx)
LW_MULTICAST_COUNTER(MLDProtocolInfo, TxListenerReports)
LW_MULTICAST_COUNTER(MLDProtocolInfo, TxVersion1ListenerReports)
LW_MULTICAST_COUNTER(MLDProtocolInfo, TxVersion1ListenerDones)
LW_MULTICAST_COUNTER(MLDProtocolInfo, TxVersion2ListenerReports)

}  // namespace API
