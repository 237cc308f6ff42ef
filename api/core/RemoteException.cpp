/*
 * Builds the API's error type from a server name and a code plus an information text, which can be
 * given separately or as one tab-separated text. It stores the pieces and a tab-joined message,
 * and what() returns that message instead of the base class text.
 */
#include "api/core/RemoteException.h"

namespace {
// find returns npos when there is no tab, and substr(0, npos) then takes the whole text as the
// code.
std::string CodeOf(const std::string& text) { return text.substr(0, text.find('\t')); }
std::string InfoOf(const std::string& text) {
    const auto tab = text.find('\t');
    // Only the first tab splits the text. "E42\tbad\tport" gives the code "E42" and the
    // information "bad\tport".
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}
}  // namespace

RemoteException::RemoteException(const std::string& server, const std::string& text)
    : RemoteException(server, CodeOf(text), InfoOf(text)) {}

RemoteException::RemoteException(const std::string& server, const std::string& code, const std::string& info)
    : std::runtime_error("RemoteException"),
      fServer(server),
      fCode(code),
      fAdditionalInfo(info),
      fMessage(CreateExceptionString(server, code, info)) {}

std::string RemoteException::CreateExceptionString(const std::string& server, const std::string& code,
                                                   const std::string& info) {
    std::string text = server;
    if (!code.empty()) text += "\t" + code;
    // Empty parts are skipped, so ("srv", "", "x") and ("srv", "x", "") both give "srv\tx".
    if (!info.empty()) text += "\t" + info;
    return text;
}

const char* RemoteException::what() const noexcept { return fMessage.c_str(); }
