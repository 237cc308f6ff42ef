#pragma once
// One set of a port's receive counters: the unicast frames, the broadcast
// frames, or both together, as the port's result snapshot or one sample of
// its result history holds them.
//
// A local, read-only view of one counter map: it talks to no server. Its
// owner (the snapshot or the sample, its parent) makes it from a received
// map, gives it the new map on every later refresh (SetResults) and
// releases it; the combined set gets the map the owner merged. A counter
// the map lacks raises PrivateExceptions::CounterUnavailable naming it.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "communication/PortResultRecords.h"

namespace API {

class LoadweaverPortResultSnapshot;
class LoadweaverPortResultData;

class LoadweaverPortResultRxData : public AbstractObject, public proxy::Proxiable<LoadweaverPortResultRxData> {
public:
    // Any 32-bit value may reach ConvertCounterType, so the type is fixed.
    enum CounterType : int32_t { RxBroadcast = 0, RxUnicast = 1, RxAll = 2 };
    using CounterMap = Quandrel::Communication::Port::CounterMap;

    LoadweaverPortResultRxData(LoadweaverPortResultSnapshot& parent, CounterType kind, CounterMap counters);
    LoadweaverPortResultRxData(LoadweaverPortResultData& parent, CounterType kind, CounterMap counters);
    ~LoadweaverPortResultRxData() override;

    bool Initialize() override;
    bool Finalize() override;

    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t TimestampGet() const;
    int64_t PacketCountGet() const;
    int64_t ByteCountGet() const;
    // The bytes plus a 4-byte frame check sequence per frame (wrapping
    // 64-bit arithmetic); raises for ByteCount first, then PacketCount.
    int64_t ByteCountWithCRCGet() const;
    // The counter's low 32 bits, as a signed 32-bit value.
    int32_t FramesizeMinimumGet() const;
    int32_t FramesizeMaximumGet() const;
    int64_t IntervalDurationGet() const;

    // The owner's refresh: the whole map is replaced; the kind stays.
    void SetResults(const CounterMap& counters);

private:
    LoadweaverPortResultRxData(AbstractObject& parent, CounterType kind, CounterMap counters);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

// "RxBroadcast", "RxUnicast", "RxAll"; "UNKNOWN" for any other value.
std::string ConvertCounterType(LoadweaverPortResultRxData::CounterType type);
std::ostream& operator<<(std::ostream& os, LoadweaverPortResultRxData::CounterType type);

}  // namespace API
