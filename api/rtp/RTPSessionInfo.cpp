/*
 * Holds the results of one RTP session: a lazily made outbound result that refreshes itself, and a
 * list of inbound results rebuilt from each "RTP.GetInboundResults" reply. Both reads use the RTP
 * session's connection and identifier, reached through the kept protocol reference.
 */
#include "api/rtp/RTPSessionInfo.h"

#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/rtp/RTPInboundResult.h"
#include "api/rtp/RTPOutboundResult.h"
#include "api/rtp/RTPProtocol.h"

namespace API {

// Teardown (PrivateRecord.h) runs bottom-up: the inbound results first to
// last, then the outbound result.
class RTPSessionInfo::Impl {
public:
    static constexpr const char* kFinalized = "RTPSessionInfo: the RTP session has been removed.";

    explicit Impl(RTPProtocol& p) : protocol(p) {}

    RTPProtocol& protocol;
    ChildObject<RTPOutboundResult> outbound;
    ChildList<RTPInboundResult> inbound;
};

RTPSessionInfo::RTPSessionInfo(RTPProtocol& protocol) : AbstractObject(protocol, "SessionInfo"), fImpl(protocol) {}

RTPSessionInfo::~RTPSessionInfo() = default;

bool RTPSessionInfo::Initialize() { return AbstractObject::Initialize(); }

bool RTPSessionInfo::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

RTPProtocol& RTPSessionInfo::GetRTPProtocol() const { return fImpl->protocol; }

RTPOutboundResult* RTPSessionInfo::OutboundResultGet() {
    Impl& impl = fImpl.Get();
    // Made on the first call only; later calls hand back the same object.
    if (!impl.outbound.IsSet()) impl.outbound = AdoptChild(new RTPOutboundResult(*this));
    return impl.outbound.Get();
}

std::vector<RTPInboundResult*> RTPSessionInfo::InboundResultGet() {
    Impl& impl = fImpl.Get();
    impl.inbound.ReleaseAll();  // before the request: a failed read leaves none
    const RTPProtocol& protocol = impl.protocol;
    const auto sources =
        protocol.getClient().send<Quandrel::Communication::RTP::GetInboundResults>(protocol.getRemoteId());
    // One object per entry of the reply, in the reply's order; an empty reply leaves the list
    // empty.
    for (const auto& counters : sources) impl.inbound.Create(*this, counters);
    return impl.inbound.Objects();
}

// The returned pointers are dropped; callers fetch them again through InboundResultGet.
void RTPSessionInfo::RefreshImpl() { InboundResultGet(); }

}  // namespace API
