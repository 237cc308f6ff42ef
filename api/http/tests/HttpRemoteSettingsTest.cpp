// The HTTP client's and server's one-command settings against a test
// server: a setting asked once is asked on the first read only and then
// answers what the server last accepted; a live one is asked every time; a
// refused set keeps the copy; a port below 1 is refused through the server
// connection's error translation before anything is sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/http/HTTPClient.h"
#include "api/http/HTTPServer.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "communication/HTTPTypes.h"

namespace {

namespace HttpRemoteSettings {

namespace H = Quandrel::Communication::HTTP;
using TrafficServer::RemoteId;

// Serves what the tests below send: creation, the remote and local port and
// the segment size of a client, the listening port of a server.
TrafficServer::Server::Options WithHttp() {
    TrafficServer::Server::Options options;
    options.extra = [](TrafficServer::Server& peer) {
        peer.serve<H::Client::Create>([](const RemoteId&) { return RemoteId(900); });
        peer.serve<H::Client::Destroy>([](const RemoteId&) {});
        peer.serve<H::Client::GetRemotePort>([](const RemoteId&) { return 80; });
        peer.serve<H::Client::SetRemotePort>([](const RemoteId&, const H::PortNumber&) {});
        peer.serve<H::Client::GetLocalPort>([](const RemoteId&) { return 49152; });
        peer.serve<H::Client::SetLocalPort>([](const RemoteId&, const H::PortNumber&) {});
        peer.serve<H::Client::GetMaximumSegmentSize>([](const RemoteId&) { return 1460; });
        peer.serve<H::Client::SetMaximumSegmentSize>([](const RemoteId&, int) {});
        peer.serve<H::Server::Create>([](const RemoteId&) { return RemoteId(901); });
        peer.serve<H::Server::Destroy>([](const RemoteId&) {});
        peer.serve<H::Server::SetPort>([](const RemoteId&, const H::PortNumber&) {});
    };
    return options;
}

struct HttpSettings : ::testing::Test {
    TrafficServer::Server peer{WithHttp()};
    Connected::Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    API::HTTPClient* client = port->ProtocolHttpClientAdd();

    std::size_t count(const std::string& name) { return peer.count(name); }
};

TEST_F(HttpSettings, OnceSettingsAreAskedOnceLiveOnesEveryTime) {
    EXPECT_EQ(client->RemotePortGet(), 80);
    EXPECT_EQ(client->RemotePortGet(), 80);
    EXPECT_EQ(count("HTTP.Client.GetRemotePort"), 1u);
    client->RemotePortSet(8080);
    EXPECT_EQ(client->RemotePortGet(), 8080);
    EXPECT_EQ(count("HTTP.Client.GetRemotePort"), 1u);

    EXPECT_EQ(client->LocalPortGet(), 49152);
    client->LocalPortSet(40000);
    EXPECT_EQ(client->LocalPortGet(), 49152);  // the server's answer, asked again
    EXPECT_EQ(count("HTTP.Client.GetLocalPort"), 2u);
}

TEST_F(HttpSettings, ARefusedSetKeepsTheCopy) {
    client->MaximumSegmentSizeSet(1400);
    peer.fail("HTTP.Client.SetMaximumSegmentSize", {"DomainError", "ConfigError", "InvalidConfig"}, "no");
    EXPECT_THROW(client->MaximumSegmentSizeSet(9000), API::PrivateExceptions::InvalidConfig);
    EXPECT_EQ(client->MaximumSegmentSizeGet(), 1400);
    EXPECT_EQ(count("HTTP.Client.GetMaximumSegmentSize"), 0u);
}

TEST_F(HttpSettings, PortsBelowOneAreRefusedUnsentOthersGoAsGiven) {
    API::HTTPServer* http = port->ProtocolHttpServerAdd();
    const struct {
        const char* label;
        std::function<void(int)> set;
        const char* command;
    } setters[] = {
        {"client local", [&](int v) { client->LocalPortSet(v); }, "HTTP.Client.SetLocalPort"},
        {"client remote", [&](int v) { client->RemotePortSet(v); }, "HTTP.Client.SetRemotePort"},
        {"server", [&](int v) { http->PortSet(v); }, "HTTP.Server.SetPort"},
    };
    for (const auto& setter : setters) {
        SCOPED_TRACE(setter.label);
        for (int refused : {0, -5}) {
            const auto e = Connected::Raised<API::PrivateExceptions::InvalidConfig>([&] { setter.set(refused); });
            EXPECT_EQ(e.getInfo(), std::to_string(refused));
            EXPECT_EQ(e.getPublicName(), "ConfigError");
        }
        EXPECT_EQ(count(setter.command), 0u);
        setter.set(70000);
        const auto sent = Quandrel::RPC::Extract<std::tuple<RemoteId, int>>(peer.arguments(setter.command).back());
        EXPECT_EQ(std::get<1>(sent), 70000);
    }
    EXPECT_EQ(client->RemotePortGet(), 70000);
}

}  // namespace HttpRemoteSettings

}  // namespace
