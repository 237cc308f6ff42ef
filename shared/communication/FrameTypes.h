#pragma once
// The wire vocabulary of a stream's frames (area "Frame"): creation under
// the stream, the contents, the four automatic checksum and length switches,
// the counters' reset, the two transmit tags, the size settings the size
// modifiers send, and the reads of the frame's results: its counters, its
// history with the two sampling settings, and the counters of its size
// modifier.
//
// Every command but "Frame.Create" carries the frame's identifier first. A
// bool travels as INT32 0 or 1, the contents as one byte string, a tag type
// as INT32 (packet::TagType), a tag position as the INT32 holding the bits
// of its unsigned 32-bit value.
#include <vector>

#include "communication/PacketTagSupport.h"
#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Frame {

// Creates a frame on the stream whose identifier it is sent on; replies with
// the new frame's identifier.
struct Create : OnObject<RPC::RemoteId> {};

// Destroys the frame and its field modifier; sent without waiting for the
// reply.
struct Destroy : OnObject<void> {};

// The Ethernet frame without its frame check sequence; the server judges the
// length.
struct SetBytes : OnObject<void, std::vector<unsigned char>> {};
// The UDP payload of a Roamlet's frame, whose headers come from its stream.
struct SetPayload : OnObject<void, std::vector<unsigned char>> {};

// The switches; a server that does not list a get command starts its frames
// with that switch off.
struct SetL3AutoChecksumEnabled : OnObject<void, bool> {};
struct SetL3AutoLengthEnabled : OnObject<void, bool> {};
struct SetL4AutoChecksumEnabled : OnObject<void, bool> {};
struct SetL4AutoLengthEnabled : OnObject<void, bool> {};
struct GetL3AutoChecksumEnabled : OnObject<bool> {};
struct GetL3AutoLengthEnabled : OnObject<bool> {};
struct GetL4AutoChecksumEnabled : OnObject<bool> {};
struct GetL4AutoLengthEnabled : OnObject<bool> {};

struct ClearCounters : OnObject<void> {};

// The transmit tags, addressed by their type.
struct EnableTag : OnObject<void, packet::TagType, bool> {};
struct SetTagPosition : OnObject<void, packet::TagType, int> {};
struct SetAutomaticTagPosition : OnObject<void, packet::TagType> {};
struct GetTagPosition : OnObject<int, packet::TagType> {};
struct GetTagFormat : OnObject<packet::TagFormat, packet::TagType> {};
struct GetTagMetrics : OnObject<packet::TagMetrics, packet::TagType> {};

// Size settings: minimum, maximum, step, iteration; minimum, maximum. The
// last one sent is in force; no command removes one.
struct SetGrowingSizeModifier : OnObject<void, long long, long long, long long, long long> {};
struct SetRandomSizeModifier : OnObject<void, long long, long long> {};

// Results, as the stream's (StreamTypes.h), each read with its batched
// form. The size modifier's result is read on the frame's identifier: a
// frame has at most one size modifier.
struct GetCumulativeSnapshot : OnObject<Result> {};
struct GetHistoryCounters : OnObject<History> {};
struct GetIntervalDuration : OnObject<long long> {};
struct SetIntervalDuration : OnObject<void, long long> {};
struct GetIntervalBufferLength : OnObject<long long> {};
struct SetIntervalBufferLength : OnObject<void, long long> {};
struct GetFrameSizeModifierResult : OnObject<FrameSizeModifierResult> {};

}  // namespace Frame
}  // namespace Communication
}  // namespace Quandrel
