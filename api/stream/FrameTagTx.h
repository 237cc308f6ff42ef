#pragma once
// The transmit tag of a frame: makes the server write a time stamp or a
// sequence number into every copy of the frame its stream sends. A frame has
// at most one tag of each type, made on the first FrameTagTimeGet or
// FrameTagSequenceGet and kept until the frame goes (Frame.h).
//
// Mirrors no server object of its own: every command carries the frame's
// identifier and the tag's type, on the frame's connection. The one setting
// kept here is the enable flag (false at first; Initialize sends it, so a
// new tag starts disabled on the server whatever the server held; changed
// only after the server accepted a new value). The position is asked of the
// server each time; the format and metrics are read once into the objects
// the tag base keeps (FrameTag.h) and stay as read until FormatDestroy or
// MetricsDestroy, also when the tag is enabled, disabled or moved.
//
// How the tag reaches the server is a strategy kept behind it, so that a
// frame of another kind can carry the same tag over its own connection.
//
// Threads: the thread that runs API calls; each operation blocks it until
// the server's reply.
#include <memory>

#include "api/detail/Proxy.h"
#include "api/stream/FrameTag.h"

namespace API {

class Frame;
class FrameMobile;

class FrameTagTx : public FrameTag, public proxy::Proxiable<FrameTagTx> {
public:
    // The frame is the parent and owner. Disabled; sends nothing.
    FrameTagTx(Frame& frame, FrameTagType type);
    // The time-stamp tag of a Roamlet's frame, over the relay.
    FrameTagTx(FrameMobile& frame, FrameTagType type);
    ~FrameTagTx() override;

    // Sends "Frame.EnableTag" with the kept flag (false), then registers
    // "Enabled" and the base's attributes. A refusal leaves the tag unusable:
    // its maker discards it.
    bool Initialize() override;
    // Drops the strategy, then the format and metrics objects; sends
    // nothing (the tag's server state goes with the frame's destroy).
    bool Finalize() override;

    // "Frame.EnableTag"; the flag takes the value once the server accepted it.
    void Enable(bool enable);
    // The kept flag; sends nothing.
    bool IsEnabled() const;

    // "Frame.GetTagPosition", each time.
    frame_position_type PositionGet() override;
    // "Frame.SetTagPosition"; unchecked here (the server wants it between the
    // tag length and the frame length), nothing kept.
    void PositionSet(frame_position_type position) override;
    // "Frame.SetAutomaticTagPosition": back to the server's own placement.
    void PositionAutomaticSet();

    // "Frame.GetTagFormat" and "Frame.GetTagMetrics", each time; the tag
    // base calls them when it holds no format or metrics object.
    packet::TagFormat GetFormat() override;
    packet::TagMetrics GetMetrics() override;

private:
    class Impl;
    class DefaultImpl;

    Impl& Strategy() const;

    std::unique_ptr<Impl> fImpl;
};

}  // namespace API
