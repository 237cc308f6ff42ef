#pragma once
// The results of an RTCP session, as one refresh read them: one inbound
// result per remote source (with its reception reports) and the outbound
// result.
//
// No server object of its own: both reads ("RTCP.GetInboundResults", then
// "RTCP.GetOutboundResult") go over the RTCP session's connection with the
// session's identifier, one after the other. The RTCP session builds a new
// one at every SessionInfo (its constructor refreshes) and owns it. Every
// refresh replaces every result object: a failed inbound read keeps all the
// previous results, a failed outbound read keeps the new inbound results
// with the previous outbound one. Not part of batched refresh.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"

namespace API {

class RTCPInboundResult;
class RTCPOutboundResult;
class RTCPProtocol;

class RTCPSessionInfo : public AbstractObject {
public:
    // Refreshes (two requests); an error leaves nothing made.
    explicit RTCPSessionInfo(RTCPProtocol& protocol);
    ~RTCPSessionInfo() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    RTCPProtocol& GetRTCPProtocol();
    const RTCPProtocol& GetRTCPProtocol() const;
    // What the last refresh built; nothing is sent.
    std::vector<RTCPInboundResult*> InboundResultsGet() const;
    RTCPOutboundResult* OutboundResultsGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
