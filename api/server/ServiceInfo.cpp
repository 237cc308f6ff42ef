/*
 * Supplies the attribute getters shared by service descriptions, plus a host-name-to-IPv4
 * resolver. Initialize registers five attributes. Each getter goes through Cached, which calls the
 * matching pure virtual hook once and keeps its text in a mutable slot, so const getters can fill
 * it. ResolveHostname is static and uses no object state.
 */
#include "api/server/ServiceInfo.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "communication/IPv4Address.h"

namespace API {

ServiceInfo::ServiceInfo(AbstractObject& parent, const std::string& typeName) : AbstractObject(parent, typeName) {}

ServiceInfo::~ServiceInfo() = default;

bool ServiceInfo::Initialize() {
    // The attributes are registered only when base initialization succeeds; a failed base result
    // is returned without them.
    const bool result = AbstractObject::Initialize();
    if (result) {
        RegisterAttribute("Type", &ServiceInfo::TypeGet);
        RegisterAttribute("Series", &ServiceInfo::SeriesGet);
        RegisterAttribute("Version", &ServiceInfo::VersionGet);
        RegisterAttribute("MachineID", &ServiceInfo::MachineIDGet);
        RegisterAttribute("ServiceID", &ServiceInfo::ServiceIDGet);
    }
    return result;
}

bool ServiceInfo::Finalize() { return AbstractObject::Finalize(); }

std::string ServiceInfo::Cached(CachedText& cache, std::string (ServiceInfo::*hook)() const) const {
    // The held flag, not the text, marks a filled slot, so an empty answer is not asked for again;
    // if the hook throws, held stays false.
    if (!cache.held) {
        cache.text = (this->*hook)();
        cache.held = true;
    }
    return cache.text;
}

std::string ServiceInfo::TypeGet() const { return Cached(fType, &ServiceInfo::TypeGetImpl); }
std::string ServiceInfo::SeriesGet() const { return Cached(fSeries, &ServiceInfo::SeriesGetImpl); }
std::string ServiceInfo::VersionGet() const { return Cached(fVersion, &ServiceInfo::VersionGetImpl); }
std::string ServiceInfo::MachineIDGet() const { return Cached(fMachineID, &ServiceInfo::MachineIDGetImpl); }
std::string ServiceInfo::ServiceIDGet() const { return Cached(fServiceID, &ServiceInfo::ServiceIDGetImpl); }

std::string ServiceInfo::ResolveHostname(const std::string& host) {
    // The reentrant form of the classic host look-up: the same answer, in the
    // same order, without the process-wide result buffer.
    hostent entry{};
    hostent* result = nullptr;
    int error = 0;
    std::vector<char> buffer(1024);
    // gethostbyname_r returns ERANGE while the buffer is too small, so the buffer is doubled
    // (1024, 2048, 4096, ...) and the call retried.
    while (gethostbyname_r(host.c_str(), &entry, buffer.data(), buffer.size(), &result, &error) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // No result, a non-IPv4 family or an empty address list returns the host text unchanged.
    if (result == nullptr || result->h_addrtype != AF_INET || result->h_addr_list == nullptr ||
        result->h_addr_list[0] == nullptr)
        return host;
    Quandrel::IPv4Address::Bytes bytes;
    std::memcpy(bytes.data(), result->h_addr_list[0], bytes.size());
    return Quandrel::IPv4Address(bytes).toString();
}

}  // namespace API
