/*
 * Reads a snapshot of one RTCP session into child objects. The constructor and every refresh send
 * GetInboundResults and rebuild one RTCPInboundResult per returned record. They then send
 * GetOutboundResult and swap in a new RTCPOutboundResult. The RTCPProtocol passed in supplies the
 * client and the session identifier for both reads.
 */
#include "api/rtp/RTCPSessionInfo.h"

#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/rtp/RTCPInboundResult.h"
#include "api/rtp/RTCPOutboundResult.h"
#include "api/rtp/RTCPProtocol.h"

namespace API {

namespace RTCPCmd = Quandrel::Communication::RTCP;

// Teardown (PrivateRecord.h) runs bottom-up: the outbound result, then the
// inbound results first to last.
class RTCPSessionInfo::Impl {
public:
    static constexpr const char* kFinalized = "RTCPSessionInfo: the session information has been replaced.";

    // owner is kept because the result constructors take the RTCPSessionInfo itself as parent,
    // which the Impl is not.
    Impl(RTCPProtocol& p, RTCPSessionInfo& o) : protocol(p), owner(o) {}

    // Inbound first; each read is complete, and made into objects, before
    // the next is sent.
    void refresh() {
        const auto inboundRecords = protocol.getClient().send<RTCPCmd::GetInboundResults>(protocol.getRemoteId());
        // The old inbound results go only after the read returned, so a failed inbound read keeps
        // them; a failed outbound read later leaves the new inbound results beside the old
        // outbound one.
        inbound.ReleaseAll();
        for (const auto& record : inboundRecords) inbound.Create(owner, record);
        const auto outboundRecord = protocol.getClient().send<RTCPCmd::GetOutboundResult>(protocol.getRemoteId());
        ChildObject<RTCPOutboundResult> made = AdoptChild(new RTCPOutboundResult(owner, outboundRecord));
        std::swap(outbound, made);  // the one before goes with `made`
    }

    RTCPProtocol& protocol;
    RTCPSessionInfo& owner;
    ChildList<RTCPInboundResult> inbound;
    ChildObject<RTCPOutboundResult> outbound;
};

RTCPSessionInfo::RTCPSessionInfo(RTCPProtocol& protocol)
    : AbstractObject(protocol, "RTCPSessionInfo"), fImpl(protocol, *this) {
    fImpl->refresh();
}

RTCPSessionInfo::~RTCPSessionInfo() = default;

bool RTCPSessionInfo::Initialize() { return AbstractObject::Initialize(); }

bool RTCPSessionInfo::Finalize() {
    // Releasing the Impl lets go of every inbound and outbound child before the base finalizes.
    fImpl.Release();
    return AbstractObject::Finalize();
}

void RTCPSessionInfo::RefreshImpl() { fImpl->refresh(); }

RTCPProtocol& RTCPSessionInfo::GetRTCPProtocol() { return fImpl->protocol; }
const RTCPProtocol& RTCPSessionInfo::GetRTCPProtocol() const { return fImpl->protocol; }

std::vector<RTCPInboundResult*> RTCPSessionInfo::InboundResultsGet() const { return fImpl->inbound.Objects(); }
RTCPOutboundResult* RTCPSessionInfo::OutboundResultsGet() const { return fImpl->outbound.Get(); }

}  // namespace API
