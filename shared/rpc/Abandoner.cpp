#include "rpc/Abandoner.h"

namespace Quandrel {
namespace RPC {

namespace {
thread_local Abandoner* tCurrent = nullptr;
}  // namespace

Abandoner::Scope::Scope(Abandoner& abandoner) noexcept : previous_(tCurrent) { tCurrent = &abandoner; }

Abandoner::Scope::~Scope() { tCurrent = previous_; }

Abandoner* Abandoner::current() noexcept { return tCurrent; }

void Abandoner::abandon(const std::string& reason) noexcept {
    std::lock_guard<std::mutex> lock(mutex_);
    if (abandoned_) return;
    abandoned_ = true;
    GiveUp waiting = std::move(waiting_);
    waiting_ = nullptr;
    try {
        reason_ = reason;
        if (waiting) waiting(reason);
    } catch (...) {
        // No memory for the reason or the error: the flag is set all the
        // same, and a request already waiting then waits for its reply.
    }
}

bool Abandoner::abandoned() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return abandoned_;
}

std::string Abandoner::reason() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reason_;
}

bool Abandoner::enter(GiveUp giveUp) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (abandoned_) return false;
    waiting_ = std::move(giveUp);
    return true;
}

void Abandoner::leave() noexcept {
    GiveUp left;
    std::lock_guard<std::mutex> lock(mutex_);
    left.swap(waiting_);
}

}  // namespace RPC
}  // namespace Quandrel
