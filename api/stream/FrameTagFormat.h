#pragma once
// A frame tag's format as its tag read it: a copy of one packet::TagFormat,
// fixed for the object's life. Made and owned by the tag (FrameTag::
// FormatGet) as a child in the description tree; sends nothing.
//
// The record is kept as read, even with a tag type or code that names
// nothing; the getters judge it (see each).
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/stream/FrameTagType.h"
#include "api/stream/SequenceNumberFormat.h"
#include "api/stream/TimeStampFormat.h"
#include "communication/PacketTagSupport.h"

namespace API {

class FrameTagFormat : public AbstractObject {
public:
    FrameTagFormat(AbstractObject* parent, const packet::TagFormat& format);
    ~FrameTagFormat() override;

    // Registers "Format" and "Type".
    bool Initialize() override;
    bool Finalize() override;
    void RegisterAttributes();

    packet::TagFormat GetPacketTagFormat() const;

    // Tag type 0 or 1; another raises InvalidEnumException<packet::TagType>.
    FrameTagType TypeGet() const;
    // The code of a time-stamp format; a code above 2 raises
    // InvalidEnumException<packet::TagFormat::TimeStampFormat>, any other
    // tag type PrivateExceptions::BadCastException
    // "LoadweaverPacketTagFormat::TimeStampFormat".
    TimeStampFormat TimeStampFormatGet() const;
    // The same for a sequence-number format (codes 0 and 1; BadCastException
    // "LoadweaverPacketTagFormat::SequenceNumberFormat").
    SequenceNumberFormat SequenceNumberFormatGet() const;
    // The format's name, as the converters of the tag type write it; codes
    // out of range raise as above, a tag type other than 0 or 1
    // BadCastException "LoadweaverPacketTagFormat::PacketTagFormat".
    std::string FormatStringGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
