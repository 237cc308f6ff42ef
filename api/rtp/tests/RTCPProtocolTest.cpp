// The RTCP session of a port against the in-process server: each setting's
// wire form and local copy, the destination sequence, the watched RTP
// session, the capture slots (also when the port removes a capture behind
// the session's back), and its description; the RTP and RTCP creates a
// reply without an identifier refuses.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "api/capture/CaptureRawPacket.h"
#include "api/core/Exception.h"
#include "api/rtp/RTCPProtocol.h"
#include "api/rtp/RTPProtocol.h"
#include "api/rtp/tests/RTPServer.h"

namespace {

namespace RTCPSettings {

using RTPServer::RecursiveAttribute;
using Kind = RecursiveAttribute::Kind;
using API::RTCPProtocol;

// Each test gets its own in-process server serving RTCP, with one RTCP session added to its port.
struct RTCPWorld : ::testing::Test {
    RTPServer::World world{&RTPServer::ServeRTCP};
    RTCPProtocol* rtcp = world.port->ProtocolRtcpAdd();

    // Forgets the requests made during setup, so each test starts from an empty request log.
    RTCPWorld() { world.peer.forget(); }

    // The requests since the last call, which forgets them.
    std::vector<std::string> sent() {
        std::vector<std::string> names = world.peer.names();
        world.peer.forget();
        return names;
    }
};

// Turns any getter result into text so that rows of different types can be compared in one table:
// enums by their number, strings as they are, numbers and flags through to_string.
template <class T>
std::string Show(const T& value) {
    if constexpr (std::is_enum<T>::value)
        return std::to_string(static_cast<int>(value));
    else if constexpr (std::is_same<T, std::string>::value)
        return value;
    else
        return std::to_string(value);
}

// One kept setting: its command, the node kind its value travels as, a
// setter with a new value, and the getter as text.
struct Kept {
    const char* command;
    Kind kind;
    std::function<void(RTCPProtocol&)> set;
    std::function<std::string(const RTCPProtocol&)> get;
};

// Binds a setter to its value and a getter to Show, so the test can loop over settings of every
// type.
template <class Arg, class Getter, class Value>
Kept Row(const char* command, Kind kind, void (RTCPProtocol::*set)(Arg), Getter get, Value value) {
    return {command, kind, [set, value](RTCPProtocol& r) { (r.*set)(value); },
            [get](const RTCPProtocol& r) { return Show((r.*get)()); }};
}

// For each setting, a refused send must raise and keep the old copy. An accepted send must send
// exactly its own command and change only its own getter. Every value must travel in the node kind
// its row names.
TEST_F(RTCPWorld, EverySettingTravelsInItsKindAndIsKeptOnlyOnceAccepted) {
    using R = RTCPProtocol;
    using Enc = R::EncryptionProtocol;
    using Auth = R::AuthenticationProtocol;
    const std::string text = "text";
    // Every value differs from what a new object reports (0, empty, false), so a kept value always
    // shows as a change.
    const Kept rows[] = {
        Row("RTCP.SetLocalPort", Kind::INT32, &R::LocalPortSet, &R::LocalPortGet, 5005),
        Row("RTCP.SetRemotePort", Kind::INT32, &R::RemotePortSet, &R::RemotePortGet, -3),
        Row("RTCP.SetRemoteIP", Kind::STRING, &R::RemoteAddressSet, &R::RemoteAddressGet, text),
        Row("RTCP.SetLocalSSRC", Kind::INT64, &R::LocalSSRCSet, &R::LocalSSRCGet, int64_t{1} << 40),
        Row("RTCP.SetPacketizationPeriod", Kind::INT32, &R::PacketizationPeriodSet, &R::PacketizationPeriodGet, 20),
        Row("RTCP.SetSessionBandwidth", Kind::INT32, &R::SessionBandwidthSet, &R::SessionBandwidthGet, 64000),
        Row("RTCP.SetTimestampUnit", Kind::INT32, &R::TimestampUnitSet, &R::TimestampUnitGet, 8000),
        Row("RTCP.SetControlTrafficFrag", Kind::DOUBLE, &R::ControlTrafficFragSet, &R::ControlTrafficFragGet, 0.05),
        Row("RTCP.SetSDESCName", Kind::STRING, &R::SDESCNameSet, &R::SDESCNameGet, text),
        Row("RTCP.SetSDESName", Kind::STRING, &R::SDESNameSet, &R::SDESNameGet, text),
        Row("RTCP.SetSDESEmail", Kind::STRING, &R::SDESEmailSet, &R::SDESEmailGet, text),
        Row("RTCP.SetSDESPhone", Kind::STRING, &R::SDESPhoneSet, &R::SDESPhoneGet, text),
        Row("RTCP.SetSDESLoc", Kind::STRING, &R::SDESLocSet, &R::SDESLocGet, text),
        Row("RTCP.SetSDESTool", Kind::STRING, &R::SDESToolSet, &R::SDESToolGet, text),
        Row("RTCP.SetSDESNote", Kind::STRING, &R::SDESNoteSet, &R::SDESNoteGet, text),
        Row("RTCP.SetSDESSendCName", Kind::INT32, &R::SDESSendCNameSet, &R::SDESSendCNameGet, true),
        Row("RTCP.SetSDESSendName", Kind::INT32, &R::SDESSendNameSet, &R::SDESSendNameGet, true),
        Row("RTCP.SetSDESSendEmail", Kind::INT32, &R::SDESSendEmailSet, &R::SDESSendEmailGet, true),
        Row("RTCP.SetSDESSendPhone", Kind::INT32, &R::SDESSendPhoneSet, &R::SDESSendPhoneGet, true),
        Row("RTCP.SetSDESSendLoc", Kind::INT32, &R::SDESSendLocSet, &R::SDESSendLocGet, true),
        Row("RTCP.SetSDESSendNote", Kind::INT32, &R::SDESSendNoteSet, &R::SDESSendNoteGet, true),
        Row("RTCP.SetSDESSendTool", Kind::INT32, &R::SDESSendToolSet, &R::SDESSendToolGet, true),
        Row("RTCP.SetInboundEncryptionProtocol", Kind::INT32, &R::InboundEncryptionProtocolSet,
            &R::InboundEncryptionProtocolGet, static_cast<Enc>(4)),
        Row("RTCP.SetOutboundEncryptionProtocol", Kind::INT32, &R::OutboundEncryptionProtocolSet,
            &R::OutboundEncryptionProtocolGet, static_cast<Enc>(-1)),
        Row("RTCP.SetInboundAuthenticationProtocol", Kind::INT32, &R::InboundAuthenticationProtocolSet,
            &R::InboundAuthenticationProtocolGet, static_cast<Auth>(2)),
        Row("RTCP.SetOutboundAuthenticationProtocol", Kind::INT32, &R::OutboundAuthenticationProtocolSet,
            &R::OutboundAuthenticationProtocolGet, static_cast<Auth>(7)),
        Row("RTCP.SetMinRtcpPacketSize", Kind::INT32, &R::MinRtcpPacketSizeSet, &R::MinRtcpPacketSizeGet, 128),
        Row("RTCP.SetWrongRtcpMacBytes", Kind::INT32, &R::WrongRtcpMacBytesSet, &R::WrongRtcpMacBytesGet, true),
        Row("RTCP.SetDisableRtcpReports", Kind::INT32, &R::DisableRtcpReportsSet, &R::DisableRtcpReportsGet, true),
        Row("RTCP.SetDisableRtcpBye", Kind::INT32, &R::DisableRtcpByeSet, &R::DisableRtcpByeGet, true),
        Row("RTCP.SetEnableRtcpXr", Kind::INT32, &R::EnableRtcpXrSet, &R::EnableRtcpXrGet, true),
        Row("RTCP.SetOutboundCaptureId", Kind::INT64, &R::OutboundCaptureIdSet, &R::OutboundCaptureIdGet, int64_t{77}),
    };
    // The getters' answers before any setter ran, to compare against after each refusal.
    std::vector<std::string> before;
    for (const Kept& row : rows) before.push_back(row.get(*rtcp));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Kept& row = rows[i];
        SCOPED_TRACE(row.command);
        // The server refuses the command; the setter must raise API::ConfigError and keep the
        // earlier copy.
        world.peer.fail(row.command, {"DomainError", "ConfigError", "InvalidConfig"}, "refused");
        EXPECT_THROW(row.set(*rtcp), API::ConfigError);
        EXPECT_EQ(row.get(*rtcp), before[i]);
        // Lifts the refusal and empties the log so that the next send is the only entry.
        world.peer.clear(row.command);
        world.peer.forget();
        row.set(*rtcp);
        // Exactly one request, the row's own command.
        EXPECT_EQ(sent(), std::vector<std::string>{row.command});
        EXPECT_NE(row.get(*rtcp), before[i]);
        // Only its own setting moved.
        for (std::size_t j = i + 1; j < std::size(rows); ++j) EXPECT_EQ(rows[j].get(*rtcp), before[j]) << j;
    }
    world.peer.forget();
    // Sends every setting once more so that each command has a last value whose wire kind can be
    // inspected.
    for (const Kept& row : rows) row.set(*rtcp);
    for (const Kept& row : rows) EXPECT_EQ(world.lastValue(row.command).kind(), row.kind) << row.command;
    // Flags travel as 0 or 1.
    EXPECT_EQ(world.lastValue("RTCP.SetWrongRtcpMacBytes").elements<int>(), std::vector<int>{1});
}

TEST_F(RTCPWorld, WriteOnlyValuesAreSentAsGiven) {
    rtcp->InboundSecretSet({});
    rtcp->OutboundPadSet({'p'});
    rtcp->RtcpSequenceNumbersSet({});
    // An empty secret is still sent, as one empty-string element, while an empty list of sequence
    // numbers goes out with no elements.
    EXPECT_EQ(world.lastValue("RTCP.SetInboundSecret").elements<std::string>(), std::vector<std::string>{""});
    EXPECT_TRUE(world.lastValue("RTCP.SetSequenceNumbers").elements<int>().empty());
    // Duplicates and -1 are sent in order, not filtered.
    rtcp->RtcpSequenceNumbersSet({3, -1, 3});
    EXPECT_EQ(world.lastValue("RTCP.SetSequenceNumbers").elements<int>(), (std::vector<int>{3, -1, 3}));
}

TEST_F(RTCPWorld, TheDestinationSequenceAndTheWatchedSession) {
    rtcp->SessionCreate();
    rtcp->SessionDestroy();
    // The RTCP session's SessionCreate and SessionDestroy send no request.
    EXPECT_TRUE(sent().empty());
    rtcp->SessionAddDestination("192.0.2.9", 5005);
    EXPECT_EQ(sent(), (std::vector<std::string>{"RTCP.SetRemoteIP", "RTCP.SetRemotePort", "RTCP.StartOutbound"}));
    world.peer.fail("RTCP.StartOutbound", {"TechnicalError"}, "no");
    EXPECT_THROW(rtcp->SessionAddDestination("192.0.2.10", 6006), API::TechnicalError);
    // The address and port were accepted before the start failed, so their copies hold the new
    // values.
    EXPECT_EQ(rtcp->RemoteAddressGet(), "192.0.2.10");
    EXPECT_EQ(rtcp->RemotePortGet(), 6006);
    API::RTPProtocol* rtp = world.port->ProtocolRtpAdd();
    world.peer.forget();
    rtcp->SessionWatchRtpSession(*rtp);
    // The watch command carries one list of two identifiers: the RTCP session's first, the RTP
    // session's second.
    const auto arguments = world.peer.arguments("RTCP.WatchRTPSession").at(0).elements<RecursiveAttribute>();
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0].elements<long long>(), std::vector<long long>{rtcp->getRemoteId().asInt64()});
    EXPECT_EQ(arguments[1].elements<long long>(), std::vector<long long>{rtp->getRemoteId().asInt64()});
}

