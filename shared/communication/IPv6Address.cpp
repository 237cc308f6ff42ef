#include "communication/IPv6Address.h"

#include <regex.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Quandrel {
namespace {

#define HEX "([0-9A-Fa-f]{1,4})"
#define DEC "([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])"
#define DOTTED DEC "[.]{1}" DEC "[.]{1}" DEC "[.]{1}" DEC

// The compiled patterns of the IPv6 text forms. One process-wide instance,
// built on the first parse under the function-local static's guarded
// initialisation; afterwards every parse only reads it, from any thread.
class RegexFields {
public:
    enum Field { Full, Compressed, FullDotted, CompressedDotted, GroupSplitter, FieldCount };

    static const RegexFields& Get() {
        static const RegexFields fRegexFields;
        return fRegexFields;
    }

    RegexFields(const RegexFields&) = delete;
    RegexFields& operator=(const RegexFields&) = delete;

    ~RegexFields() {
        for (int i = FieldCount - 1; i >= 0; --i) regfree(&regex_[i]);
    }

    // Matches the whole text; `m[0..n)` receive the captures.
    bool match(Field field, const std::string& text, regmatch_t* m, std::size_t n) const {
        return regexec(&regex_[field], text.c_str(), n, m, 0) == 0;
    }

private:
    RegexFields() {
        static const char* const patterns[FieldCount] = {
            // 1: eight full groups
            "^" HEX "[:]" HEX "[:]" HEX "[:]" HEX "[:]" HEX "[:]" HEX "[:]" HEX "[:]" HEX "$",
            // 2: groups before and after a double colon
            "^(([0-9A-Fa-f]{1,4}:)*)[:]?((:[0-9A-Fa-f]{1,4})*)$",
            // 3: six full groups and a dotted tail
            "^" HEX ":" HEX ":" HEX ":" HEX ":" HEX ":" HEX ":" DOTTED "$",
            // 4: compressed groups and a dotted tail
            "^(([0-9A-Fa-f]{1,4}:)*)[:]?((:[0-9A-Fa-f]{1,4})*):" DOTTED "$",
            // 5: splits a run of colon-separated groups
            "^" HEX "?[:]?" HEX "?[:]?" HEX "?[:]?" HEX "?[:]?" HEX "?[:]?" HEX "?[:]?" HEX "?[:]?" HEX "?$",
        };
        for (int i = 0; i < FieldCount; ++i) {
            if (regcomp(&regex_[i], patterns[i], REG_EXTENDED | REG_ICASE) != 0) {
                while (--i >= 0) regfree(&regex_[i]);
                throw std::logic_error("IPv6Address: cannot compile address pattern");
            }
        }
    }

    regex_t regex_[FieldCount];
};

#undef DOTTED
#undef DEC
#undef HEX

std::string Capture(const std::string& text, const regmatch_t& m) {
    if (m.rm_so < 0) return std::string();
    return text.substr(static_cast<std::size_t>(m.rm_so), static_cast<std::size_t>(m.rm_eo - m.rm_so));
}

std::size_t CountColons(const std::string& s) {
    std::size_t n = 0;
    for (char c : s) n += c == ':';
    return n;
}

void PutGroup(IPv6Address::Bytes& bytes, std::size_t at, const std::string& group) {
    const long v = std::strtol(group.c_str(), nullptr, 16);
    bytes[at] = static_cast<unsigned char>((v >> 8) & 0xff);
    bytes[at + 1] = static_cast<unsigned char>(v & 0xff);
}

void PutDotted(IPv6Address::Bytes& bytes, const std::string& text, const regmatch_t* m) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[12 + i] = static_cast<unsigned char>(std::strtol(Capture(text, m[i]).c_str(), nullptr, 10));
}

// The groups of one side of a double colon, `run` holding them without the
// colon that joins it to the double colon. Refuses a run whose groups the
// splitter does not find one by one.
bool SplitGroups(const std::string& run, std::size_t expected, std::vector<std::string>& groups) {
    groups.clear();
    if (run.empty()) return expected == 0;
    regmatch_t m[9];
    if (!RegexFields::Get().match(RegexFields::GroupSplitter, run, m, 9)) return false;
    for (std::size_t i = 1; i < 9 && m[i].rm_so >= 0; ++i) groups.push_back(Capture(run, m[i]));
    return groups.size() == expected;
}

