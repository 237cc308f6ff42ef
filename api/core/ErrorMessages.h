#pragma once
// The table from error code to message format, and the rule that merges an
// error's additional information into its format. Every API::Exception
// computes its message here, and the description printer uses it for a
// failing attribute.
//
// The table is built once, on the first lookup from any thread, and only read
// afterwards, so lookups take no lock.
#include <map>
#include <string>

namespace API {

// The part of a format that is dropped when there is no information.
extern const char OptionalArg[];  // ": %s"

// The whole table, ordered by key.
const std::map<std::string, std::string>& GetAllErrorMessages();

// The format stored under `key`, or `key` itself when the table has none.
std::string GetErrorMessage(const std::string& key);

// The message for `key` with `info` merged in: without information every
// ": %s" is dropped and any other "%s" reads "(null)"; with information it
// replaces "%s", or is appended after ". Info: " to a format without one.
std::string GetErrorMessage(const std::string& key, const std::string& info);

// Whether the format has a "%s" to take the information.
bool ErrorMessageHasArgument(const std::string& format);

}  // namespace API