TEST_F(RTCPWorld, EachCaptureSlotKeepsItsCaptureUntilItIsRemovedEitherWay) {
    // The inbound slot makes its capture on first use and hands the same one back afterwards.
    API::CaptureRawPacket* in = rtcp->InboundCaptureGet();
    EXPECT_EQ(rtcp->InboundCaptureGet(), in);
    API::CaptureRawPacket* out = rtcp->OutboundCaptureGet();
    EXPECT_NE(out, in);
    // Both captures are the port's own, listed in the order they were made.
    EXPECT_EQ(world.port->RxCaptureBasicGet(), (std::vector<API::CaptureRawPacket*>{in, out}));
    EXPECT_EQ(world.peer.count("Capture.Add"), 2u);
    // Making the outbound capture sends no "RTCP.SetOutboundCaptureId".
    EXPECT_EQ(world.peer.count("RTCP.SetOutboundCaptureId"), 0u);
    // Through the session: the slot empties, the other stays.
    rtcp->CaptureRemove(*in);
    EXPECT_EQ(world.port->RxCaptureBasicGet(), std::vector<API::CaptureRawPacket*>{out});
    // The emptied slot makes a new capture on its next use.
    API::CaptureRawPacket* again = rtcp->InboundCaptureGet();
    EXPECT_EQ(rtcp->OutboundCaptureGet(), out);
    // Through the port directly: the slot learns of it and makes a new one
    // instead of handing out the removed capture.
    world.port->RxCaptureBasicRemove(*out);
    API::CaptureRawPacket* fresh = rtcp->OutboundCaptureGet();
    EXPECT_EQ(world.port->RxCaptureBasicGet(), (std::vector<API::CaptureRawPacket*>{again, fresh}));
    // Four adds in all: the first two slots, the refill after CaptureRemove, and the refill after
    // the port removed one.
    EXPECT_EQ(world.peer.count("Capture.Add"), 4u);
    // A capture in neither slot is removed from the port; the slots stay.
    API::CaptureRawPacket* other = world.port->RxCaptureBasicAdd();
    rtcp->CaptureRemove(*other);
    EXPECT_EQ(rtcp->InboundCaptureGet(), again);
    EXPECT_EQ(rtcp->OutboundCaptureGet(), fresh);
    // The session goes; its captures stay on the port, and no RTCP command
    // is sent.
    world.peer.forget();
    // Removing the session through the port leaves both of its captures listed there.
    world.port->ProtocolRtcpRemove(*rtcp);
    EXPECT_EQ(world.port->RxCaptureBasicGet().size(), 2u);
    // rfind with position 0 tests for the "RTCP." prefix, so no request name may start with it.
    for (const auto& name : world.peer.names()) EXPECT_NE(name.rfind("RTCP.", 0), 0u) << name;
}

