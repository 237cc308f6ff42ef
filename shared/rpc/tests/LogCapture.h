#pragma once
// Captures what the logging facade emits while it lives.
//
// Threads: any thread may log into it. The records live in a store that the
// installed sink shares, so a thread still inside the sink, or one that
// fetched it just before the capture went, writes into live storage after
// the capture is destroyed; such late records are never read. A test still
// declares its capture before the servers and clients whose threads log, so
// that it sees everything they log.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rpc/Logging.h"

class LogCapture {
public:
    explicit LogCapture(Quandrel::Logging::LogLevel threshold = Quandrel::Logging::TRACE)
        : previous_(Quandrel::Logging::Detail::GetTreshold()), store_(std::make_shared<Store>()) {
        Quandrel::Logging::Detail::SetTreshold(threshold);
        Quandrel::Logging::Logger::Instance().setFlushFunction([store = store_](const Quandrel::Logging::LogRecord& r) {
            std::lock_guard<std::mutex> lock(store->mutex);
            store->records.push_back(r);
        });
    }
    ~LogCapture() {
        Quandrel::Logging::Logger::Instance().setFlushFunction(nullptr);
        Quandrel::Logging::Detail::SetTreshold(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Quandrel::Logging::LogRecord> records() const {
        std::lock_guard<std::mutex> lock(store_->mutex);
        return store_->records;
    }
    bool contains(Quandrel::Logging::LogLevel level, const std::string& text) const {
        for (const auto& r : records())
            if (r.first == level && r.second.find(text) != std::string::npos) return true;
        return false;
    }

private:
    struct Store {
        std::mutex mutex;
        std::vector<Quandrel::Logging::LogRecord> records;
    };

    Quandrel::Logging::LogLevel previous_;
    std::shared_ptr<Store> store_;
};
