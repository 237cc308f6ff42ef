#pragma once
// Descriptors that child processes do not keep.
//
// A child process holds every descriptor it inherits for as long as it
// lives, whatever the parent closes meanwhile: a tunnel's listener kept by a
// lingering child (a program the script started in the background, a
// forked worker) keeps the tunnel's port bound after Stop, and a local
// program connecting there reaches nobody. So every descriptor of the
// module is opened close-on-exec, which a program started with exec never
// sees; Asio opens and accepts without the flag, hence the two functions
// below. A process forked without exec inherits them all the same: the
// descriptors listed with ForkedChild::LetGo (a tunnel's sockets, files
// being written) the child lets go of right after the fork. The connections
// to the servers have their own fork handling (Client.cpp).
//
// Threads: any.
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <type_traits>

#include <boost/system/error_code.hpp>

namespace Quandrel {
namespace RPC {

// Hands the descriptor `fd` to `socket` (closed), or closes it when Asio
// refuses it.
template <class Socket, class Protocol>
boost::system::error_code AssignOrClose(Socket& socket, const Protocol& protocol, int fd) {
    boost::system::error_code error;
    socket.assign(protocol, fd, error);
    if (error) ::close(fd);
    return error;
}

// Opens `socket` (an Asio socket or acceptor, closed) for `protocol` with a
// close-on-exec descriptor; `typeFlags` adds socket type flags
// (SOCK_NONBLOCK). The error is the system's.
template <class Socket, class Protocol>
boost::system::error_code OpenCloseOnExec(Socket& socket, const Protocol& protocol, int typeFlags = 0) {
    const int fd = ::socket(protocol.family(), protocol.type() | SOCK_CLOEXEC | typeFlags, protocol.protocol());
    if (fd < 0) return boost::system::error_code(errno, boost::system::system_category());
    return AssignOrClose(socket, protocol, fd);
}

// Accepts the next connection waiting on the listening descriptor `listener`
// into `socket` (closed), close-on-exec. A listener opened non-blocking
// answers EAGAIN (== would_block) when no connection waits; interrupted and
// aborted accepts are retried, as Asio's own accept does.
template <class Socket, class Protocol>
boost::system::error_code AcceptCloseOnExec(int listener, Socket& socket, const Protocol& protocol) {
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) return AssignOrClose(socket, protocol, fd);
        if (errno != EINTR && errno != ECONNABORTED)
            return boost::system::error_code(errno, boost::system::system_category());
    }
}

namespace ForkedChild {

// From now on a process forked from this one replaces `fd` with /dev/null
// right after the fork (closes it, should /dev/null not open): the child
// lets go of the file, and the number stays taken, so that whatever in the
// child still refers to it (a stdio stream flushed at exit, an object torn
// down) reaches no other file. Which file `fd` is (device and inode), is
// noted now: should the number be closed without being unlisted and taken
// by another file, the child leaves that one alone (unless it is a new file
// that got the inode of the old, deleted one: so every listed descriptor is
// closed by Close below).
void LetGo(int fd) noexcept;
// Closes the listed descriptor `fd` by running `close` (which must close
// it: an Asio socket's close, fclose; it must not throw) and unlists it, as
// one step under the list's lock. Closing first and unlisting afterwards
// would let another thread take the freed number and list its own file in
// between, and the late unlisting would drop that one: a forked child
// would then keep it. A fork meanwhile waits.
template <class Closing>
void Close(int fd, Closing&& close) noexcept;
// Unlists `fd` and leaves it open (a listed descriptor is closed by Close).
void Forget(int fd) noexcept;
// Whether `fd` is listed (for tests).
bool Listed(int fd) noexcept;

namespace Detail {
// Close's one step: `close(closing)` and the unlisting under the lock.
void CloseListed(int fd, void (*close)(void* closing), void* closing) noexcept;
}  // namespace Detail

template <class Closing>
void Close(int fd, Closing&& close) noexcept {
    using Callable = typename std::remove_reference<Closing>::type;
    Detail::CloseListed(
        fd, [](void* closing) { (*static_cast<Callable*>(closing))(); },
        const_cast<void*>(static_cast<const void*>(&close)));
}

}  // namespace ForkedChild

}  // namespace RPC
}  // namespace Quandrel
