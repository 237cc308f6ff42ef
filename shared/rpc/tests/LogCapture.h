#pragma once
// Captures what the logging facade emits while it lives.
//
// Threads: any thread may log into it. The destructor removes the sink, and
// the logger's replacement returns only once no other thread runs it, so no
// late call reaches a capture that has gone. A test still declares its
// capture before the servers and clients whose threads log, so that it sees
// everything they log.
#include <mutex>
#include <string>
#include <vector>

#include "rpc/Logging.h"

class LogCapture {
public:
    explicit LogCapture(Quandrel::Logging::LogLevel threshold = Quandrel::Logging::TRACE)
        : previous_(Quandrel::Logging::Detail::GetTreshold()) {
        Quandrel::Logging::Detail::SetTreshold(threshold);
        Quandrel::Logging::Logger::Instance().setFlushFunction([this](const Quandrel::Logging::LogRecord& r) {
            std::lock_guard<std::mutex> lock(mutex_);
            records_.push_back(r);
        });
    }
    ~LogCapture() {
        Quandrel::Logging::Logger::Instance().setFlushFunction(nullptr);
        Quandrel::Logging::Detail::SetTreshold(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Quandrel::Logging::LogRecord> records() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return records_;
    }
    bool contains(Quandrel::Logging::LogLevel level, const std::string& text) const {
        for (const auto& r : records())
            if (r.first == level && r.second.find(text) != std::string::npos) return true;
        return false;
    }

private:
    Quandrel::Logging::LogLevel previous_;
    mutable std::mutex mutex_;
    std::vector<Quandrel::Logging::LogRecord> records_;
};
