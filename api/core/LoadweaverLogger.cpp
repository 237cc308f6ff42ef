/*
 * Keeps the process-wide logger: six level switches and a list of channel pointers. Each channel
 * is told which loggers list it, so the destruction of either side unlinks the other and no
 * dangling pointer is left behind.
 */
#include "api/core/LoadweaverLogger.h"

#include <algorithm>

#include "api/core/LogChannel.h"

namespace API {
namespace Logging {

namespace Detail {
// Indexed by the LogLevel value, so this order must match the enumeration.
const std::string logLevelName[6] = {"DEPRECATED", "ERROR", "WARNING", "INFO", "DEBUG", "TRACE"};
}

namespace {
// Guards every array index, because a LogLevel can hold any int cast into it; for example, level 7
// is named "UNKNOWN" and is never enabled.
bool IsLevel(LoadweaverLogger::LogLevel level) {
    const int value = static_cast<int>(level);
    return value >= 0 && value < 6;
}
}  // namespace

LoadweaverLogger LoadweaverLogger::instance;

LoadweaverLogger::LoadweaverLogger() : fEnabled{true, true, true, false, false, false} {}

LoadweaverLogger::~LoadweaverLogger() {
    for (Channel::LogChannel* channel : fChannels) channel->ForgetLogger(this);
}

LoadweaverLogger& LoadweaverLogger::GetInstance() { return instance; }

const std::string& LoadweaverLogger::LogLevelName(LogLevel level) {
    static const std::string unknown = "UNKNOWN";
    return IsLevel(level) ? Detail::logLevelName[level] : unknown;
}

void LoadweaverLogger::Enable(LogLevel level) {
    if (IsLevel(level)) fEnabled[level] = true;
}

void LoadweaverLogger::Disable(LogLevel level) {
    if (IsLevel(level)) fEnabled[level] = false;
}

bool LoadweaverLogger::IsEnabled(LogLevel level) const { return IsLevel(level) && fEnabled[level]; }

void LoadweaverLogger::AddLogChannel(Channel::LogChannel& channel) {
    fChannels.push_back(&channel);
    // The channel ignores a logger it already has, so adding one channel twice lists it twice here
    // but records this logger there only once.
    channel.RememberLogger(this);
}

void LoadweaverLogger::RemoveLogChannel(Channel::LogChannel& channel) {
    ForgetChannel(&channel);
    channel.ForgetLogger(this);
}

void LoadweaverLogger::ForgetChannel(Channel::LogChannel* channel) {
    fChannels.erase(std::remove(fChannels.begin(), fChannels.end(), channel), fChannels.end());
}

void LoadweaverLogger::Log(LogLevel level, const std::string& text) {
    if (fChannels.empty()) return;
    const std::string line = "[" + LogLevelName(level) + "] " + text;
    // Closed channels are skipped. The level only labels the line and is not checked against its
    // switch.
    for (Channel::LogChannel* channel : fChannels)
        if (channel->IsOpen()) channel->Log(line);
}

}  // namespace Logging
}  // namespace API
