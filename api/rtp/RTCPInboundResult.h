#pragma once
// What an RTCP session knows of one remote source, as one refresh of its
// session information read it: counters, the last sender report, the source
// description items, and one RTCPInboundReceiverDetails child per reception
// report. An immutable copy of the record: it sends nothing, and the next
// refresh of the session information replaces it by a new object.
//
// Threads: the thread that runs API calls.
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "communication/RTCPTypes.h"

namespace API {

class RTCPInboundReceiverDetails;
class RTCPSessionInfo;

class RTCPInboundResult : public AbstractObject {
public:
    // Makes the reception reports' objects; sends nothing.
    RTCPInboundResult(RTCPSessionInfo& info, const Quandrel::Communication::RTCP::InboundResult& record);
    ~RTCPInboundResult() override;

    bool Initialize() override;
    bool Finalize() override;

    long long SSRCGet() const;
    long long PacketsReceivedGet() const;
    long long RemotePacketsSentGet() const;
    // A byte count; the description prints it as a data size.
    long long RemoteOctetsSentGet() const;
    long long LastSenderReportGet() const;
    long long LastSenderReportTimevalSecGet() const;
    long long LastSenderReportTimevalUsecGet() const;
    double RemoteRtpTimeStampIncrementGet() const;
    std::string RemoteCNameGet() const;
    std::string RemoteNameGet() const;
    std::string RemoteEmailGet() const;
    std::string RemotePhoneGet() const;
    std::string RemoteLocationGet() const;
    std::string RemoteToolGet() const;
    std::string RemoteNoteGet() const;
    std::string RemotePrivGet() const;
    std::vector<RTCPInboundReceiverDetails*> ReceiverDetailsGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