// Fills the bytes from a compressed form: `before` from byte 0 on, `after`
// ending at byte `end`. `before` ends with the colon of its last group,
// `after` starts with the colon of its first. At most `maxGroups` groups may
// be written in all, so the two sides never meet or pass the end.
bool PutCompressed(IPv6Address::Bytes& bytes, const std::string& before, const std::string& after, std::size_t end,
                   std::size_t maxGroups) {
    const std::size_t nBefore = CountColons(before);
    const std::size_t nAfter = CountColons(after);
    if (nBefore + nAfter > maxGroups) return false;

    std::vector<std::string> head, tail;
    if (!SplitGroups(nBefore ? before.substr(0, before.size() - 1) : std::string(), nBefore, head)) return false;
    if (!SplitGroups(nAfter ? after.substr(1) : std::string(), nAfter, tail)) return false;

    for (std::size_t i = 0; i < head.size(); ++i) PutGroup(bytes, 2 * i, head[i]);
    const std::size_t tailStart = end - 2 * tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i) PutGroup(bytes, tailStart + 2 * i, tail[i]);
    return true;
}

}  // namespace

bool IPv6Address::assign(const std::string& text) {
    if (text.empty()) throw ParseError(text);
    bytes_.fill(0);
    // The patterns see the text up to its first NUL only; an address text
    // never holds one.
    if (text.size() > IPAddress::MaxTextLength || text.find('\0') != std::string::npos) return false;

    const RegexFields& fields = RegexFields::Get();
    regmatch_t m[11];
    Bytes parsed{};

    if (fields.match(RegexFields::CompressedDotted, text, m, 11)) {
        // Six groups precede the dotted tail; "::" stands for at least one.
        if (!PutCompressed(parsed, Capture(text, m[1]), Capture(text, m[3]), 12, 5)) return false;
        PutDotted(parsed, text, &m[5]);
    } else if (fields.match(RegexFields::FullDotted, text, m, 11)) {
        for (std::size_t i = 0; i < 6; ++i) PutGroup(parsed, 2 * i, Capture(text, m[1 + i]));
        PutDotted(parsed, text, &m[7]);
    } else if (fields.match(RegexFields::Compressed, text, m, 11)) {
        if (!PutCompressed(parsed, Capture(text, m[1]), Capture(text, m[3]), 16, 7)) return false;
    } else if (fields.match(RegexFields::Full, text, m, 11)) {
        for (std::size_t i = 0; i < 8; ++i) PutGroup(parsed, 2 * i, Capture(text, m[1 + i]));
    } else {
        // "::" alone matches none of the patterns.
        return text == "::";
    }
    bytes_ = parsed;
    return true;
}

IPv6Address IPv6Address::FromString(const std::string& text) {
    IPv6Address address;
    if (!address.assign(text)) throw ParseError(text);
    return address;
}

bool IPv6Address::IsValidAddress(const std::string& text) {
    IPv6Address scratch;
    return scratch.assign(text);
}

std::string IPv6Address::toString() const {
    std::ostringstream os;
    os << *this;
    return os.str();
}

IPAddress IPv6Address::toIPAddress() const { return IPAddress(true, bytes_); }

std::ostream& operator<<(std::ostream& os, const IPv6Address& address) {
    // Digits are spelled here rather than by the stream, so the text is the
    // same whatever case or fill the caller's stream is set to.
    static const char digits[] = "0123456789abcdef";
    const IPv6Address::Bytes& b = address.bytes();
    char text[8 * 5];
    std::size_t n = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        text[n++] = digits[b[i] >> 4];
        text[n++] = digits[b[i] & 0xf];
        if (i % 2 == 1 && i + 1 < b.size()) text[n++] = ':';
    }
    return os << std::string(text, n) << std::dec;
}

}  // namespace Quandrel