TEST_F(RTCPWorld, TheDescriptionAsksForTheInboundCaptureIdOnly) {
    {
        // The model's inbound capture identifier is written under the model's mutex before the
        // description asks for it.
        std::lock_guard<std::mutex> lock(world.model->mutex);
        world.model->inboundCaptureId = 4242;
    }
    const std::string text = rtcp->DescriptionGet();
    // Printing asks the server once, for this attribute only. The rest come from local copies, so
    // they show a new object's defaults.
    EXPECT_EQ(world.peer.count("RTCP.GetInboundCaptureId"), 1u);
    EXPECT_NE(text.find("InboundCaptureId: 4242"), std::string::npos) << text;
    for (const char* attribute : {"LocalPort: 0", "ControlTrafficFrag: 0", "SDESCName: (empty)", "SDESSendTool: 0",
                                  "WrongRtcpMacBytes: 0", "OutboundCaptureId: 0", "EnableRtcpXr: 0"})
        EXPECT_NE(text.find(attribute), std::string::npos) << attribute;
    // No encryption protocol setting appears in the description.
    EXPECT_EQ(text.find("EncryptionProtocol"), std::string::npos);
    EXPECT_EQ(rtcp->InboundCaptureIdGet(), 4242);
}

}  // namespace RTCPSettings

