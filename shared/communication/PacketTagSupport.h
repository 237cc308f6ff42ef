#pragma once
// Frame-tag records: how a transmitted frame carries a time stamp or a
// sequence number, and how a receive analyser is told to find it.
//
//   TagFormat  LIST[INT32 type, INT32 format]
//   TagMetrics LIST[INT32 length, INT32 alignment]
//
// Command argument lists pack by the tuple rule, the target's remote
// identifier first: (id, TagType), (id, TagType, bool), (id, TagType, int),
// (id, TagFormat), (id, TagMetrics).
//
// Plain values; any thread.
#include "rpc/Pack.h"

namespace packet {

// Kind of a frame tag; carried as INT32.
enum TagType : int { TimeStamp = 0, SequenceNumber = 1 };

struct TagFormat {
    // What `format` means for each tag type.
    enum TimeStampFormat : int { Microseconds = 0, Microseconds_CRC = 1, TenNanoseconds = 2 };
    enum SequenceNumberFormat : int { SequenceNumber_0 = 0, SequenceNumber_0_CRC = 1 };

    TagFormat() : type(TimeStamp), format(0) {}
    TagFormat(TagType type, int format) : type(type), format(format) {}

    TagType type;
    int format;  // a TimeStampFormat or a SequenceNumberFormat, by `type`
};

struct TagMetrics {
    TagMetrics() : length(0), alignment(0) {}
    TagMetrics(int length, int alignment) : length(length), alignment(alignment) {}

    int length;     // bytes of the frame the tag overwrites
    int alignment;  // the tag starts at a multiple of this
};

inline bool operator==(const TagFormat& a, const TagFormat& b) { return a.type == b.type && a.format == b.format; }
inline bool operator!=(const TagFormat& a, const TagFormat& b) { return !(a == b); }
inline bool operator==(const TagMetrics& a, const TagMetrics& b) {
    return a.length == b.length && a.alignment == b.alignment;
}
inline bool operator!=(const TagMetrics& a, const TagMetrics& b) { return !(a == b); }

// Throws std::logic_error "Invalid tag format" for a type other than 0 or 1,
// so a request with such a format is never sent.
Quandrel::RPC::RecursiveAttribute Pack(TagFormat format);
Quandrel::RPC::RecursiveAttribute Pack(TagMetrics metrics);

// A format whose type is neither 0 nor 1 is ignored: the target keeps its
// contents. A node of fewer than two elements throws std::out_of_range and
// leaves either target unchanged.
void Unpack(const Quandrel::RPC::RecursiveAttribute& node, TagFormat& format);
void Unpack(const Quandrel::RPC::RecursiveAttribute& node, TagMetrics& metrics);

}  // namespace packet

namespace Quandrel {
namespace RPC {
template <>
struct Codec<packet::TagFormat, void> {
    static RecursiveAttribute pack(const packet::TagFormat& f) { return packet::Pack(f); }
    static void unpack(const RecursiveAttribute& n, packet::TagFormat& f) { packet::Unpack(n, f); }
};
template <>
struct Codec<packet::TagMetrics, void> {
    static RecursiveAttribute pack(const packet::TagMetrics& m) { return packet::Pack(m); }
    static void unpack(const RecursiveAttribute& n, packet::TagMetrics& m) { packet::Unpack(n, m); }
};
}  // namespace RPC
}  // namespace Quandrel
