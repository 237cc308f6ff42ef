#pragma once
// Captures what the logging facade emits while it lives.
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
    std::vector<Quandrel::Logging::LogRecord> records() {
        std::lock_guard<std::mutex> lock(mutex_);
        return records_;
    }
    bool contains(Quandrel::Logging::LogLevel level, const std::string& text) {
        for (const auto& r : records())
            if (r.first == level && r.second.find(text) != std::string::npos) return true;
        return false;
    }

private:
    Quandrel::Logging::LogLevel previous_;
    std::mutex mutex_;
    std::vector<Quandrel::Logging::LogRecord> records_;
};
