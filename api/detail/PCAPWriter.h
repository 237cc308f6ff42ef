#pragma once
// Capture files in the classic pcap format (little-endian, Ethernet), with
// microsecond or nanosecond time stamps.
//
// A writer lives for one save: made on the path (which creates or truncates
// the file and writes the 24-byte global header), given the frames in file
// order, then closed. The header announces a snapshot length of 65535 while
// records are cut at 128000 bytes only: a larger frame keeps its whole
// length as the original length.
//
// Errors are the checked local-file writer's (LocalFile.h): a NUL in the
// path, a file that cannot be opened, a failed write or close raise; Close
// reports the last of them, so a caller that closed has a complete file.
//
// Threads: one writer, one thread.
#include <cstdint>
#include <string>

#include "api/detail/LocalFile.h"

namespace API {
namespace Detail {

enum class PCAPPrecision { Microseconds = 0, Nanoseconds = 1 };

class PCAPWriter {
public:
    static constexpr std::uint32_t kMaximumCapturedLength = 128000;
    static constexpr std::uint32_t kAnnouncedSnapshotLength = 65535;

    PCAPWriter(const std::string& path, PCAPPrecision precision);
    PCAPWriter(const PCAPWriter&) = delete;
    PCAPWriter& operator=(const PCAPWriter&) = delete;

    // One record: `timestamp` in ns (seconds and the sub-second part by
    // truncating division, each kept to its low 32 bits), then the first
    // min(length, 128000) bytes.
    void write(long long timestamp, const unsigned char* bytes, unsigned int length);
    void Close();

private:
    const PCAPPrecision fPrecision;
    LocalFileWriter fFile;
};

}  // namespace Detail
}  // namespace API
