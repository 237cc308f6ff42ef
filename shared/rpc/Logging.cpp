#include "rpc/Logging.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Quandrel {
namespace Logging {

namespace {
// The logger's state lives in plain statics that outlive every other object:
// the API tree is torn down at exit after the logger's owner is destroyed and
// still logs, so the owner's destructor only drops the sink and marks the
// logger closed; later messages are discarded.
std::atomic<int> gThreshold{WARNING};
std::atomic<bool> gClosed{false};
std::mutex gSinkMutex;  // guards replacing the sink pointer only
std::shared_ptr<const FlushFunction>* gSink = new std::shared_ptr<const FlushFunction>();

std::shared_ptr<const FlushFunction> currentSink() {
    std::lock_guard<std::mutex> lock(gSinkMutex);
    return *gSink;
}
}  // namespace

// Owner of the logger; destroyed with the other statics at exit.
class LoggerImpl {
public:
    ~LoggerImpl() {
        gClosed.store(true);
        std::lock_guard<std::mutex> lock(gSinkMutex);
        gSink->reset();
    }
    Logger logger;
};

Logger& Logger::Instance() {
    static LoggerImpl impl;
    return impl.logger;
}

const char* ToString(LogLevel level) {
    switch (level) {
        case TRACE: return "TRACE";
        case INFO: return "INFO";
        case WARNING: return "WARNING";
        case ERROR: return "ERROR";
        case CRITICAL: return "CRITICAL";
    }
    return "UNKNOWN";
}

std::ostream& operator<<(std::ostream& os, LogLevel level) { return os << ToString(level); }

LogLevel ParseLogLevel(const std::string& text) {
    for (int l = TRACE; l <= CRITICAL; ++l)
        if (text == ToString(static_cast<LogLevel>(l))) return static_cast<LogLevel>(l);
    throw std::logic_error("invalid enumerator: " + text);
}

void Logger::setFlushFunction(const FlushFunction& sink) {
    auto next = sink ? std::make_shared<const FlushFunction>(sink) : nullptr;
    std::lock_guard<std::mutex> lock(gSinkMutex);
    if (!gClosed.load()) *gSink = std::move(next);
}

void Logger::setTreshold(LogLevel level) { gThreshold.store(level, std::memory_order_relaxed); }
LogLevel Logger::getTreshold() const { return static_cast<LogLevel>(gThreshold.load(std::memory_order_relaxed)); }
bool Logger::isAllowed(LogLevel level) const { return gThreshold.load(std::memory_order_relaxed) <= level; }

void Logger::flush(const LogRecord& record) {
    if (gClosed.load(std::memory_order_acquire)) return;
    if (auto sink = currentSink()) (*sink)(record);
}

void Logger::log(LogLevel level, const std::string& text) { flush(LogRecord(level, text)); }

namespace Detail {
// These do not construct the logger: the threshold is a plain static, so the
// test before every message costs one load and one comparison.
void SetTreshold(LogLevel level) { Logger::Instance().setTreshold(level); }
LogLevel GetTreshold() { return static_cast<LogLevel>(gThreshold.load(std::memory_order_relaxed)); }
bool IsAllowed(LogLevel level) { return gThreshold.load(std::memory_order_relaxed) <= level; }

LogHelper::~LogHelper() {
    if (gClosed.load(std::memory_order_acquire)) return;
    Logger::Instance().log(level_, ss_.str());
}
}  // namespace Detail

}  // namespace Logging
}  // namespace Quandrel
