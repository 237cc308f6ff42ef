/*
 * Exposes one reception report as one refresh read it. The constructor copies the record into
 * fRecord under its parent inbound result. Initialize registers each record field as a named
 * attribute backed by the getter of the same field. Every getter returns its field from that copy
 * unchanged, and nothing here contacts the server, so the values stay as they were when the parent
 * result was built.
 */
#include "api/rtp/RTCPInboundReceiverDetails.h"

#include "api/rtp/RTCPInboundResult.h"

namespace API {

// fRecord is a by-value member, so later changes to the caller's record never reach this object.
RTCPInboundReceiverDetails::RTCPInboundReceiverDetails(RTCPInboundResult& result,
                                                       const Quandrel::Communication::RTCP::ReceiverDetails& record)
    : AbstractObject(result, "ReceiverDetails"), fRecord(record) {}

RTCPInboundReceiverDetails::~RTCPInboundReceiverDetails() = default;

// Attribute names match the record fields one to one; RemoteFractionLoss and
// RemoteAverageTransmissionDelay are doubles, the rest long long.
bool RTCPInboundReceiverDetails::Initialize() {
    RegisterAttribute("SSRC", &RTCPInboundReceiverDetails::SSRCGet);
    RegisterAttribute("RemoteJitter", &RTCPInboundReceiverDetails::RemoteJitterGet);
    RegisterAttribute("RemotePacketLoss", &RTCPInboundReceiverDetails::RemotePacketLossGet);
    RegisterAttribute("RemoteFractionLoss", &RTCPInboundReceiverDetails::RemoteFractionLossGet);
    RegisterAttribute("RemoteExtendedHighestSequence", &RTCPInboundReceiverDetails::RemoteExtendedHighestSequenceGet);
    RegisterAttribute("RemoteLastSenderReport", &RTCPInboundReceiverDetails::RemoteLastSenderReportGet);
    RegisterAttribute("RemoteDelaySinceLastSenderReport",
                      &RTCPInboundReceiverDetails::RemoteDelaySinceLastSenderReportGet);
    RegisterAttribute("RemoteAverageTransmissionDelay", &RTCPInboundReceiverDetails::RemoteAverageTransmissionDelayGet);
    return AbstractObject::Initialize();
}

bool RTCPInboundReceiverDetails::Finalize() { return AbstractObject::Finalize(); }

long long RTCPInboundReceiverDetails::SSRCGet() const { return fRecord.SSRC; }
long long RTCPInboundReceiverDetails::RemoteJitterGet() const { return fRecord.RemoteJitter; }
long long RTCPInboundReceiverDetails::RemotePacketLossGet() const { return fRecord.RemotePacketLoss; }
double RTCPInboundReceiverDetails::RemoteFractionLossGet() const { return fRecord.RemoteFractionLoss; }
long long RTCPInboundReceiverDetails::RemoteExtendedHighestSequenceGet() const {
    return fRecord.RemoteExtendedHighestSequence;
}
long long RTCPInboundReceiverDetails::RemoteLastSenderReportGet() const { return fRecord.RemoteLastSenderReport; }
long long RTCPInboundReceiverDetails::RemoteDelaySinceLastSenderReportGet() const {
    return fRecord.RemoteDelaySinceLastSenderReport;
}
double RTCPInboundReceiverDetails::RemoteAverageTransmissionDelayGet() const {
    return fRecord.RemoteAverageTransmissionDelay;
}

}  // namespace API
