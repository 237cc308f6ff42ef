/*
 * Maps each PPPoEStatus to its text through a table that Detail::EnumToText searches, and streams
 * that text. Values without a row raise from EnumToText, as the tests check.
 */
#include "api/pppoe/PPPoEStatus.h"

#include <ostream>

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<PPPoEStatus> kPPPoEStatusTexts[] = {
    {PPPoEStatus::Initial, "Initial"},       {PPPoEStatus::Discovering, "Discovering"},
    {PPPoEStatus::Requesting, "Requesting"}, {PPPoEStatus::SessionActive, "SessionActive"},
    {PPPoEStatus::Terminated, "Terminated"},
};
}  // namespace

std::string ConvertPPPoEStatusToString(PPPoEStatus status) { return Detail::EnumToText(kPPPoEStatusTexts, status); }

std::ostream& operator<<(std::ostream& os, PPPoEStatus status) { return os << ConvertPPPoEStatusToString(status); }

}  // namespace API
