#include "rpc/Abandoner.h"

#include "rpc/Client.h"
#include "rpc/ReplyWait.h"

namespace Quandrel {
namespace RPC {

namespace {
thread_local Abandoner* tCurrent = nullptr;
}  // namespace

Abandoner::Scope::Scope(Abandoner& abandoner) noexcept : previous_(tCurrent) { tCurrent = &abandoner; }

Abandoner::Scope::~Scope() { tCurrent = previous_; }

Abandoner* Abandoner::current() noexcept { return tCurrent; }

void Abandoner::abandon(const std::string& reason) noexcept {
    std::shared_ptr<Detail::ReplySlot> waiting;
    std::string request;
    try {
        std::lock_guard<std::mutex> lock(mutex_);
        if (abandoned_) return;
        abandoned_ = true;
        reason_ = reason;
        waiting = std::move(waiting_);
        request = std::move(request_);
    } catch (...) {
        // Only the copy of the reason can fail: the flag is set all the same.
    }
    if (!waiting) return;
    try {
        waiting->complete(Expected<std::string>(
            std::make_exception_ptr(Client::RequestAbandoned(request, true, reason))));
    } catch (...) {
        // No memory for the error: the slot then waits for its reply.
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

bool Abandoner::enter(std::shared_ptr<Detail::ReplySlot> slot, const std::string& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (abandoned_) return false;
    request_ = request;
    waiting_ = std::move(slot);
    return true;
}

void Abandoner::leave() noexcept {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.reset();
}

}  // namespace RPC
}  // namespace Quandrel
