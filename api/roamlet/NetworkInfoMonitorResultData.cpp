/*
 * Keeps one monitor sample: its time stamp, interval length, raw extended network information and
 * interface children merged by name. The constructor detaches the sample from the history's child
 * list, then applies the record through update. The history calls update again when a later read
 * repeats the same time stamp. The attribute lambdas read the record at call time, so a
 * description shows the latest update.
 */
#include "api/roamlet/NetworkInfoMonitorResultData.h"

#include <utility>

#include "api/core/Duration.h"
#include "api/roamlet/InterfacesByName.h"
#include "api/roamlet/NetworkInfoMonitorResultHistory.h"

namespace API {

namespace MD = Quandrel::Communication::MobileDevice;

class NetworkInfoMonitorResultData::Impl {
public:
    static constexpr const char* kFinalized = "NetworkInfoMonitorResultData: the sample has been removed.";

    // The network information comes with the first update.
    Impl(const MD::NetworkInfoMonitorResultData& record, ResultDataType kind)
        : timestamp(record.timestamp), intervalDuration(record.intervalDuration), type(kind) {}

    long long timestamp;
    long long intervalDuration;
    MD::NetworkInfoExt networkInfo;
    ResultDataType type;
    ChildList<NetworkInterface> interfaces;
};

NetworkInfoMonitorResultData::NetworkInfoMonitorResultData(NetworkInfoMonitorResultHistory& history,
                                                           MD::NetworkInfoMonitorResultData record,
                                                           ResultDataType type)
    : AbstractObject(history, "NetworkInfoMonitorResultData"), fImpl(record, type) {
    // Runs right after the base constructor, before any interface is made.
    history.UnregisterChild(this);
    // The record is moved into update, which rewrites the time stamp and length the record
    // constructor already set and builds the interfaces.
    update(std::move(record));
}

NetworkInfoMonitorResultData::~NetworkInfoMonitorResultData() = default;

void NetworkInfoMonitorResultData::update(MD::NetworkInfoMonitorResultData record) {
    Impl& impl = fImpl.Get();
    impl.timestamp = record.timestamp;
    impl.intervalDuration = record.intervalDuration;
    // Moved in, so the interfaces below are built from the kept copy, not from the record.
    impl.networkInfo = std::move(record.networkInfo);
    // Each interface becomes a child of this sample; records earlier in the list stay applied if a
    // later one raises.
    for (const MD::InterfaceExt& interface : impl.networkInfo.interfaces)
        Detail::AddOrUpdateInterface(impl.interfaces, *this, interface);
}

int64_t NetworkInfoMonitorResultData::TimestampGet() const { return fImpl->timestamp; }

int64_t NetworkInfoMonitorResultData::IntervalDurationGet() const { return fImpl->intervalDuration; }

std::vector<NetworkInterface*> NetworkInfoMonitorResultData::InterfaceGet() const {
    return fImpl->interfaces.Objects();
}

bool NetworkInfoMonitorResultData::Initialize() {
    RegisterAttribute("Snapshot.Type", [this] { return fImpl->type; });
    RegisterAttribute("Timestamp", [this] { return Duration(TimestampGet()); });
    // Counts the kept interfaces, including ones a later update no longer lists.
    RegisterAttribute("Number of interfaces", [this] { return fImpl->interfaces.size(); });
    return AbstractObject::Initialize();
}

bool NetworkInfoMonitorResultData::Finalize() {
    // Releasing the record drops the interface list together with the kept network information.
    fImpl.Release();
    return AbstractObject::Finalize();
}

}  // namespace API
