#include "rpc/Descriptors.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>

#include <map>
#include <mutex>

namespace Quandrel {
namespace RPC {
namespace ForkedChild {

namespace {

// Which file a listed descriptor is.
struct Identity {
    dev_t device;
    ino_t inode;
};

// The listed descriptors. Never destroyed: the fork handlers cannot be
// unregistered, and a fork may come while statics are torn down. Around
// fork() the lock is held, so that the child finds the list whole; the child
// handler only makes system calls that are safe there (fstat, open, dup3,
// close).
struct Registry {
    std::mutex mutex;
    std::map<int, Identity> listed;
};

void BeforeFork();
void AfterForkInParent();
void AfterForkInChild();

Registry& TheRegistry() {
    static Registry* const registry = [] {
        auto* made = new Registry;
        pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild);
        return made;
    }();
    return *registry;
}

void BeforeFork() { TheRegistry().mutex.lock(); }

void AfterForkInParent() { TheRegistry().mutex.unlock(); }

void AfterForkInChild() {
    Registry& registry = TheRegistry();
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    for (const auto& entry : registry.listed) {
        struct stat now;
        if (::fstat(entry.first, &now) != 0 || now.st_dev != entry.second.device || now.st_ino != entry.second.inode)
            continue;  // closed, or another file's now
        if (null < 0 || ::dup3(null, entry.first, O_CLOEXEC) < 0) ::close(entry.first);
    }
    if (null >= 0) ::close(null);
    // Still listed: a child forked from this one finds them to be /dev/null
    // (another file now) and leaves them alone.
    registry.mutex.unlock();
}

}  // namespace

void LetGo(int fd) noexcept {
    struct stat file;
    if (fd < 0 || ::fstat(fd, &file) != 0) return;
    Registry& registry = TheRegistry();
    try {
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.listed[fd] = Identity{file.st_dev, file.st_ino};
    } catch (...) {
        // Not listed: a forked child then keeps this one.
    }
}

void Forget(int fd) noexcept {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.listed.erase(fd);
}

namespace Detail {

void CloseListed(int fd, void (*close)(void* closing), void* closing) noexcept {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    close(closing);
    registry.listed.erase(fd);
}

}  // namespace Detail

bool Listed(int fd) noexcept {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return registry.listed.count(fd) != 0;
}

}  // namespace ForkedChild
}  // namespace RPC
}  // namespace Quandrel
