#pragma once
// Root of every error the API reports: the server that raised it, a code, an
// additional information text and the message that what() returns.
//
// A plain value: copyable, thrown by value, caught by reference. Errors found
// on the client name the server "localhost".
#include <stdexcept>
#include <string>

class RemoteException : public std::runtime_error {
public:
    // `text` is "<code>\t<information>"; without a tab it is all code.
    RemoteException(const std::string& server, const std::string& text);
    RemoteException(const std::string& server, const std::string& code, const std::string& info);

    // The server, then a tab and the code when there is one, then a tab and
    // the information when there is one.
    static std::string CreateExceptionString(const std::string& server, const std::string& code,
                                             const std::string& info);

    const std::string& GetServer() const { return fServer; }
    const std::string& GetCode() const { return fCode; }
    const std::string& GetAdditionalInfo() const { return fAdditionalInfo; }

    const char* what() const noexcept override;

protected:
    std::string fServer;
    std::string fCode;
    std::string fAdditionalInfo;
    std::string fMessage;
};
