#pragma once
// Writing bytes to a local file for a script (saved HTTP captures, capture
// files): the file is created or truncated and holds exactly the bytes
// afterwards, or the caller hears why not. Nothing fails silently.
//
// Threads: any.
#include <cstddef>
#include <cstdio>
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

// The same file, written piece by piece (capture files): opened, created or
// truncated, by the constructor with the errors above; a failed write or
// close raises TechnicalError "Could not write <path>: <system error>".
// Close reports what the last bytes met; a writer destroyed unclosed closes
// silently (the caller is leaving by an error already). Files are opened
// close-on-exec, and a process forked while a writer is open lets go of its
// file (rpc/Descriptors.h).
class LocalFileWriter {
public:
    explicit LocalFileWriter(const std::string& path);
    ~LocalFileWriter();
    LocalFileWriter(const LocalFileWriter&) = delete;
    LocalFileWriter& operator=(const LocalFileWriter&) = delete;

    void Write(const void* bytes, std::size_t count);
    // Hands what is buffered to the system; a failure raises as Write's.
    void Flush();
    void Close();

private:
    std::string fPath;
    std::FILE* fFile;
};

}  // namespace Detail
}  // namespace API
