#pragma once
// Writing bytes to a local file for a script (saved HTTP captures, capture
// files): the file is created or truncated and holds exactly the bytes
// afterwards, or the caller hears why not. Nothing fails silently.
//
// Threads: any.
#include <string>

namespace API {
namespace Detail {

// Writes `bytes` to `path`, replacing its contents.
//   a path holding a NUL byte: std::invalid_argument, before anything is
//     opened (the system would cut the name there);
//   a file that cannot be opened: PrivateExceptions::InvalidArgumentException
//     "Could not open <path>: <system error>";
//   a failed write or close: TechnicalError "Could not write <path>: <system
//     error>" (the file may then hold part of the bytes).
void WriteLocalFile(const std::string& path, const std::string& bytes);

}  // namespace Detail
}  // namespace API
