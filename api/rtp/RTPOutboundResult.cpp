#include "api/rtp/RTPOutboundResult.h"

#include "api/results/detail/CounterTable.h"
#include "api/rtp/RTPProtocol.h"
#include "api/rtp/RTPSessionInfo.h"

namespace API {

namespace {

using OutboundId = Quandrel::Communication::RTP::OutboundResultId;

// The sender's counters, in the order their attributes are registered.
struct RTPOutboundTable {
    using Id = OutboundId;
    using R = Detail::CounterRow<Id>;
    static constexpr Detail::CounterText kDec = Detail::CounterText::Decimal;
    static constexpr Detail::CounterWidth kFull = Detail::CounterWidth::Full;
    static constexpr Detail::WhenAbsent kRaise = Detail::WhenAbsent::Raise;
    static constexpr R rows[] = {
        {Id::SequenceNumberWrapArounds, "SequenceNumberWrapArounds", "SequenceNumberWrapArounds", kDec, kFull, kRaise},
        {Id::TimestampWrapArounds, "TimestampWrapArounds", "TimestampWrapArounds", kDec, kFull, kRaise},
        {Id::NumberOfPacketsSent, "NumberOfPacketsSent", "PacketsSent", kDec, kFull, kRaise},
        {Id::NumberOfOctetsSent, "NumberOfOctetsSent", "OctetsSent", kDec, kFull, kRaise},
        {Id::NumberOfPacketsLost, "NumberOfPacketsLost", "PacketsLost", kDec, kFull, kRaise},
    };
};

using OutboundRead = Detail::CounterRead<RTPOutboundTable>;

Quandrel::Communication::RTP::OutboundCounters ReadOutbound(const RTPProtocol& protocol) {
    return protocol.getClient().send<Quandrel::Communication::RTP::GetOutboundResult>(protocol.getRemoteId());
}

}  // namespace

class RTPOutboundResult::Impl {
public:
    static constexpr const char* kFinalized = "RTPOutboundResult: the RTP session has been removed.";

    explicit Impl(RTPProtocol& p) : protocol(p), counters(ReadOutbound(p)) {}

    long long read(OutboundId id) const { return OutboundRead::Value(counters, id); }

    RTPProtocol& protocol;
    Quandrel::Communication::RTP::OutboundCounters counters;
};

RTPOutboundResult::RTPOutboundResult(RTPSessionInfo& info)
    : AbstractObject(info, "Outbound"), fImpl(info.GetRTPProtocol()) {}

RTPOutboundResult::~RTPOutboundResult() = default;

bool RTPOutboundResult::Initialize() {
    OutboundRead::RegisterAttributes(*this, [this](OutboundId id) { return fImpl->read(id); });
    return AbstractObject::Initialize();
}

bool RTPOutboundResult::Finalize() { return AbstractObject::Finalize(); }

void RTPOutboundResult::RefreshImpl() { fImpl->counters = ReadOutbound(fImpl->protocol); }

long long RTPOutboundResult::TimestampWrapAroundsGet() const { return fImpl->read(OutboundId::TimestampWrapArounds); }
long long RTPOutboundResult::SequenceNumberWrapAroundsGet() const {
    return fImpl->read(OutboundId::SequenceNumberWrapArounds);
}
long long RTPOutboundResult::NumberOfPacketsSentGet() const { return fImpl->read(OutboundId::NumberOfPacketsSent); }
long long RTPOutboundResult::NumberOfOctetsSentGet() const { return fImpl->read(OutboundId::NumberOfOctetsSent); }
long long RTPOutboundResult::NumberOfPacketsLostGet() const { return fImpl->read(OutboundId::NumberOfPacketsLost); }

}  // namespace API
