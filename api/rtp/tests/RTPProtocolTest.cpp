// The RTP session of a port against the in-process server: each setting's
// wire form and local copy, the SSRC and time-stamp widths, contributing
// sources, payload blocks, the inbound flag, the destination sequence and
// the packets read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/core/Exception.h"
#include "api/rtp/RTPProtocol.h"
#include "api/rtp/tests/RTPServer.h"

namespace {

namespace RTPSettings {

using RTPServer::RecursiveAttribute;
using Kind = RecursiveAttribute::Kind;
using Enc = API::RTPProtocol::EncryptionProtocol;
using Auth = API::RTPProtocol::AuthenticationProtocol;

// Each test gets a world that serves RTP, plus one RTP session on its port. The constructor
// forgets the creation requests, so every test starts with an empty log.
struct RTPWorld : ::testing::Test {
    RTPServer::World world{&RTPServer::ServeRTP};
    API::RTPProtocol* rtp = world.port->ProtocolRtpAdd();

    RTPWorld() { world.peer.forget(); }

    // The RTP requests since the last call, which forgets them.
    std::vector<std::string> sent() {
        // Keeps only names with the "RTP." prefix, then forgets the log.
        std::vector<std::string> names;
        for (const auto& name : world.peer.names())
            if (name.rfind("RTP.", 0) == 0) names.push_back(name);
        world.peer.forget();
        return names;
    }
};

// One kept setting: its command, the node kind its value travels as, a
// setter with a new value, and the getter's reading as text (the initial
// one, then the new one).
struct Kept {
    const char* command;
    Kind kind;
    // Sets `r` to the row's new value. Some rows use values a peer might reject, such as port -1
    // or encryption -5, to show that the value is sent as given.
    std::function<void(API::RTPProtocol&)> set;
    // Reads the setting through Text, or directly for strings, so that initial and after compare
    // as strings.
    std::function<std::string(const API::RTPProtocol&)> get;
    const char* initial;
    const char* after;
};

// std::to_string prints doubles with six decimals and bools as 0 or 1. That is why the rows expect
// "0.250000" and "1".
template <class T>
std::string Text(T value) {
    return std::to_string(value);
}

TEST_F(RTPWorld, EverySettingTravelsInItsKindAndIsKeptOnlyOnceAccepted) {
    const Kept rows[] = {
        {"RTP.SetLocalPort", Kind::INT32, [](auto& r) { r.LocalPortSet(5004); },
         [](const auto& r) { return Text(r.LocalPortGet()); }, "0", "5004"},
        {"RTP.SetRemoteAddress", Kind::STRING, [](auto& r) { r.RemoteAddressSet("not an address"); },
         [](const auto& r) { return r.RemoteAddressGet(); }, "", "not an address"},
        {"RTP.SetRemotePort", Kind::INT32, [](auto& r) { r.RemotePortSet(-1); },
         [](const auto& r) { return Text(r.RemotePortGet()); }, "0", "-1"},
        {"RTP.SetLocalSSRC", Kind::INT64, [](auto& r) { r.LocalSSRCSet(7); },
         [](const auto& r) { return Text(r.LocalSSRCGet()); }, "0", "7"},
        {"RTP.SetOutboundInterPacketGap", Kind::INT64, [](auto& r) { r.OutboundInterPacketGapSet(20000000); },
         [](const auto& r) { return Text(r.OutboundInterPacketGapGet()); }, "0", "20000000"},
        {"RTP.SetOutboundMinimumPacketSize", Kind::INT32, [](auto& r) { r.OutboundMinimumPacketSizeSet(64); },
         [](const auto& r) { return Text(r.OutboundMinimumPacketSizeGet()); }, "0", "64"},
        {"RTP.SetOutboundEncryptionProtocol", Kind::INT32,
         [](auto& r) { r.OutboundEncryptionProtocolSet(static_cast<Enc>(-5)); },
         [](const auto& r) { return Text(static_cast<int>(r.OutboundEncryptionProtocolGet())); }, "0", "-5"},
        {"RTP.SetOutboundAuthenticationProtocol", Kind::INT32,
         [](auto& r) { r.OutboundAuthenticationProtocolSet(static_cast<Auth>(3)); },
         [](const auto& r) { return Text(static_cast<int>(r.OutboundAuthenticationProtocolGet())); }, "0", "3"},
        {"RTP.SetOutboundLossFraction", Kind::DOUBLE, [](auto& r) { r.OutboundLossFractionSet(0.25); },
         [](const auto& r) { return Text(r.OutboundLossFractionGet()); }, "0.000000", "0.250000"},
        {"RTP.SetOutboundInitialTimeStamp", Kind::INT64, [](auto& r) { r.OutboundInitialTimeStampSet(9); },
         [](const auto& r) { return Text(r.OutboundInitialTimeStampGet()); }, "0", "9"},
        {"RTP.SetOutboundForceWrongMac", Kind::INT32, [](auto& r) { r.OutboundForceWrongMacSet(true); },
         [](const auto& r) { return Text(r.OutboundForceWrongMacGet()); }, "0", "1"},
        {"RTP.SetInboundTimeStampUnits", Kind::DOUBLE, [](auto& r) { r.InboundTimeStampUnitsSet(8000.5); },
         [](const auto& r) { return Text(r.InboundTimeStampUnitsGet()); }, "0.000000", "8000.500000"},
        {"RTP.SetInboundEncryptionProtocol", Kind::INT32,
         [](auto& r) { r.InboundEncryptionProtocolSet(static_cast<Enc>(2)); },
         [](const auto& r) { return Text(static_cast<int>(r.InboundEncryptionProtocolGet())); }, "0", "2"},
        {"RTP.SetInboundAuthenticationProtocol", Kind::INT32,
         [](auto& r) { r.InboundAuthenticationProtocolSet(static_cast<Auth>(1)); },
         [](const auto& r) { return Text(static_cast<int>(r.InboundAuthenticationProtocolGet())); }, "0", "1"},
    };
    // For each row: check the initial reading. Then make the peer refuse the command with the
    // error chain DomainError, ConfigError, InvalidConfig, and expect API::ConfigError with the
    // local copy unchanged. Then clear the refusal and set again. That must send exactly one
    // request of the row's command, in the row's node kind, and the getter must read the new
    // value.
    for (const Kept& row : rows) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(row.get(*rtp), row.initial);
        world.peer.fail(row.command, {"DomainError", "ConfigError", "InvalidConfig"}, "refused");
        EXPECT_THROW(row.set(*rtp), API::ConfigError);
        EXPECT_EQ(row.get(*rtp), row.initial);
        world.peer.clear(row.command);
        // Forgets the failed attempt, so names() holds only the accepted set.
        world.peer.forget();
        row.set(*rtp);
        EXPECT_EQ(world.peer.names(), std::vector<std::string>{row.command});
        EXPECT_EQ(world.lastValue(row.command).kind(), row.kind);
        EXPECT_EQ(row.get(*rtp), row.after);
    }
    // The others kept theirs: the last row did not touch the first.
    EXPECT_EQ(rtp->LocalPortGet(), 5004);
}

// Secrets, pads and the buffer size have no getters. The checks are only what went over the wire,
// and in what order.
TEST_F(RTPWorld, SecretsPadsAndTheBufferSizeAreSentAsGivenAndNotKept) {
    // An empty vector and three bytes that include 0 and 255.
    const std::vector<unsigned char> empty, bytes{0, 1, 255};
    rtp->OutboundSecretSet(empty);
    rtp->OutboundPadSet(bytes);
    rtp->InboundSecretSet(bytes);
    rtp->InboundPadSet(empty);
    rtp->InboundPayloadBufferSizeSet(-2);
    // An empty secret still travels as one string element, the empty string.
    EXPECT_EQ(world.lastValue("RTP.SetOutboundSecret").elements<std::string>(), std::vector<std::string>{""});
    // The bytes travel as one three-character string, embedded NUL included.
    EXPECT_EQ(world.lastValue("RTP.SetInboundSecret").elements<std::string>(),
              std::vector<std::string>{std::string("\0\1\xff", 3)});
    EXPECT_EQ(sent(), (std::vector<std::string>{"RTP.SetOutboundSecret", "RTP.SetOutboundPad", "RTP.SetInboundSecret",
                                                "RTP.SetInboundPad", "RTP.SetInboundPayloadBufferSize"}));
}

// The 32-bit value 4294967295 is sent as INT64 4294967295 but reads back as -1, both from the
// getter and in the description. The time stamp 0x100000005 is sent whole, yet the getter returns
// its low 32 bits, which is 5.
TEST_F(RTPWorld, TheSSRCIsSentZeroExtendedAndReadAsSigned32Bits) {
    rtp->LocalSSRCSet(4294967295u);
    EXPECT_EQ(world.lastValue("RTP.SetLocalSSRC").elements<long long>(), std::vector<long long>{4294967295LL});
    EXPECT_EQ(rtp->LocalSSRCGet(), -1);
    EXPECT_NE(rtp->DescriptionGet().find("LocalSSRC: -1"), std::string::npos);
    rtp->OutboundInitialTimeStampSet(0x100000005LL);
    EXPECT_EQ(world.lastValue("RTP.SetOutboundInitialTimeStamp").elements<long long>(),
              std::vector<long long>{0x100000005LL});
    EXPECT_EQ(rtp->OutboundInitialTimeStampGet(), 5u);
}

// Each add sends the whole list. Duplicates stay, so 7 added twice sends {7, 7}. An add of -1
// sends an empty list and empties the local one.
TEST_F(RTPWorld, ContributingSourcesAreSentWholeAndMinusOneEmptiesThem) {
    // The list carried by the most recent SetOutboundContributingSources request.
    const auto wire = [this] { return world.lastValue("RTP.SetOutboundContributingSources").elements<long long>(); };
    rtp->OutboundContribSourceAdd(-1);
    EXPECT_TRUE(wire().empty());
    rtp->OutboundContribSourceAdd(7);
    rtp->OutboundContribSourceAdd(7);
    EXPECT_EQ(wire(), (std::vector<long long>{7, 7}));
    world.peer.fail("RTP.SetOutboundContributingSources", {"TechnicalError"}, "refused");
    // The refused add of 9 leaves the local list at {7, 7}.
    EXPECT_THROW(rtp->OutboundContribSourceAdd(9), API::TechnicalError);
    EXPECT_EQ(rtp->OutboundContribSourceGet(), (std::vector<int64_t>{7, 7}));
    world.peer.clear("RTP.SetOutboundContributingSources");
    rtp->OutboundContribSourceAdd(-1);
    EXPECT_TRUE(wire().empty());
    EXPECT_TRUE(rtp->OutboundContribSourceGet().empty());
}

// Each block is sent as six members: five INT32 numbers, then the payload as one string. An empty
// block list sends an empty node.
TEST_F(RTPWorld, PayloadBlocksTravelAsFiveNumbersThenTheBytes) {
    rtp->OutboundPayloadBlockSet({});
    EXPECT_TRUE(world.lastValue("RTP.SetOutboundPayloadBlock").elements<RecursiveAttribute>().empty());
    API::RTPPayloadBlock block;
    // The comma operator sets all five numbers in one statement.
    block.first = 1, block.second = 2, block.third = 3, block.fourth = 4, block.fifth = -5;
    API::RTPPayloadBlock second = block;
    second.payload = {'a', 'b'};
    rtp->OutboundPayloadBlockSet({block, second});
    const auto blocks = world.lastValue("RTP.SetOutboundPayloadBlock").elements<RecursiveAttribute>();
    ASSERT_EQ(blocks.size(), 2u);
    const auto members = blocks[0].elements<RecursiveAttribute>();
    ASSERT_EQ(members.size(), 6u);
    // Members 0 to 3 hold 1 to 4, and member 4 holds -5.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(members[i].elements<int>(), std::vector<int>{i < 4 ? i + 1 : -5}) << i;
    // An empty payload travels as one empty string.
    EXPECT_EQ(members[5].elements<std::string>(), std::vector<std::string>{""});
    EXPECT_EQ(blocks[1].elements<RecursiveAttribute>()[5].elements<std::string>(), std::vector<std::string>{"ab"});
}

// Destroying before any create sends nothing. The refused first start is still logged, and
// afterwards a create sends StartInbound again, so the failed start counted as stopped. A repeated
// create or destroy sends nothing. The log is therefore: the refused start, then start, stop,
// start.
TEST_F(RTPWorld, ReceptionStartsAndStopsOnceAndAFailedStartLeavesItStopped) {
    rtp->SessionDestroy();
    EXPECT_TRUE(sent().empty());
    world.peer.fail("RTP.StartInbound", {"TechnicalError"}, "no");
    EXPECT_THROW(rtp->SessionCreate(), API::TechnicalError);
    world.peer.clear("RTP.StartInbound");
    rtp->SessionCreate();
    rtp->SessionCreate();
    rtp->SessionDestroy();
    rtp->SessionDestroy();
    rtp->SessionCreate();
    EXPECT_EQ(sent(), (std::vector<std::string>{"RTP.StartInbound", "RTP.StartInbound", "RTP.StopInbound",
                                                "RTP.StartInbound"}));
}

TEST_F(RTPWorld, AddingADestinationStopsAtTheFirstFailure) {
    rtp->SessionAddDestination("192.0.2.1", 5004);
    EXPECT_EQ(sent(), (std::vector<std::string>{"RTP.SetRemoteAddress", "RTP.SetRemotePort", "RTP.StartOutbound"}));
    world.peer.fail("RTP.SetRemotePort", {"TechnicalError"}, "no");
    EXPECT_THROW(rtp->SessionAddDestination("192.0.2.2", 6000), API::TechnicalError);
    EXPECT_EQ(sent(), (std::vector<std::string>{"RTP.SetRemoteAddress", "RTP.SetRemotePort"}));
    EXPECT_EQ(rtp->RemoteAddressGet(), "192.0.2.2");
    EXPECT_EQ(rtp->RemotePortGet(), 5004);
}

// A packet node of `members` members: eight INT32, four INT64, the payload,
// then what is left as INT32.
RecursiveAttribute PacketNode(std::size_t members, const std::string& payload) {
    // Members 0 to 7 are INT32 nodes equal to their index. Members 8 to 11 are INT64 nodes holding
    // index << 33, beyond 32 bits; for example, member 8 holds 8 << 33. Member 12 is the payload
    // string, and anything later is an INT32 holding 99.
    std::vector<RecursiveAttribute> nodes;
    for (std::size_t i = 0; i < members; ++i) {
        if (i < 8)
            nodes.emplace_back(std::vector<int>{static_cast<int>(i)});
        else if (i < 12)
            nodes.emplace_back(std::vector<long long>{static_cast<long long>(i) << 33});
        else if (i == 12)
            nodes.emplace_back(std::vector<std::string>{payload});
        else
            nodes.emplace_back(std::vector<int>{99});
    }
    return RecursiveAttribute(std::move(nodes));
}

// With no answer set, the read returns no packets. Nodes of 13 and 14 members decode. The count -1
// is sent as INT32 -1. A 12-member node, which has no payload, throws std::out_of_range.
TEST_F(RTPWorld, PacketsDecodeByPositionAndAShortOneFailsTheRead) {
    EXPECT_TRUE(rtp->InboundGetLastPackets(5).empty());
    world.peer.answer("RTP.GetLastPackets",
                      RecursiveAttribute(std::vector<RecursiveAttribute>{PacketNode(13, "one"), PacketNode(14, "")}));
    const auto packets = rtp->InboundGetLastPackets(-1);
    ASSERT_EQ(packets.size(), 2u);
    // numbers32[7] comes from member 7, and numbers64[0] from member 8.
    EXPECT_EQ(packets[0].numbers32[7], 7);
    EXPECT_EQ(packets[0].numbers64[0], 8LL << 33);
    EXPECT_EQ(world.lastValue("RTP.GetLastPackets").elements<int>(), std::vector<int>{-1});
    // The payloads come from the same answer. The empty payload string yields an empty byte
    // vector.
    const auto payloads = rtp->InboundGetLastPayload(2);
    EXPECT_EQ(payloads, (std::vector<std::vector<unsigned char>>{{'o', 'n', 'e'}, {}}));
    world.peer.answer("RTP.GetLastPackets", RecursiveAttribute(std::vector<RecursiveAttribute>{PacketNode(12, "")}));
    EXPECT_THROW(rtp->InboundGetLastPackets(1), std::out_of_range);
}

// Adding a second session sends only RTP.Create, and it gets its own remote id. The description
// lists LocalPort, LocalSSRC, RemoteAddress and RemotePort in that order, and shows the empty
// address as "(empty)".
TEST_F(RTPWorld, ANewSessionSendsOnlyItsCreateAndItsRemovalNothing) {
    API::RTPProtocol* second = world.port->ProtocolRtpAdd();
    EXPECT_EQ(sent(), std::vector<std::string>{"RTP.Create"});
    EXPECT_NE(second->getRemoteId(), rtp->getRemoteId());
    const std::string text = rtp->DescriptionGet();
    EXPECT_LT(text.find("LocalPort: 0"), text.find("LocalSSRC: 0"));
    EXPECT_LT(text.find("LocalSSRC: 0"), text.find("RemoteAddress: (empty)"));
    EXPECT_LT(text.find("RemoteAddress"), text.find("RemotePort: 0"));
    // Removing the first session leaves only the second on the port.
    world.port->ProtocolRtpRemove(*rtp);
    EXPECT_EQ(world.port->ProtocolRtpGet(), std::vector<API::RTPProtocol*>{second});
    // The session information's refresh while describing is all that went.
    EXPECT_EQ(sent(), std::vector<std::string>{"RTP.GetInboundResults"});
}

}  // namespace RTPSettings

}  // namespace
