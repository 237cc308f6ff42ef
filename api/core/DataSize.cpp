/*
 * Holds a signed byte count and formats it. The getters divide by powers of 1024, and toString
 * picks the largest unit the count reaches. Ordering and equality compare the byte count alone.
 */
#include "api/core/DataSize.h"

#include <ostream>

#include "api/detail/Fixed.h"

namespace API {

namespace {
// Binary units: 1024, 1048576 and 1073741824 bytes.
const int64_t kKibi = int64_t{1} << 10;
const int64_t kMebi = int64_t{1} << 20;
const int64_t kGibi = int64_t{1} << 30;
}  // namespace

DataSize::DataSize(int64_t bytes) : fBytes(bytes) {}

int64_t DataSize::BytesGet() const { return fBytes; }
double DataSize::KibiBytesGet() const { return static_cast<double>(fBytes) / kKibi; }
double DataSize::MebiBytesGet() const { return static_cast<double>(fBytes) / kMebi; }
double DataSize::GibiBytesGet() const { return static_cast<double>(fBytes) / kGibi; }

std::string DataSize::toString() const {
    // 1536 bytes fall through to the KiB branch and print "1.50 KiB"; a negative count fails every
    // test and prints as bytes.
    if (fBytes >= kGibi) return Detail::Fixed2(GibiBytesGet()) + " GiB";
    if (fBytes >= kMebi) return Detail::Fixed2(MebiBytesGet()) + " MiB";
    if (fBytes >= kKibi) return Detail::Fixed2(KibiBytesGet()) + " KiB";
    // Plain bytes stay an integer without decimals, unlike the other units.
    return std::to_string(fBytes) + " B";
}

bool operator<(const DataSize& a, const DataSize& b) { return a.BytesGet() < b.BytesGet(); }
bool operator==(const DataSize& a, const DataSize& b) { return a.BytesGet() == b.BytesGet(); }
std::ostream& operator<<(std::ostream& os, const DataSize& size) { return os << size.toString(); }

}  // namespace API
