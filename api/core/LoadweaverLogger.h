#pragma once
// A small logging service for native programs that link against the library:
// one process-wide logger with six levels and a list of channels it writes
// to. The library's own diagnostics do not go through it (they use the
// Quandrel::Logging facade), and nothing here is offered to Python.
//
// No locks: the logger and its channels are for one thread at a time. The
// logger does not own its channels. A channel that is destroyed while still
// listed takes itself out of every logger's list, and a logger that is
// destroyed first lets its channels forget it, so neither side is ever left
// pointing at the other after it is gone.
#include <string>
#include <vector>

namespace API {
namespace Logging {

namespace Channel {
class LogChannel;
}

class LoadweaverLogger {
public:
    enum LogLevel { DEPRECATED = 0, ERROR = 1, WARNING = 2, INFO = 3, DEBUG = 4, TRACE = 5 };

    // DEPRECATED, ERROR and WARNING on; INFO, DEBUG and TRACE off; no channels.
    LoadweaverLogger();
    virtual ~LoadweaverLogger();
    LoadweaverLogger(const LoadweaverLogger&) = delete;
    LoadweaverLogger& operator=(const LoadweaverLogger&) = delete;

    static LoadweaverLogger& GetInstance();
    // "DEPRECATED", "ERROR", "WARNING", "INFO", "DEBUG", "TRACE".
    static const std::string& LogLevelName(LogLevel level);

    // The switches only answer IsEnabled; Log writes whatever the switch says.
    // Levels outside 0 to 5 are ignored and never enabled.
    void Enable(LogLevel level);
    void Disable(LogLevel level);
    bool IsEnabled(LogLevel level) const;

    // Appends a reference to the channel (duplicates allowed).
    void AddLogChannel(Channel::LogChannel& channel);
    // Takes every reference to that channel out; the others keep their order.
    void RemoveLogChannel(Channel::LogChannel& channel);

    // Writes "[<level name>] <text>" to every open channel in list order.
    void Log(LogLevel level, const std::string& text);

    static LoadweaverLogger instance;

private:
    friend class Channel::LogChannel;
    void ForgetChannel(Channel::LogChannel* channel);

    bool fEnabled[6];
    std::vector<Channel::LogChannel*> fChannels;
};

namespace Detail {
extern const std::string logLevelName[6];
}

}  // namespace Logging
}  // namespace API
