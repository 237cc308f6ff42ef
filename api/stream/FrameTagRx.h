#pragma once
// The receive tag of a tagged analyser (TaggedRx): where the analyser looks
// for the time stamp or the sequence number in every frame it receives, and
// how it reads it.
//
// Has no server object and sends nothing of its own: every operation calls
// the analyser's tag operations, each one command of the analyser's area.
// The analyser makes the tag on first use (TaggedRx::FrameTagGet), is its
// parent and owns it until the analyser's Finalize.
//
// What the tag keeps is the base's format and metrics objects (FrameTag.h).
// A change sent through the tag drops them once the analyser accepted it: a
// format change both (the metrics first), a metrics change the metrics; a
// position change neither; a refused change neither. A dropped object is
// deleted, so one a caller obtained before must not be used afterwards.
// Objects passed in (a transmit tag's format or metrics) are never touched.
//
// Threads: the thread that runs API calls; each operation blocks it until
// the analyser's reply.
#include <string>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/stream/FrameTag.h"

namespace API {

class TaggedRx;

class FrameTagRx : public FrameTag, public proxy::Proxiable<FrameTagRx> {
public:
    // The analyser is the parent and owner; its tag type is the tag's.
    // Sends nothing.
    FrameTagRx(TaggedRx& analyser, FrameTagType type);
    ~FrameTagRx() override;

    // The base's: registers "Type" and "Position".
    bool Initialize() override;
    // Forgets the analyser, then drops the format and metrics objects;
    // sends nothing.
    bool Finalize() override;

    // The analyser's position, asked each time.
    frame_position_type PositionGet() override;
    // Sent as it is (the server wants it between the tag length and the
    // frame length); nothing kept.
    void PositionSet(frame_position_type position) override;
    // Back to the server's default: the tag at the very end of the frame.
    void PositionDefaultSet();

    // The analyser's current format and metrics; the base calls them when
    // it holds no object.
    packet::TagFormat GetFormat() override;
    packet::TagMetrics GetMetrics() override;

    // Nothing when `format` is the kept format object, or when its record
    // equals the current one (read first when none is kept). Otherwise the
    // tag types are compared: equal, SetFormat with its record; different,
    // PrivateExceptions::InvalidArgumentException "FrameTagFormat is for
    // different Frame Tag Type", nothing sent.
    void FormatSet(const FrameTagFormat& format);
    // The format of this name for the tag type the current format reports
    // (read first when none is kept), always sent, also when it is the
    // current one. A name of no format of that type raises
    // PrivateExceptions::ParseEnumException before anything is sent.
    void FormatSetFromString(const std::string& text);
    // The record of the format of this name, as FormatSetFromString reads it.
    packet::TagFormat GetFormatFromString(const std::string& text);
    // Sends the record, then drops the metrics and format objects.
    void SetFormat(const packet::TagFormat& format);
    // The server's default format, then both objects dropped.
    void FormatDefaultSet();

    // Sends the metrics record, then drops the metrics object.
    void MetricsSet(const FrameTagMetrics& metrics);
    // The server's default metrics, then the metrics object dropped.
    void MetricsDefaultSet();

    // The description-tree parent as a tagged analyser;
    // PrivateExceptions::BadCastException "LoadweaverTaggedRx" for a parent
    // of another kind.
    TaggedRx& GetLoadweaverTaggedRx() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
