#pragma once
// The receive state of one remote source of an RTP session, as one
// "RTP.GetInboundResults" reply reported it: an immutable copy of its
// counter map. It sends nothing and never refreshes; the session
// information replaces it by a new object at its next read.
//
// A counter the map lacks raises PrivateExceptions::CounterUnavailable with
// the counter's name (its description attribute then prints
// "(unavailable)"). The 32-bit getters give the low 32 bits of the value,
// the jitter is in seconds (nanoseconds on the wire).
//
// Threads: the thread that runs API calls.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "communication/RTPTypes.h"

namespace API {

class RTPSessionInfo;

class RTPInboundResult : public AbstractObject {
public:
    // Sends nothing.
    RTPInboundResult(RTPSessionInfo& info, const Quandrel::Communication::RTP::InboundCounters& counters);
    ~RTPInboundResult() override;

    // Registers the fifteen attributes (not the payload bytes).
    bool Initialize() override;
    bool Finalize() override;

    long long SSRCGet() const;
    int MaxSequenceNumberGet() const;
    long long NumberOfSequenceCyclesGet() const;
    int BaseSequenceNumberGet() const;
    int LastBadSequenceNumberGet() const;
    int ProbationGet() const;
    int PacketsReceivedGet() const;
    int64_t PayloadBytesReceivedGet() const;
    long long BadPacketsReceivedGet() const;
    long long MisorderedPacketsReceivedGet() const;
    int PriorExpectedGet() const;
    int PriorRecievedGet() const;
    double InterArrivalJitterGet() const;
    long long TransitGet() const;
    long long TimestampWrapAroundsGet() const;
    long long TimestampPriorGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
