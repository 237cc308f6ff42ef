/*
 * Reads the sender's counters of an RTP session from the server and answers the getters and
 * printed attributes from that copy. The Impl constructor sends "RTP.GetOutboundResult" as it is
 * built, and RefreshImpl sends it again and swaps in the whole reply. RTPOutboundTable drives both
 * the attribute registration and the lookups, so a counter missing from the latest reply raises.
 */
#include "api/rtp/RTPOutboundResult.h"

#include "api/results/detail/CounterTable.h"
#include "api/rtp/RTPProtocol.h"
#include "api/rtp/RTPSessionInfo.h"

namespace API {

namespace Detail {
namespace {

// The sender's counters, in the order their attributes are registered.
struct RTPOutboundTable {
    using Id = Quandrel::Communication::RTP::OutboundResultId;
    static constexpr CounterRow<Id> rows[] = {
        {Id::SequenceNumberWrapArounds, "SequenceNumberWrapArounds", "SequenceNumberWrapArounds", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::TimestampWrapArounds, "TimestampWrapArounds", "TimestampWrapArounds", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::NumberOfPacketsSent, "NumberOfPacketsSent", "PacketsSent", CounterText::Decimal, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::NumberOfOctetsSent, "NumberOfOctetsSent", "OctetsSent", CounterText::Decimal, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::NumberOfPacketsLost, "NumberOfPacketsLost", "PacketsLost", CounterText::Decimal, CounterWidth::Full,
         WhenAbsent::Raise},
    };
};

}  // namespace
}  // namespace Detail

namespace {

using OutboundId = Quandrel::Communication::RTP::OutboundResultId;
using OutboundRead = Detail::CounterRead<Detail::RTPOutboundTable>;

Quandrel::Communication::RTP::OutboundCounters ReadOutbound(const RTPProtocol& protocol) {
    // Goes over the RTP session's own connection with that session's identifier; the reply is the
    // whole counter map.
    return protocol.getClient().send<Quandrel::Communication::RTP::GetOutboundResult>(protocol.getRemoteId());
}

}  // namespace

class RTPOutboundResult::Impl {
public:
    static constexpr const char* kFinalized = "RTPOutboundResult: the RTP session has been removed.";

    // Reading in the member initialiser means a failed request throws out of the constructor, so
    // no result object exists without counters.
    explicit Impl(RTPProtocol& p) : protocol(p), counters(ReadOutbound(p)) {}

    long long read(OutboundId id) const { return OutboundRead::Value(counters, id); }

    RTPProtocol& protocol;
    Quandrel::Communication::RTP::OutboundCounters counters;
};

RTPOutboundResult::RTPOutboundResult(RTPSessionInfo& info)
    : AbstractObject(info, "Outbound"), fImpl(info.GetRTPProtocol()) {}

RTPOutboundResult::~RTPOutboundResult() = default;

bool RTPOutboundResult::Initialize() {
    // Reading through fImpl at print time means the attributes show whatever the last successful
    // refresh stored.
    OutboundRead::RegisterAttributes(*this, [this](OutboundId id) { return fImpl->read(id); });
    return AbstractObject::Initialize();
}

bool RTPOutboundResult::Finalize() { return AbstractObject::Finalize(); }

// The reply is assigned only once send returns, so a throwing request leaves the previous map in
// place.
void RTPOutboundResult::RefreshImpl() { fImpl->counters = ReadOutbound(fImpl->protocol); }

long long RTPOutboundResult::TimestampWrapAroundsGet() const { return fImpl->read(OutboundId::TimestampWrapArounds); }
long long RTPOutboundResult::SequenceNumberWrapAroundsGet() const {
    return fImpl->read(OutboundId::SequenceNumberWrapArounds);
}
long long RTPOutboundResult::NumberOfPacketsSentGet() const { return fImpl->read(OutboundId::NumberOfPacketsSent); }
long long RTPOutboundResult::NumberOfOctetsSentGet() const { return fImpl->read(OutboundId::NumberOfOctetsSent); }
long long RTPOutboundResult::NumberOfPacketsLostGet() const { return fImpl->read(OutboundId::NumberOfPacketsLost); }

}  // namespace API
