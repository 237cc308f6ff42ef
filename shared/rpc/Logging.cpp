#include "rpc/Logging.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>

namespace Quandrel {
namespace Logging {

namespace {
// One installed sink and the calls of it that are running now.
struct Sink {
    explicit Sink(const FlushFunction& f) : call(f) {}
    const FlushFunction call;
    int running = 0;  // calls inside `call`, on any thread
    int parked = 0;   // of those, calls whose thread waits in setFlushFunction
};

// The logger's state lives in plain statics that outlive every other object:
// the API tree is torn down at exit after the logger's owner is destroyed and
// still logs, so the owner's destructor only drops the sink and marks the
// logger closed; later messages are discarded. The state itself is never
// destroyed.
//
// The mutex guards the sink pointer and the counts; it is a leaf lock: no
// code takes another lock, calls a sink or allocates while holding it.
struct State {
    std::mutex mutex;
    std::condition_variable callEnded;  // a call ended or a thread parked
    std::shared_ptr<Sink> sink;
    int waiters = 0;  // threads in setFlushFunction waiting for calls to end
};

std::atomic<int> gThreshold{WARNING};
std::atomic<bool> gClosed{false};

// The calls of sinks this thread is inside, innermost first: a list through
// the frames of flush() on this thread's stack.
struct Frame {
    Sink* sink;
    const Frame* outer;
};
thread_local const Frame* tInside = nullptr;

int CallsOnThisThread(const Sink* sink) {
    int n = 0;
    for (const Frame* f = tInside; f != nullptr; f = f->outer) n += f->sink == sink ? 1 : 0;
    return n;
}

State& TheState();

// Around fork() the mutex is held, so that the child finds the sink and the
// counts whole; the child starts with a fresh mutex and condition variable
// (the parent's may record waiters the child lacks) and counts only its own
// thread's calls.
void BeforeFork() { TheState().mutex.lock(); }
void AfterForkInParent() { TheState().mutex.unlock(); }
void AfterForkInChild() {
    State& s = TheState();
    new (&s.mutex) std::mutex;
    new (&s.callEnded) std::condition_variable;
    s.waiters = 0;
    if (s.sink) s.sink->running = s.sink->parked = 0;
    for (const Frame* f = tInside; f != nullptr; f = f->outer) f->sink->running = f->sink->parked = 0;
    for (const Frame* f = tInside; f != nullptr; f = f->outer) ++f->sink->running;
}

State& TheState() {
    static State* const state = [] {
        auto* made = new State;
        pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild);
        return made;
    }();
    return *state;
}

// Made while the library loads: the handlers are then registered before any
// other of the library's, so their prepare step runs after every other one
// (in the opposite order of registration). As the logger's lock is a leaf,
// a thread holding another of the library's locks can still log, and the
// forking thread takes that lock before the logger's.
[[maybe_unused]] const bool gRegisteredEarly = (TheState(), true);

// One running call of a sink: counted while it runs, so that a replacement
// can wait for it to end.
class RunningCall {
public:
    RunningCall(State& state, std::shared_ptr<Sink> sink) : state_(state), sink_(std::move(sink)) {
        frame_.sink = sink_.get();
        frame_.outer = tInside;
        tInside = &frame_;
    }
    RunningCall(const RunningCall&) = delete;
    RunningCall& operator=(const RunningCall&) = delete;
    ~RunningCall() {
        tInside = frame_.outer;
        {
            std::lock_guard<std::mutex> lock(state_.mutex);
            --sink_->running;
            if (state_.waiters > 0) state_.callEnded.notify_all();
        }
        // The last reference to a replaced sink may be this one: the
        // function goes here, outside the lock.
        sink_.reset();
    }

private:
    State& state_;
    std::shared_ptr<Sink> sink_;
    Frame frame_{};
};

// The sink to call now, counted as running; null when none is installed.
std::shared_ptr<Sink> EnterSink(State& s) {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.sink) ++s.sink->running;
    return s.sink;
}

// Marks this thread's running calls as parked (+1) or no longer (-1); the
// state's lock is held.
void Park(int delta) {
    for (const Frame* f = tInside; f != nullptr; f = f->outer) f->sink->parked += delta;
}
}  // namespace

// Owner of the logger; destroyed with the other statics at exit.
class LoggerImpl {
public:
    ~LoggerImpl() {
        gClosed.store(true);
        State& s = TheState();
        std::shared_ptr<Sink> dropped;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            dropped = std::move(s.sink);
        }
        // Never waits: a call still running keeps its sink alive until it
        // returns, and the process is ending.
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
    auto next = sink ? std::make_shared<Sink>(sink) : nullptr;
    State& s = TheState();
    std::shared_ptr<Sink> old;
    std::unique_lock<std::mutex> lock(s.mutex);
    if (gClosed.load()) return;
    old = std::exchange(s.sink, std::move(next));
    if (old && old->running > CallsOnThisThread(old.get())) {
        // Waits for the other threads' calls of the old sink to end. This
        // thread's own calls (a sink replacing itself) are parked meanwhile:
        // another thread that replaces a sink from inside one of them does
        // not wait for this one, so two such replacements never wait for
        // each other.
        Park(+1);
        ++s.waiters;
        s.callEnded.notify_all();
        s.callEnded.wait(lock, [&] { return old->running == old->parked; });
        --s.waiters;
        Park(-1);
    }
    lock.unlock();
    old.reset();  // the replaced function goes outside the lock
}

void Logger::setTreshold(LogLevel level) { gThreshold.store(level, std::memory_order_relaxed); }
LogLevel Logger::getTreshold() const { return static_cast<LogLevel>(gThreshold.load(std::memory_order_relaxed)); }
bool Logger::isAllowed(LogLevel level) const { return gThreshold.load(std::memory_order_relaxed) <= level; }

void Logger::flush(const LogRecord& record) {
    if (gClosed.load(std::memory_order_acquire)) return;
    State& s = TheState();
    std::shared_ptr<Sink> sink = EnterSink(s);
    if (!sink) return;
    const Sink& running = *sink;
    RunningCall call(s, std::move(sink));
    running.call(record);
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
