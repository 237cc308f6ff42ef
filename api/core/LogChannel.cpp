/*
 * Implements the channel side of the link with the logger. A channel remembers the loggers that
 * list it and has each one drop it on destruction. It formats each line with an optional
 * local-time prefix before handing it to LogToChannel.
 */
#include "api/core/LogChannel.h"

#include <algorithm>
#include <ctime>

#include "api/core/LoadweaverLogger.h"

namespace API {
namespace Logging {
namespace Channel {

LogChannel::LogChannel() : fTimestamp(true), fTimeFormat("%x %X") {}

LogChannel::~LogChannel() {
    for (LoadweaverLogger* logger : fLoggers) logger->ForgetChannel(this);
}

void LogChannel::EnableTimestamp() { fTimestamp = true; }
void LogChannel::DisableTimestamp() { fTimestamp = false; }

std::string LogChannel::getLocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char buffer[80] = {};
    std::strftime(buffer, sizeof buffer, fTimeFormat.c_str(), &local);
    return std::string(buffer);
}

void LogChannel::Log(const std::string& text) {
    if (!fTimestamp)
        LogToChannel(text);
    else
        LogToChannel(getLocalTime() + " - " + text);
}

void LogChannel::RememberLogger(LoadweaverLogger* logger) {
    // Kept unique, so the destructor calls ForgetChannel once per logger; that one call already
    // removes every listing of this channel.
    if (std::find(fLoggers.begin(), fLoggers.end(), logger) == fLoggers.end()) fLoggers.push_back(logger);
}

void LogChannel::ForgetLogger(LoadweaverLogger* logger) {
    fLoggers.erase(std::remove(fLoggers.begin(), fLoggers.end(), logger), fLoggers.end());
}

}  // namespace Channel
}  // namespace Logging
}  // namespace API
