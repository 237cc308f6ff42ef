// The capture-file writer: bytes of headers and records written out here by
// hand, and the errors of the checked file underneath.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/detail/PCAPWriter.h"

using API::Detail::PCAPPrecision;
using API::Detail::PCAPWriter;

namespace {
namespace pcap_test {

using Bytes = std::vector<unsigned char>;

// A fresh path in the test's own temporary directory.
class TempDir {
public:
    // Each test gets its own directory from mkdtemp, so files written in one test never collide
    // with another's.
    TempDir() {
        char pattern[] = "/tmp/lw-pcap-XXXXXX";
        fDir = mkdtemp(pattern);
    }
    // Removes the directory and everything written into it when the test ends.
    ~TempDir() { std::system(("rm -rf '" + fDir + "'").c_str()); }
    std::string path(const std::string& name) const { return fDir + "/" + name; }

private:
    std::string fDir;
};

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const Bytes kMicroHeader = {0xd4, 0xc3, 0xb2, 0xa1, 0x02, 0x00, 0x04, 0x00, 0, 0, 0, 0, 0, 0, 0, 0,
                            0xff, 0xff, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};

// A nanosecond file's header differs from the microsecond one only in its first two bytes;
// everything else is shared.
Bytes Header(PCAPPrecision precision) {
    Bytes header = kMicroHeader;
    if (precision == PCAPPrecision::Nanoseconds) header[0] = 0x4d, header[1] = 0x3c;
    return header;
}

// Little-endian: least significant byte first, e.g. 60 becomes 3c 00 00 00.
Bytes U32(std::uint32_t v) {
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

// One record header: four 32-bit fields in this order, each little-endian, sixteen bytes in all.
Bytes Record(std::uint32_t seconds, std::uint32_t sub, std::uint32_t captured, std::uint32_t original) {
    Bytes out;
    for (std::uint32_t v : {seconds, sub, captured, original}) {
        const Bytes b = U32(v);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

}  // namespace pcap_test
}  // namespace

TEST(PcapWriter, EmptyFileIsTheGlobalHeaderOfItsPrecision) {
    pcap_test::TempDir dir;
    for (PCAPPrecision precision : {PCAPPrecision::Microseconds, PCAPPrecision::Nanoseconds}) {
        // The same name for both precisions: the second writer replaces the first file, so each
        // check sees only its own header.
        const std::string path = dir.path("empty.pcap");
        PCAPWriter writer(path, precision);
        writer.Close();
        EXPECT_EQ(pcap_test::ReadAll(path), pcap_test::Header(precision));
    }
}

TEST(PcapWriter, WorkedExampleRecordHeader) {
    pcap_test::TempDir dir;
    const std::string path = dir.path("one.pcap");
    const pcap_test::Bytes frame(60, 0xab);
    {
        PCAPWriter writer(path, PCAPPrecision::Microseconds);
        // Timestamps are nanoseconds: 1500000000123456789 gives 1500000000 seconds and, in
        // microseconds, 123456, the last 789 ns being dropped.
        writer.write(1500000000123456789LL, frame.data(), 60);
        writer.Close();
    }
    pcap_test::Bytes expected = pcap_test::kMicroHeader;
    const pcap_test::Bytes record = {0x00, 0x2f, 0x68, 0x59, 0x40, 0xe2, 0x01, 0x00,
                                     0x3c, 0x00, 0x00, 0x00, 0x3c, 0x00, 0x00, 0x00};
    expected.insert(expected.end(), record.begin(), record.end());
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(pcap_test::ReadAll(path), expected);
}

TEST(PcapWriter, RecordsByLengthAndPrecision) {
    struct Case {
        unsigned int length;
        long long timestamp;
        PCAPPrecision precision;
        std::uint32_t sub;       // expected sub-second field
        std::uint32_t captured;  // expected captured length
    };
    // Sub-second values truncate: 3000000999 ns is 0 microseconds but 999 ns stays in nanoseconds
    // as 1999 does; 3123456789 ns is 123456 microseconds. Frames up to 128000 bytes are kept
    // whole, while a 200000-byte frame keeps only its first 128000 and still records 200000 as its
    // original length.
    const Case cases[] = {
        {0, 2000000000LL, PCAPPrecision::Microseconds, 0, 0},
        {0, 2000000000LL, PCAPPrecision::Nanoseconds, 0, 0},
        {70000, 3000000999LL, PCAPPrecision::Microseconds, 0, 70000},  // above the announced 65535, whole
        {128000, 3000001999LL, PCAPPrecision::Nanoseconds, 1999, 128000},
        {200000, 3123456789LL, PCAPPrecision::Microseconds, 123456, 128000},  // cut
    };
    pcap_test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string path = dir.path("frames.pcap");
        pcap_test::Bytes frame(c.length);
        // A varying byte pattern, so taking the wrong bytes or the wrong number of them changes
        // the file.
        for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<unsigned char>(i * 7);
        const pcap_test::Bytes trailer = {1, 2, 3};
        {
            PCAPWriter writer(path, c.precision);
            writer.write(c.timestamp, frame.data(), c.length);
            writer.write(0, trailer.data(), 3);  // starts right after the cut
            writer.Close();
        }
        pcap_test::Bytes expected = pcap_test::Header(c.precision);
        const pcap_test::Bytes head =
            pcap_test::Record(static_cast<std::uint32_t>(c.timestamp / 1000000000LL), c.sub, c.captured, c.length);
        expected.insert(expected.end(), head.begin(), head.end());
        expected.insert(expected.end(), frame.begin(), frame.begin() + c.captured);
        // The trailer written at time 0 expects zero seconds, zero sub-second and 3 for both
        // lengths.
        const pcap_test::Bytes tail = pcap_test::Record(0, 0, 3, 3);
        expected.insert(expected.end(), tail.begin(), tail.end());
        expected.insert(expected.end(), trailer.begin(), trailer.end());
        EXPECT_EQ(pcap_test::ReadAll(path), expected);
    }
}

// Opening truncates: of the 1000 old bytes nothing survives, only the 24-byte header.
TEST(PcapWriter, ReplacesALongerFile) {
    pcap_test::TempDir dir;
    const std::string path = dir.path("old.pcap");
    std::ofstream(path) << std::string(1000, 'x');
    PCAPWriter(path, PCAPPrecision::Microseconds).Close();
    EXPECT_EQ(pcap_test::ReadAll(path).size(), 24u);
}

// A missing directory raises InvalidArgumentException and an embedded NUL raises
// std::invalid_argument, both from the constructor. For /dev/full the writes may be buffered, so
// the TechnicalError may come from any write or only from Close; the whole block is checked as
// one.
TEST(PcapWriter, BadPathsAndFailedWritesRaise) {
    pcap_test::TempDir dir;
    EXPECT_THROW(PCAPWriter(dir.path("missing/x.pcap"), PCAPPrecision::Microseconds),
                 API::PrivateExceptions::InvalidArgumentException);
    EXPECT_THROW(PCAPWriter(dir.path(std::string("a\0b", 3)), PCAPPrecision::Microseconds), std::invalid_argument);
    PCAPWriter full("/dev/full", PCAPPrecision::Microseconds);
    const pcap_test::Bytes frame(1000, 0);
    EXPECT_THROW(
        {
            for (int i = 0; i < 100; ++i) full.write(0, frame.data(), 1000);
            full.Close();
        },
        API::TechnicalError);
}
