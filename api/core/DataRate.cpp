/*
 * Derives rates from a stored size and duration. The getters divide bytes, or eight times as many
 * bits, by seconds and scale the result down for decimal units. toString instead picks a binary
 * unit for bytes per second.
 */
#include "api/core/DataRate.h"

#include <ostream>

#include "api/detail/Fixed.h"

namespace API {

DataRate::DataRate(const DataSize& size, const Duration& duration) : fSize(size), fDuration(duration) {}

double DataRate::ByteRateGet() const {
    const double bytes = static_cast<double>(fSize.BytesGet());
    const double seconds = fDuration.SecondsGet();
    // Exactly zero seconds would divide by zero, so the raw count is answered: 2048 bytes over 0 s
    // give 2048.
    return seconds == 0.0 ? bytes : bytes / seconds;
}

double DataRate::BitRateGet() const {
    const double bits = 8.0 * static_cast<double>(fSize.BytesGet());
    const double seconds = fDuration.SecondsGet();
    return seconds == 0.0 ? bits : bits / seconds;
}

// Decimal, not binary: 1500000 bits per second read as 1500 Kbps and 1.5 Mbps.
double DataRate::KbpsGet() const { return BitRateGet() / 1000.0; }
double DataRate::MbpsGet() const { return BitRateGet() / 1000000.0; }
double DataRate::GbpsGet() const { return BitRateGet() / 1000000000.0; }
double DataRate::bitrate() const { return BitRateGet(); }
double DataRate::byterate() const { return ByteRateGet(); }

std::string DataRate::toString() const {
    const double seconds = fDuration.SecondsGet();
    // Negative durations are rejected here too, while the getters special-case only exactly zero.
    if (seconds <= 0.0) return "(unknown)";
    const double rate = static_cast<double>(fSize.BytesGet()) / seconds;
    // Thresholds are in bytes per second: 1572864 bytes over one second fail the GiB test and
    // print "1.50 MiB/s".
    if (rate >= 1073741824.0) return Detail::Fixed2(rate / 1073741824.0) + " GiB/s";
    if (rate >= 1048576.0) return Detail::Fixed2(rate / 1048576.0) + " MiB/s";
    if (rate >= 1024.0) return Detail::Fixed2(rate / 1024.0) + " KiB/s";
    return Detail::Fixed2(rate) + " B/s";
}

std::ostream& operator<<(std::ostream& os, const DataRate& rate) { return os << rate.toString(); }

}  // namespace API
