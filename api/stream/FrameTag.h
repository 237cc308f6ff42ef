#pragma once
// Base of the frame tags: the transmit tag of a frame and the receive tag of
// a tagged analyser. A tag mirrors no server object of its own; the derived
// tag reaches its owner (the frame's server object, or the analyser) through
// the four operations PositionGet, PositionSet, GetFormat and GetMetrics,
// and nothing here sends a command itself.
//
// The tag keeps the format and metrics it read as value objects, one each,
// built on the first FormatGet or MetricsGet and kept until FormatDestroy or
// MetricsDestroy (or a setter of the derived tag) drops them. Both are
// children of the tag; dropping one deletes it, so a pointer handed out
// earlier must not be used afterwards. Nothing refreshes them otherwise.
//
// Threads: the thread that runs API calls.
#include <cstdint>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/stream/FrameTagType.h"
#include "communication/PacketTagSupport.h"

namespace API {

class FrameTagFormat;
class FrameTagMetrics;

class FrameTag : public AbstractObject {
public:
    // Bytes from the end of the frame back to the first byte of the tag.
    typedef std::uint32_t frame_position_type;

    // Under `parent` with the given type name; no format or metrics yet.
    // Sends nothing.
    FrameTag(AbstractObject& parent, const std::string& typeName, FrameTagType type);
    ~FrameTag() override;

    // Registers "Type" and "Position" (one PositionGet each time the tag is
    // described).
    bool Initialize() override;
    // Releases the metrics object, then the format object; sends nothing.
    bool Finalize() override;

    // Asked of the tag's owner each time.
    virtual frame_position_type PositionGet() = 0;
    virtual void PositionSet(frame_position_type position) = 0;
    // The owner's current format and metrics; FormatGet and MetricsGet call
    // these only when they hold no object.
    virtual packet::TagFormat GetFormat() = 0;
    virtual packet::TagMetrics GetMetrics() = 0;

    // Fixed at construction.
    FrameTagType TypeGet() const;

    // The kept format object; built from GetFormat() when there is none. An
    // error of GetFormat() keeps nothing, so the next call asks again.
    FrameTagFormat* FormatGet();
    // The same for the metrics, from GetMetrics().
    FrameTagMetrics* MetricsGet();
    // The name of the kept format (FormatGet()->FormatStringGet()).
    std::string FormatStringGet();

    // Drop the kept object (finalised and deleted); nothing when none is
    // kept. The next get asks the owner again.
    void FormatDestroy();
    void MetricsDestroy();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
