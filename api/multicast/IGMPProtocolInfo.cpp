/*
 * Gives the protocol-wide IGMP counters their bodies. The object macro ties the class to the
 * IGMPProtocolCounters family, whose flag sends the destroy command before the reading is dropped.
 * Each counter macro below defines one getter that reads its counter from the last reading.
 * Initialize publishes sixteen of those getters as named attributes.
 */
#include "api/multicast/IGMPProtocolInfo.h"

#include "api/multicast/IGMPProtocol.h"
#include "api/multicast/CounterForwarders.h"
#include "api/multicast/IgmpFamily.h"

namespace API {

LW_MULTICAST_COUNTER_OBJECT(IGMPProtocolInfo, IGMPProtocolCounters, IGMPProtocol, GetIGMPProtocol)

bool IGMPProtocolInfo::Initialize() {
    // The table is built once and shared by every instance; each row pairs an attribute name with
    // its getter. The time stamp getter has no row.
    static const Detail::CounterAttribute<IGMPProtocolInfo> kRows[] = {
        {"Rx", &IGMPProtocolInfo::RxGet},
        {"RxQueries", &IGMPProtocolInfo::RxQueriesGet},
        {"RxReports", &IGMPProtocolInfo::RxReportsGet},
        {"RxVersion1Queries", &IGMPProtocolInfo::RxVersion1QueriesGet},
        {"RxVersion1Reports", &IGMPProtocolInfo::RxVersion1ReportsGet},
        {"RxVersion2Queries", &IGMPProtocolInfo::RxVersion2QueriesGet},
        {"RxVersion2Reports", &IGMPProtocolInfo::RxVersion2ReportsGet},
        {"RxVersion2Leaves", &IGMPProtocolInfo::RxVersion2LeavesGet},
        {"RxVersion3Queries", &IGMPProtocolInfo::RxVersion3QueriesGet},
        {"RxVersion3Reports", &IGMPProtocolInfo::RxVersion3ReportsGet},
        {"Tx", &IGMPProtocolInfo::TxGet},
        {"TxReports", &IGMPProtocolInfo::TxReportsGet},
        {"TxVersion1Reports", &IGMPProtocolInfo::TxVersion1ReportsGet},
        {"TxVersion2Reports", &IGMPProtocolInfo::TxVersion2ReportsGet},
        {"TxVersion2Leaves", &IGMPProtocolInfo::TxVersion2LeavesGet},
        {"TxVersion3Reports", &IGMPProtocolInfo::TxVersion3ReportsGet},
    };
    // Attributes are registered only when the base initialisation succeeds. A false result is
    // returned unchanged with nothing registered.
    const bool initialized = AbstractObject::Initialize();
    if (initialized) Detail::RegisterCounterAttributes(*this, kRows);
    return initialized;
}

// Each line defines the getter named after its counter plus Get. A counter added here without a
// row above gets a getter but no attribute.
LW_MULTICAST_COUNTER(IGMPProtocolInfo, Rx)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, RxQueries)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, RxReports)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, RxVersion1Queries)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, RxVersion1Reports)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, RxVersion2Queries)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, RxVersion2Reports)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, RxVersion2Leaves)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, RxVersion3Queries)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, RxVersion3Reports)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, Tx)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, TxReports)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, TxVersion1Reports)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, TxVersion2Reports)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, TxVersion2Leaves)
LW_MULTICAST_COUNTER(IGMPProtocolInfo, TxVersion3Reports)

}  // namespace API
