// Text and host helpers, the regular-expression wrapper and the text form of
// the result data type.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "api/core/RegexHelper.h"
#include "api/core/ResultDataType.h"
#include "api/core/Utilities.h"

namespace {

// Wraps the out-parameter interface. The converter allocates with new[] and returns the length,
// and copying into a vector lets the buffer be freed at once.
std::vector<unsigned char> Parse(const std::string& text) {
    unsigned char* bytes = nullptr;
    const std::uint32_t count = API::ConvertStringToByteString(text, &bytes);
    std::vector<unsigned char> result(bytes, bytes + count);
    delete[] bytes;
    return result;
}

}  // namespace

TEST(ConvertStringToByteString, ParsesBlanksPrefixesAndEitherCase) {
    struct Case {
        const char* text;
        std::vector<unsigned char> bytes;
    };
    // Blanks and tabs between pairs are skipped, a 0x prefix is optional on each pair, and a bare
    // 0x yields nothing. For example, "\t0xff\t00 7f" gives 255, 0, 127.
    const Case cases[] = {
        {"0x01 0x02", {1, 2}},
        {"0A0b", {10, 11}},
        {"\t0xff\t00 7f", {255, 0, 127}},
        {"   ", {}},
        {"", {}},
        {"0x", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.bytes) << "text: '" << c.text << "'";
}

// Even for zero bytes the caller gets a buffer to free, and its first two bytes are zero.
TEST(ConvertStringToByteString, EmptyResultStillAllocatesTwoBytes) {
    unsigned char* bytes = nullptr;
    EXPECT_EQ(API::ConvertStringToByteString("  ", &bytes), 0u);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);
    delete[] bytes;
}

// The message quotes the text whole, NUL bytes included (what() reads up to
// the first of them).
TEST(ConvertStringToByteString, RejectsOddLengthAndForeignCharactersWithoutStoring) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        bool oddLength;  // else: non-hexadecimal
    };
    // Length is checked before the characters. "abc" and the nine-byte text with a NUL are
    // reported as odd even though they also hold non-hex bytes. Even texts such as "0X01", "1\n"
    // and "00\0\0" fail on their characters instead. Every byte of the std::string counts, NULs
    // included.
    const Case cases[] = {{"abc", true},       {"0xZZ", false},       {"0X01", false},
                          {"0x0g", false},     {"1\n", false},        {"0x1", true},
                          {"12\n3", false},    {"zz\0secret"s, true}, {"zz\0secre"s, false},
                          {"\0"s, true},       {"00\0\0"s, false}};
    for (const Case& c : cases) {
        unsigned char* bytes = nullptr;
        try {
            API::ConvertStringToByteString(c.text, &bytes);
            ADD_FAILURE() << "no error for '" << c.text << "'";
        } catch (const API::ByteStringError<std::invalid_argument>& e) {
            EXPECT_TRUE(c.oddLength) << c.text;
            // EXPECT_STREQ compares C strings, so both sides are compared only up to the first
            // NUL, while the EXPECT_EQ above covers the whole text.
            EXPECT_EQ(e.Message(), "Byte string length is not an even number: " + c.text);
            EXPECT_STREQ(e.what(), e.Message().c_str());
        } catch (const API::ByteStringError<std::out_of_range>& e) {
            EXPECT_FALSE(c.oddLength) << c.text;
            EXPECT_EQ(e.Message(), "Byte string contains non-hexadecimal characters: " + c.text);
            EXPECT_STREQ(e.what(), e.Message().c_str());
        }
        // After either error nothing has been stored through the out-parameter.
        EXPECT_EQ(bytes, nullptr) << c.text;
    }
}

// Single bytes and buffers with an explicit length use the same format. A length of 0 gives an
// empty string even when data is present.
TEST(ToHexString, WritesTwoLowercaseDigitsPerByte) {
    EXPECT_EQ(API::ToHexString(std::vector<unsigned char>{0, 171, 255}), "00abff");
    EXPECT_EQ(API::ToHexString(static_cast<unsigned char>(10)), "0a");
    EXPECT_EQ(API::ToHexString(static_cast<unsigned char>(255)), "ff");
    EXPECT_EQ(API::ToHexString(std::vector<unsigned char>{}), "");
    const unsigned char raw[] = {1, 2, 3};
    EXPECT_EQ(API::ToHexString(raw, 0), "");
    EXPECT_EQ(API::ToHexString(raw, 2), "0102");
}

TEST(ToHexString, RoundTripsThroughTheParser) {
    std::vector<unsigned char> all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<unsigned char>(b));
    // All 256 byte values go out as 512 lowercase digits and parse back to the same vector, which
    // exercises the letters a to f in the parser.
    EXPECT_EQ(Parse(API::ToHexString(all)), all);
}

