#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "rpc/Logging.h"

using namespace Quandrel::Logging;

namespace {

namespace LogDetail = Quandrel::Logging::Detail;

TEST(Logging, LevelTexts) {
    const std::pair<int, const char*> cases[] = {{0, "TRACE"},   {1, "INFO"},     {2, "WARNING"}, {3, "ERROR"},
                                                 {4, "CRITICAL"}, {5, "UNKNOWN"}, {-1, "UNKNOWN"}};
    for (auto [value, text] : cases) EXPECT_STREQ(ToString(static_cast<LogLevel>(value)), text) << value;
    EXPECT_EQ(ParseLogLevel("WARNING"), WARNING);
    EXPECT_EQ(ParseLogLevel("CRITICAL"), CRITICAL);
    for (const char* bad : {"warning", "", "WARNING "}) {
        try {
            ParseLogLevel(bad);
            ADD_FAILURE() << bad;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("invalid enumerator: ") + bad);
        }
    }
}

TEST(Logging, ThresholdDecidesWhatIsFormatted) {
    EXPECT_EQ(LogDetail::GetTreshold(), WARNING);  // the default
    EXPECT_FALSE(LogDetail::IsAllowed(TRACE));
    EXPECT_FALSE(LogDetail::IsAllowed(INFO));
    EXPECT_TRUE(LogDetail::IsAllowed(WARNING));
    EXPECT_TRUE(LogDetail::IsAllowed(CRITICAL));

    int formatted = 0;
    auto count = [&] { return ++formatted; };
    QLOG(INFO) << count();
    EXPECT_EQ(formatted, 0) << "arguments below the threshold are never evaluated";
    QLOG(WARNING) << count();  // no sink: composed, then dropped
    EXPECT_EQ(formatted, 1);

    LogCapture capture(TRACE);
    EXPECT_TRUE(LogDetail::IsAllowed(TRACE));
    QLOG(ERROR) << "a" << 1 << ' ' << 2.5;
    auto records = capture.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].first, ERROR);
    EXPECT_EQ(records[0].second, "a1 2.5");
}

TEST(Logging, LogAndFlushIgnoreTheThreshold) {
    LogCapture capture(CRITICAL);
    Logger::Instance().log(TRACE, "direct");
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_EQ(capture.records()[0].second, "direct");
}

}  // namespace

