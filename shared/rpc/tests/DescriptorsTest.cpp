// Descriptors that child processes do not keep: close-on-exec opening and
// accepting, and what a forked child lets go of.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "rpc/Descriptors.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace Quandrel::RPC;

namespace {

bool closedOnExec(int fd) { return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }

bool isNull(int fd) {
    struct stat file, null;
    return ::fstat(fd, &file) == 0 && ::stat("/dev/null", &null) == 0 && file.st_rdev == null.st_rdev &&
           S_ISCHR(file.st_mode);
}

// A listener on 127.0.0.1 and an ephemeral port, close-on-exec and
// non-blocking, as a tunnel's.
struct Listener {
    asio::io_context loop;
    tcp::acceptor acceptor{loop};
    unsigned short port = 0;
    Listener() {
        EXPECT_FALSE(OpenCloseOnExec(acceptor, tcp::v4(), SOCK_NONBLOCK));
        acceptor.bind(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
        acceptor.listen();
        port = acceptor.local_endpoint().port();
    }
};

// Runs `body` in a forked child that reports by its exit code (0: as
// expected) and waits on `hold` (a pipe's reading end) before it leaves, so
// that the parent can act while the child lives; `whileAlive` runs in the
// parent meanwhile. A hang ends the child by SIGALRM.
void inChild(const std::function<int()>& body, const std::function<void()>& whileAlive) {
    int done[2], hold[2];
    ASSERT_EQ(::pipe(done), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::alarm(30);
        ::close(done[0]);
        ::close(hold[1]);
        const char code = static_cast<char>(body());
        if (::write(done[1], &code, 1) != 1) ::_exit(100);
        char ignored;
        if (::read(hold[0], &ignored, 1) < 0) ::_exit(101);
        ::_exit(code);
    }
    ::close(done[1]);
    ::close(hold[0]);
    char code = -1;
    EXPECT_EQ(::read(done[0], &code, 1), 1);
    EXPECT_EQ(code, 0) << "failed checks in the child (bits)";
    whileAlive();
    ::close(hold[1]);
    ::close(done[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
}

}  // namespace

TEST(CloseOnExec, OpenedAndAcceptedDescriptorsAreClosedOnExec) {
    Listener listener;
    EXPECT_TRUE(closedOnExec(listener.acceptor.native_handle()));
    tcp::socket accepted(listener.loop);
    EXPECT_EQ(AcceptCloseOnExec(listener.acceptor.native_handle(), accepted, tcp::v4()),
              asio::error::would_block);  // nobody waits
    EXPECT_FALSE(accepted.is_open());

    tcp::socket client(listener.loop);
    ASSERT_FALSE(OpenCloseOnExec(client, tcp::v4()));
    EXPECT_TRUE(closedOnExec(client.native_handle()));
    client.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), listener.port));
    ASSERT_FALSE(AcceptCloseOnExec(listener.acceptor.native_handle(), accepted, tcp::v4()));
    EXPECT_TRUE(closedOnExec(accepted.native_handle()));
    EXPECT_EQ(accepted.remote_endpoint().port(), client.local_endpoint().port());

    tcp::socket unopenable(listener.loop);
    const boost::system::error_code refused = OpenCloseOnExec(unopenable, tcp::v4(), 1 << 30);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(unopenable.is_open());
}

// The listed listener becomes /dev/null in a forked child, which leaves
// everything else alone: an unlisted descriptor, and a listed number whose
// file was closed without Forget and whose number another file (a pipe)
// took. So the parent's close frees the port while the child still lives.
TEST(ForkedChild, LetsGoOfListedDescriptorsOnly) {
    Listener listener;
    const int listening = listener.acceptor.native_handle();
    ForkedChild::LetGo(listening);
    EXPECT_TRUE(ForkedChild::Listed(listening));

    std::FILE* kept = std::tmpfile();
    const int unlisted = ::fileno(kept);
    std::FILE* stale = std::tmpfile();
    const int reused = ::fileno(stale);
    ForkedChild::LetGo(reused);
    std::fclose(stale);  // no Forget: the number goes to the next file
    int other[2];
    ASSERT_EQ(::pipe(other), 0);
    ASSERT_EQ(other[0], reused);

    inChild(
        [&] {
            int failed = 0;
            if (!isNull(listening)) failed |= 1;
            if (!closedOnExec(listening)) failed |= 2;
            if (isNull(unlisted) || ::fcntl(unlisted, F_GETFD) < 0) failed |= 4;
            if (isNull(reused) || ::fcntl(reused, F_GETFD) < 0) failed |= 8;
            return failed;
        },
        [&] {
            const int fd = listener.acceptor.native_handle();
            listener.acceptor.close();
            ForkedChild::Forget(fd);
            EXPECT_FALSE(ForkedChild::Listed(fd));
            asio::io_context loop;
            tcp::acceptor again(loop);
            again.open(tcp::v4());
            boost::system::error_code error;
            again.bind(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), listener.port), error);
            EXPECT_FALSE(error) << error.message();  // the child holds the port no more
        });
    std::fclose(kept);
    ::close(other[0]);
    ::close(other[1]);
    ForkedChild::Forget(reused);
}

// Two threads list sockets and close them through Close, over and over,
// each taking the numbers the other has just freed; a socket is checked one
// round after its listing, while the other thread goes on. A close that
// unlisted its number after closing it would now and then unlist the other
// thread's new socket under the same number, which a forked child would
// then keep.
TEST(ForkedChild, ClosingNeverUnlistsAnotherThreadsDescriptor) {
    constexpr int kRounds = 10000;
    std::atomic<int> unlisted{0};
    const auto churn = [&unlisted] {
        int previous = -1;
        for (int round = 0; round <= kRounds; ++round) {
            const int fd = round < kRounds ? ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
            if (fd >= 0) ForkedChild::LetGo(fd);
            if (previous >= 0) {
                if (!ForkedChild::Listed(previous)) ++unlisted;
                ForkedChild::Close(previous, [previous] { ::close(previous); });
            }
            previous = fd;
        }
    };
    std::thread other(churn);
    churn();
    other.join();
    EXPECT_EQ(unlisted.load(), 0) << "of " << 2 * kRounds;
}