TEST(SearchAndReplace, NeverRescansInsertedText) {
    struct Case {
        std::string text, search, replacement, expected;
    };
    // Each match is replaced and the scan resumes after the inserted text, so "aaa" with "a"
    // replaced by "aa" gives six a's instead of looping forever. An empty search string leaves the
    // text unchanged.
    const Case cases[] = {
        {"%s %s", "%s", "<%s>", "<%s> <%s>"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"Value: %s", ": %s", "", "Value"},
        {"abcabc", "abc", "", ""},
        {"no match", "xyz", "1", "no match"},
        {"text", "", "x", "text"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        API::SearchAndReplace(text, c.search, c.replacement);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.search;
    }
}

TEST(StringToLower, ChangesOnlyAsciiCapitals) {
    EXPECT_EQ(API::StringToLower("MiXeD 123 _Z@["), "mixed 123 _z@[");
    // Bytes above 127 pass through unchanged, and '@' and '[', the neighbours of 'A' and 'Z' in
    // ASCII, stay as they are.
    const std::string high("\xC3\x84\xD6", 3);
    EXPECT_EQ(API::StringToLower(high), high);
}

TEST(IsSpace, AcceptsOnlyBlankAndTab) {
    // Every char value from -128 to 127 is tried, so newline, carriage return and the other
    // whitespace characters are shown to be rejected.
    for (int c = -128; c < 128; ++c)
        EXPECT_EQ(API::IsSpace(static_cast<char>(c)), c == ' ' || c == '\t') << c;
}

TEST(Demangle, NamesTypesAndPassesOtherTextThrough) {
    EXPECT_EQ(API::Demangle(typeid(API::ResultDataType).name()), "API::ResultDataType");
    EXPECT_EQ(API::Demangle(typeid(std::vector<int>*).name()), "std::vector<int, std::allocator<int> >*");
    EXPECT_EQ(API::Demangle("not a mangled name"), "not a mangled name");
    // A null name throws logic_error, while text that is not a mangled name comes back as given.
    EXPECT_THROW(API::Demangle(nullptr), std::logic_error);
}

TEST(IdentifyUser, JoinsUserAndHost) {
    const std::string user = API::GetCurrentUserName();
    const std::string host = API::GetHostName();
    EXPECT_FALSE(user.empty());
    EXPECT_FALSE(host.empty());
    EXPECT_EQ(API::IdentifyUser(), user + "@" + host);
}

// Without a login name and with an effective user that has no password entry,
// the identity falls back to "<UNKNOWN_USER>" and says why on standard error.
TEST(IdentifyUser, UnknownUserFallsBack) {
    // Only root can switch its effective user to one without a password entry.
    if (::geteuid() != 0) GTEST_SKIP() << "needs to switch to an unknown user";
    char login[128];
    // A login name takes precedence, so the fallback could not be reached.
    if (::getlogin_r(login, sizeof login) == 0) GTEST_SKIP() << "this process has a login name";
    // The first uid from 54321 upward that has no password entry is chosen.
    uid_t unknown = 54321;
    while (::getpwuid(unknown) != nullptr) ++unknown;

    int out[2], err[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(err), 0);
    // What this process has buffered for its own output must not reach the
    // child's (gtest's banner, unflushed while stdout is a file or a pipe).
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    // The child writes the identity and the host name on two lines. It exits with 2 if the user
    // switch fails, which the parent's status check reports.
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (::seteuid(unknown) != 0) ::_exit(2);
        const std::string identity = API::IdentifyUser() + "\n" + API::GetHostName();
        std::fwrite(identity.data(), 1, identity.size(), stdout);
        std::fflush(stdout);
        std::cerr.flush();
        ::_exit(0);  // no exit handlers under the foreign user
    }
    ::close(out[1]);
    ::close(err[1]);
    // Reads until end of file. The parent closes both write ends first, otherwise read would never
    // reach end of file.
    auto drain = [](int fd) {
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        ::close(fd);
        return text;
    };
    const std::string identity = drain(out[0]);
    const std::string errors = drain(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The child's own host line is used, so the check does not depend on a host lookup in the
    // parent.
    const std::string host = identity.substr(identity.find('\n') + 1);
    EXPECT_EQ(identity.substr(0, identity.find('\n')), "<UNKNOWN_USER>@" + host);
    // rfind starting at position 0 checks that the error text begins with the prefix.
    EXPECT_EQ(errors.rfind("Could not get the username: ", 0), 0u) << errors;
    EXPECT_EQ(errors.back(), '\n');
}

TEST(RegexHelper, TimePatternSplitsNumberAndUnit) {
    RegexHelper time("^([0-9]+)(ns|ms|us|s|m|h|d|y)$", 3);
    // The whole match comes first, then the groups. A limit of 2 keeps only the match and the
    // first group, while 16 stops after the three that exist.
    EXPECT_EQ(time.getMatches("250ms", 16), (std::vector<std::string>{"250ms", "250", "ms"}));
    // "MS" matches, so the pattern is compiled without case distinction.
    EXPECT_EQ(time.getMatches("250MS", 16), (std::vector<std::string>{"250MS", "250", "MS"}));
    EXPECT_EQ(time.getMatches("250ms", 2), (std::vector<std::string>{"250ms", "250"}));
    EXPECT_TRUE(time.getMatches("ms", 16).empty());
    EXPECT_TRUE(time.matches("3h"));
    // The pattern is anchored, so the blank in "3 h" makes it fail.
    EXPECT_FALSE(time.matches("3 h"));
}

TEST(RegexHelper, StopsAtTheFirstGroupThatTookNoPart) {
    RegexHelper optional("^(a)(b)?(c)$", 1);
    // With the optional b absent the list ends before it, dropping the later c. With b present all
    // four entries come back.
    EXPECT_EQ(optional.getMatches("ac", 4), (std::vector<std::string>{"ac", "a"}));
    EXPECT_EQ(optional.getMatches("abc", 4), (std::vector<std::string>{"abc", "a", "b", "c"}));
}

TEST(RegexHelper, RejectsAPatternThatDoesNotCompile) {
    try {
        RegexHelper broken("([0-9]", 3);
        FAIL() << "compiled";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to compile the regular expression.");
    }
}

TEST(ResultDataType, PrintsNamesAndUnknownValues) {
    // Values other than 0 and 1 print as the type name with the number in parentheses, without
    // throwing.
    const std::pair<int, const char*> cases[] = {{0, "Cumulative"}, {1, "Interval"}, {2, "ResultDataType(2)"},
                                                 {-1, "ResultDataType(-1)"}};
    for (const auto& c : cases) {
        std::ostringstream os;
        os << static_cast<API::ResultDataType>(c.first);
        EXPECT_EQ(os.str(), c.second);
    }
}
