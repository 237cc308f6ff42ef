/*
 * Keeps one history sample's counter map and its type in a sample core. The traits select a
 * counter table that, for a missing interval duration, asks IntervalFallback instead of raising.
 * The fallback reads the sampling interval from the parent history on every such read. The history
 * replaces the map through update; the type stays unchanged.
 */
#include "api/results/OutOfSequenceResultData.h"

#include <string>

#include "api/core/PrivateExceptions.h"
#include "api/results/OutOfSequenceResultHistory.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/OutOfSequenceCounterTable.h"
#include "api/results/detail/SampleCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::OutOfSequence::CounterId;

struct Traits {
    using Table = Detail::OutOfSequenceCounterTable<Detail::WhenAbsent::Interval>;
    // dynamic_cast yields null when the parent is absent or is not an OutOfSequenceResultHistory,
    // and both cases throw the same exception naming the type.
    static long long IntervalFallback(const AbstractObject& sample) {
        if (const auto* history = dynamic_cast<const OutOfSequenceResultHistory*>(sample.ParentGet()))
            return history->SamplingIntervalDurationGet();
        throw PrivateExceptions::NullPointerException(std::string("OutOfSequenceResultHistory"));
    }
};
}  // namespace

class OutOfSequenceResultData::Impl : public Detail::SampleCore<Traits, CounterMap> {
public:
    static constexpr const char* kFinalized = "OutOfSequenceResultData: the sample has been removed.";
    using SampleCore::SampleCore;
};

OutOfSequenceResultData::OutOfSequenceResultData(OutOfSequenceResultHistory& history, CounterMap counters,
                                                 ResultDataType type)
    : AbstractObject(history, "OutOfSequenceResultData"), fImpl(*this, std::move(counters), type) {}

OutOfSequenceResultData::~OutOfSequenceResultData() = default;

bool OutOfSequenceResultData::Initialize() {
    fImpl->RegisterAttributes();
    RegisterAttribute("PacketCount.Valid", [this] { return PacketCountValidGet(); });
    return AbstractObject::Initialize();
}

// Unlike Finalize, the record is not released here; it stays until the sample is destroyed.
bool OutOfSequenceResultData::Finalize() { return AbstractObject::Finalize(); }

void OutOfSequenceResultData::RefreshImpl() {}

// The macro supplies the common flow getters declared in the header that this file does not write
// out.
LW_FLOW_COUNTER_GETTERS(OutOfSequenceResultData)
int64_t OutOfSequenceResultData::PacketCountOutOfSequenceGet() const { return fImpl->Value(Id::OutOfSequenceCount); }
// Example: 100 packets with 3 invalid give 97; 3 packets with 5 invalid give -2.
int64_t OutOfSequenceResultData::PacketCountValidGet() const {
    const long long packets = PacketCountGet();
    return Detail::WrappingDifference(packets, PacketCountInvalidGet());
}
int64_t OutOfSequenceResultData::PacketCountInvalidGet() const { return fImpl->Value(Id::InvalidSequenceCount); }
int64_t OutOfSequenceResultData::PacketCountMissingGet() const { return fImpl->Value(Id::MissingPacketCount); }
int64_t OutOfSequenceResultData::BiggestSequenceNumberGapGet() const { return fImpl->Value(Id::BiggestSequenceGap); }
void OutOfSequenceResultData::update(CounterMap counters) { fImpl->Update(std::move(counters)); }

}  // namespace API
