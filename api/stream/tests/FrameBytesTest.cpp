// The frame contents' text form: what converts, to which bytes, and which
// error each refused text raises (with the text as given in it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/stream/FrameBytes.h"

namespace {

using API::Detail::FrameBytesFromText;
using API::Detail::FrameBytesToText;
using Bytes = std::vector<unsigned char>;

TEST(FrameBytes, AcceptedTextsAndTheirBytes) {
    const struct {
        std::string text;
        Bytes bytes;
        std::string shown;
    } cases[] = {
        {"0001020304050607", {0, 1, 2, 3, 4, 5, 6, 7}, "0001020304050607"},
        {"00 01 02 03", {0, 1, 2, 3}, "00010203"},
        {"00\t01\t\t02", {0, 1, 2}, "000102"},
        {"0x00 0x01 0x02", {0, 1, 2}, "000102"},
        {"0x000x01", {0, 1}, "0001"},
        {"ABCD", {171, 205}, "abcd"},
        {"aB cD", {171, 205}, "abcd"},
        {"", {}, ""},
        {" \t ", {}, ""},
        {"0x", {}, ""},
    };
    for (const auto& c : cases) {
        const Bytes bytes = FrameBytesFromText(c.text);
        EXPECT_EQ(bytes, c.bytes) << "text: '" << c.text << "'";
        EXPECT_EQ(FrameBytesToText(bytes), c.shown) << "text: '" << c.text << "'";
    }
}

// The information quotes the text whole, NUL bytes included.
TEST(FrameBytes, RefusedTextsRaiseTheirConfigurationErrors) {
    using namespace std::string_literals;
    enum Kind { OddLength, NotHex };
    const struct {
        std::string text;
        Kind kind;
    } cases[] = {
        {"000", OddLength},
        {"0", OddLength},
        {"0X00", NotHex},      // only the lower-case prefix is dropped
        {"00\n0", NotHex},     // an even length with the line feed counted
        {"00\n", OddLength},   // the line feed is no blank
        {"0g", NotHex},
        {"00-01", OddLength},
        {"00--01", NotHex},
        {"zz\0secret"s, OddLength},
        {"zz\0secre"s, NotHex},
    };
    for (const auto& c : cases) {
        try {
            FrameBytesFromText(c.text);
            ADD_FAILURE() << "accepted: '" << c.text << "'";
        } catch (const API::PrivateExceptions::InvalidArgumentException& e) {
            EXPECT_EQ(c.kind, OddLength) << "text: '" << c.text << "'";
            EXPECT_EQ(e.getInfo(), "Byte string length is not an even number: " + c.text);
            EXPECT_EQ(e.getMessage(), "Invalid argument: " + e.getInfo());
        } catch (const API::PrivateExceptions::OutOfRange& e) {
            EXPECT_EQ(c.kind, NotHex) << "text: '" << c.text << "'";
            EXPECT_EQ(e.getInfo(), "Byte string contains non-hexadecimal characters: " + c.text);
            EXPECT_EQ(e.getMessage(), "Value outside of allowed range: " + e.getInfo());
        }
    }
}

}  // namespace
