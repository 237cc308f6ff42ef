#pragma once
// One reception report that a remote source of an RTCP session made, as
// one refresh of the session information read it: an immutable copy of the
// record, a child of the remote source's RTCPInboundResult. Sends nothing.
//
// Threads: the thread that runs API calls.
#include "api/core/AbstractObject.h"
#include "communication/RTCPTypes.h"

namespace API {

class RTCPInboundResult;

class RTCPInboundReceiverDetails : public AbstractObject {
public:
    RTCPInboundReceiverDetails(RTCPInboundResult& result, const Quandrel::Communication::RTCP::ReceiverDetails& record);
    ~RTCPInboundReceiverDetails() override;

    bool Initialize() override;
    bool Finalize() override;

    long long SSRCGet() const;
    long long RemoteJitterGet() const;
    long long RemotePacketLossGet() const;
    double RemoteFractionLossGet() const;
    long long RemoteExtendedHighestSequenceGet() const;
    long long RemoteLastSenderReportGet() const;
    long long RemoteDelaySinceLastSenderReportGet() const;
    double RemoteAverageTransmissionDelayGet() const;

private:
    Quandrel::Communication::RTCP::ReceiverDetails fRecord;
};

}  // namespace API
