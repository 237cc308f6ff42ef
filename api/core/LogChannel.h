#pragma once
// Where the lines of an API::Logging::LoadweaverLogger go. A channel writes
// each line, optionally behind the local time ("%x %X - "), through
// LogToChannel. For one thread at a time, like the logger.
#include <string>
#include <vector>

namespace API {
namespace Logging {

class LoadweaverLogger;

namespace Channel {

class LogChannel {
public:
    LogChannel();
    virtual bool IsOpen() const = 0;
    // Takes the channel out of every logger that still lists it.
    virtual ~LogChannel();
    virtual void LogToChannel(const std::string& text) = 0;

    LogChannel(const LogChannel&) = delete;
    LogChannel& operator=(const LogChannel&) = delete;

    void EnableTimestamp();
    void DisableTimestamp();
    // The current local time in the channel's time format.
    std::string getLocalTime() const;
    // The text, behind "<local time> - " while the timestamp is on.
    void Log(const std::string& text);

private:
    friend class ::API::Logging::LoadweaverLogger;
    void RememberLogger(LoadweaverLogger* logger);
    void ForgetLogger(LoadweaverLogger* logger);

    bool fTimestamp;
    std::string fTimeFormat;
    // The loggers that list this channel, each once.
    std::vector<LoadweaverLogger*> fLoggers;
};

}  // namespace Channel
}  // namespace Logging
}  // namespace API
