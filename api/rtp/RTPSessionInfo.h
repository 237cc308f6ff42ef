#pragma once
// The results of an RTP session: one outbound result (the local sender's
// counters) and one inbound result per remote source.
//
// No server object of its own: every read goes over the RTP session's
// connection with the session's identifier. The RTP session makes it in its
// Initialize and owns it. The outbound result is made on the first
// OutboundResultGet and kept (it refreshes itself); the inbound results are
// rebuilt by every InboundResultGet and every refresh: the earlier ones are
// released before the request is sent, so a failed read leaves none, and a
// pointer from an earlier call is invalid afterwards. Not part of batched
// refresh.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"

namespace API {

class RTPInboundResult;
class RTPOutboundResult;
class RTPProtocol;

class RTPSessionInfo : public AbstractObject {
public:
    // Sends nothing.
    explicit RTPSessionInfo(RTPProtocol& protocol);
    ~RTPSessionInfo() override;

    bool Initialize() override;
    bool Finalize() override;

    RTPProtocol& GetRTPProtocol() const;
    // "RTP.GetOutboundResult" on the first call only.
    RTPOutboundResult* OutboundResultGet();
    // "RTP.GetInboundResults" on every call: one result per remote source,
    // in the server's order.
    std::vector<RTPInboundResult*> InboundResultGet();

    // Rebuilds the inbound results.
    void RefreshImpl() override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
