/*
 * Gives one IGMP member session's counters. The macro supplies the record, a constructor that
 * creates the server object and takes a first reading, Finalize, the refresh hooks, the timestamp
 * and GetIGMPMemberSession. Initialize registers the nine counters from one table. Each getter
 * reads its count by the Impl::Id of the same name, so every name must exist both as a getter and
 * in the counter traits.
 */
#include "api/multicast/IGMPMemberSessionInfo.h"

#include "api/multicast/IGMPMemberSession.h"
#include "api/multicast/CounterForwarders.h"
#include "api/multicast/IgmpFamily.h"

namespace API {

// The traits name must match the counter traits in API::Detail, and the getter name must match the
// one declared in the header.
LW_MULTICAST_COUNTER_OBJECT(IGMPMemberSessionInfo, IGMPSessionCounters, IGMPMemberSession, GetIGMPMemberSession)

bool IGMPMemberSessionInfo::Initialize() {
    // Built once per process. The table's order is the order in which the attributes are
    // registered.
    static const Detail::CounterAttribute<IGMPMemberSessionInfo> kRows[] = {
        {"Rx", &IGMPMemberSessionInfo::RxGet},
        {"RxQueries", &IGMPMemberSessionInfo::RxQueriesGet},
        {"RxVersion1Reports", &IGMPMemberSessionInfo::RxVersion1ReportsGet},
        {"RxVersion2Reports", &IGMPMemberSessionInfo::RxVersion2ReportsGet},
        {"Tx", &IGMPMemberSessionInfo::TxGet},
        {"TxVersion1Reports", &IGMPMemberSessionInfo::TxVersion1ReportsGet},
        {"TxVersion2Reports", &IGMPMemberSessionInfo::TxVersion2ReportsGet},
        {"TxVersion2Leaves", &IGMPMemberSessionInfo::TxVersion2LeavesGet},
        {"TxVersion3Reports", &IGMPMemberSessionInfo::TxVersion3ReportsGet},
    };
    const bool initialized = AbstractObject::Initialize();
    // Counters are registered only when the base initializes successfully.
    if (initialized) Detail::RegisterCounterAttributes(*this, kRows);
    return initialized;
}

// Each line defines the Get method for its name; a name missing from Impl::Id fails to compile.
LW_MULTICAST_COUNTER(IGMPMemberSessionInfo, Rx)
LW_MULTICAST_COUNTER(IGMPMemberSessionInfo, RxQueries)
LW_MULTICAST_COUNTER(IGMPMemberSessionInfo, RxVersion1Reports)
LW_MULTICAST_COUNTER(IGMPMemberSessionInfo, RxVersion2Reports)
LW_MULTICAST_COUNTER(IGMPMemberSessionInfo, Tx)
LW_MULTICAST_COUNTER(IGMPMemberSessionInfo, TxVersion1Reports)
LW_MULTICAST_COUNTER(IGMPMemberSessionInfo, TxVersion2Reports)
LW_MULTICAST_COUNTER(IGMPMemberSessionInfo, TxVersion2Leaves)
LW_MULTICAST_COUNTER(IGMPMemberSessionInfo, TxVersion3Reports)

}  // namespace API
