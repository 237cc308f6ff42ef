// The previous-generation probe, against listeners on loopback ports chosen
// by the system.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>

#include "api/server/CommunicationCompatibility.h"

using boost::asio::ip::tcp;
using API::CommunicationCompatibility::CheckServer;

namespace {

// A listener on 127.0.0.1 and an ephemeral port.
struct Listener {
    boost::asio::io_context loop;
    tcp::acceptor acceptor{loop, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
    int port() const { return acceptor.local_endpoint().port(); }
};

}  // namespace

TEST(CommunicationCompatibility, ConnectsAndClosesWithoutData) {
    Listener listener;
    EXPECT_TRUE(CheckServer("127.0.0.1", listener.port()));

    // The probe's connection is waiting in the backlog, already closed.
    tcp::socket peer(listener.loop);
    listener.acceptor.accept(peer);
    char byte;
    boost::system::error_code error;
    const std::size_t read = boost::asio::read(peer, boost::asio::buffer(&byte, 1), error);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(error, boost::asio::error::eof);
}

TEST(CommunicationCompatibility, RefusedConnectionIsFalse) {
    int port;
    {
        Listener closed;
        port = closed.port();
    }
    EXPECT_FALSE(CheckServer("127.0.0.1", port));
}

TEST(CommunicationCompatibility, ResolutionFailureIsFalse) {
    Listener listener;
    // A negative port becomes the service name "-1", which does not resolve.
    EXPECT_FALSE(CheckServer("127.0.0.1", -1));
    EXPECT_FALSE(CheckServer("127.0.0.1", -listener.port()));
}

TEST(CommunicationCompatibility, EmptyHostProbesTheFirstLocalAddressOnly) {
    Listener listener;
    // Where the empty host leads first: only if that is 127.0.0.1 does the
    // probe reach the listener (a first address of ::1 is refused, and the
    // probe does not go on to the next one).
    boost::asio::io_context loop;
    tcp::resolver resolver(loop);
    const auto addresses = resolver.resolve("", std::to_string(listener.port()), tcp::resolver::address_configured);
    ASSERT_FALSE(addresses.empty());
    const bool firstIsListener = addresses.begin()->endpoint().address() == boost::asio::ip::address_v4::loopback();
    EXPECT_EQ(CheckServer("", listener.port()), firstIsListener);
}
