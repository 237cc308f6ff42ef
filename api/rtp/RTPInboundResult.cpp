#include "api/rtp/RTPInboundResult.h"

#include "api/results/detail/CounterTable.h"
#include "api/rtp/RTPSessionInfo.h"

namespace API {

namespace {

using InboundId = Quandrel::Communication::RTP::InboundResultId;

// The counters of one remote source: getter width, attribute and text.
struct RTPInboundTable {
    using Id = InboundId;
    using R = Detail::CounterRow<Id>;
    static constexpr Detail::CounterText kDec = Detail::CounterText::Decimal;
    static constexpr Detail::CounterWidth kFull = Detail::CounterWidth::Full;
    static constexpr Detail::CounterWidth kLow = Detail::CounterWidth::Low32;
    static constexpr Detail::WhenAbsent kRaise = Detail::WhenAbsent::Raise;
    static constexpr R rows[] = {
        {Id::ssrc, "ssrc", "SSRC", kDec, kFull, kRaise},
        {Id::max_seq, "max_seq", "MaxSeq", kDec, kLow, kRaise},
        {Id::seq_cycles, "seq_cycles", "SeqCycleCount", kDec, kFull, kRaise},
        {Id::base_seq, "base_seq", "BaseSeq", kDec, kLow, kRaise},
        {Id::bad_seq, "bad_seq", "BadSeq", kDec, kLow, kRaise},
        {Id::probation, "probation", "Probation", kDec, kLow, kRaise},
        {Id::received, "received", "Received", kDec, kLow, kRaise},
        {Id::payload_bytes_received, "payload_bytes_received", nullptr, kDec, kFull, kRaise},
        {Id::bad_packets_received, "bad_packets_received", "BadReceived", kDec, kFull, kRaise},
        {Id::misordered, "misordered", "Misordered", kDec, kFull, kRaise},
        {Id::expected_prior, "expected_prior", "ExpectedPrior", kDec, kLow, kRaise},
        {Id::received_prior, "received_prior", "ReceivedPrior", kDec, kLow, kRaise},
        {Id::inter_arrival_jitter, "inter_arrival_jitter", "InterArrivalJitter", Detail::CounterText::Seconds, kFull,
         kRaise},
        {Id::transit, "transit", "Transit", kDec, kFull, kRaise},
        {Id::timestamp_wraparounds, "timestamp_wraparounds", "TimestampWraparounds", kDec, kFull, kRaise},
        {Id::timestamp_prior, "timestamp_prior", "TimestampPrior", kDec, kFull, kRaise},
    };
};

using InboundRead = Detail::CounterRead<RTPInboundTable>;

}  // namespace

class RTPInboundResult::Impl {
public:
    static constexpr const char* kFinalized = "RTPInboundResult: the result has been replaced.";

    explicit Impl(const Quandrel::Communication::RTP::InboundCounters& c) : counters(c) {}

    long long read(InboundId id) const { return InboundRead::Value(counters, id); }

    Quandrel::Communication::RTP::InboundCounters counters;
};

RTPInboundResult::RTPInboundResult(RTPSessionInfo& info, const Quandrel::Communication::RTP::InboundCounters& counters)
    : AbstractObject(info, "Inbound"), fImpl(counters) {}

RTPInboundResult::~RTPInboundResult() = default;

bool RTPInboundResult::Initialize() {
    InboundRead::RegisterAttributes(*this, [this](InboundId id) { return fImpl->read(id); });
    return AbstractObject::Initialize();
}

bool RTPInboundResult::Finalize() { return AbstractObject::Finalize(); }

long long RTPInboundResult::SSRCGet() const { return fImpl->read(InboundId::ssrc); }
int RTPInboundResult::MaxSequenceNumberGet() const { return static_cast<int>(fImpl->read(InboundId::max_seq)); }
long long RTPInboundResult::NumberOfSequenceCyclesGet() const { return fImpl->read(InboundId::seq_cycles); }
int RTPInboundResult::BaseSequenceNumberGet() const { return static_cast<int>(fImpl->read(InboundId::base_seq)); }
int RTPInboundResult::LastBadSequenceNumberGet() const { return static_cast<int>(fImpl->read(InboundId::bad_seq)); }
int RTPInboundResult::ProbationGet() const { return static_cast<int>(fImpl->read(InboundId::probation)); }
int RTPInboundResult::PacketsReceivedGet() const { return static_cast<int>(fImpl->read(InboundId::received)); }
int64_t RTPInboundResult::PayloadBytesReceivedGet() const { return fImpl->read(InboundId::payload_bytes_received); }
long long RTPInboundResult::BadPacketsReceivedGet() const { return fImpl->read(InboundId::bad_packets_received); }
long long RTPInboundResult::MisorderedPacketsReceivedGet() const { return fImpl->read(InboundId::misordered); }
int RTPInboundResult::PriorExpectedGet() const { return static_cast<int>(fImpl->read(InboundId::expected_prior)); }
int RTPInboundResult::PriorRecievedGet() const { return static_cast<int>(fImpl->read(InboundId::received_prior)); }
double RTPInboundResult::InterArrivalJitterGet() const {
    return static_cast<double>(fImpl->read(InboundId::inter_arrival_jitter)) / 1000000000.0;
}
long long RTPInboundResult::TransitGet() const { return fImpl->read(InboundId::transit); }
long long RTPInboundResult::TimestampWrapAroundsGet() const { return fImpl->read(InboundId::timestamp_wraparounds); }
long long RTPInboundResult::TimestampPriorGet() const { return fImpl->read(InboundId::timestamp_prior); }

}  // namespace API