namespace RTPCreates {

// A session create answered with no identifier raises what carrying the
// empty one would (std::bad_cast) before the session exists: the port lists
// none, nothing more is sent, and the same create answered next makes one
// that works.
TEST(RTPCreates, ASessionCreateAnsweredWithoutAnIdentifierIsRefused) {
    // Both creates are tried against one server, each with every reply that NotAnIdentifier lists.
    RTPServer::World world{&RTPServer::ServeRTCP};
    API::LoadweaverPort& port = *world.port;
    const struct {
        const char* command;
        std::function<void()> add;
        std::function<std::size_t()> count;
        std::function<void()> useLast;  // a command on the last session's identifier
    } kinds[] = {
        {"RTP.Create", [&] { port.ProtocolRtpAdd(); }, [&] { return port.ProtocolRtpGet().size(); },
         [&] { port.ProtocolRtpGet().back()->LocalPortSet(5004); }},
        {"RTCP.Create", [&] { port.ProtocolRtcpAdd(); }, [&] { return port.ProtocolRtcpGet().size(); },
         [&] { port.ProtocolRtcpGet().back()->InboundCaptureIdGet(); }},
    };
    for (const auto& kind : kinds) {
        for (const auto& reply : TrafficServer::NotAnIdentifier()) {
            SCOPED_TRACE(std::string(kind.command) + ", " + reply.first);
            // The session count before the refused create, to show that the port lists nothing
            // new.
            const std::size_t listed = kind.count();
            world.peer.answer(kind.command, reply.second);
            world.peer.forget();
            // The create's reply carries no usable identifier, so adding throws std::bad_cast
            // before the session is listed.
            EXPECT_THROW(kind.add(), std::bad_cast);
            // Only the create was sent; nothing follows it after the throw.
            EXPECT_EQ(world.peer.names(), std::vector<std::string>{kind.command});
            EXPECT_EQ(kind.count(), listed);
            world.peer.clear(kind.command);
            // With the scripted answer cleared, the same create succeeds, and the new session's
            // identifier works for a command.
            kind.add();
            EXPECT_EQ(kind.count(), listed + 1);
            EXPECT_NO_THROW(kind.useLast());
        }
    }
}

}  // namespace RTPCreates

}  // namespace
