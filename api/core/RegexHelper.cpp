/*
 * Wraps a single POSIX regex_t that is allocated and compiled in the constructor and freed and
 * deleted in the destructor. matches and getMatches run regexec on that compiled pattern, and
 * getMatches also copies the matched substrings out of the text.
 */
#include "api/core/RegexHelper.h"

#include <cstring>
#include <stdexcept>

RegexHelper::RegexHelper(const std::string& pattern, int flags) : regex_(new regex_t) {
    std::memset(regex_, 0, sizeof(regex_t));
    if (::regcomp(regex_, pattern.c_str(), flags) != 0) {
        // The destructor never runs when a constructor throws, so the record has to be deleted
        // here.
        delete regex_;
        throw std::runtime_error("Failed to compile the regular expression.");
    }
}

RegexHelper::~RegexHelper() {
    ::regfree(regex_);
    delete regex_;
}

bool RegexHelper::matches(const std::string& text) const {
    return ::regexec(regex_, text.c_str(), 0, nullptr, 0) != REG_NOMATCH;
}

std::vector<std::string> RegexHelper::getMatches(const std::string& text, std::uint32_t count) const {
    std::vector<regmatch_t> slots(count);
    std::memset(slots.data(), 0, slots.size() * sizeof(regmatch_t));
    std::vector<std::string> parts;
    if (::regexec(regex_, text.c_str(), count, slots.data(), 0) == REG_NOMATCH) return parts;
    for (const regmatch_t& slot : slots) {
        // regexec sets unused slots to -1. For example, "(a)(b)?" on "a" with count 3 gives
        // {"a","a"}. With count 0 there are no slots, so the result is empty even on a match.
        if (slot.rm_eo == -1) break;
        parts.push_back(text.substr(static_cast<std::size_t>(slot.rm_so),
                                    static_cast<std::size_t>(slot.rm_eo - slot.rm_so)));
    }
    return parts;
}
