/*
 * Writes files for scripts through C stdio, opened close-on-exec, and turns each failed open,
 * write, flush or close into an exception that names the path and the system error. WriteLocalFile
 * opens, writes and closes in a single call. LocalFileWriter keeps the FILE open across Write and
 * Flush calls. It hands the descriptor to ForkedChild::LetGo when the file opens, and closes it
 * through ForkedChild::Close.
 */
#include "api/detail/LocalFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "api/core/PrivateExceptions.h"
#include "rpc/Descriptors.h"

namespace API {
namespace Detail {

namespace {
// Created or truncated, binary, close-on-exec ("e"): a program the script
// starts holds none of the files being written.
constexpr const char* kWriteMode = "wbe";

[[noreturn]] void WriteFailed(const std::string& path, int error) {
    // An error of 0, meaning a failure that set no errno, is reported as EIO so the message always
    // names a cause.
    throw TechnicalError("Could not write " + path + ": " + std::strerror(error != 0 ? error : EIO));
}

std::FILE* OpenForWriting(const std::string& path) {
    if (path.find('\0') != std::string::npos) throw std::invalid_argument("file name with an embedded NUL byte");
    std::FILE* file = std::fopen(path.c_str(), kWriteMode);
    if (file == nullptr)
        throw PrivateExceptions::InvalidArgumentException("Could not open " + path + ": " + std::strerror(errno));
    return file;
}

}  // namespace

void WriteLocalFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = OpenForWriting(path);
    const std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    // errno is read straight after fwrite, before fclose can overwrite it; a short write that left
    // errno at 0 counts as EIO.
    const int writeError = written == bytes.size() ? 0 : (errno != 0 ? errno : EIO);
    errno = 0;
    // The file is closed even after a failed write, so the FILE is not kept open; when both steps
    // fail, the message gives the write's error.
    const bool closed = std::fclose(file) == 0;
    const int closeError = closed ? 0 : (errno != 0 ? errno : EIO);
    if (writeError != 0 || closeError != 0) WriteFailed(path, writeError != 0 ? writeError : closeError);
}

// A writer's file may stay open for long (a packet dump's): a forked child
// lets go of it (rpc/Descriptors.h) until the writer closes it.
LocalFileWriter::LocalFileWriter(const std::string& path) : fPath(path), fFile(OpenForWriting(path)) {
    Quandrel::RPC::ForkedChild::LetGo(fileno(fFile));
}

LocalFileWriter::~LocalFileWriter() {
    if (fFile == nullptr) return;
    std::FILE* file = fFile;
    Quandrel::RPC::ForkedChild::Close(fileno(file), [file] { std::fclose(file); });
}

void LocalFileWriter::Write(const void* bytes, std::size_t count) {
    if (fFile == nullptr) WriteFailed(fPath, EBADF);
    // A zero count returns before fwrite, so an empty write never reaches the stream.
    if (count == 0) return;
    errno = 0;
    if (std::fwrite(bytes, 1, count, fFile) != count) WriteFailed(fPath, errno);
}

void LocalFileWriter::Flush() {
    if (fFile == nullptr) WriteFailed(fPath, EBADF);
    errno = 0;
    if (std::fflush(fFile) != 0) WriteFailed(fPath, errno);
}

void LocalFileWriter::Close() {
    std::FILE* file = fFile;
    // fFile is cleared before anything can throw, so a second Close and the destructor that
    // follows a throwing Close both return without closing again.
    fFile = nullptr;
    if (file == nullptr) return;
    errno = 0;
    // The flush is done apart from fclose so that a failure on the last buffered bytes keeps its
    // own errno. Both errors are captured before either is thrown, and the flush error is reported
    // first.
    const bool flushed = std::fflush(file) == 0;
    const int flushError = errno;
    bool closed = false;
    int closeError = 0;
    Quandrel::RPC::ForkedChild::Close(fileno(file), [&] {
        errno = 0;
        closed = std::fclose(file) == 0;
        closeError = errno;
    });
    if (!flushed) WriteFailed(fPath, flushError);
    if (!closed) WriteFailed(fPath, closeError);
}

}  // namespace Detail
}  // namespace API
