#pragma once
// The counters of an RTP session's sender: packets and octets sent, packets
// lost, and the wrap-arounds of the time stamp and the sequence number.
//
// No server object of its own: made by the session information on its
// first OutboundResultGet, it reads "RTP.GetOutboundResult" on the RTP
// session's connection when it is made and at every refresh (never
// batched). A failed refresh keeps the last reply; a successful one
// replaces the whole map, so a counter the new reply lacks raises
// PrivateExceptions::CounterUnavailable.
//
// Threads: the thread that runs API calls.
#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"

namespace API {

class RTPSessionInfo;

class RTPOutboundResult : public AbstractObject {
public:
    // Sends "RTP.GetOutboundResult" and waits; an error leaves nothing made.
    explicit RTPOutboundResult(RTPSessionInfo& info);
    ~RTPOutboundResult() override;

    bool Initialize() override;
    bool Finalize() override;

    long long TimestampWrapAroundsGet() const;
    long long SequenceNumberWrapAroundsGet() const;
    long long NumberOfPacketsSentGet() const;
    long long NumberOfOctetsSentGet() const;
    long long NumberOfPacketsLostGet() const;

    void RefreshImpl() override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
