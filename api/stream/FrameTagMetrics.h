#pragma once
// A frame tag's metrics as its tag read them: how many bytes of the frame the
// tag overwrites and the alignment of its start, fixed for the object's
// life. Made and owned by the tag (FrameTag::MetricsGet) as a child in the
// description tree; sends nothing.
//
// Threads: the thread that runs API calls.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "communication/PacketTagSupport.h"

namespace API {

class FrameTag;

class FrameTagMetrics : public AbstractObject, public proxy::Proxiable<FrameTagMetrics> {
public:
    // `tag` is the parent and owner.
    FrameTagMetrics(FrameTag* tag, const packet::TagMetrics& metrics);
    ~FrameTagMetrics() override;

    // Registers "Alignment" and "Length".
    bool Initialize() override;
    bool Finalize() override;
    void RegisterAttributes();

    // The wire fields, read as unsigned.
    std::uint32_t LengthGet() const;
    std::uint32_t AlignmentGet() const;

    // The tag the metrics describe.
    FrameTag* FrameTagGet();
    const FrameTag* FrameTagGet() const;

    packet::TagMetrics GetPacketTagMetrics() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
