#pragma once
// A size in bytes, as results and settings hand it to scripts. Plain data:
// copied freely, owned by whoever made it (Python included). Negative sizes
// are representable and print as plain bytes.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace API {

class DataSize {
public:
    explicit DataSize(int64_t bytes);

    int64_t BytesGet() const;
    double KibiBytesGet() const;
    double MebiBytesGet() const;
    double GibiBytesGet() const;

    // "1.50 KiB": binary multiples with two decimals from 1024 bytes up,
    // otherwise "<n> B".
    std::string toString() const;

private:
    int64_t fBytes;
};

bool operator<(const DataSize& a, const DataSize& b);
bool operator==(const DataSize& a, const DataSize& b);
std::ostream& operator<<(std::ostream& os, const DataSize& size);

}  // namespace API
