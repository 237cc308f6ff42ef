#pragma once
// One compiled POSIX regular expression (regcomp/regexec).
//
// Matching only reads the compiled pattern, so one helper may be shared by
// several threads once it is built. Not copyable: it owns the compiled record.
#include <regex.h>

#include <cstdint>
#include <string>
#include <vector>

class RegexHelper {
public:
    // Extended syntax, letters matched in either case: what the address and
    // time patterns use.
    static constexpr int kExtendedIgnoringCase = REG_EXTENDED | REG_ICASE;

    // `flags` go to regcomp unchanged (REG_EXTENDED | REG_ICASE is 3).
    // Raises std::runtime_error "Failed to compile the regular expression.".
    RegexHelper(const std::string& pattern, int flags);
    ~RegexHelper();
    RegexHelper(const RegexHelper&) = delete;
    RegexHelper& operator=(const RegexHelper&) = delete;

    // False only when regexec reports no match.
    bool matches(const std::string& text) const;

    // The whole match, then the groups in order, at most `count` texts,
    // stopping at the first group that took no part; empty without a match.
    std::vector<std::string> getMatches(const std::string& text, std::uint32_t count) const;

private:
    regex_t* regex_;
};
