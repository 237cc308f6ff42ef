#pragma once
// How a frame tag's settings travel: the tag type as packet::TagType and the
// position, unsigned 32-bit in every interface, as the INT32 that holds its
// bits. Each conversion lives here only.
//
// Stateless; any thread.
#include <cstdint>
#include <cstring>

#include "api/core/InvalidEnumException.h"
#include "api/stream/FrameTag.h"
#include "api/stream/FrameTagType.h"
#include "communication/PacketTagSupport.h"

namespace API {
namespace Detail {

// TimeStamp as 0, SequenceNumber as 1; any other value raises
// InvalidEnumException<FrameTagType>, before the caller sends anything.
inline packet::TagType ToPacketTagType(FrameTagType type) {
    switch (type) {
        case FrameTagType::TimeStamp:
            return packet::TimeStamp;
        case FrameTagType::SequenceNumber:
            return packet::SequenceNumber;
    }
    throw InvalidEnumException<FrameTagType>(type);
}

// The same 32 bits: 4294967295 travels as -1 and -1 reads back as
// 4294967295.
inline std::int32_t PositionToWire(FrameTag::frame_position_type position) {
    std::int32_t bits;
    std::memcpy(&bits, &position, sizeof bits);
    return bits;
}

inline FrameTag::frame_position_type PositionFromWire(std::int32_t bits) {
    FrameTag::frame_position_type position;
    std::memcpy(&position, &bits, sizeof position);
    return position;
}

}  // namespace Detail
}  // namespace API
