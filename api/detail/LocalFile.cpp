#include "api/detail/LocalFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "api/core/PrivateExceptions.h"

namespace API {
namespace Detail {

void WriteLocalFile(const std::string& path, const std::string& bytes) {
    if (path.find('\0') != std::string::npos) throw std::invalid_argument("file name with an embedded NUL byte");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw PrivateExceptions::InvalidArgumentException("Could not open " + path + ": " + std::strerror(errno));
    const std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    const int writeError = written == bytes.size() ? 0 : (errno != 0 ? errno : EIO);
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    const int closeError = closed ? 0 : (errno != 0 ? errno : EIO);
    if (writeError != 0 || closeError != 0)
        throw TechnicalError("Could not write " + path + ": " + std::strerror(writeError != 0 ? writeError : closeError));
}

}  // namespace Detail
}  // namespace API
