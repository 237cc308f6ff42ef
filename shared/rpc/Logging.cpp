#include "rpc/Logging.h"

#include <atomic>
#include <stdexcept>

#include "rpc/Replaceable.h"

namespace Quandrel {
namespace Logging {

namespace {
// The sink lives in a slot that outlives every other object: the API tree is
// torn down at exit after the logger's owner is destroyed and still logs, so
// the owner's destructor only closes the slot (dropping the sink) and marks
// the logger closed; later messages are discarded.
using Sink = Quandrel::RPC::Detail::Replaceable<FlushFunction>;

Sink& TheSink() {
    static Sink* const sink = new Sink;
    return *sink;
}

// Made while the library loads: the slot's fork handlers are then registered
// before any other of the library's, so its prepare step runs after every
// other one (in the opposite order of registration). As the slot's lock is
// a leaf, a thread holding another of the library's locks can still log,
// and the forking thread takes that lock before the slot's.
[[maybe_unused]] Sink& gSinkMadeAtLoad = TheSink();

std::atomic<int> gThreshold{WARNING};
std::atomic<bool> gClosed{false};
}  // namespace

// Owner of the logger; destroyed with the other statics at exit.
class LoggerImpl {
public:
    ~LoggerImpl() {
        gClosed.store(true);
        // Never waits: a call still running keeps its sink alive until it
        // returns, and the process is ending.
        TheSink().close();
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
    if (gClosed.load()) return;
    TheSink().replace(sink);
}

void Logger::setTreshold(LogLevel level) { gThreshold.store(level, std::memory_order_relaxed); }
LogLevel Logger::getTreshold() const { return static_cast<LogLevel>(gThreshold.load(std::memory_order_relaxed)); }
bool Logger::isAllowed(LogLevel level) const { return gThreshold.load(std::memory_order_relaxed) <= level; }

void Logger::flush(const LogRecord& record) {
    if (gClosed.load(std::memory_order_acquire)) return;
    TheSink().call(record);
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
