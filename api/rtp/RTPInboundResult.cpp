/*
 * Wraps one remote source's counter map from an "RTP.GetInboundResults" reply in an object whose
 * getters and printed attributes both read that map. RTPInboundTable lists each counter once, with
 * its attribute name and text form. CounterRead uses that table to register the attributes in
 * Initialize and to look up a value in every getter. The map is copied in at construction and
 * never written again, so every read of one object gives the same answer. New values come only
 * from a new object that the session information builds.
 */
#include "api/rtp/RTPInboundResult.h"

#include "api/results/detail/CounterTable.h"
#include "api/rtp/RTPSessionInfo.h"

namespace API {

namespace Detail {
namespace {

// The counters of one remote source: name, attribute (none for the payload
// bytes), text and getter width; every one raises when absent.
struct RTPInboundTable {
    using Id = Quandrel::Communication::RTP::InboundResultId;
    // One row per counter. The row with a null attribute name (the payload bytes) can be read
    // through its getter but gets no attribute, which leaves fifteen registered. The Low32 rows
    // are exactly the ones whose getters narrow to int, and the jitter row alone prints as
    // seconds.
    static constexpr CounterRow<Id> rows[] = {
        {Id::ssrc, "ssrc", "SSRC", CounterText::Decimal, CounterWidth::Full, WhenAbsent::Raise},
        {Id::max_seq, "max_seq", "MaxSeq", CounterText::Decimal, CounterWidth::Low32, WhenAbsent::Raise},
        {Id::seq_cycles, "seq_cycles", "SeqCycleCount", CounterText::Decimal, CounterWidth::Full, WhenAbsent::Raise},
        {Id::base_seq, "base_seq", "BaseSeq", CounterText::Decimal, CounterWidth::Low32, WhenAbsent::Raise},
        {Id::bad_seq, "bad_seq", "BadSeq", CounterText::Decimal, CounterWidth::Low32, WhenAbsent::Raise},
        {Id::probation, "probation", "Probation", CounterText::Decimal, CounterWidth::Low32, WhenAbsent::Raise},
        {Id::received, "received", "Received", CounterText::Decimal, CounterWidth::Low32, WhenAbsent::Raise},
        {Id::payload_bytes_received, "payload_bytes_received", nullptr, CounterText::Decimal, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::bad_packets_received, "bad_packets_received", "BadReceived", CounterText::Decimal, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::misordered, "misordered", "Misordered", CounterText::Decimal, CounterWidth::Full, WhenAbsent::Raise},
        {Id::expected_prior, "expected_prior", "ExpectedPrior", CounterText::Decimal, CounterWidth::Low32,
         WhenAbsent::Raise},
        {Id::received_prior, "received_prior", "ReceivedPrior", CounterText::Decimal, CounterWidth::Low32,
         WhenAbsent::Raise},
        {Id::inter_arrival_jitter, "inter_arrival_jitter", "InterArrivalJitter", CounterText::Seconds,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::transit, "transit", "Transit", CounterText::Decimal, CounterWidth::Full, WhenAbsent::Raise},
        {Id::timestamp_wraparounds, "timestamp_wraparounds", "TimestampWraparounds", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::timestamp_prior, "timestamp_prior", "TimestampPrior", CounterText::Decimal, CounterWidth::Full,
         WhenAbsent::Raise},
    };
};

}  // namespace
}  // namespace Detail

namespace {
using InboundId = Quandrel::Communication::RTP::InboundResultId;
using InboundRead = Detail::CounterRead<Detail::RTPInboundTable>;
}  // namespace

class RTPInboundResult::Impl {
public:
    static constexpr const char* kFinalized = "RTPInboundResult: the result has been replaced.";

    // Copies the counters, so the object keeps its values whatever becomes of the reply it came
    // from.
    explicit Impl(const Quandrel::Communication::RTP::InboundCounters& c) : counters(c) {}

    // Every getter goes through here. A counter the map lacks raises instead of giving a default,
    // because every table row is marked WhenAbsent::Raise.
    long long read(InboundId id) const { return InboundRead::Value(counters, id); }

    Quandrel::Communication::RTP::InboundCounters counters;
};

RTPInboundResult::RTPInboundResult(RTPSessionInfo& info, const Quandrel::Communication::RTP::InboundCounters& counters)
    : AbstractObject(info, "Inbound"), fImpl(counters) {}

RTPInboundResult::~RTPInboundResult() = default;

bool RTPInboundResult::Initialize() {
    // The lambda captures this and reads through fImpl at print time, so printing an attribute
    // sends nothing and shows the copied map.
    InboundRead::RegisterAttributes(*this, [this](InboundId id) { return fImpl->read(id); });
    return AbstractObject::Initialize();
}

bool RTPInboundResult::Finalize() { return AbstractObject::Finalize(); }

long long RTPInboundResult::SSRCGet() const { return fImpl->read(InboundId::ssrc); }
// The narrowing keeps the low 32 bits: a stored 4294967297 (2^32 + 1) reads 1.
int RTPInboundResult::MaxSequenceNumberGet() const { return static_cast<int>(fImpl->read(InboundId::max_seq)); }
long long RTPInboundResult::NumberOfSequenceCyclesGet() const { return fImpl->read(InboundId::seq_cycles); }
int RTPInboundResult::BaseSequenceNumberGet() const { return static_cast<int>(fImpl->read(InboundId::base_seq)); }
int RTPInboundResult::LastBadSequenceNumberGet() const { return static_cast<int>(fImpl->read(InboundId::bad_seq)); }
int RTPInboundResult::ProbationGet() const { return static_cast<int>(fImpl->read(InboundId::probation)); }
int RTPInboundResult::PacketsReceivedGet() const { return static_cast<int>(fImpl->read(InboundId::received)); }
// Full width, and no attribute prints it.
int64_t RTPInboundResult::PayloadBytesReceivedGet() const { return fImpl->read(InboundId::payload_bytes_received); }
long long RTPInboundResult::BadPacketsReceivedGet() const { return fImpl->read(InboundId::bad_packets_received); }
long long RTPInboundResult::MisorderedPacketsReceivedGet() const { return fImpl->read(InboundId::misordered); }
int RTPInboundResult::PriorExpectedGet() const { return static_cast<int>(fImpl->read(InboundId::expected_prior)); }
int RTPInboundResult::PriorRecievedGet() const { return static_cast<int>(fImpl->read(InboundId::received_prior)); }
double RTPInboundResult::InterArrivalJitterGet() const {
    // Nanoseconds on the wire, seconds here: 2500000 becomes 0.0025.
    return static_cast<double>(fImpl->read(InboundId::inter_arrival_jitter)) / 1000000000.0;
}
long long RTPInboundResult::TransitGet() const { return fImpl->read(InboundId::transit); }
long long RTPInboundResult::TimestampWrapAroundsGet() const { return fImpl->read(InboundId::timestamp_wraparounds); }
long long RTPInboundResult::TimestampPriorGet() const { return fImpl->read(InboundId::timestamp_prior); }

}  // namespace API
