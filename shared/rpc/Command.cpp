/*
 * Turns a type name into its wire text: Demangle falls back to the mangled input, and WireNameOf
 * drops the Communication prefix, then turns "::" into dots.
 */
#include "rpc/Command.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quandrel {
namespace RPC {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search resumes after the inserted text, so a `to` that contains `from` is not rescanned.
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::string WireNameOf(std::string name) {
    Replace(name, "Quandrel::Communication::", "");
    Replace(name, "::", ".");
    return name;
}

}  // namespace RPC
}  // namespace Quandrel
