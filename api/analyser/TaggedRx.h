#pragma once
// Base of the analysers that read a frame tag of one type from every frame
// they receive: the latency analysers (time stamp, through Latency) and the
// out-of-sequence analyser (sequence number).
//
// It owns the analyser's receive tag (FrameTagRx), made on the first
// FrameTagGet, FrameTagSet or FrameTagDefaultSet and kept until Finalize.
// The tag has no server object: it reaches the analyser's server object
// through the nine tag operations below, which the concrete analyser
// supplies, each one command of its area that caches nothing.
//
// Threads: the thread that runs API calls; each server exchange blocks it.
#include <string>

#include "api/analyser/Rx.h"
#include "api/detail/PrivateRecord.h"
#include "api/stream/FrameTagType.h"
#include "communication/PacketTagSupport.h"

// The nine receive-tag overrides, for the header of a tagged analyser
// class whose bodies are LW_RECEIVE_TAG_FORWARDERS (ReceiveAnalyser.h).
#define LW_RECEIVE_TAG_OVERRIDES                                    \
    void SetTagFormat(const packet::TagFormat& format) override;    \
    void SetTagMetrics(const packet::TagMetrics& metrics) override; \
    void SetTagPosition(unsigned int position) override;           \
    void SetDefaultTagFormat() override;                           \
    void SetDefaultTagMetrics() override;                          \
    void SetDefaultTagPosition() override;                         \
    packet::TagFormat GetTagFormat() const override;               \
    packet::TagMetrics GetTagMetrics() const override;             \
    unsigned int GetTagPosition() const override;

namespace API {

class FrameTagRx;
class FrameTagTx;

class TaggedRx : public Rx {
public:
    // The tag type is fixed for the analyser's life; no tag yet.
    TaggedRx(AbstractObject& parent, const std::string& typeName, FrameTagType tagType);
    ~TaggedRx() override;

    // Initialize: that of Rx. Finalize: releases the receive tag, then that
    // of Rx.
    bool Initialize() override = 0;
    bool Finalize() override = 0;

    // The receive tag's way to the analyser's server object. The position
    // travels as the INT32 with the same bits; nothing is checked here (the
    // receive tag checks a format's tag type before it calls).
    virtual void SetTagFormat(const packet::TagFormat& format) = 0;
    virtual void SetTagMetrics(const packet::TagMetrics& metrics) = 0;
    virtual void SetTagPosition(unsigned int position) = 0;
    virtual void SetDefaultTagFormat() = 0;
    virtual void SetDefaultTagMetrics() = 0;
    virtual void SetDefaultTagPosition() = 0;
    virtual packet::TagFormat GetTagFormat() const = 0;
    virtual packet::TagMetrics GetTagMetrics() const = 0;
    virtual unsigned int GetTagPosition() const = 0;

    // The receive tag, made on the first call (which sends nothing) and the
    // same object afterwards. A tag whose Initialize fails is not kept: the
    // next call tries again.
    FrameTagRx* FrameTagGet();
    // The server's defaults for the receive tag: format, then metrics, then
    // position (the tag is made first when needed).
    void FrameTagDefaultSet();
    // Gives the receive tag the transmit tag's format (left out when it is
    // already equal), metrics and position, in that order. A transmit tag of
    // the other type raises PrivateExceptions::InvalidArgumentException
    // "FrameTag is of incorrect Type" before anything is read, made or sent.
    // Not atomic: a failing step leaves the earlier ones applied.
    void FrameTagSet(FrameTagTx& transmitTag);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
