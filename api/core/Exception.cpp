/*
 * Keeps an error's message in step with its code and information. Each setter stores its field,
 * then recomputes the message through the error-message table. The server name is stored but never
 * enters the message.
 */
#include "api/core/Exception.h"

#include "api/core/ErrorMessages.h"

namespace API {

Exception::Exception() : RemoteException("localhost", "") {}

void Exception::setServer(const std::string& server) {
    fServer = server;
    updateMessage();
}

void Exception::setPublicName(const std::string& name) {
    fPublicName = name;
    // The public name doubles as the code, so a deeper private class's setPrivateName changes only
    // the code.
    fCode = name;
    updateMessage();
}

void Exception::setPrivateName(const std::string& name) {
    fCode = name;
    updateMessage();
}

void Exception::setInfo(const std::string& info) {
    fAdditionalInfo = info;
    updateMessage();
}

// Code "DHCPFailed" with information "eth0" gives "DHCP failed: eth0".
void Exception::updateMessage() { fMessage = GetErrorMessage(fCode, fAdditionalInfo); }

std::string Exception::getMessage() const { return fMessage; }
std::string Exception::getPublicName() const { return fPublicName; }
std::string Exception::getInfo() const { return fAdditionalInfo; }

// The pointer is into fMessage and stays valid only until the next setter or destruction.
const char* Exception::what() const noexcept { return fMessage.c_str(); }

}  // namespace API
