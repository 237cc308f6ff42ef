#pragma once
// A table test of an API enumeration's two text converters: every row both
// ways and in any case, values outside the enumeration refused with
// InvalidEnumException, texts naming no value refused with
// ParseEnumException. Each failure names the row or text it is about.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"

namespace TestEnums {

inline std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
inline std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// One enumeration under test: its rows, its converters and its error texts.
template <class E>
struct EnumUnderTest {
    std::vector<std::pair<int, std::string>> rows;  // value and text, in value order
    std::function<std::string(E)> convert;
    std::function<E(const std::string&)> parse;
    std::string qualifiedName;  // in InvalidEnumException's information
    std::string parsePrefix;    // in ParseEnumException's information
    std::vector<std::string> refused;

    void CheckAll() const {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.second);
            const E value = static_cast<E>(row.first);
            EXPECT_EQ(convert(value), row.second);
            EXPECT_EQ(parse(row.second), value);
            EXPECT_EQ(parse(Lower(row.second)), value);
            EXPECT_EQ(parse(Upper(row.second)), value);
            EXPECT_EQ(parse(convert(value)), value);
        }
        for (int outside : {static_cast<int>(rows.size()), -1, 100}) {
            try {
                convert(static_cast<E>(outside));
                ADD_FAILURE() << qualifiedName << " converted " << outside;
            } catch (const API::InvalidEnumException<E>& e) {
                EXPECT_EQ(e.GetServer(), "localhost");
                EXPECT_EQ(e.GetCode(), "InvalidEnumException");
                EXPECT_EQ(e.GetAdditionalInfo(), qualifiedName + ": " + std::to_string(outside));
            }
        }
        for (const std::string& text : refused) {
            try {
                parse(text);
                ADD_FAILURE() << parsePrefix << " parsed \"" << text << '"';
            } catch (const API::PrivateExceptions::ParseEnumException& e) {
                EXPECT_EQ(e.getInfo(), parsePrefix + text);
                EXPECT_EQ(e.getPublicName(), "ConfigError");
                EXPECT_EQ(e.GetCode(), "ParseEnumException");
                EXPECT_EQ(e.GetServer(), "localhost");
            }
        }
    }
};

}  // namespace TestEnums
