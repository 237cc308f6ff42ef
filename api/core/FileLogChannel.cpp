/*
 * Appends log lines to a file opened in append mode and flushes after every line. Opening closes
 * any current file first, and closing clears the name only when a file was open. The destructor
 * closes the file and reports any exception on standard error instead of throwing.
 */
#include "api/core/FileLogChannel.h"

#include <exception>
#include <iostream>

namespace API {
namespace Logging {
namespace Channel {

namespace {
const std::ios_base::openmode kAppend = std::ios_base::out | std::ios_base::app;
}

FileLogChannel::FileLogChannel() = default;

// The open is tried even for an empty name; a failed open leaves the channel closed.
FileLogChannel::FileLogChannel(const std::string& fileName) : fFileName(fileName) { fFile.open(fileName, kAppend); }

FileLogChannel::~FileLogChannel() {
    // Copied first, because a successful close clears fFileName and the report must still name the
    // file.
    const std::string name = fFileName;
    try {
        CloseLogFile();
    } catch (const std::exception& e) {
        std::cerr << "LoadweaverLogger::Log() : Error while closing `" << name << "' : `" << e.what() << "'"
                  << std::endl;
    } catch (...) {
        std::cerr << "LoadweaverLogger::Log() : Unknown Error while closing `" << name << "'" << std::endl;
    }
}

void FileLogChannel::OpenLogFile(const std::string& fileName) {
    CloseLogFile();
    // An empty name leaves the channel closed, yet it is still stored below.
    if (!fileName.empty()) fFile.open(fileName, kAppend);
    fFileName = fileName;
}

void FileLogChannel::SetFileName(const std::string& fileName) { OpenLogFile(fileName); }

void FileLogChannel::CloseLogFile() {
    // With no open file the name is kept, so a name whose open failed survives a close.
    if (!fFile.is_open()) return;
    fFile.close();
    fFileName.clear();
}

void FileLogChannel::Close() { CloseLogFile(); }

std::string FileLogChannel::GetFileName() const { return fFileName; }

bool FileLogChannel::IsOpen() const { return fFile.is_open(); }

void FileLogChannel::LogToChannel(const std::string& text) {
    if (!fFile.is_open()) return;
    fFile << text << '\n';
    // Flushing each line puts it in the file at once instead of waiting for the close.
    fFile.flush();
}

}  // namespace Channel
}  // namespace Logging
}  // namespace API
