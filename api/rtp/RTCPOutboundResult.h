#pragma once
// The send side of an RTCP session, as one refresh of its session
// information read it: the packets sent. An immutable copy of the record;
// the next refresh replaces it by a new object.
//
// Threads: the thread that runs API calls.
#include "api/core/AbstractObject.h"
#include "communication/RTCPTypes.h"

namespace API {

class RTCPSessionInfo;

class RTCPOutboundResult : public AbstractObject {
public:
    RTCPOutboundResult(RTCPSessionInfo& info, const Quandrel::Communication::RTCP::OutboundResult& record);
    ~RTCPOutboundResult() override;

    bool Initialize() override;
    bool Finalize() override;

    long long NumberOfPacketsSentGet() const;

private:
    Quandrel::Communication::RTCP::OutboundResult fRecord;
};

}  // namespace API
