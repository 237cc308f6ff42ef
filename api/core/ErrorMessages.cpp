#include "api/core/ErrorMessages.h"

#include "api/core/PrivateExceptions.h"
#include "api/core/Utilities.h"

namespace API {

const char OptionalArg[] = ": %s";

namespace {

const char kArgument[] = "%s";

std::map<std::string, std::string> GenerateErrorMessages() {
    // Each key is the class name of the error it formats, and a format holds
    // at most one "%s". An error class's format is written beside it in its
    // list (Exception.h, PrivateExceptions.h); the last three codes name no
    // class and are reached only through setPrivateName or a direct lookup.
#define LW_ERROR_MESSAGE_ENTRY(Name, Base, Format) {#Name, Format},
    static const char* const kEntries[][2] = {
        LW_API_PUBLIC_ERRORS(LW_ERROR_MESSAGE_ENTRY)
        LW_API_PRIVATE_ERRORS(LW_ERROR_MESSAGE_ENTRY)
        {"Unrefreshable", "This object cannot be refreshed"},
        {"ScheduleNotRunning", "ScheduleGroup is not scheduled at the moment and can't thus be stopped"},
        {"ScheduleAlreadyRunning", "ScheduleGroup is already running, can't add a scheduleObject"},
    };
#undef LW_ERROR_MESSAGE_ENTRY
    std::map<std::string, std::string> messages;
    for (const auto& entry : kEntries) messages.emplace(entry[0], entry[1]);
    return messages;
}

}  // namespace

const std::map<std::string, std::string>& GetAllErrorMessages() {
    static const std::map<std::string, std::string> fErrorMessages = GenerateErrorMessages();
    return fErrorMessages;
}

std::string GetErrorMessage(const std::string& key) {
    const auto& messages = GetAllErrorMessages();
    const auto found = messages.find(key);
    return found == messages.end() ? key : found->second;
}

std::string GetErrorMessage(const std::string& key, const std::string& info) {
    std::string message = GetErrorMessage(key);
    if (info.empty()) {
        SearchAndReplace(message, OptionalArg, "");
        SearchAndReplace(message, kArgument, "(null)");
        return message;
    }
    if (ErrorMessageHasArgument(message)) {
        SearchAndReplace(message, kArgument, info);
        return message;
    }
    return message + ". Info: " + info;
}

bool ErrorMessageHasArgument(const std::string& format) { return format.find(kArgument) != std::string::npos; }

}  // namespace API
