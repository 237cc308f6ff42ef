/*
 * Holds a by-value copy of the send-side record from one refresh; Initialize publishes its single
 * field as the attribute "PacketsSent", read through NumberOfPacketsSentGet, and nothing is sent
 * to the server.
 */
#include "api/rtp/RTCPOutboundResult.h"

#include "api/rtp/RTCPSessionInfo.h"

namespace API {

RTCPOutboundResult::RTCPOutboundResult(RTCPSessionInfo& info,
                                       const Quandrel::Communication::RTCP::OutboundResult& record)
    : AbstractObject(info, "Outbound"), fRecord(record) {}

RTCPOutboundResult::~RTCPOutboundResult() = default;

bool RTCPOutboundResult::Initialize() {
    RegisterAttribute("PacketsSent", &RTCPOutboundResult::NumberOfPacketsSentGet);
    return AbstractObject::Initialize();
}

bool RTCPOutboundResult::Finalize() { return AbstractObject::Finalize(); }

long long RTCPOutboundResult::NumberOfPacketsSentGet() const { return fRecord.NumberOfPacketsSent; }

}  // namespace API
