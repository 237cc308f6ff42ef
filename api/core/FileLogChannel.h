#pragma once
// A log channel that appends lines to a local file (created when missing).
// A file that cannot be opened leaves the channel closed, and its lines are
// dropped without an error.
#include <fstream>
#include <string>

#include "api/core/LogChannel.h"

namespace API {
namespace Logging {
namespace Channel {

class FileLogChannel : public LogChannel {
public:
    FileLogChannel();
    explicit FileLogChannel(const std::string& fileName);
    // Closes the file; reports a failing close on standard error, never throws.
    ~FileLogChannel() override;

    // Closes the current file, then opens `fileName` for appending unless it
    // is empty; the name is kept whether or not the open succeeded.
    void OpenLogFile(const std::string& fileName);
    void SetFileName(const std::string& fileName);
    // Closes an open file and empties the name; without an open file the
    // name stays.
    void CloseLogFile();
    void Close();

    std::string GetFileName() const;
    bool IsOpen() const override;
    // Writes the text and a line feed, flushed; nothing without an open file.
    void LogToChannel(const std::string& text) override;

private:
    std::string fFileName;
    std::ofstream fFile;
};

}  // namespace Channel
}  // namespace Logging
}  // namespace API
