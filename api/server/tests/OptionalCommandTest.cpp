// Commands a server may not offer: a default or UnsupportedFeature from a
// server that does not list them, with nothing sent; the reply otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/detail/OptionalCommand.h"
#include "api/testing/Connected.h"
#include "communication/InterfaceTypes.h"
#include "communication/ServerTypes.h"

namespace {

namespace C = Quandrel::Communication;
using Quandrel::RPC::Client;
using TrafficServer::RemoteId;
using Names = std::vector<std::string>;

// One call's result: its return value or the UnsupportedFeature info, the commands the peer
// journaled, and how many times a lazy fallback ran.
struct Outcome {
    std::string value;  // or "raised <info>"
    Names sent;
    int fallbackCalls = 0;
};

// Runs `call` against a server that offers everything, or that leaves
// Server.GetMachineId and Interface.GetSpeed out of its handshake.
Outcome Against(bool offered, const std::function<std::string(const Client&, int&)>& call) {
    std::set<std::string> omit;
    // The two omitted commands are exactly the ones the cases below send, so "not offered" covers
    // every case.
    if (!offered) omit = {"Server.GetMachineId", "Interface.GetSpeed"};
    TrafficServer::Server peer({omit, nullptr});
    // The stored speed makes an offered GetSpeed answer 25000000000, unlike the fallback 7, so the
    // two paths can be told apart.
    peer.edit([](TrafficServer::Profile& p) { p.speeds[RemoteId(21)] = 25000000000LL; });
    Client client("127.0.0.1", peer.port(), 5);
    // The journal is cleared after connecting, so `sent` holds only what the call itself sent.
    peer.forget();
    Outcome outcome;
    // An UnsupportedFeature becomes a value here, so raising and returning cases compare alike.
    // Any other exception escapes and fails the test.
    try {
        outcome.value = call(client, outcome.fallbackCalls);
    } catch (const API::UnsupportedFeature& e) {
        outcome.value = "raised " + e.getInfo();
    }
    outcome.sent = peer.names();
    return outcome;
}

TEST(OptionalCommand, OfferedCommandsAreSentAndOthersAnsweredLocally) {
    using Call = std::function<std::string(const Client&, int&)>;
    // The fallback is a plain value, returned as it is when the command is not offered.
    const Call valueFallback = [](const Client& c, int&) {
        return API::Detail::SendOr<C::Server::GetMachineId>(c, std::string("local"));
    };
    // The fallback is a callable that counts its runs into Outcome::fallbackCalls. The cases
    // expect 1 only when not offered, so it must run only then.
    const Call lazyFallback = [](const Client& c, int& calls) {
        return API::Detail::SendOr<C::Server::GetMachineId>(c, [&calls] {
            ++calls;
            return std::string("made");
        });
    };
    // RemoteId(21) after the fallback is passed on as the command's argument.
    const Call withArguments = [](const Client& c, int&) {
        return std::to_string(API::Detail::SendOr<C::Interface::GetSpeed>(c, 7LL, RemoteId(21)));
    };
    const Call raising = [](const Client& c, int&) {
        // "Speed" becomes the info of the UnsupportedFeature raised when the command is not
        // offered.
        return std::to_string(API::Detail::SendOrRaise<C::Interface::GetSpeed>(c, "Speed", RemoteId(21)));
    };
    const struct {
        std::string title;
        // These references bind to the lambdas above, which outlive the array.
        const Call& call;
        bool offered;
        std::string value;
        Names sent;
        int fallbackCalls;
    } cases[] = {
        {"value fallback, offered", valueFallback, true, "machine-7", {"Server.GetMachineId"}, 0},
        {"value fallback, not offered", valueFallback, false, "local", {}, 0},
        {"fallback made only when needed, offered", lazyFallback, true, "machine-7", {"Server.GetMachineId"}, 0},
        {"fallback made only when needed, not offered", lazyFallback, false, "made", {}, 1},
        {"arguments passed on, offered", withArguments, true, "25000000000", {"Interface.GetSpeed"}, 0},
        {"arguments passed on, not offered", withArguments, false, "7", {}, 0},
        {"raising, offered", raising, true, "25000000000", {"Interface.GetSpeed"}, 0},
        {"raising, not offered", raising, false, "raised Speed", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const Outcome outcome = Against(c.offered, c.call);
        EXPECT_EQ(outcome.value, c.value);
        // An empty expected list in each not-offered case shows that nothing reached the server.
        EXPECT_EQ(outcome.sent, c.sent);
        EXPECT_EQ(outcome.fallbackCalls, c.fallbackCalls);
    }
}

}  // namespace
