/*
 * Maps remote identifiers to serving objects process-wide; lookups lock the one mutex themselves,
 * while code that inserts or erases must hold it.
 */
#include "rpc/ServerObject.h"

#include <stdexcept>

namespace Quandrel {
namespace RPC {

std::mutex& ServerObjectInterface::GetMutex() {
    static std::mutex fMutex;
    return fMutex;
}

// The unused lock argument makes callers show they hold GetMutex().
ServerObjectInterface::Registry& ServerObjectInterface::GetRegisteredObjects(const std::lock_guard<std::mutex>&) {
    static Registry fRegisteredObjects;
    return fRegisteredObjects;
}

ServerObjectInterface* ServerObjectInterface::FindInterfaceById(const RemoteId& id) {
    std::lock_guard<std::mutex> lock(GetMutex());
    auto& objects = GetRegisteredObjects(lock);
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : it->second;
}

// Unlike FindInterfaceById, a miss throws instead of returning null.
ServerObjectInterface& ServerObjectInterface::GetInterfaceById(const RemoteId& id) {
    if (auto* found = FindInterfaceById(id)) return *found;
    throw std::runtime_error("Remote object not found: " + id.toString());
}

}  // namespace RPC
}  // namespace Quandrel
