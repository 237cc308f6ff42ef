/*
 * Converts between hex text and raw bytes for golden-byte tables; for example, "08 02 1A" becomes
 * three bytes and back.
 */
#pragma once
// Hex text <-> bytes for golden-byte tables ("08 02 1A" and back).
#include <cstdio>
#include <string>

namespace golden {

// Any character that is not a hex digit is skipped, so spacing is free. A lone digit left over at
// the end is dropped.
inline std::string Bytes(const std::string& hex) {
    std::string out;
    unsigned v = 0;
    int digits = 0;
    for (char ch : hex) {
        int d = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10 : -1;
        if (d < 0) continue;
        v = v * 16 + static_cast<unsigned>(d);
        if (++digits == 2) {
            out.push_back(static_cast<char>(v));
            v = 0;
            digits = 0;
        }
    }
    return out;
}

inline std::string Hex(const std::string& bytes) {
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        // Digits are upper case with one space between bytes and none leading. `buf` holds a
        // space, two digits and the NUL.
        std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
        out += buf;
    }
    return out;
}

}  // namespace golden
