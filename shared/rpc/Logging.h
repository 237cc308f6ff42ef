#pragma once
// The process-wide logging facade: a level per message, one threshold and
// one replaceable sink. Messages below the threshold are never formatted:
//
//     QLOG(Quandrel::Logging::ERROR) << "text " << value;
//
// The sink is called on the thread that logs (a caller or an I/O thread),
// outside every lock of the logger's: it may log itself, and it may replace
// the sink. The library's I/O threads log at any time.
//
// Fork: the logger's lock is held around fork(), so a child logs as usual
// whatever the parent's threads were doing; the child's sink is the parent's.
#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace Quandrel {
namespace Logging {

enum LogLevel { TRACE = 0, INFO = 1, WARNING = 2, ERROR = 3, CRITICAL = 4 };

const char* ToString(LogLevel level);
std::ostream& operator<<(std::ostream& os, LogLevel level);
// Throws std::logic_error "invalid enumerator: <text>" for an unknown text.
LogLevel ParseLogLevel(const std::string& text);

using LogRecord = std::pair<LogLevel, std::string>;
using FlushFunction = std::function<void(const LogRecord&)>;

class Logger {
public:
    static Logger& Instance();

    // Replaces the sink (an empty function: none). Messages logged at the
    // same time on other threads go to either the old or the new sink. Once
    // it returns, the sink it replaced is running on no other thread and is
    // never called again, so what that sink points to may be freed: it
    // waits for the calls of it that other threads are making. It does not
    // wait for this thread's own calls (a sink may log, or replace itself),
    // and two threads replacing the sink never wait for each other. Do not
    // call it while holding a lock the replaced sink takes. After the
    // logger's teardown at exit it does nothing.
    void setFlushFunction(const FlushFunction& sink);
    void setTreshold(LogLevel level);
    LogLevel getTreshold() const;
    bool isAllowed(LogLevel level) const;
    void flush(const LogRecord& record);
    void log(LogLevel level, const std::string& text);

private:
    Logger() = default;
    friend class LoggerImpl;
};

namespace Detail {
void SetTreshold(LogLevel level);
LogLevel GetTreshold();
bool IsAllowed(LogLevel level);

// One message under construction; its destructor hands the text over.
class LogHelper {
public:
    explicit LogHelper(LogLevel level) : level_(level) {}
    LogHelper(const LogHelper&) = delete;
    LogHelper& operator=(const LogHelper&) = delete;
    ~LogHelper();
    std::ostream& ss() { return ss_; }

private:
    LogLevel level_;
    std::ostringstream ss_;
};
}  // namespace Detail

}  // namespace Logging
}  // namespace Quandrel

#define QLOG(level)                                              \
    if (!::Quandrel::Logging::Detail::IsAllowed(level)) {        \
    } else                                                       \
        ::Quandrel::Logging::Detail::LogHelper(level).ss()
