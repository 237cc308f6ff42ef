#include "rpc/Replaceable.h"

#include <pthread.h>

#include <new>

namespace Quandrel {
namespace RPC {
namespace Detail {

namespace {
// Every slot, for the fork handlers; slots are never destroyed.
std::atomic<ReplaceableSlot*> gSlots{nullptr};
}  // namespace

thread_local const ReplaceableSlot::Running* ReplaceableSlot::tInside_ = nullptr;

ReplaceableSlot::ReplaceableSlot() {
    static const bool registered = (pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild), true);
    (void)registered;
    next_ = gSlots.load();
    while (!gSlots.compare_exchange_weak(next_, this)) {
    }
}

ReplaceableSlot::Running::Running(ReplaceableSlot& slot)
    : slot_(slot), outer_(tInside_) {
    {
        std::lock_guard<std::mutex> lock(slot.mutex_);
        if (slot.installation_) {
            installation_ = slot.installation_;
            ++installation_->running;
        }
    }
    tInside_ = this;
}

ReplaceableSlot::Running::~Running() {
    tInside_ = outer_;
    if (!installation_) return;
    {
        std::lock_guard<std::mutex> lock(slot_.mutex_);
        --installation_->running;
        if (slot_.waiters_ > 0) slot_.callEnded_.notify_all();
    }
    // The last reference to a replaced callback may be this one: it goes
    // here, outside the lock.
    installation_.reset();
}

int ReplaceableSlot::callsOnThisThread(const Installation* installation) const {
    int n = 0;
    for (auto* r = tInside_; r != nullptr; r = r->outer_)
        n += &r->slot_ == this && r->installation_.get() == installation ? 1 : 0;
    return n;
}

std::shared_ptr<ReplaceableSlot::Installation> ReplaceableSlot::exchange(std::shared_ptr<Installation> next) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (closed_) {
        lock.unlock();
        return nullptr;
    }
    std::shared_ptr<Installation> replaced = std::exchange(installation_, std::move(next));
    installed_.store(installation_ != nullptr, std::memory_order_release);
    if (replaced) {
        // No call of the replaced one begins from now on; those running on
        // other threads end without waiting for this thread.
        const int own = callsOnThisThread(replaced.get());
        if (replaced->running > own) {
            ++waiters_;
            callEnded_.wait(lock, [&] { return replaced->running == own; });
            --waiters_;
        }
    }
    return replaced;
}

std::shared_ptr<ReplaceableSlot::Installation> ReplaceableSlot::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    installed_.store(false, std::memory_order_release);
    return std::move(installation_);
}

void ReplaceableSlot::BeforeFork() {
    for (ReplaceableSlot* s = gSlots.load(); s != nullptr; s = s->next_) s->mutex_.lock();
}

void ReplaceableSlot::AfterForkInParent() {
    for (ReplaceableSlot* s = gSlots.load(); s != nullptr; s = s->next_) s->mutex_.unlock();
}

// The child's locks are fresh (the parent's condition variable may record
// waiters the child lacks), and only this thread's calls run in it.
void ReplaceableSlot::AfterForkInChild() {
    for (ReplaceableSlot* s = gSlots.load(); s != nullptr; s = s->next_) {
        new (&s->mutex_) std::mutex;
        new (&s->callEnded_) std::condition_variable;
        s->waiters_ = 0;
        if (s->installation_) s->installation_->running = 0;
    }
    for (auto* r = tInside_; r != nullptr; r = r->outer_)
        if (r->installation_) r->installation_->running = 0;
    for (auto* r = tInside_; r != nullptr; r = r->outer_)
        if (r->installation_) ++r->installation_->running;
}

}  // namespace Detail
}  // namespace RPC
}  // namespace Quandrel
