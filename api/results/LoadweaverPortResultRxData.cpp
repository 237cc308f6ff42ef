/*
 * Holds one receive counter map together with its kind in a private record and reads each counter
 * through a flow-counter table set to raise when a counter is absent. Initialize registers the
 * kind, one attribute per table counter and the derived byte count with CRC; every counter
 * attribute reads the current map, so a later SetResults shows up without registering again.
 * Finalize releases the record before the base finalizes. ConvertCounterType gives the printable
 * name used by both the attribute and the stream operator.
 */
#include "api/results/LoadweaverPortResultRxData.h"

#include <ostream>
#include <utility>

#include "api/core/DataSize.h"
#include "api/results/LoadweaverPortResultData.h"
#include "api/results/LoadweaverPortResultSnapshot.h"
#include "api/results/detail/FlowCounterTable.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Trigger::CounterId;
using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Raise>;
using Read = Detail::CounterRead<Table>;
}  // namespace

class LoadweaverPortResultRxData::Impl {
public:
    static constexpr const char* kFinalized = "LoadweaverPortResultRxData: the counter set has been removed.";

    Impl(CounterType kind, CounterMap counters) : kind(kind), counters(std::move(counters)) {}

    long long Value(Id id) const { return Read::Value(counters, id); }

    CounterType kind;
    CounterMap counters;
};

// The two public constructors upcast their parent and delegate here, so a snapshot parent and a
// history sample parent share one body.
LoadweaverPortResultRxData::LoadweaverPortResultRxData(AbstractObject& parent, CounterType kind, CounterMap counters)
    : AbstractObject(parent, "LoadweaverPortResultRxData"), fImpl(kind, std::move(counters)) {}

LoadweaverPortResultRxData::LoadweaverPortResultRxData(LoadweaverPortResultSnapshot& parent, CounterType kind,
                                                       CounterMap counters)
    : LoadweaverPortResultRxData(static_cast<AbstractObject&>(parent), kind, std::move(counters)) {}

LoadweaverPortResultRxData::LoadweaverPortResultRxData(LoadweaverPortResultData& parent, CounterType kind,
                                                       CounterMap counters)
    : LoadweaverPortResultRxData(static_cast<AbstractObject&>(parent), kind, std::move(counters)) {}

LoadweaverPortResultRxData::~LoadweaverPortResultRxData() = default;

bool LoadweaverPortResultRxData::Initialize() {
    const CounterType kind = fImpl->kind;
    // The kind is copied into the lambda, so Counter.Type is read without going through fImpl.
    RegisterAttribute("Counter.Type", [kind] { return ConvertCounterType(kind); });
    // Each counter of the table gets an attribute that reads the map at call time, not at
    // Initialize.
    Read::RegisterAttributes(*this, [this](Id id) { return fImpl->Value(id); });
    RegisterAttribute("ByteCount.WithCRC", [this] { return DataSize(ByteCountWithCRCGet()); });
    return AbstractObject::Initialize();
}

bool LoadweaverPortResultRxData::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

int64_t LoadweaverPortResultRxData::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t LoadweaverPortResultRxData::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t LoadweaverPortResultRxData::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t LoadweaverPortResultRxData::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t LoadweaverPortResultRxData::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }

// Bytes are read before packets, so a missing ByteCount raises first. Example: 1000 bytes and 10
// packets give 1000 + 4 × 10 = 1040. The sum is done unsigned so an overflow wraps instead of
// being undefined.
int64_t LoadweaverPortResultRxData::ByteCountWithCRCGet() const {
    const long long bytes = ByteCountGet();
    const long long packets = PacketCountGet();
    return static_cast<long long>(static_cast<unsigned long long>(bytes) +
                                  4ULL * static_cast<unsigned long long>(packets));
}

int32_t LoadweaverPortResultRxData::FramesizeMinimumGet() const {
    return static_cast<int32_t>(fImpl->Value(Id::FramesizeMinimum));
}
int32_t LoadweaverPortResultRxData::FramesizeMaximumGet() const {
    return static_cast<int32_t>(fImpl->Value(Id::FramesizeMaximum));
}
int64_t LoadweaverPortResultRxData::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }

// The map is copied whole, so a counter present before but absent in the new map raises from then
// on.
void LoadweaverPortResultRxData::SetResults(const CounterMap& counters) { fImpl->counters = counters; }

// There is no default case; a value cast from any other integer leaves the switch and reaches the
// final return.
std::string ConvertCounterType(LoadweaverPortResultRxData::CounterType type) {
    switch (type) {
        case LoadweaverPortResultRxData::RxBroadcast:
            return "RxBroadcast";
        case LoadweaverPortResultRxData::RxUnicast:
            return "RxUnicast";
        case LoadweaverPortResultRxData::RxAll:
            return "RxAll";
    }
    return "UNKNOWN";
}

std::ostream& operator<<(std::ostream& os, LoadweaverPortResultRxData::CounterType type) {
    return os << ConvertCounterType(type);
}

}  // namespace API
