/*
 * Writes classic pcap files: the constructor writes the 24-byte global header, each write appends
 * a 16-byte record header and its bytes, and Close ends the file. The precision fixed at
 * construction picks the header's magic number and how write scales the sub-second part.
 */
#include "api/detail/PCAPWriter.h"

#include <algorithm>

namespace API {
namespace Detail {

namespace {

// Stores the value least significant byte first, so the file is little-endian.
void PutU32(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

void PutU16(unsigned char* at, std::uint16_t value) {
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

}  // namespace

PCAPWriter::PCAPWriter(const std::string& path, PCAPPrecision precision) : fPrecision(precision), fFile(path) {
    unsigned char header[24] = {};
    PutU32(header, precision == PCAPPrecision::Nanoseconds ? 0xa1b23c4du : 0xa1b2c3d4u);
    PutU16(header + 4, 2);
    PutU16(header + 6, 4);
    // time-zone correction and accuracy stay 0
    PutU32(header + 16, kAnnouncedSnapshotLength);
    PutU32(header + 20, 1);  // Ethernet
    fFile.Write(header, sizeof header);
}

void PCAPWriter::write(long long timestamp, const unsigned char* bytes, unsigned int length) {
    const long long seconds = timestamp / 1000000000LL;
    const long long fraction = timestamp % 1000000000LL;
    // Example: 1500000123456 ns gives 1500 s and 123456 ns, which is stored as 123 at microsecond
    // precision.
    const long long subSecond = fPrecision == PCAPPrecision::Nanoseconds ? fraction : fraction / 1000;
    // Only the first 128000 bytes are written, but the original-length field still gets the full
    // length.
    const std::uint32_t captured = std::min<std::uint32_t>(length, kMaximumCapturedLength);
    unsigned char record[16];
    PutU32(record, static_cast<std::uint32_t>(seconds));
    PutU32(record + 4, static_cast<std::uint32_t>(subSecond));
    PutU32(record + 8, captured);
    PutU32(record + 12, length);
    fFile.Write(record, sizeof record);
    fFile.Write(bytes, captured);
}

void PCAPWriter::Close() { fFile.Close(); }

}  // namespace Detail
}  // namespace API