// Replacing the sink while other threads log.
namespace {
namespace sinkreplacement {

namespace LogDetail = Quandrel::Logging::Detail;

// What a sink points to: marked released once the sink was replaced, and
// kept (not freed) so that a late call is reported instead of being
// undefined.
struct Target {
    std::atomic<bool> released{false};
    std::atomic<int> calls{0};
};

// Threads that log WARNINGs until told to stop.
class Loggers {
public:
    explicit Loggers(int count) {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this, i] {
                for (int n = 0; !stop_.load(); ++n) {
                    QLOG(WARNING) << "thread " << i << " message " << n;
                    if (n % 4 == 0) std::this_thread::yield();
                }
            });
    }
    Loggers(const Loggers&) = delete;
    Loggers& operator=(const Loggers&) = delete;
    ~Loggers() {
        stop_ = true;
        for (auto& t : threads_) t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

// Restores the default: no sink, the default threshold.
struct NoSinkAfter {
    ~NoSinkAfter() {
        Logger::Instance().setFlushFunction(nullptr);
        LogDetail::SetTreshold(WARNING);
    }
};

// Once setFlushFunction returns, the replaced sink is running nowhere and is
// never called again: what it points to may go. The sink checks its target
// both as it starts and as it ends (a call that outlived the replacement).
TEST(LoggingSink, AReplacedSinkIsNeverCalledOrRunningOnceTheReplacementReturns) {
    NoSinkAfter restore;
    LogDetail::SetTreshold(WARNING);
    std::atomic<int> late{0};
    std::vector<std::unique_ptr<Target>> targets;
    {
        Loggers loggers(3);
        for (int round = 0; round < 400; ++round) {
            targets.push_back(std::make_unique<Target>());
            Target* target = targets.back().get();
            // The second round of each pair replaces one sink by another.
            // Now and then a call lingers, as a preempted one would.
            Logger::Instance().setFlushFunction([target, &late](const LogRecord&) {
                if (target->released) ++late;
                if (++target->calls % 8 == 1) std::this_thread::yield();
                if (target->released) ++late;
            });
            // Now and then the loggers reach the sink before it goes.
            while (round % 16 == 0 && target->calls == 0) std::this_thread::yield();
            if (round % 2 == 0) Logger::Instance().setFlushFunction(nullptr);
            if (round > 0) targets[round - 1]->released = true;
            if (round % 2 == 0) target->released = true;
        }
        Logger::Instance().setFlushFunction(nullptr);
        targets.back()->released = true;
    }
    EXPECT_EQ(late.load(), 0);
    int called = 0;
    for (const auto& t : targets) called += t->calls > 0 ? 1 : 0;
    EXPECT_GT(called, 0) << "the loggers never reached a sink";
}

// The same with a sink that owns heap memory: freed right after the
// replacement returns (the sanitizers report a late call).
TEST(LoggingSink, WhatAReplacedSinkPointsToMayBeFreedAtOnce) {
    NoSinkAfter restore;
    LogDetail::SetTreshold(WARNING);
    Loggers loggers(3);
    for (int round = 0; round < 1000; ++round) {
        auto* lines = new std::vector<std::string>;
        auto* mutex = new std::mutex;
        Logger::Instance().setFlushFunction([lines, mutex](const LogRecord& r) {
            std::lock_guard<std::mutex> lock(*mutex);
            if (lines->size() < 4) lines->push_back(r.second);
        });
        Logger::Instance().setFlushFunction(nullptr);
        delete lines;
        delete mutex;
    }
}

// A sink may log (its message goes to the sink again, on the same thread)
// and may replace the sink from inside a call, also on several threads at
// once: none of it waits for ever.
TEST(LoggingSink, ASinkThatLogsOrReplacesItselfDoesNotDeadlock) {
    NoSinkAfter restore;
    LogDetail::SetTreshold(WARNING);
    static thread_local int depth = 0;
    std::atomic<int> nested{0}, replaced{0};
    // Each call logs once from inside; every eighth replaces the sink by a
    // fresh one of the same kind.
    std::function<void(const LogRecord&)> sink;
    sink = [&](const LogRecord&) {
        ++depth;
        if (depth == 1) {
            QLOG(ERROR) << "from inside the sink";
            if (replaced.fetch_add(1) % 8 == 0) Logger::Instance().setFlushFunction(sink);
        } else {
            ++nested;
        }
        --depth;
    };
    Logger::Instance().setFlushFunction(sink);
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([] {
                for (int n = 0; n < 500; ++n) QLOG(WARNING) << "message " << n;
            });
        for (auto& t : threads) t.join();
    }
    Logger::Instance().setFlushFunction(nullptr);
    EXPECT_EQ(nested.load(), 4 * 500);
}

// A child forked while another thread logs: its own messages reach the
// inherited sink and never wait for a lock the parent's thread held.
TEST(LoggingSink, AChildForkedWhileAnotherThreadLogsCanLog) {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's allocator is not fork-safe in this runtime:
    // a child can block in malloc on a lock the logging thread held.
    GTEST_SKIP() << "the address sanitizer's allocator is not fork-safe in this runtime";
#endif
    NoSinkAfter restore;
    LogDetail::SetTreshold(WARNING);
    static std::atomic<int> delivered{0};
    for (bool withSink : {false, true}) {
        SCOPED_TRACE(withSink ? "with a sink" : "without a sink");
        if (withSink) Logger::Instance().setFlushFunction([](const LogRecord&) { ++delivered; });
        // Logs a ready record as fast as it can, so that its thread is in
        // the logger most of the time.
        std::atomic<bool> stop{false};
        std::thread logger([&stop] {
            const LogRecord record(WARNING, "from the parent");
            while (!stop) Logger::Instance().flush(record);
        });
        int hung = 0, wrong = 0;
        for (int child = 0; child < 50; ++child) {
            const pid_t pid = ::fork();
            if (pid < 0) break;
            if (pid == 0) {
                ::alarm(10);
                const int before = delivered.load();
                QLOG(WARNING) << "from the child";
                ::_exit(!withSink || delivered.load() == before + 1 ? 0 : 1);
            }
            int status = 0;
            if (::waitpid(pid, &status, 0) != pid) ++wrong;
            else if (!WIFEXITED(status)) ++hung;
            else if (WEXITSTATUS(status) != 0) ++wrong;
        }
        stop = true;
        logger.join();
        EXPECT_EQ(hung, 0) << "children that never finished logging";
        EXPECT_EQ(wrong, 0) << "children whose message missed the sink";
    }
}

}  // namespace sinkreplacement
}  // namespace
