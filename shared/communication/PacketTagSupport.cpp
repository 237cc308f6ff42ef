/*
 * Converts tag formats and metrics to and from two-element RPC lists, with tag types checked both
 * when packing and when unpacking.
 */
#include "communication/PacketTagSupport.h"

#include <stdexcept>
#include <tuple>

namespace packet {

using Quandrel::RPC::RecursiveAttribute;

RecursiveAttribute Pack(TagFormat format) {
    // The unsigned cast turns a negative type into a large value, so one comparison rejects
    // everything outside 0 and 1.
    if (static_cast<unsigned>(format.type) > 1u) throw std::logic_error("Invalid tag format");
    return Quandrel::RPC::Pack(std::make_tuple(format.type, format.format));
}

RecursiveAttribute Pack(TagMetrics metrics) {
    return Quandrel::RPC::Pack(std::make_tuple(metrics.length, metrics.alignment));
}

void Unpack(const RecursiveAttribute& node, TagFormat& format) {
    // Reading into a temporary first leaves the target unchanged if Unpack throws or the type is
    // unknown.
    std::tuple<TagType, int> read(TimeStamp, 0);
    Quandrel::RPC::Unpack(node, read);
    const TagType type = std::get<0>(read);
    if (type != TimeStamp && type != SequenceNumber) return;
    format.type = type;
    format.format = std::get<1>(read);
}

void Unpack(const RecursiveAttribute& node, TagMetrics& metrics) {
    std::tuple<int, int> read(0, 0);
    Quandrel::RPC::Unpack(node, read);
    metrics.length = std::get<0>(read);
    metrics.alignment = std::get<1>(read);
}

}  // namespace packet
