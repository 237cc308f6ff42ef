#pragma once
// A callback that any thread calls and any thread replaces: the log sink,
// the slice watcher of the tests.
//
// Once replace() has returned, the callback it replaced runs on no other
// thread and is never called again, so whatever it reaches may go: the
// replacement waits for the calls of it that other threads are making. It
// does not wait for the calling thread's own calls (a callback may call
// through its slot, or replace itself, from inside). Two threads replacing
// the callback of one slot never wait for each other: each waits only for
// calls that began before its own replacement, and a thread waiting in
// replace() begins none. Do not replace it while holding a lock the
// replaced callback takes, nor from inside another slot's callback whose
// replacer may wait for the calling thread.
//
// With nothing installed a call costs one atomic load. The callback runs
// outside every lock of the slot's.
//
// Fork: every slot's lock is held around fork(), so a child finds its slots
// whole; the child starts with fresh locks and counts only its own
// thread's calls. Slots are never destroyed (threads may still call them
// while the statics are destroyed at exit): make each with `new`, while the
// library loads, so that the fork handlers are registered before any other
// of the library's and the slots' leaf locks are taken after every other.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace Quandrel {
namespace RPC {
namespace Detail {

// What every slot shares, whatever its callback's type.
class ReplaceableSlot {
public:
    ReplaceableSlot(const ReplaceableSlot&) = delete;
    ReplaceableSlot& operator=(const ReplaceableSlot&) = delete;

protected:
    // One installed callback and the calls of it running now, on any thread.
    struct Installation {
        virtual ~Installation() = default;
        int running = 0;
    };

    // One call of the installed callback, counted while this lives;
    // installation() is null when none is installed.
    class Running {
    public:
        explicit Running(ReplaceableSlot& slot);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        const Installation* installation() const { return installation_.get(); }

    private:
        friend class ReplaceableSlot;
        ReplaceableSlot& slot_;
        std::shared_ptr<Installation> installation_;
        const Running* outer_;  // this thread's enclosing call, of any slot
    };

    ReplaceableSlot();
    ~ReplaceableSlot() = default;

    bool installed() const { return installed_.load(std::memory_order_acquire); }
    // Installs `next` (null: none) and gives the one it replaced once no
    // other thread runs it. After close() it installs nothing and gives null.
    std::shared_ptr<Installation> exchange(std::shared_ptr<Installation> next);
    // Drops the installed callback without waiting (the process is ending;
    // a call still running keeps its callback alive), and makes every later
    // exchange() do nothing.
    std::shared_ptr<Installation> close();

private:
    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();
    int callsOnThisThread(const Installation* installation) const;

    // The calls this thread is inside, of every slot, innermost first: a
    // list through the Running objects on this thread's stack.
    static thread_local const Running* tInside_;

    // A leaf lock: nothing else is locked, called or allocated under it.
    std::mutex mutex_;
    std::condition_variable callEnded_;
    std::shared_ptr<Installation> installation_;
    int waiters_ = 0;  // threads in exchange() waiting for calls to end
    bool closed_ = false;
    std::atomic<bool> installed_{false};
    ReplaceableSlot* next_ = nullptr;  // the list of every slot, for fork()
};

template <class F>
class Replaceable : public ReplaceableSlot {
public:
    Replaceable() = default;

    // Calls the installed callback with `args`; false when none is installed.
    template <class... A>
    bool call(A&&... args) {
        if (!installed()) return false;
        Running running(*this);
        const auto* held = static_cast<const Held*>(running.installation());
        if (held == nullptr) return false;
        held->f(std::forward<A>(args)...);
        return true;
    }

    // Installs `next` (an empty one: none) and returns a copy of the one it
    // replaced, once no other thread runs that one.
    F replace(F next) {
        std::shared_ptr<Installation> replaced =
            exchange(next ? std::make_shared<Held>(std::move(next)) : std::shared_ptr<Held>());
        // A copy: this thread may still be inside the replaced one. Its last
        // reference, when it is this one, goes here, outside the lock.
        return replaced ? static_cast<const Held&>(*replaced).f : F();
    }

    // See ReplaceableSlot::close(); the dropped callback goes here.
    void close() { ReplaceableSlot::close(); }

private:
    struct Held : Installation {
        explicit Held(F callback) : f(std::move(callback)) {}
        const F f;
    };
};

}  // namespace Detail
}  // namespace RPC
}  // namespace Quandrel
